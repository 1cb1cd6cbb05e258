// The gold egg against the loopback peer: the event comes with the world, the main screen's
// button opens the window (after the peer's answer with the player's rank), the free smash and
// then a paid one go out from the window's buttons, the hammer falls, and the titled reward window
// opens with the smash's rewards while the count and the gold follow the peer; a server gift is
// taken from its pop-up and its reward window names the player it came from; a reached target is
// claimed from its box; the rank button brings the ranking.
#include "defs/AttrKeyDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/PlayerTap.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "features/campaign/CampaignWindows.h"
#include "features/gold_egg/GoldEggManager.h"
#include "features/gold_egg/GoldEggWnds.h"
#include "features/gold_egg/RewardWithGiftWnds.h"
#include "features/gold_egg/ServerGiftManager.h"
#include "features/gold_egg/ServerGiftWnds.h"
#include "features/items/testing/ItemEntry.h"
#include "features/login/notices/NoticeWnd.h"
#include "features/mainui/MainUIServices.h"
#include "features/player/MainCharManager.h"
#include "features/world_map/testing/WorldEntry.h"
#include "tools/peer/GoldEggAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/tests/ShownParts.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>
#include <fmt/format.h>
#include <gtest/gtest.h>

namespace kt {
namespace {

class GoldEggEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        // The windows tapped here are the shipped ones, on their own layouts.
        useShippedContent();
        for (const char* name : {"GoldEggWnd", "GoldEggOtherRewardTipWnd", "GoldEggRankWnd", "GoldEggTargetRewardWnd",
                                 "GoldEggExplainWnd"}) {
            assets->fixtures[std::string("Prefabs/UI/GoldEgg/") + name + ".prefab"] =
                kt::testing::contentDir() + "/Prefabs/UI/GoldEgg/" + name + ".prefab";
        }
        tables.feed(
            R"({"goldegg_common_proto": {"1": {"action_1": [1, 10], "action_2": [10, 90], "action_3": [50, 400]}},
                        "goldegg_target_reward_proto": {"1": {"target": 5}, "2": {"target": 20}},
                        "item_proto": {"5001": {"name": "Ruby", "type": 4}}})");
        egg = std::make_unique<peer::GoldEggAnswers>(*peer, &world);
        egg->with([](peer::PeerGoldEggWorld& w) {
            w.gold = 200;
            w.selfIndex = 4;
            w.normalRewards = {qz_net::rw(5001, 1)};
            qz_net::msg_rank_info top;
            top.index = 1;
            top.rank_id = 1;
            top.role.rolename = "Top";
            top.rank_value = 99;
            w.rank = {top};
            w.targets[1] = {5, {qz_net::rw(5001, 7)}};
            w.targets[2] = {20, {qz_net::rw(5001, 9)}};
        });
    }
    void TearDown() override {
        ClientHarness::TearDown();
        egg.reset();
        PopWindowManager::dropInstance();
    }
    template <class Fn> bool peerSays(Fn fn) {
        bool ok = false;
        egg->with([&](peer::PeerGoldEggWorld& w) { ok = fn(w); });
        return ok;
    }
    std::unique_ptr<peer::GoldEggAnswers> egg;
};

