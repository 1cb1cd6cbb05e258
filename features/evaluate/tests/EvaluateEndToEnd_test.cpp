// Evaluations against the loopback peer: the counts and records of the world initialisation, a
// thumb button's like counted by the server and flown as "+1", a like past the day's most refused
// with the count left as it was, the record window with the evaluations received, whose rows'
// names inspect their players at a player's tap, and the thumbs of the inspection window. The rules
// close quietly on a tap of their close, and not on a drag from it.
#include "defs/AttrKeyDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/PlayerTap.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "features/chat/ChatServices.h"
#include "features/chat/RichTextView.h"
#include "features/evaluate/EvaluateManager.h"
#include "features/evaluate/EvaluateWnds.h"
#include "features/mainui/MainUIItemServices.h"
#include "features/player/MainCharManager.h"
#include "features/settings/TipWindows.h"
#include "features/settings/TipsManager.h"
#include "features/world_map/testing/WorldEntry.h"
#include "tools/peer/EvaluateAnswers.h"
#include "tools/peer/testing/HeardSounds.h"
#include "tools/peer/testing/InspectionHarness.h"
#include "ui/root/UIManager.h"
#include "ui/tests/CloseTaps.h"
#include "ui/tests/ShownParts.h"
#include "ui/windows/PopWindowManager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace kt {
namespace evaluate_end_to_end_test {

constexpr int64_t OTHER = 4242;

constexpr const char* THUMB_LAYOUT = "Prefabs/UI/Base/BaseDianZan.prefab";

// The name the open item tip shows; none while no item tip is open.
std::optional<std::string> openItemTipName() {
    const auto tips = Global::get<TipsManager>();
    if (!tips || !tips->m_itemTips) {
        return std::nullopt;
    }
    return tips->m_itemTips->m_nameLb ? tips->m_itemTips->m_nameLb->text() : std::string();
}

class EvaluateEndToEndTest : public testing::CloseTaps<testing::InspectionHarness> {
protected:
    void SetUp() override {
        InspectionHarness::SetUp();
        addSetUp([this] { testing::hearUISounds(services); });
        assets->fixtures[THUMB_LAYOUT] = kt::testing::contentPath(THUMB_LAYOUT);
        world.newRoleLevel = 33; // the lord for whom the package opens the evaluations
        tables.feed(R"({"like_hate_common_proto": {"1": {"value": 2}}})");
        answers = std::make_unique<peer::EvaluateAnswers>(*peer, &world);
        answers->with([](peer::PeerEvaluateWorld& w) {
            w.maxTimes = 2;
            w.likeTimes = 1;
            w.beLike = 3;
            w.beHate = 1;
            qz_net::like_hate_record r;
            r.type = 1;
            r.role.roleid = OTHER;
            r.role.rolename = "Fan";
            r.timestamp = 1000;
            qz_net::like_hate_record later = r;
            later.type = 2;
            later.timestamp = 2000;
            w.records = {r, later};
        });
    }
    void TearDown() override {
        InspectionHarness::TearDown();
        answers.reset();
    }
    peer::PeerEvaluateWorld peerWorld() {
        peer::PeerEvaluateWorld copy;
        answers->with([&](peer::PeerEvaluateWorld& w) { copy = w; });
        return copy;
    }
    // A thumb button as a host makes it: a copy of the shipped thumb layout on the window layer,
    // given the evaluated player.
    BaseEvaluateTip* thumb(int64_t role) {
        auto* layout = dynamic_cast<engine::GameObject*>(assets->objectFor(THUMB_LAYOUT).get());
        EXPECT_TRUE(layout) << THUMB_LAYOUT;
        if (!layout) {
            return nullptr;
        }
        engine::GameObject* go = engine::Instantiate(layout, Global::use<UIManager>().wndLayer.get());
        go->SetActive(true);
        ChatHooks::call("the like button", &ChatServices::setEvaluateData, go, role, 1, 5, true, true);
        return go->GetComponent<BaseEvaluateTip>();
    }
    bool tapThumb(BaseEvaluateTip* tip) { return tap(tip->gameObject()->findChildExact("btn")); }

    std::unique_ptr<peer::EvaluateAnswers> answers;
};

TEST_F(EvaluateEndToEndTest, ALikeIsCountedOnceTheDaysMostIsRefusedAndTheRecordShowsWhatCame) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    EvaluateManager& mgr = Global::use<EvaluateManager>();
    EXPECT_EQ(mgr.getLikeOrHideTimes(1), 1);
    EXPECT_EQ(mgr.getBeLikeOrHideTimes(2), 1);
    EXPECT_EQ(mgr.getLeftLikeOrHideTimes(1), 1);

