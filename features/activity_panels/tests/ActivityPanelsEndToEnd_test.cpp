// The activity panels against the loopback peer: the accumulated charge's 3-day box taken once;
// an accumulated quest reward taken from its row; a throw of the dice and a move forward that the
// board walks to the square the peer decided; and the boss and ten-hero draw panels drawn from
// the peer's data, with a boss box taken.
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/activity/ActivityManager.h"
#include "features/activity/ActivityPanelCalls.h"
#include "features/activity_panels/AccChargeWnd.h"
#include "features/activity_panels/ActivityTaskWnd.h"
#include "features/activity_panels/BossAndDrawWnds.h"
#include "features/activity_panels/DiceBoardWnd.h"
#include "features/activity_panels/PanelRules.h"
#include "features/world_map/testing/WorldEntry.h"
#include "tools/peer/ActivityAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/windows/PopWindowManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

// Each test boots a real client against the loopback peer, then checks both ends: what the windows
// and ActivityManager show, and what the peer's own world recorded. The numbers seeded in SetUp
// are chosen so that each panel has something to take or to do and, for the quests and the boss,
// also a next step that is still out of reach.
class ActivityPanelsEndToEndTest : public testing::ClientHarness {
protected:
    // The base SetUp runs first because the lines below work on the harness's assets, tables, peer
    // and world.
    void SetUp() override {
        ClientHarness::SetUp();
        // The windows tapped here are the shipped ones, on their own layouts.
        useShippedContent();
        // A window tapped by a new test needs its name in this list. "AccChargeBoxWnd", for
        // instance, is mapped from Prefabs/UI/Activity/AccChargeBoxWnd.prefab to that same
        // relative path in the content directory.
        for (const char* p : {"ActivityAccChargeWnd", "AccChargeBoxWnd", "ActivityAccTaskWnd", "ActivityYaoShaiZiWnd",
                              "YaoShaiziTipWnd", "ActivityAccBeatWnd", "ActivityAccTenDrawWnd"}) {
            const std::string rel = std::string("Prefabs/UI/Activity/") + p + ".prefab";
            assets->fixtures[rel] = kt::testing::contentPath(rel);
        }
        // These are the client's tables, and the peer's state below has to agree with them: quest
        // rewards 1 and 2 carry the same targets, 5 and 10, on both sides, and the boss boxes the
        // same keys, 3 and 10. The board positions run to and fro, 4 at [1, 4] and 5 at [2, 4], so
        // consecutive squares are neighbours. Each boss box has a different path for each state,
        // so a sprite name alone tells which state is drawn.
        tables.feed(
            R"({"acc_charge_reward_proto": {"1": {"three_rewards": [[1001, 2], [1002, 1]], "seven_rewards": [4101]}},
                "acc_quest_reward_proto": {"1": {"star": 3, "targetnum": 5, "rewardid": 1001, "rewardnum": 2},
                                           "2": {"star": 3, "targetnum": 10, "rewardid": 1002, "rewardnum": 1}},
                "shaizi_proto": {"1": {"pos": [1, 1]}, "2": {"pos": [1, 2]}, "3": {"pos": [1, 3]}, "4": {"pos": [1, 4]},
                                 "5": {"pos": [2, 4]}, "6": {"pos": [2, 3]}, "7": {"pos": [2, 2]}, "8": {"pos": [2, 1]},
                                 "9": {"pos": [3, 1]}, "10": {"pos": [3, 2]}, "11": {"pos": [3, 3]}, "12": {"pos": [3, 4]}},
                "dice_proto": {"1": {"rewards": [1003], "rewardnums": [1]}, "2": {"rewards": [1003], "rewardnums": [2]},
                               "3": {"rewards": [1003], "rewardnums": [3]}, "4": {"rewards": [1003], "rewardnums": [4]},
                               "5": {"rewards": [1003], "rewardnums": [5]}, "6": {"rewards": [1003], "rewardnums": [6]},
                               "7": {"rewards": [1003], "rewardnums": [7]}, "8": {"rewards": [1003], "rewardnums": [8]},
                               "9": {"rewards": [1003], "rewardnums": [9]}, "10": {"rewards": [1003], "rewardnums": [10]},
                               "11": {"rewards": [1003], "rewardnums": [11]}, "12": {"rewards": [1003], "rewardnums": [12]}},
                "dice_common_proto": {"1": {"cost": 20}},
                "k_g_boss_act_rewards_proto": {"3": {"unopenpath": "b3a", "openpath": "b3b", "hadgetpath": "b3c"},
                                               "10": {"unopenpath": "b10a", "openpath": "b10b", "hadgetpath": "b10c"}},
                "k_g_boss_act_common_proto": {"1": {"boss_levelids": [7001], "bigsceneId": 300}},
                "luxury_ten_hero_free_proto": {"1": {"heroprotoid": 4101}}})");
        activities = std::make_unique<peer::ActivityAnswers>(*peer, &world);
        // The peer's activity state is filled before any test boots, so the client meets these
        // values from its first requests on. The tests touch this state through with() alone.
        activities->with([](peer::PeerActivityWorld& w) {
            w.openIds = {13, 15, 25, 26, 27};
            w.accChargeTag = 1;
            // Three days are exactly enough for the 3-day box and too few for a 7-day one.
            w.accChargeDays = 3;
            w.accChargeLeftSec = 3600;
            w.accCharge3Rewards = {qz_net::rw(1001, 2), qz_net::rw(1002, 1)};
            for (int32_t n = 1; n <= 12; ++n) {
                qz_net::dice_data d;
                d.num = n;
                d.reward_index = 1;
                w.diceSquares.push_back(d);
            }
            // Square 4 is the one already received, and the client reports it as its current
            // square. With the next point fixed at 3, a move has to end on 4 + 3 = 7.
            w.diceReceived = {4};
            w.diceNextPoint = 3;
            w.diceRewards = {qz_net::rw(1003, 5)};
            w.accQuestTag = 1;
            w.accQuestLeftSec = 3600;
            // Index 0 holds the count that the client reads back for star 3. Six lies between the
            // two targets, so reward 1 (target 5) can be taken and reward 2 (target 10) cannot.
            w.accQuestCounts[0] = 6;
            w.accQuestRewards[1] = {3, 5, {qz_net::rw(1001, 2)}};
            w.accQuestRewards[2] = {3, 10, {qz_net::rw(1002, 1)}};
            w.bossTag = 1;
            w.bossLeftSec = 7200;
            // Four wins lie between the two boxes below: enough for box 3, not for box 10.
            w.bossWins = 4;
            w.bossBoxes[3] = {qz_net::rw(1001, 3)};
            w.bossBoxes[10] = {qz_net::rw(1002, 1)};
            w.drawTag = 1;
            w.drawLeftSec = 5000;
            w.drawTimes = 7;
        });
        announcePushConnection();
    }
    // The harness goes down while the activity answers still exist, and they are released only
    // afterwards. The hooks and the window manager are reached through static calls, so they are
    // cleared here to keep one test's windows and hooks out of the next.
    void TearDown() override {
        ClientHarness::TearDown();
        ActivityPanelHooks::reset();
        activities.reset();
        PopWindowManager::dropInstance();
    }

    // Opens a window by name and waits until its accessor returns it, since the window need not
    // exist when open() returns. The result is null if the wait runs out, so callers assert on it
    // before use.
    template <class W> W* openPanel(std::string_view name, W* (*open)()) {
        Global::use<PopWindowManager>().open(name, {});
        return runUntil([open] { return open() != nullptr; }) ? open() : nullptr;
    }
    static std::string label(engine::GameObject* root, std::string_view path) {
        auto* go = root->findChild(path);
        auto* lb = go ? go->GetComponent<engine::ui::UILabel>() : nullptr;
        return lb ? lb->text() : "<none>";
    }

    std::unique_ptr<peer::ActivityAnswers> activities;
};

