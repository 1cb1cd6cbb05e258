// The recruit window over the tavern's card table: it stays empty until the table rests after its
// turn (or has no such pose at all), the free-draw countdowns and banners, opening the cards with
// their panels, costs and free ten-draws, the ribbons, the tutorial position, and the window gone
// before its listeners fire.
#include "features/recruiting/tavern/tests/TavernTestSupport.h"

#include "core/EventCenterManager.h"
#include "engine/Layers.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILabel.h"
#include "features/player/TipSources.h"
#include "features/recruiting/RecruitingSetup.h"
#include "world/action/ActionController.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using engine::ui::UILabel;

class NewBarRecruitWndTest : public testing::TavernTest {
protected:
    // The tavern opened at the waiter, on to the recruit window (not yet ready).
    NewBarRecruitWnd* openAtWaiter(const Args& args = {int32_t{1}}) {
        pw->open("BarWnd", args);
        if (!runUntil([&] { return recruit() != nullptr; })) {
            return nullptr;
        }
        return recruit();
    }
    NewBarRecruitWnd* openReady(const Args& args = {int32_t{1}}) {
        NewBarRecruitWnd* w = openAtWaiter(args);
        return w && runUntil([&] { return recruit() && recruit()->isReady(); }) ? recruit() : nullptr;
    }
    static std::string text(const engine::Ref<UILabel>& l) { return l ? l->text() : "<none>"; }
};

TEST_F(NewBarRecruitWndTest, StaysEmptyUntilTheCardTableRestsAfterItsTurn) {
    initDraws(0, 0);
    NewBarRecruitWnd* w = openAtWaiter();
    ASSERT_TRUE(w);
    NewBarWnd* t = tavern();
    ASSERT_TRUE(t && t->p_card);
    // The camera reaches the waiter before the card's turn has played through.
    EXPECT_EQ(stage.cardPose(t->p_card.get()), "play");
    EXPECT_FALSE(shown(w->m_right.get()));
    EXPECT_FALSE(w->isReady());
    ASSERT_TRUE(runUntil([&] { return w->isReady(); }));
    EXPECT_EQ(stage.cardPose(t->p_card.get()), "idle_02");
    EXPECT_EQ(t->p_card->layer(), engine::LayerMask::NameToLayer("UI"));
    EXPECT_TRUE(shown(w->m_right.get()));
    EXPECT_EQ(w->getNeedGuidePos(1), engine::Vector3(0, 0, 0)) << "no card open";
    EXPECT_FALSE(w->guidePoint(1)) << "the tutorial keeps its own position";
}

class NewBarRecruitWndBlankTableTest : public NewBarRecruitWndTest {
protected:
    void SetUp() override {
        cardAnimations = false;
        NewBarRecruitWndTest::SetUp();
    }
};

TEST_F(NewBarRecruitWndBlankTableTest, CardTableWithoutTheRestingPoseDoesNotKeepTheWindowEmpty) {
    NewBarRecruitWnd* w = openReady();
    ASSERT_TRUE(w);
    EXPECT_TRUE(shown(w->m_right.get()));
}

TEST_F(NewBarRecruitWndTest, CountdownsDotsAndBannersAtReadinessAndAfterwards) {
    // The first paid normal draw is already made, the gold one not yet.
    initDraws(600, 600, 1, 0);
    NewBarRecruitWnd* w = openReady();
    ASSERT_TRUE(w);
    EXPECT_FALSE(shown(w->m_groups[0].banner.get()));
    EXPECT_TRUE(shown(w->m_groups[1].banner.get()));
    // The server's new free times (the wall clock runs with the frames).
    for (auto [type, left] : {std::pair{1, 1}, std::pair{2, 360000}}) {
        qz_net::recruit_free_update_s2c m;
        m.type = static_cast<uint8_t>(type);
        m.left_sec = left;
        receive(m);
    }
    struct Case {
        int32_t type;
        const char* text;
        bool dot;
    } now[] = {{1, "Free in 00:00:01", false}, {2, "Free in 100:00:00", false}};
    for (const Case& c : now) {
        const auto& g = w->m_groups[static_cast<size_t>(c.type - 1)];
        EXPECT_EQ(text(g.leftTimeLb), c.text) << c.type;
        EXPECT_EQ(shown(g.tipsp.get()), c.dot) << c.type;
    }
    // About a second later the normal draw is free: its notice and red dot come at the next refresh.
    frames(120, 10.0);
    EXPECT_EQ(text(w->m_groups[0].leftTimeLb), "Free draw available!");
    EXPECT_TRUE(shown(w->m_groups[0].tipsp.get()));
    // The gold banner stays until the manager's relay for its type, whatever the tag.
    qz_net::recruit_update_first_cost_draw_s2c first;
    first.type = 2;
    first.cost_draw_tag = 0;
    receive(first);
    EXPECT_FALSE(shown(w->m_groups[1].banner.get()));
}