    ASSERT_TRUE(closeLoginNotice());
    BaseEvaluateTip* tip = thumb(OTHER);
    ASSERT_TRUE(tip);
    ASSERT_TRUE(tapThumb(tip));
    ASSERT_TRUE(runUntil([&] { return tip->num() == 6; })) << trace();
    EXPECT_EQ(tip->flights(), 1);
    EXPECT_EQ(mgr.getLikeOrHideTimes(1), 2);
    EXPECT_EQ(mgr.getLeftLikeOrHideTimes(1), 0);

    // Past the day's most: refused, nothing counted.
    ASSERT_TRUE(tapThumb(tip));
    ASSERT_TRUE(runUntil([&] { return peerWorld().evaluations.size() == 2u; })) << trace();
    frames(20);
    EXPECT_EQ(tip->num(), 6);
    EXPECT_EQ(mgr.getLikeOrHideTimes(1), 2);

    Global::use<PopWindowManager>().open(WndNameDefine::EVALUATE_RECORD_WND_NAME, {});
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_recordwnd); })) << trace();
    EXPECT_EQ(mgr.m_recordwnd->rowCount(), 2u);
    EXPECT_EQ(mgr.data().p_records.front().p_timestamp, 2000) << "the newest first";

    // Each row names the player who evaluated with a link a finger reaches: it inspects them.
    answerInspectionWith(testing::sameServerRole(OTHER, "Fan"));
    std::vector<EvaluateRecordCell*> cells;
    mgr.m_recordwnd->gameObject()->GetComponentsInChildren(cells, false);
    ASSERT_EQ(cells.size(), 2u);
    for (size_t i = 0; i < cells.size(); ++i) {
        ASSERT_TRUE(cells[i]->richText()) << i;
        engine::GameObject* link = nullptr;
        for (const auto& label : cells[i]->richText()->placedLabels()) {
            if (label && label->gameObject()->GetComponent<engine::ui::BoxCollider>()) {
                link = label->gameObject();
            }
        }
        ASSERT_TRUE(link) << i;
        ASSERT_TRUE(tap(link)) << i;
        ASSERT_TRUE(runUntil([&] {
            size_t n = 0;
            chat->with([&](peer::PeerChatWorld& w) { n = w.inspections.size(); });
            return n == i + 1;
        })) << i
            << trace();
        ASSERT_TRUE(runUntil([] { return Global::use<PopWindowManager>().isOpen("CheckRoleWnd"); })) << i << trace();
        Global::use<PopWindowManager>().hide("CheckRoleWnd", {});
        ASSERT_TRUE(runUntil([] { return !Global::use<PopWindowManager>().isOpen("CheckRoleWnd"); })) << i;
    }
    std::vector<peer::PeerChatWorld::Inspection> inspected;
    chat->with([&](peer::PeerChatWorld& w) { inspected = w.inspections; });
    for (const auto& seen : inspected) {
        EXPECT_EQ(seen.roleid, OTHER);
    }
}