// Follows one claim through every place that must agree on it: the panel's rule, the box sprite
// and glow, the manager's flag and the peer's record.
TEST_F(ActivityPanelsEndToEndTest, TheThreeDayBoxIsTakenOnce) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    ActivityManager& mgr = Global::use<ActivityManager>();
    ASSERT_TRUE(mgr.getIsInAccChargeActivity()) << trace();
    // Three days charged and nothing taken make the box claimable. The same call is repeated after
    // the claim, where only the taken flag has changed, and must then give the taken sprite.
    EXPECT_EQ(activity_panels::accChargeBox(3, mgr.getAccChargeDays(), mgr.getAccChargeIsGetbyType(3)).state,
              activity_panels::BoxState::Claimable);

    Global::use<PopWindowManager>().open(ActivityAccChargeWnd::NAME, {});
    ASSERT_TRUE(runUntil([] { return openAccChargeWnd() != nullptr; })) << trace();
    ActivityAccChargeWnd* panel = openAccChargeWnd();
    // The sprite is looked up on each call, so the same lambda shows the box before the claim and
    // after the redraw.
    auto boxSprite = [panel] {
        return panel->gameObject()->findChild("threeBoxSp")->GetComponent<engine::ui::UISprite>()->spriteName();
    };
    EXPECT_EQ(boxSprite(), "jinbaoxiang2");
    EXPECT_NE(panel->glowOf(3), 0);

    // The box opens its window, whose claim goes to the peer; the reply closes it.
    tap(panel->gameObject()->findChild("threeBoxSp"));
    ASSERT_TRUE(runUntil([] { return Global::use<PopWindowManager>().getWndByname("AccChargeBoxWnd") != nullptr; }))
        << trace();
    auto* box = Global::use<PopWindowManager>().getWndByname("AccChargeBoxWnd");
    ASSERT_TRUE(box);
    // Two children for the two rewards of the 3-day box, 1001 and 1002.
    EXPECT_EQ(box->gameObject()->findChild("itemwg")->childCount(), 2u);
    engine::GameObject* get = box->gameObject()->findChild("getBtn");
    ASSERT_TRUE(get->activeSelf());
    tap(get);
    // The flag is waited for first, because it shows that the reply has arrived; the box window
    // closes as a result of that reply and gets a wait of its own.
    ASSERT_TRUE(runUntil([&] { return mgr.getAccChargeIsGetbyType(3); })) << trace();
    ASSERT_TRUE(runUntil([] { return !Global::use<PopWindowManager>().isOpen("AccChargeBoxWnd"); })) << trace();
    EXPECT_EQ(boxSprite(), "jinbaoxiang3") << "the open panel redraws on the reply";
    EXPECT_EQ(panel->glowOf(3), 0);
    EXPECT_TRUE(Global::use<PopWindowManager>().isOpen(ActivityAccChargeWnd::NAME))
        << "the 3-day box leaves the panel open";
    ASSERT_TRUE(runUntil([] { return Global::use<PopWindowManager>().isOpen("BoxSuccessWnd"); })) << trace();
    EXPECT_EQ(activity_panels::accChargeBox(3, mgr.getAccChargeDays(), mgr.getAccChargeIsGetbyType(3)).sprite,
              "jinbaoxiang3");
    // The value is copied out inside the callback, so the check itself runs on a local and not on
    // the peer's state.
    bool taken = false;
    activities->with([&](peer::PeerActivityWorld& w) { taken = w.accCharge3Taken; });
    EXPECT_TRUE(taken);

    // A second claim is refused; the box stays taken and the client goes on.
    mgr.send_acc_charge_3_day_rewards_c2s();
    // The condition is never true, so this runs for the full limit of 300 and gives the refusal
    // time to come back. The result is ignored because running out is the expected end.
    runUntil([] { return false; }, 300);
    EXPECT_TRUE(mgr.getAccChargeIsGetbyType(3));
}