TEST_F(GoldEggEndToEndTest, OpenSmashTheFreeEggThenAPaidOneAndReceiveTheRewards) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    GoldEggManager& mgr = Global::use<GoldEggManager>();
    ASSERT_TRUE(runUntil([&] { return mgr.getIsInActivity(); })) << trace();
    EXPECT_EQ(mgr.getLeftTimesToFree(), 3);
    EXPECT_EQ(mgr.getFreeLeftTime(), 0);

    watchOpens("BoxSuccesswithTitleWnd");
    MainUIHooks::get().goldEggOpenWnd();
    ASSERT_TRUE(runUntil([&] { return mgr.m_wnd && mgr.m_wnd->isInit(); })) << trace();
    GoldEggWnd& wnd = *mgr.m_wnd;
    EXPECT_EQ(wnd.selfIndex(), 4);
    EXPECT_TRUE(peerSays([](auto& w) { return w.opens == 1; }));
    ASSERT_EQ(wnd.actionCells().size(), 3u);
    engine::GameObject* free = wnd.gameObject()->findChild("left/normal/action_1/freeLb");
    ASSERT_NE(free, nullptr);
    EXPECT_TRUE(free->activeSelf()) << "the smallest smash is free while the free countdown is out";

    tap(wnd.gameObject()->findChild("left/normal/action_1/actionBtn"));
    ASSERT_TRUE(runUntil([&] { return !opensOf("BoxSuccesswithTitleWnd").empty(); }, 8000)) << trace();
    {
        const Args& shown = opensOf("BoxSuccesswithTitleWnd").front();
        ASSERT_EQ(shown.size(), 3u);
        EXPECT_EQ(std::any_cast<int32_t>(shown[0]), 102);
        const auto& groups = std::any_cast<const std::vector<BoxSuccessTitleData>&>(shown[1]);
        ASSERT_EQ(groups.size(), 1u);
        EXPECT_EQ(groups[0].p_title, 1);
        ASSERT_EQ(groups[0].p_rewards.size(), 1u);
        EXPECT_EQ(groups[0].p_rewards[0].protoid, 5001);
    }
    EXPECT_EQ(mgr.getAccCount(), 1);
    EXPECT_EQ(mgr.getLeftTimesToFree(), 2);
    EXPECT_GT(mgr.getFreeLeftTime(), 0) << "the free smash is used";
    EXPECT_FALSE(free->activeSelf());
    EXPECT_EQ(Global::use<MainCharManager>().getAttrValueInt64(AttrKeyDefine::ATTR_SELF_GOLD), 200)
        << "the free smash costs nothing";

    engine::GameObject* broken = wnd.gameObject()->findChild("left/brokenSp");
    ASSERT_NE(broken, nullptr);
    EXPECT_TRUE(broken->activeSelf()) << "the smashed egg stays until the reward window closes";
    ASSERT_TRUE(runUntil([&] {
        return Global::use<PopWindowManager>().getWndByname("BoxSuccesswithTitleWnd") != nullptr;
    })) << trace();
    Global::use<PopWindowManager>().hide("BoxSuccesswithTitleWnd", Args{});
    ASSERT_TRUE(runUntil([&] { return !broken->activeSelf(); })) << trace();

    tap(wnd.gameObject()->findChild("left/normal/action_10/actionBtn"));
    ASSERT_TRUE(runUntil([&] { return opensOf("BoxSuccesswithTitleWnd").size() >= 2; }, 8000)) << trace();
    EXPECT_EQ(mgr.getAccCount(), 11);
    EXPECT_EQ(Global::use<MainCharManager>().getAttrValueInt64(AttrKeyDefine::ATTR_SELF_GOLD), 110);
    EXPECT_TRUE(mgr.getRewardIsCanRecved(1)) << "the count passed the first target";
    EXPECT_TRUE(peerSays([](auto& w) { return w.smashes == std::vector<int32_t>{1, 2} && w.gold == 110; }));

    // The ten smashes' rewards are put away before the player turns to the boxes under them.
    Global::use<PopWindowManager>().hide("BoxSuccesswithTitleWnd", Args{});
    // The reached target's box opens its reward window, whose claim the peer grants once.
    watchOpens("BoxSuccessWnd");
    const auto& boxes = wnd.cells();
    auto target = std::find_if(boxes.begin(), boxes.end(), [](const auto& b) { return b && b->m_rewardId == 1; });
    ASSERT_NE(target, boxes.end());
    EXPECT_NE((*target)->m_glow.key(), 0) << "a reached box glows";
    tap((*target)->gameObject()->findChild("boxSp"));
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_targetrewardwnd); })) << trace();
    engine::GameObject* claim = mgr.m_targetrewardwnd->gameObject()->findChild("content/getBtn");
    ASSERT_NE(claim, nullptr);
    ASSERT_TRUE(claim->activeSelf());
    tap(claim);
    ASSERT_TRUE(runUntil([&] { return !opensOf("BoxSuccessWnd").empty(); })) << trace();
    EXPECT_TRUE(mgr.getRewardIsGet(1));
    EXPECT_EQ((*target)->m_glow.key(), 0) << "a claimed box glows no more";
    EXPECT_TRUE(peerSays([](auto& w) { return w.recved == std::vector<int32_t>{1}; }));

    // The rank button asks for the ranking; its answer opens the ranking window.
    tap(wnd.gameObject()->findChild("righttop/rankBtn"));
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_rankwnd); })) << trace();
    ASSERT_EQ(mgr.m_rankwnd->rows().size(), 1u);
    EXPECT_EQ(mgr.m_rankwnd->rows()[0]->p_rolename, "Top");
    EXPECT_EQ(mgr.m_rankwnd->rows()[0]->p_rank_value, 99);
}