// The like ranking's rules show whole inside their view: the place, the evaluations left, the own
// reward and every place range's rewards (three of a range's four); each reward's icon shows its
// resource's tip while a finger holds it, and a drag from one scrolls the rules. Their close takes a
// tap, quietly, and no drag.
TEST_F(EvaluateEndToEndTest, TheRulesShowInsideTheirViewAndEachRewardShowsItsTipWhileHeld) {
    tables.feed(R"({"like_hate_reward_proto": {
        "1": {"rankarea": [1, 1], "rewards": [[4, 100]]},
        "2": {"rankarea": [2, 10], "rewards": [[3, 5000], [4, 30], [5, 200], [6, 100]]},
        "3": {"rankarea": [11, 100], "rewards": [[5, 20], [3, 1000], [4, 10]]}}})");
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    ASSERT_TRUE(closeLoginNotice());
    EvaluateManager& mgr = Global::use<EvaluateManager>();
    Global::use<PopWindowManager>().open(WndNameDefine::EVALUATE_EXPLAIN_WND_NAME, {int32_t{4}});
    ASSERT_TRUE(runUntil([&] { return mgr.m_explainwnd && mgr.m_explainwnd->rows().size() == 3; })) << trace();
    EvaluateExplainWnd& rules = *mgr.m_explainwnd;
    engine::GameObject* content = rules.gameObject()->findChild("scroll/content");
    auto* view = rules.gameObject()->findChild("scroll")->GetComponent<engine::ui::UIPanel>();
    ASSERT_TRUE(content && view && view->hasClipping());
    // Below the view, as far as the rules scroll.
    const float reach =
        static_cast<float>(content->GetComponent<engine::ui::UIWidget>()->height()) - view->viewSize().y;
    EXPECT_GT(reach, 0.0f);
    EXPECT_EQ(testing::partsPastView(content, *view, reach), std::vector<std::string>{});

    // Fourth: the own reward is the second range's. The last range comes into the view once a drag
    // up from a reward has brought the rules' end up.
    engine::GameObject* own = content->findChild("myReward");
    struct Case {
        engine::GameObject* slot;
        const char* tip;
    };
    const auto press = [&](const Case& c) {
        ASSERT_TRUE(c.slot);
        engine::GameObject* icon = c.slot->findChild("iconSp");
        ASSERT_TRUE(fingerDown(icon));
        EXPECT_EQ(openItemTipName(), c.tip) << engine::ui::PlayerTap::pathOf(icon);
        fingerUp();
        EXPECT_EQ(openItemTipName(), std::nullopt) << engine::ui::PlayerTap::pathOf(icon);
    };
    for (const Case& c :
         {Case{own->findChild("reward1"), "Money"}, Case{own->findChild("reward3"), "Credit"},
          Case{rules.rows()[0]->findChild("reward1"), "Gold"}, Case{rules.rows()[1]->findChild("reward2"), "Gold"}}) {
        press(c);
    }
    // A range shows its first three rewards.
    EXPECT_EQ(rules.rows()[1]->findChild("reward3/numLb")->GetComponent<engine::ui::UILabel>()->text(), "200");

    const float before = content->transform()->localPosition().y;
    ASSERT_TRUE(drag(rules.rows()[1]->findChild("reward1/iconSp"), {0, 120}));
    runUntil([] { return false; }, 500); // the rules come to rest
    EXPECT_GT(content->transform()->localPosition().y, before + 20.0f);
    for (const Case& c :
         {Case{rules.rows()[2]->findChild("reward1"), "Credit"}, Case{rules.rows()[2]->findChild("reward3"), "Gold"}}) {
        press(c);
    }
    expectClosesOnTapOnly(WndNameDefine::EVALUATE_EXPLAIN_WND_NAME, rules.gameObject()->findChild("closeBtn"),
                          CloseSound::None);
}

// The inspection window's thumbs show their counts, none too; only another player's take a like.
TEST_F(EvaluateEndToEndTest, TheProfilesThumbsShowTheirCountsAndOnlyAnotherPlayersTakeALike) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    const int64_t self = Global::use<MainCharManager>().getAttrValueInt64(AttrKeyDefine::ATTR_ID);
    for (int64_t role : {self, OTHER}) {
        answerInspectionWith(testing::sameServerRole(role, "Someone"));
    }
    auto likeOf = []() -> BaseEvaluateTip* {
        BaseWnd* w = Global::use<PopWindowManager>().getWndByname("CheckRoleWnd");
        engine::GameObject* anchor = w ? w->gameObject()->findChild("likeAnchor") : nullptr;
        std::vector<BaseEvaluateTip*> tips;
        if (anchor) {
            anchor->GetComponentsInChildren(tips, true);
        }
        return tips.empty() ? nullptr : tips.front();
    };
    struct Case {
        const char* whose;
        int64_t role;
        size_t liked;
    };
    const Case cases[] = {{"own", self, 0}, {"another player's", OTHER, 1}};
    for (const Case& c : cases) {
        ASSERT_TRUE(MainUIItemHooks::get().inspectRole);
        MainUIItemHooks::get().inspectRole(c.role, 0);
        ASSERT_TRUE(runUntil([&] { return likeOf() && likeOf()->roleId() == c.role; })) << c.whose << trace();
        BaseEvaluateTip* like = likeOf();
        engine::GameObject* count = like->gameObject()->findChildExact("numLb");
        ASSERT_TRUE(count);
        EXPECT_TRUE(count->activeSelf()) << c.whose;
        EXPECT_EQ(count->GetComponent<engine::ui::UILabel>()->text(), "0") << c.whose;
        engine::GameObject* btn = like->gameObject()->findChildExact("btn");
        if (c.liked > 0) {
            ASSERT_TRUE(tap(btn)) << c.whose;
            EXPECT_TRUE(runUntil([&] { return peerWorld().evaluations.size() == c.liked; })) << c.whose;
        } else {
            // The own thumb takes no touch: a finger on it reaches the window behind.
            EXPECT_FALSE(engine::ui::PlayerTap::aim(btn).lands) << c.whose;
            frames(30);
        }
        EXPECT_EQ(peerWorld().evaluations.size(), c.liked) << c.whose;
        Global::use<PopWindowManager>().hide("CheckRoleWnd", {});
        ASSERT_TRUE(runUntil([] { return !Global::use<PopWindowManager>().isOpen("CheckRoleWnd"); }));
    }
    frames(30);
    EXPECT_EQ(peerWorld().evaluations.size(), 1u) << "only another player's like went out";
}

} // namespace evaluate_end_to_end_test
} // namespace kt
