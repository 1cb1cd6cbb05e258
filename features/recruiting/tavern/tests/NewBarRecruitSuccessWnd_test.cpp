// The recruit result window: the reveal of a single result and of a grid as timetables, the star
// and cell places, the bottom bar by card use and free ten-draw, drawing again, a player's taps and
// drags on the model, and a model that finishes loading after the window is gone.
#include "features/recruiting/tavern/tests/TavernTestSupport.h"

#include "core/assets/PathManager.h"
#include "core/testing/CoreFixture.h"
#include "defs/RoleUtil.h"
#include "engine/LoadCompletion.h"
#include "engine/Particles.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "world/WorldServices.h"
#include "world/action/ActionController.h"
#include "world/model/ModelCacheManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

class NewBarRecruitSuccessWndTest : public testing::TavernTest {
protected:
    void SetUp() override {
        TavernTest::SetUp();
        // A mount's model is the mounts' rule (a feature built after this one), read from the tables.
        Services<RoleServices>::get().getRideResId = &RoleUtil::rideResIdFromTables;
    }
    void TearDown() override {
        saved.restore();
        TavernTest::TearDown();
    }
    NewBarRecruitSuccessWnd* show(std::vector<int32_t> protos, int32_t type = 2, int32_t useCard = 0) {
        qz_net::recruit_success_s2c m;
        m.protoids = std::move(protos);
        m.type = static_cast<uint8_t>(type);
        m.use_card = static_cast<uint8_t>(useCard);
        receive(m);
        runUntil([&] { return result() && result()->m_openValid; }, 20);
        return result();
    }
    // Frames of 10 ms until the window reaches `step`; the time that took, in seconds.
    double until(NewBarRecruitSuccessWnd* w, int32_t step) {
        int n = 0;
        while (w->step() != step && n < 1000) {
            frame(10.0);
            ++n;
        }
        return n * 0.01;
    }
    testing::SavedServices saved;
    static std::vector<float> shownStarXs(NewBarRecruitSuccessWnd* w) {
        std::vector<float> xs;
        for (const auto& s : w->m_stars) {
            if (s && s->gameObject()->activeSelf()) {
                xs.push_back(s->transform()->localPosition().x);
            }
        }
        return xs;
    }
};