TEST_F(NewBarRecruitWndTest, TheFirstDrawBannerReadsOnOneLineCentredOnTheBanner) {
    initDraws(600, 600);
    NewBarRecruitWnd* w = openReady();
    ASSERT_TRUE(w);
    for (const auto& g : w->m_groups) {
        ASSERT_TRUE(shown(g.banner.get()) && g.bannerParent && g.bannerLb && g.bannerStarLb);
        const auto* star = g.bannerParent->findChild("StarSprite");
        ASSERT_TRUE(star && star->GetComponent<engine::ui::UISprite>());
        // Where each part of the line shows, in the banner's own frame.
        struct Span {
            float x0, x1, y;
        };
        const auto span = [&](const engine::ui::UIWidget& part) {
            const engine::ui::Corners c = part.worldCorners();
            const engine::Transform* frame = g.banner->transform();
            const engine::Vector3 a = frame->InverseTransformPoint(c[0]);
            const engine::Vector3 b = frame->InverseTransformPoint(c[2]);
            return Span{std::min(a.x, b.x), std::max(a.x, b.x), (a.y + b.y) / 2};
        };
        const Span text = span(*g.bannerLb);
        const Span mark = span(*star->GetComponent<engine::ui::UISprite>());
        const Span count = span(*g.bannerStarLb);
        EXPECT_NEAR(mark.y, text.y, 1.0f) << "the star stands on the text's line";
        EXPECT_NEAR(count.y, text.y, 1.0f) << "the star's count stands on the text's line";
        EXPECT_LE(text.x1, mark.x0) << "the star follows the text";
        EXPECT_LE(mark.x1, count.x0) << "the count follows the star";
        EXPECT_NEAR((text.x0 + count.x1) / 2, 0.0f, 1.0f) << "the line stands at the banner's middle";
    }
}

TEST_F(NewBarRecruitWndTest, IndexTwoOpensTheGoldCardWhichTurnsLiftsAndOpensOnce) {
    initDraws(0, 600);
    NewBarRecruitWnd* w = openReady({int32_t{1}, false, int32_t{2}});
    ASSERT_TRUE(w);
    NewBarWnd* t = tavern();
    NewBarRecruitCard* gold = w->card(2);
    ASSERT_TRUE(gold);
    EXPECT_FALSE(w->card(1)) << "the normal card stays on the table";
    EXPECT_EQ(gold->gameObject()->parent(), t->p_cardGold.get());
    EXPECT_TRUE(t->p_cardControl->isPauseAnimator());
    frames(40, 10.0);
    EXPECT_EQ(t->p_cardGold->transform()->localPosition(), engine::Vector3(0, 2.4f, 0));
    EXPECT_EQ(t->p_cardGold->transform()->localEulerAngles(), engine::Vector3(-90, 180, 0));
    // The tutorial asks for the normal card's button: with only the gold one open it gets that one.
    const engine::Vector3 at = w->getNeedGuidePos(1);
    EXPECT_EQ(at.z, 1.0f);
    EXPECT_EQ(at, w->getNeedGuidePos(2));
    installRecruitingServices();
    engine::GameObject* point = GuideTargets::find(GuideTargets::AreaType::BAR_3D_FROMWIGIT, "1");
    ASSERT_TRUE(point) << "the tutorial finds the button through its area type";
    EXPECT_EQ(point->transform()->position().x, at.x);
    EXPECT_FALSE(GuideTargets::find(GuideTargets::AreaType::BAR_3D_FROMWIGIT, "x"));
    // The open card's own panel lies over its tap area, so a second tap there reaches the card and
    // never opens it again; the normal card opens on its own tap.
    EXPECT_FALSE(engine::ui::PlayerTap::aim(w->m_groups[1].tapArea.get()).lands);
    EXPECT_EQ(w->card(2), gold);
    release(w->m_groups[0].tapArea.get());
    ASSERT_TRUE(w->card(1));
    frames(40, 10.0);
    EXPECT_EQ(t->p_cardNormal->transform()->localPosition(), engine::Vector3(4, 2.4f, 0));
}