// The ranking's rule button opens the rules, which show whole inside their view: the captions, the
// player's own reward and every band's rank and rewards (all four of a band's four, the fourth on a
// line of its own); each reward's icon shows its resource's tip while a finger holds it, and a drag
// from one scrolls the rules to the bands below.
TEST_F(GoldEggEndToEndTest, TheRulesShowInsideTheirViewAndEachRewardShowsItsTipWhileHeld) {
    tables.feed(R"({"goldegg_rank_reward_proto": {
        "1": {"rankarea": [1, 1], "rewards": [[4, 1000]]},
        "2": {"rankarea": [2, 10], "rewards": [[3, 5000], [4, 300], [5, 200], [6, 100]]},
        "3": {"rankarea": [11, 100], "rewards": [[5, 20], [3, 1000], [4, 50]]}}})");
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    GoldEggManager& mgr = Global::use<GoldEggManager>();
    ASSERT_TRUE(runUntil([&] { return mgr.getIsInActivity(); })) << trace();
    MainUIHooks::get().goldEggOpenWnd();
    ASSERT_TRUE(runUntil([&] { return mgr.m_wnd && mgr.m_wnd->isInit(); })) << trace();
    ASSERT_TRUE(tap(mgr.m_wnd->gameObject()->findChild("righttop/rankBtn")));
    ASSERT_TRUE(runUntil([&] { return mgr.m_rankwnd && mgr.m_rankwnd->rows().size() == 1; })) << trace();
    ASSERT_TRUE(tap(mgr.m_rankwnd->gameObject()->findChild("ruleBtn")));
    ASSERT_TRUE(runUntil([&] { return mgr.m_explainwnd && mgr.m_explainwnd->bands().size() == 3; })) << trace();
    GoldEggExplainWnd& rules = *mgr.m_explainwnd;
    engine::GameObject* content = rules.gameObject()->findChild("contentview/content");
    auto* view = rules.gameObject()->findChild("contentview")->GetComponent<engine::ui::UIPanel>();
    ASSERT_TRUE(content && view && view->hasClipping());
    // Below the view, as far as the rules scroll.
    const float reach =
        static_cast<float>(content->GetComponent<engine::ui::UIWidget>()->height()) - view->viewSize().y;
    EXPECT_GT(reach, 0.0f);
    EXPECT_EQ(testing::partsPastView(content, *view, reach), std::vector<std::string>{});

    // The player stands fourth: the own reward is the second band's.
    ASSERT_EQ(rules.bands().size(), 3u);
    engine::GameObject* own = content->findChild("selfreward");
    struct Case {
        engine::GameObject* slot;
        const char* tip;
    };
    const auto holdEach = [&](const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            ASSERT_TRUE(c.slot);
            engine::GameObject* icon = c.slot->findChild("ressp");
            ASSERT_TRUE(fingerDown(icon));
            EXPECT_EQ(testing::openItemTipName(), c.tip) << engine::ui::PlayerTap::pathOf(icon);
            fingerUp();
            EXPECT_EQ(testing::openItemTipName(), std::nullopt) << engine::ui::PlayerTap::pathOf(icon);
        }
    };
    holdEach({{own->findChild("reward1"), "Money"},
              {own->findChild("reward3"), "Credit"},
              {own->findChild("reward4"), "Stamina"},
              {rules.bands()[0]->gameObject()->findChild("rewardnode/reward1"), "Gold"}});
    // A band shows every reward, the fourth at the start of a line under the first.
    engine::GameObject* wide = rules.bands()[1]->gameObject();
    EXPECT_EQ(wide->findChild("rewardnode/reward4/resLb")->GetComponent<engine::ui::UILabel>()->text(), "100");
    EXPECT_FLOAT_EQ(wide->findChild("rewardnode/reward4")->transform()->localPosition().x,
                    wide->findChild("rewardnode/reward1")->transform()->localPosition().x);

    // The rules run past their view's bottom: a drag up from a reward brings their end up, and the
    // bands below with it.
    const float before = content->transform()->localPosition().y;
    ASSERT_TRUE(drag(own->findChild("reward1/ressp"), {0, 400}));
    EXPECT_GT(content->transform()->localPosition().y, before + 20.0f);
    frames(30);
    holdEach({{wide->findChild("rewardnode/reward2"), "Gold"},
              {wide->findChild("rewardnode/reward4"), "Stamina"},
              {rules.bands()[2]->gameObject()->findChild("rewardnode/reward1"), "Credit"},
              {rules.bands()[2]->gameObject()->findChild("rewardnode/reward3"), "Gold"}});
}