TEST_F(NewBarRecruitSuccessWndTest, SingleResultRevealsOnItsTimetable) {
    // The gold card's background effect, with the two particle systems its star grade tints.
    engine::Ref<engine::GameObject> fx(engine::GameObject::Create("zhaomofanpai_zika_UI"));
    for (const char* part : {"bao", "liewen_add"}) {
        engine::GameObject::Create(part, fx.get())->AddComponent<engine::ParticleSystem>();
    }
    assets->templates[PathManager::getUIEffectsPath("zhaomofanpai_zika_UI")] =
        engine::AssetRef<engine::GameObject>(fx.get());
    auto tintOf = [](NewBarRecruitSuccessWnd* w, const char* part) {
        auto made = Global::get<UIParticleEffectManager>()->getFXByKey(w->effectKey());
        engine::GameObject* p = made && made->p_go ? BaseWnd::findChild(made->p_go.get(), part) : nullptr;
        auto* ps = p ? p->GetComponent<engine::ParticleSystem>() : nullptr;
        return ps ? ps->startColor : engine::Color(0, 0, 0, 0);
    };
    struct Case {
        int32_t proto;
        engine::Color tint;
        bool burst;
        std::vector<float> starXs;
        const char* text;
    } cases[] = {
        {601, engine::Color(1, 0.517f, 0), true, {0, 32, 64, 96, 128, 160}, "You recruited a new hero!"},
        {301, engine::Color(1, 1, 1), false, {48, 80, 112}, "You recruited a new hero!"},
        {951, engine::Color(0.486f, 0.286f, 1), true, {16, 48, 80, 112, 144}, "You got a new mount!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proto);
        NewBarRecruitSuccessWnd* w = show({c.proto});
        ASSERT_TRUE(w);
        EXPECT_LE(until(w, 1), 0.1) << "the background tints once the model has loaded";
        for (const char* part : {"bao", "liewen_add"}) {
            const engine::Color t = tintOf(w, part);
            EXPECT_EQ(engine::Color(t.r, t.g, t.b, 1), c.tint) << part;
        }
        EXPECT_FALSE(shown(w->m_onenode.get()));
        // 3.5 s with the background alone, then the model, and the burst for five and six stars.
        const double intro = until(w, 3);
        EXPECT_NEAR(intro, 3.5, 0.02);
        EXPECT_TRUE(shown(w->m_onenode.get()));
        EXPECT_FALSE(shown(w->m_othernode.get()));
        EXPECT_EQ(w->burstKey() != -1, c.burst);
        ASSERT_TRUE(w->model() && w->model()->p_ModelNode());
        EXPECT_EQ(w->model()->p_ModelNode()->parent(), w->platform()->findChild("ModelPos"));
        EXPECT_EQ(w->model()->p_ModelNode()->transform()->localEulerAngles(), engine::Vector3(0, 30, 0));
        EXPECT_EQ(w->m_blacksp->color().a, 0.0f);
        // The name row more than 0.5 s later, closable by a tap beside it from then on.
        EXPECT_NEAR(until(w, 4), 0.51, 0.015);
        EXPECT_TRUE(shown(w->m_othernode.get()));
        EXPECT_TRUE(shown(w->m_bottom.get()));
        EXPECT_TRUE(w->canClose);
        EXPECT_EQ(w->m_rewardstrLb->text(), c.text);
        // The stars: the first more than 0.2 s later, the rest more than 0.3 s apart.
        EXPECT_NEAR(until(w, 6), 0.21 + 0.31 * static_cast<double>(c.starXs.size()), 0.03);
        EXPECT_NEAR(until(w, 7), 1.01, 0.015);
        EXPECT_EQ(shownStarXs(w), c.starXs);
        pw->hide("BarRecruitSuccessWnd", {});
        frame();
        frame();
    }
}

TEST_F(NewBarRecruitSuccessWndTest, GridResultPlacesHalfThenPausesThenTheRest) {
    struct Case {
        size_t count;
        std::vector<double> cellTimes; // seconds after the grid shows
    } cases[] = {{10, {0.1, 0.2, 0.3, 0.4, 0.5, 0.9, 1.0, 1.1, 1.2, 1.3}}, {7, {0.1, 0.2, 0.3, 0.7, 0.8, 0.9, 1.0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        NewBarRecruitSuccessWnd* w = show(std::vector<int32_t>(c.count, 501));
        ASSERT_TRUE(w);
        EXPECT_NEAR(until(w, 12), 3.5, 0.03);
        EXPECT_TRUE(shown(w->m_tennode.get()));
        EXPECT_TRUE(shown(w->m_bottom.get())) << "again and OK while the cells come in";
        EXPECT_FALSE(w->canClose) << "a grid is never closed by a tap beside it";
        std::vector<double> times;
        for (int n = 1; n <= 300 && w->step() != 15; ++n) {
            frame(10.0);
            while (times.size() < w->cells().size()) {
                times.push_back(n * 0.01);
            }
        }
        ASSERT_EQ(times.size(), c.count);
        for (size_t i = 0; i < c.count; ++i) {
            // Each wait runs from the previous cell or step, so every wait adds at most one frame.
            const size_t waits = i < c.count / 2 ? i + 1 : i + 3;
            EXPECT_NEAR(times[i], c.cellTimes[i], 0.01 * static_cast<double>(waits) + 0.001) << i;
            const engine::Vector3 p = w->cells()[i]->transform()->localPosition();
            EXPECT_EQ(p, engine::Vector3(static_cast<float>(i % 5) * 180, static_cast<float>(i / 5) * -175, 0)) << i;
        }
        // Each cell flashes, then shows its portrait more than 0.3 s later.
        frames(40, 10.0);
        for (const auto& cell : w->cells()) {
            EXPECT_TRUE(cell->isShowEnd());
            EXPECT_TRUE(shown(cell->roleCell()));
        }
        pw->hide("BarRecruitSuccessWnd", {});
        frame();
        frame();
    }
}

TEST_F(NewBarRecruitSuccessWndTest, BottomBarByCardUseAndFreeTenDraw) {
    qz_net::recruit_free_10_draw_init_s2c ten;
    ten.activity_tag = 1;
    ten.left_sec = 3600;
    receive(ten);
    struct Case {
        std::vector<int32_t> protos;
        int32_t useCard;
        bool again, price, free;
        const char* cost;
    } cases[] = {
        {std::vector<int32_t>(10, 501), 0, true, false, true, ""},
        {{501}, 0, true, true, false, "280"},
        {{501}, 3, false, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.useCard);
        NewBarRecruitSuccessWnd* w = show(c.protos, 2, c.useCard);
        ASSERT_TRUE(w);
        w->m_bottom->SetActive(true);
        EXPECT_EQ(shown(w->m_againbtn.get()), c.again);
        EXPECT_EQ(shown(w->m_costnode.get()), c.price);
        EXPECT_EQ(shown(w->m_free.get()), c.free);
        if (c.price) {
            EXPECT_EQ(w->m_costLb->text(), c.cost);
        }
        if (c.useCard == 3) {
            EXPECT_EQ(w->m_surebtn->transform()->localPosition().x, 0.0f);
        }
        pw->hide("BarRecruitSuccessWnd", {});
        frame();
        frame();
    }
}

TEST_F(NewBarRecruitSuccessWndTest, AgainClearsTheOldResultAndKeepsThePlatform) {
    NewBarRecruitSuccessWnd* w = show({601});
    ASSERT_TRUE(w);
    until(w, 4);
    engine::GameObject* platform = w->platform();
    ASSERT_TRUE(platform);
    const int32_t background = w->effectKey();
    // The next result arrives in the open window: a ten-draw.
    show(std::vector<int32_t>(10, 501));
    ASSERT_EQ(result(), w);
    EXPECT_FALSE(w->model());
    EXPECT_EQ(w->m_blacksp->color().a, 1.0f);
    EXPECT_FALSE(shown(w->m_onenode.get()));
    EXPECT_FALSE(shown(w->m_bottom.get()));
    EXPECT_EQ(w->platform(), platform);
    EXPECT_EQ(w->effectKey(), background);
    // Again while the cells come in: they vanish and the new reveal waits its 3.5 s again.
    until(w, 14);
    EXPECT_FALSE(w->cells().empty());
    show(std::vector<int32_t>(10, 501));
    EXPECT_TRUE(w->cells().empty());
    EXPECT_FALSE(shown(w->m_tennode.get()));
    EXPECT_NEAR(until(w, 12), 3.5, 0.03);
}

// The player's finger on the model, through the hit test: a hold past half a second plays nothing,
// a quick drag turns the model and plays nothing, a tap plays "attack".
TEST_F(NewBarRecruitSuccessWndTest, ATapOnTheModelPlaysAttackAndAHoldOrAQuickDragDoesNot) {
    NewBarRecruitSuccessWnd* w = show({601});
    ASSERT_TRUE(w);
    until(w, 7);
    ActionController* c = w->model()->p_ModelNode()->GetComponent<ActionController>();
    ASSERT_TRUE(c);
    engine::GameObject* model = w->m_collider.get();
    const std::string before = c->getCurAction().first;
    ASSERT_NE(before, "attack");

    ASSERT_TRUE(fingerDown(model));
    frames(60, 10.0);
    fingerUp();
    EXPECT_EQ(c->getCurAction().first, before) << "a hold is no tap";

    const float yaw = w->model()->p_ModelNode()->transform()->localEulerAngles().y;
    ASSERT_TRUE(drag(model, {40, 0}));
    EXPECT_NE(w->model()->p_ModelNode()->transform()->localEulerAngles().y, yaw) << "the drag turns the model";
    EXPECT_EQ(c->getCurAction().first, before) << "a quick drag is no tap";

    ASSERT_TRUE(tap(model));
    EXPECT_EQ(c->getCurAction().first, "attack");
}

TEST_F(NewBarRecruitSuccessWndTest, AResultWhoseModelCannotBeBuiltRevealsWithoutIt) {
    // Model 4242 has no model_config row.
    tables.feed(R"({"servant_hero_proto": {"401": {"name": "Four", "star": 4, "herotype": 2, "resId": 4242}}})");
    NewBarRecruitSuccessWnd* w = show({401});
    ASSERT_TRUE(w);
    EXPECT_NEAR(until(w, 4), 4.0, 0.1);
    EXPECT_EQ(w->step(), 4);
    EXPECT_FALSE(w->model());
    EXPECT_TRUE(shown(w->m_onenode.get()));
    EXPECT_TRUE(shown(w->m_bottom.get()));
    EXPECT_TRUE(w->canClose);
    EXPECT_NE(logText().find("model 4242 could not be built; the result shows no figure"), std::string::npos);
}

TEST_F(NewBarRecruitSuccessWndTest, ModelFinishingAfterTheWindowIsGoneChangesNothing) {
    // The model's parts arrive late: the window is closed while its model still loads.
    engine::LoadCompletion::set(engine::LoadCompletion::Kind::AfterFrames, 40);
    NewBarRecruitSuccessWnd* w = show({601});
    ASSERT_TRUE(w && w->model());
    EXPECT_TRUE(w->model()->IsLoadingModel);
    EXPECT_EQ(w->step(), -1);
    engine::Ref<NewBarRecruitSuccessWnd> ref(w);
    pw->hide("BarRecruitSuccessWnd", {});
    frames(2, 10.0);
    EXPECT_FALSE(ref) << "the window is gone";
    frames(60, 10.0);
    EXPECT_FALSE(result());
    engine::LoadCompletion::reset();
}

} // namespace
} // namespace kt