TEST_F(NewBarRecruitWndTest, CardPanelsShowFreeDrawsCostsAndTheFreeTenDrawCounter) {
    initDraws(0, 600);
    qz_net::recruit_free_10_draw_init_s2c ten;
    ten.activity_tag = 1;
    ten.left_sec = 3600;
    ten.left_times_normal = 3;
    ten.left_times_luxury = 0;
    receive(ten);
    NewBarRecruitWnd* w = openReady();
    ASSERT_TRUE(w);
    w->openCard(1);
    w->openCard(2);
    struct Case {
        int32_t type;
        bool oneFree;
        const char* tenCost; // "" when the ten-draw is free
        const char* counter; // "" when hidden
    } cases[] = {{1, true, "2700", "Free 10x draws left: 3"}, {2, false, "", ""}};
    for (const Case& c : cases) {
        NewBarRecruitCard* p = w->card(c.type);
        ASSERT_TRUE(p && p->getIsReady()) << c.type;
        EXPECT_EQ(shown(p->m_freeLb.get()), c.oneFree) << c.type;
        EXPECT_EQ(shown(p->m_oneCost.get()), !c.oneFree) << c.type;
        EXPECT_EQ(shown(p->m_shineSp.get()), c.oneFree) << c.type;
        EXPECT_EQ(p->countdownRunning(), !c.oneFree) << c.type;
        const bool tenFree = std::string_view(c.tenCost).empty();
        EXPECT_EQ(shown(p->m_tenFreeLb.get()), tenFree) << c.type;
        EXPECT_EQ(shown(p->m_tenCost.get()), !tenFree) << c.type;
        if (!tenFree) {
            EXPECT_EQ(p->m_tenCostLb->text(), c.tenCost);
        }
        EXPECT_EQ(shown(p->m_leftFree.get()), !std::string_view(c.counter).empty()) << c.type;
        if (shown(p->m_leftFree.get())) {
            EXPECT_EQ(p->m_leftfreeLb->text(), c.counter);
        }
    }
    EXPECT_EQ(w->card(1)->m_titleLb->text(), "Guaranteed 4-star hero");
    EXPECT_EQ(w->card(2)->m_oneCostLb->text(), "280");
}

TEST_F(NewBarRecruitWndTest, ScoreTableChangeRefreshesBothCardsAndTheRibbonsBob) {
    initDraws(600, 600);
    NewBarRecruitWnd* w = openReady();
    ASSERT_TRUE(w);
    EXPECT_FALSE(shown(w->m_groups[0].ribbon.get()));
    EXPECT_FALSE(shown(w->m_groups[1].ribbon.get()));
    w->openCard(1);
    w->openCard(2);
    discount = 900;
    EventCenterManager::Instance()->disPatch(EventCenterDefine::EventCenterType::SCORE_TABLE_TEN_DRAW_TIMES_CHANGE);
    EXPECT_EQ(w->card(1)->m_tenCostLb->text(), "2430");
    EXPECT_EQ(w->card(2)->m_tenCostLb->text(), "2520");
    for (const auto& g : w->m_groups) {
        ASSERT_TRUE(shown(g.ribbon.get()));
        auto* bob = g.ribbon->GetComponent<engine::ui::TweenPosition>();
        ASSERT_TRUE(bob);
        EXPECT_EQ(bob->from, engine::Vector3(99, -60, 0));
        EXPECT_EQ(bob->to, engine::Vector3(99, -50, 0));
        EXPECT_EQ(bob->style, engine::ui::UITweener::Style::PingPong);
        EXPECT_EQ(bob->duration, 1.0f);
    }
    // The limited recruiting activity changes the gold card's cost only.
    discount = 1000;
    qz_net::recruit_limit_act_update_s2c act;
    act.status = 1;
    act.left_sec = 600;
    receive(act);
    EXPECT_EQ(w->card(2)->m_tenCostLb->text(), "2000");
    EXPECT_EQ(w->card(1)->m_tenCostLb->text(), "2430");
}

TEST_F(NewBarRecruitWndTest, CloseWithNoCardOpenAndListenersOfAGoneWindowDoNothing) {
    initDraws(600, 600);
    NewBarRecruitWnd* w = openReady();
    ASSERT_TRUE(w);
    release(w->m_closeBtnGo.get());
    frame();
    frame();
    EXPECT_FALSE(recruit());
    EXPECT_FALSE(pw->isOpen("BarCardWnd"));
    // The window's score-table listener went with it.
    EventCenterManager::Instance()->disPatch(EventCenterDefine::EventCenterType::SCORE_TABLE_TEN_DRAW_TIMES_CHANGE);
    qz_net::recruit_free_update_s2c later;
    later.type = 1;
    later.left_sec = 5;
    receive(later);
    EXPECT_EQ(bar().GetfreeTime(1), 5);
}

} // namespace
} // namespace kt
