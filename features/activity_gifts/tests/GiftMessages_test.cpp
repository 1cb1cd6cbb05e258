// What the hub's gift and fund handlers show beyond the windows: the reward window's kind, the
// connect overlay a group purchase leaves, and replies that reach no window while it is closed or
// still loading.
#include "features/activity_gifts/tests/GiftSupport.h"

#include "features/login/loading/LoadingManager.h"
#include "protocol/activity.h"
#include "protocol/activity_gift.h"
#include "protocol/group_purchase.h"

namespace kt {
namespace {

using testing::GiftTest;
using LT = Module::LoadingDefine::LoadingType;

// Adds two readers to GiftTest. kindOfReward takes the first argument of the i-th recorded opening
// of the reward window, and connectShown searches the LoadingManager's running jobs for the
// connect one. The tests that call connectShown install that manager first.
class GiftMessagesTest : public GiftTest {
protected:
    int32_t kindOfReward(size_t i) { return argAt<int32_t>(openArgs["BoxSuccessWnd"][i], 0); }
    bool connectShown() {
        for (const auto& job : Global::use<LoadingManager>().getLoading()) {
            if (job.p_type == LT::CONNECT_SERVER) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(GiftMessagesTest, RewardsShowWithTheirKind) {
    qz_net::level_pack_rewards_s2c level;
    level.rewards = {qz_net::rw(4, 10)};
    // The recorded openings pile up over a test and closing the window removes none, so the second
    // reply is read at index 1 and the count goes to 2.
    receive(level);
    ASSERT_EQ(rewardWindows(), 1u);
    EXPECT_EQ(kindOfReward(0), 5) << "the level packs' own kind";
    close("BoxSuccessWnd");
    qz_net::socially_google_favor_rewards_s2c favour;
    favour.rewards = {qz_net::rw(4, 20)};
    receive(favour);
    ASSERT_EQ(rewardWindows(), 2u);
    EXPECT_EQ(kindOfReward(1), 8);
}

TEST_F(GiftMessagesTest, AGroupPurchaseRewardHidesTheConnectOverlay) {
    Global::install<LoadingManager>();
    qz_net::group_purchase_rewards_s2c got;
    got.rewards = {qz_net::rw(4, 1)};
    // The same reply is received twice: first with no overlay up, to show that taking down an
    // absent one is harmless, then with one raised by hand.
    receive(got);
    EXPECT_FALSE(connectShown()) << "nothing was shown, and nothing fails";
    EXPECT_EQ(rewardWindows(), 1u);
    close("BoxSuccessWnd");
    Global::use<LoadingManager>().ShowLoading(LT::CONNECT_SERVER);
    ASSERT_TRUE(connectShown());
    receive(got);
    EXPECT_FALSE(connectShown());
    EXPECT_EQ(rewardWindows(), 2u);
}

TEST_F(GiftMessagesTest, ALoginGiftUpdateWhileItsWindowLoadsReachesOnlyTheState) {
    // With the assets held, the open request is made but no window stands when the reply comes.
    // Releasing them afterwards lets the window build itself, and the hidden button proves it read
    // the taken mark from the ActivityManager.
    assets->hold = true; // the window's layout is still loading
    pw->open(ActivityLoginGiftWnd::NAME, {});
    frame();
    receive(qz_net::login_gift_recv_tag_update_s2c(1));
    EXPECT_TRUE(Global::use<ActivityManager>().getLoginGiftIsHadGet());
    assets->hold = false;
    assets->completeAll();
    runFrames();
    auto* wnd = openLoginGiftWnd();
    ASSERT_TRUE(wnd);
    EXPECT_FALSE(shown(wnd, "getBtn")) << "built from the stored state";
}

TEST_F(GiftMessagesTest, SpendingInitAndReinitStoreWithoutWindows) {
    qz_net::acc_consume_gold_init_s2c init;
    init.act_tag = 1;
    init.acc_consume_gold = 40;
    init.reced_grade_list = {2};
    receive(init);
    qz_net::acc_consume_gold_reinit_s2c again;
    again.act_tag = 1;
    again.acc_consume_gold = 70;
    // The second message leaves its grade list empty, so grade 2 from the first one must be gone
    // and the gold must read 70, not 40 or 110.
    receive(again);
    EXPECT_EQ(Global::use<ActivityManager>().getAccCostConsumeGold(), 70);
    EXPECT_FALSE(Global::use<ActivityManager>().getAccCostIsReceved(2)) << "a reinit replaces the taken grades";
    qz_net::acc_consume_gold_reward_s2c got;
    got.grade = 3;
    // This reply carries a grade but no rewards, and the reward window is still opened once.
    receive(got);
    EXPECT_TRUE(Global::use<ActivityManager>().getAccCostIsReceved(3));
    EXPECT_EQ(rewardWindows(), 1u);
}

} // namespace
} // namespace kt