TEST_F(GoldEggEndToEndTest, ATakenServerGiftNamesItsGiverAndLeavesTheList) {
    egg->with([](peer::PeerGoldEggWorld& w) {
        peer::PeerGoldEggGift g;
        g.id = 71;
        g.type = 1;
        g.rewards = {qz_net::rw(5001, 3)};
        g.from.roleid = 9001;
        g.from.rolename = "Giver";
        w.gifts = {g};
    });
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    ServerGiftManager& gifts = Global::use<ServerGiftManager>();
    ASSERT_TRUE(runUntil([&] { return gifts.getCurrentShowGiftId() == 71; })) << trace();

    watchOpens("ServerGiftRobSuccessWnd");
    gifts.TrueShowNewGiftTip();
    ASSERT_TRUE(runUntil([&] { return bool(gifts.m_rewardtipwnd); })) << trace();
    tap(gifts.m_rewardtipwnd->gameObject()->findChild("content/rewardBtn"));
    ASSERT_TRUE(runUntil([&] { return !opensOf("ServerGiftRobSuccessWnd").empty(); }, 8000)) << trace();
    const Args& shown = opensOf("ServerGiftRobSuccessWnd").front();
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(std::any_cast<int32_t>(shown[0]), 11);
    const auto& params = std::any_cast<const Args&>(shown[2]);
    ASSERT_FALSE(params.empty());
    EXPECT_EQ(std::any_cast<const qz_net::display_role&>(params[0]).rolename, "Giver");
    EXPECT_TRUE(runUntil([&] { return !gifts.getIsHaveCanGetGift() && !gifts.m_rewardtipwnd; })) << trace();
    EXPECT_TRUE(peerSays([](auto& w) { return w.taken == std::vector<int32_t>{71} && w.gifts.empty(); }));
}

// A gift that comes with the world waits behind the announcements the first entry opens, and is
// offered when the player closes them.
TEST_F(GoldEggEndToEndTest, AGiftThatComesWithTheWorldIsOfferedOnceTheAnnouncementsClose) {
    egg->with([](peer::PeerGoldEggWorld& w) {
        peer::PeerGoldEggGift g;
        g.id = 72;
        g.type = 1;
        g.rewards = {qz_net::rw(5001, 2)};
        w.gifts = {g};
    });
    keepAnnouncementsOpen();
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    ServerGiftManager& gifts = Global::use<ServerGiftManager>();
    ASSERT_TRUE(runUntil([&] { return gifts.getCurrentShowGiftId() == 72 && Global::get<NoticeManager>()->m_wnd; }))
        << trace();
    runUntil([] { return false; }, 300);
    EXPECT_FALSE(gifts.m_rewardtipwnd);
    EXPECT_FALSE(Global::use<PopWindowManager>().isOpen(WndNameDefine::SERVERGIFT_ROB_WND_NAME));

    tap(Global::get<NoticeManager>()->m_wnd->m_btnOk.get());
    ASSERT_TRUE(runUntil([&] { return bool(gifts.m_rewardtipwnd); })) << trace();
    EXPECT_FALSE(Global::use<PopWindowManager>().isOpen(WndNameDefine::NOTICE));
    EXPECT_EQ(gifts.getCurrentShowGiftId(), 72);
}

} // namespace
} // namespace kt