// One level holds both cases: with a count of 6, the row with target 5 is paid and the row with
// target 10 is refused.
TEST_F(ActivityPanelsEndToEndTest, AnAccumulatedQuestRewardIsTakenFromItsRow) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    ActivityManager& mgr = Global::use<ActivityManager>();
    // The count comes from the peer, so the window is opened only once 6 has arrived.
    ASSERT_TRUE(runUntil([&] { return mgr.getAccTaskFinishNum(3) == 6; })) << trace();
    ActivityTaskWnd* wnd = openPanel<ActivityTaskWnd>(ActivityTaskWnd::NAME, &openActivityTaskWnd);
    ASSERT_TRUE(wnd) << trace();
    ActivityTaskTitleCell* three = wnd->titleCell(3);
    ASSERT_TRUE(three);
    // The dot shows because reward 1 is reached (6 of 5) and not yet taken.
    EXPECT_TRUE(three->gameObject()->findChild("tipSp")->activeSelf());
    // Rows are built when a level unfolds, so this tap has to come before rows() is read.
    tap(three->gameObject()->findChild("bgSp"));
    ASSERT_EQ(three->rows().size(), 2u);
    engine::GameObject* first = three->rows()[0]->gameObject();
    tap(first->findChild("getwg/getBtn"));
    ASSERT_TRUE(runUntil([&] { return mgr.getAccTaskRewardIsGet(1); })) << trace();
    EXPECT_TRUE(first->findChild("hadwg")->activeSelf());
    EXPECT_FALSE(first->findChild("getwg")->activeSelf());
    // Reward 2 is still untaken, but 6 is below its target of 10, so it does not keep the dot lit.
    EXPECT_FALSE(three->gameObject()->findChild("tipSp")->activeSelf());
    ASSERT_TRUE(runUntil([] { return Global::use<PopWindowManager>().isOpen("BoxSuccessWnd"); })) << trace();

    // The second row's target is not reached: the peer refuses and the row stays to take.
    engine::GameObject* second = three->rows()[1]->gameObject();
    tap(second->findChild("getwg/getBtn"));
    runUntil([] { return false; }, 300);
    EXPECT_FALSE(mgr.getAccTaskRewardIsGet(2));
    EXPECT_TRUE(second->findChild("getwg")->activeSelf());
    std::vector<int32_t> taken;
    activities->with([&](peer::PeerActivityWorld& w) { taken = w.accQuestTaken; });
    EXPECT_EQ(taken, std::vector<int32_t>{1});
}

