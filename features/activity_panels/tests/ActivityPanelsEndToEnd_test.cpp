// The accumulated charge and the dice board against the loopback peer: the panel opens with its
// 3-day box to take, the box is taken once, the panel redraws, its rewards show and the peer keeps
// it taken; a throw and a move forward reach the square
// the peer decided, which the board walks to.
#include "engine/ui/UIEventListener.h"
#include "features/activity/ActivityManager.h"
#include "features/activity/ActivityPanelCalls.h"
#include "features/activity_panels/AccChargeWnd.h"
#include "features/activity_panels/PanelRules.h"
#include "features/world_map/testing/WorldEntry.h"
#include "protocol/connection.h"
#include "tools/peer/ActivityAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/windows/PopWindowManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

void tap(engine::GameObject* go) {
    ASSERT_TRUE(go);
    auto* l = engine::ui::UIEventListener::get(go);
    ASSERT_TRUE(l->onClick);
    l->onClick(go);
}

class ActivityPanelsEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        for (const char* p : {"ActivityAccChargeWnd", "AccChargeBoxWnd"}) {
            const std::string rel = std::string("Prefabs/UI/Activity/") + p + ".prefab";
            assets->fixtures[rel] = "../../../content/" + rel;
        }
        tables.feed(
            R"({"acc_charge_reward_proto": {"1": {"three_rewards": [[1001, 2], [1002, 1]], "seven_rewards": [4101]}}})");
        activities = std::make_unique<peer::ActivityAnswers>(*peer, &world);
        activities->with([](peer::PeerActivityWorld& w) {
            w.openIds = {13, 25};
            w.accChargeTag = 1;
            w.accChargeDays = 3;
            w.accChargeLeftSec = 3600;
            w.accCharge3Rewards = {qz_net::rw(1001, 2), qz_net::rw(1002, 1)};
            for (int32_t n = 1; n <= 12; ++n) {
                qz_net::dice_data d;
                d.num = n;
                d.reward_index = 1;
                w.diceSquares.push_back(d);
            }
            w.diceReceived = {4};
            w.diceNextPoint = 3;
            w.diceRewards = {qz_net::rw(1003, 5)};
        });
        peer->addToNextReply(std::make_shared<qz_net::tcp_connect_s2c>(peer::GameServerPeer::HOST, peer->tcpPort(), 1));
        // The board window is not part of the client: a stand-in records what the hub tells it.
        addSetUp([this] {
            auto& calls = ActivityPanelHooks::get();
            calls.diceThrowFinish = [this](const qz_net::dice_throw_s2c& m) { thrown = m; };
            calls.diceSureGo = [this](const qz_net::dice_rewards_s2c& m) { moved = m; };
        });
    }
    void TearDown() override {
        ClientHarness::TearDown();
        ActivityPanelHooks::reset();
        activities.reset();
        if (PopWindowManager::hasInstance()) {
            PopWindowManager::Instance()->doClean();
        }
    }

    std::unique_ptr<peer::ActivityAnswers> activities;
    std::optional<qz_net::dice_throw_s2c> thrown;
    std::optional<qz_net::dice_rewards_s2c> moved;
};

TEST_F(ActivityPanelsEndToEndTest, TheThreeDayBoxIsTakenOnce) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    ActivityManager& mgr = activityManager();
    ASSERT_TRUE(mgr.getIsInAccChargeActivity()) << trace();
    EXPECT_EQ(activity_panels::accChargeBox(3, mgr.getAccChargeDays(), mgr.getAccChargeIsGetbyType(3)).state,
              activity_panels::BoxState::Claimable);

    popWindowManager().open(ActivityAccChargeWnd::NAME, {});
    ASSERT_TRUE(runUntil([] { return openAccChargeWnd() != nullptr; })) << trace();
    ActivityAccChargeWnd* panel = openAccChargeWnd();
    auto boxSprite = [panel] {
        return panel->gameObject()->findChild("threeBoxSp")->GetComponent<engine::ui::UISprite>()->spriteName();
    };
    EXPECT_EQ(boxSprite(), "jinbaoxiang2");
    EXPECT_NE(panel->glowOf(3), 0);

    // The box opens its window, whose claim goes to the peer; the reply closes it.
    tap(panel->gameObject()->findChild("threeBoxSp"));
    ASSERT_TRUE(runUntil([] { return popWindowManager().getWndByname("AccChargeBoxWnd") != nullptr; })) << trace();
    auto* box = popWindowManager().getWndByname("AccChargeBoxWnd");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->gameObject()->findChild("itemwg")->childCount(), 2u);
    engine::GameObject* get = box->gameObject()->findChild("getBtn");
    ASSERT_TRUE(get->activeSelf());
    tap(get);
    ASSERT_TRUE(runUntil([&] { return mgr.getAccChargeIsGetbyType(3); })) << trace();
    ASSERT_TRUE(runUntil([] { return !popWindowManager().isOpen("AccChargeBoxWnd"); })) << trace();
    EXPECT_EQ(boxSprite(), "jinbaoxiang3") << "the open panel redraws on the reply";
    EXPECT_EQ(panel->glowOf(3), 0);
    EXPECT_TRUE(popWindowManager().isOpen(ActivityAccChargeWnd::NAME)) << "the 3-day box leaves the panel open";
    ASSERT_TRUE(runUntil([] { return popWindowManager().isOpen("BoxSuccessWnd"); })) << trace();
    EXPECT_EQ(activity_panels::accChargeBox(3, mgr.getAccChargeDays(), mgr.getAccChargeIsGetbyType(3)).sprite,
              "jinbaoxiang3");
    bool taken = false;
    activities->with([&](peer::PeerActivityWorld& w) { taken = w.accCharge3Taken; });
    EXPECT_TRUE(taken);

    // A second claim is refused; the box stays taken and the client goes on.
    mgr.send_acc_charge_3_day_rewards_c2s();
    runUntil([] { return false; }, 300);
    EXPECT_TRUE(mgr.getAccChargeIsGetbyType(3));
}

TEST_F(ActivityPanelsEndToEndTest, ARollMovesToTheSquareThePeerDecided) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    ActivityManager& mgr = activityManager();
    ASSERT_TRUE(runUntil([&] { return mgr.getCurrentDiceNum() == 4; })) << trace();

    mgr.send_dice_throw_c2s();
    ASSERT_TRUE(runUntil([&] { return thrown.has_value(); })) << trace();
    EXPECT_EQ(thrown->point, 3);
    EXPECT_EQ(thrown->target_num, 7);
    EXPECT_EQ(mgr.getCurrentDiceNum(), 4) << "a throw moves nothing";

    mgr.send_dice_forward_c2s();
    ASSERT_TRUE(runUntil([&] { return moved.has_value(); })) << trace();
    EXPECT_EQ(mgr.getCurrentDiceNum(), 7);
    EXPECT_TRUE(mgr.getIsDiceGetReward(7));
    const auto walk = activity_panels::diceWalk(4, moved->add_num, 12);
    ASSERT_TRUE(walk);
    EXPECT_FLOAT_EQ(walk->arrival, 1.5f);
    bool received = false;
    activities->with([&](peer::PeerActivityWorld& w) { received = w.diceReceived == std::vector<int32_t>{4, 7}; });
    EXPECT_TRUE(received);
}

} // namespace
} // namespace kt
