// The VIP standing end to end: the peer's standing arrives with the world initialisation, a gift
// bought at the player's level comes back bought with its rewards, and taking the waiting
// experience raises the level on both sides.
#include "features/vip/VIPManager.h"
#include "tools/peer/VipAnswers.h"
#include "tools/peer/testing/ClientHarness.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

class VipEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        vipAnswers = std::make_unique<peer::VipAnswers>(*peer, &world);
        vipAnswers->with([](peer::PeerVipWorld& w) {
            w.level = 1;
            w.exp = 150;
            w.waiting = 200;
            w.gifts[12] = {1, {qz_net::rw(100, 2)}};
            w.gifts[21] = {2, {qz_net::rw(100, 3)}};
        });
    }
    void TearDown() override {
        ClientHarness::TearDown();
        vipAnswers.reset();
    }
    std::unique_ptr<peer::VipAnswers> vipAnswers;
};

TEST_F(VipEndToEndTest, AGiftIsBoughtAndTheWaitingExperienceRaisesTheLevel) {
    watchOpens("BoxSuccessWnd");
    ASSERT_TRUE(bootToWorld()) << trace();
    VIPManager& vip = Global::use<VIPManager>();
    ASSERT_TRUE(runUntil([&] { return vip.getVipLevel() == 1; })) << "the standing comes with the login";
    EXPECT_EQ(vip.getVipCanGetExp(), 200);

    vip.send_vip_buy_gift_c2s(2, 21); // above the player's level: refused, nothing changes
    vip.send_vip_buy_gift_c2s(1, 12);
    ASSERT_TRUE(runUntil([&] { return vip.getGiftIsBuy(12); })) << trace();
    ASSERT_TRUE(runUntil([&] { return !opensOf("BoxSuccessWnd").empty(); }));
    EXPECT_EQ(std::any_cast<int32_t>(opensOf("BoxSuccessWnd")[0][0]), VIPManager::FROM_COMMON);
    EXPECT_FALSE(vip.getGiftIsBuy(21));

    vip.send_vip_receive_exp_c2s();
    ASSERT_TRUE(runUntil([&] { return vip.getVipLevel() == 2; })) << trace();
    EXPECT_EQ(vip.getCurrency(), 350);
    EXPECT_EQ(vip.getVipCanGetExp(), 0);
    vipAnswers->with([](peer::PeerVipWorld& w) {
        EXPECT_EQ(w.level, 2);
        EXPECT_EQ(w.bought, std::vector<int32_t>{12});
    });
}

} // namespace
} // namespace kt