// Throwing and moving are two steps with two taps: the throw only reveals the peer's point, and
// the go button in the result window starts the walk.
TEST_F(ActivityPanelsEndToEndTest, TheBoardRollsAndWalksToTheSquareThePeerDecided) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    ActivityManager& mgr = Global::use<ActivityManager>();
    ASSERT_TRUE(runUntil([&] { return mgr.getCurrentDiceNum() == 4; })) << trace();
    ActivityYaoShaiZiWnd* board = openPanel<ActivityYaoShaiZiWnd>(ActivityYaoShaiZiWnd::NAME, &openYaoShaiZiWnd);
    ASSERT_TRUE(board) << trace();
    // One cell for each of the twelve squares. Cells count from 0 and squares from 1, so square n
    // is cells()[n - 1].
    ASSERT_EQ(board->cells().size(), 12u);
    engine::GameObject* marker = board->gameObject()->findChild("boardview/content/origin/marker");
    EXPECT_EQ(marker->transform()->localPosition(), ActivityYaoShaiZiWnd::squarePosition(4));

    tap(board->gameObject()->findChild("throwBtn"));
    // The roll has to be seen running before the result window is awaited; otherwise a result
    // shown without a roll would pass too.
    ASSERT_TRUE(runUntil([&] { return board->rolling(); })) << trace();
    ASSERT_TRUE(runUntil([] { return Global::use<PopWindowManager>().getWndByname(YaoShaiziTipWnd::NAME) != nullptr; }))
        << trace();
    // The face is named after the point the peer fixed, 3.
    EXPECT_EQ(board->gameObject()->findChild("dieSp")->GetComponent<engine::ui::UISprite>()->spriteName(), "shaizi3");
    EXPECT_EQ(mgr.getCurrentDiceNum(), 4) << "a throw moves nothing";
    auto* tip = Global::use<PopWindowManager>().getWndByname(YaoShaiziTipWnd::NAME);
    ASSERT_TRUE(tip);
    // The price comes from the cost in dice_common_proto.
    EXPECT_EQ(label(tip->gameObject(), "costwg/costLb"), "20");

    tap(tip->gameObject()->findChild("goBtn"));
    // Waiting for the walk to begin is what gives the later wait for its end a meaning: before the
    // reply !walking() is already true and would pass at once.
    ASSERT_TRUE(runUntil([&] { return board->walking(); })) << trace();
    EXPECT_FALSE(Global::use<PopWindowManager>().isOpen(YaoShaiziTipWnd::NAME))
        << "the square reached closes the result";
    ASSERT_TRUE(runUntil([&] { return !board->walking(); })) << trace();
    EXPECT_EQ(marker->transform()->localPosition(), ActivityYaoShaiZiWnd::squarePosition(7));
    EXPECT_EQ(board->currentPos(), 7);
    // Index 6 is square 7, now marked as received.
    EXPECT_TRUE(board->cells()[6]->gameObject()->findChild("recvSp")->activeSelf());
    ASSERT_TRUE(runUntil([] { return Global::use<PopWindowManager>().isOpen("BoxSuccessWnd"); })) << trace();
    bool received = false;
    // The comparison covers order and length: the peer must have added 7 after the seeded 4, and
    // nothing for the squares passed on the way.
    activities->with([&](peer::PeerActivityWorld& w) { received = w.diceReceived == std::vector<int32_t>{4, 7}; });
    EXPECT_TRUE(received);
}

TEST_F(ActivityPanelsEndToEndTest, TheBossAndDrawPanelsShowThePeersDataAndABossBoxIsTaken) {
    {
        // The tavern the draw leads to opens at this level.
        std::lock_guard lock(world.mu);
        // The level is written under the world's mutex and before the boot, so the client logs in
        // with it. The braces release the lock before bootToCity, which needs the peer to answer.
        world.rolesOf("1001").front().level = 10;
    }
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    ActivityManager& mgr = Global::use<ActivityManager>();
    // Both panels' data must have arrived before either opens, so one wait covers the two values.
    ASSERT_TRUE(runUntil([&] { return mgr.getBeatBossWinTimes() == 4 && mgr.getDrawTenHeroDrawTimes() == 7; }))
        << trace();
    ActivityBeatBossWnd* boss = openPanel<ActivityBeatBossWnd>(ActivityBeatBossWnd::NAME, &openBeatBossWnd);
    ASSERT_TRUE(boss) << trace();
    auto box = [boss](size_t i) {
        return boss->cells()[i]->gameObject()->findChild("boxSp")->GetComponent<engine::ui::UISprite>()->spriteName();
    };
    EXPECT_EQ(boss->cells()[0]->count(), 3);
    EXPECT_EQ(boss->cells()[1]->count(), 10);
    // Four wins reach box 3, which shows its open sprite, while box 10 keeps the unopened one.
    EXPECT_EQ(box(0), "b3b");
    EXPECT_EQ(box(1), "b10a");
    EXPECT_TRUE(boss->counting());

    // The box's claim is sent from the shared reward box, which the peer answers.
    tap(boss->cells()[0]->gameObject()->findChild("boxSp"));
    ASSERT_TRUE(runUntil([] { return Global::use<PopWindowManager>().getWndByname("CommonRewardBoxWnd"); })) << trace();
    BaseWnd* rewardBox = Global::use<PopWindowManager>().getWndByname("CommonRewardBoxWnd");
    ASSERT_TRUE(tap(rewardBox->gameObject()->findChildExact("bode/getBtn"))) << trace();
    ASSERT_TRUE(runUntil([&] { return mgr.getBeatBossIsRecved(3); })) << trace();
    // The box moves on to its third sprite once the manager holds the claim.
    EXPECT_EQ(box(0), "b3c");
    ASSERT_TRUE(runUntil([] { return !Global::use<PopWindowManager>().isOpen("CommonRewardBoxWnd"); })) << trace();
    std::vector<int32_t> taken;
    activities->with([&](peer::PeerActivityWorld& w) { taken = w.bossTaken; });
    EXPECT_EQ(taken, std::vector<int32_t>{3});

    // The boss panel is not closed by the test before this one opens, so the last check below
    // covers a second window as well.
    ActivityDrawTenHeroWnd* draw = openPanel<ActivityDrawTenHeroWnd>(ActivityDrawTenHeroWnd::NAME, &openDrawTenHeroWnd);
    ASSERT_TRUE(draw) << trace();
    // Only the number of draws is looked for, so the words around it are free to change.
    EXPECT_NE(label(draw->gameObject(), "progressLb").find("7"), std::string::npos);
    EXPECT_TRUE(draw->counting());

    // In the city the go button closes every window and opens the tavern on its special draw.
    watchOpens("BarWnd");
    // The watch on BarWnd is set before the tap, so the opening that the tap causes is recorded.
    tap(draw->gameObject()->findChild("goBtn"));
    ASSERT_TRUE(runUntil([this] { return !opensOf("BarWnd").empty(); })) << trace();
    const Args& bar = opensOf("BarWnd").front();
    EXPECT_EQ(argAt<int32_t>(bar, 0), 1);
    // The value passed last is true, the opposite of what is expected, so a fallback could not
    // pass for a real argument.
    EXPECT_FALSE(argAt<bool>(bar, 1, true));
    EXPECT_EQ(argAt<int32_t>(bar, 2), 2);
    EXPECT_FALSE(Global::use<PopWindowManager>().isOpen(ActivityDrawTenHeroWnd::NAME));
    EXPECT_FALSE(Global::use<PopWindowManager>().isOpen(ActivityBeatBossWnd::NAME));
}

} // namespace
} // namespace kt
