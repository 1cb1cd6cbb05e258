// The VIP standing end to end on the shipped content: the peer's standing arrives with the world
// initialisation, the charge window's VIP page shows the player's level's gift, whose buy button
// brings it back bought with its rewards while the next level's gift offers no button yet, and
// taking the waiting experience raises the level on both sides.
#include "engine/ui/UILabel.h"
#include "features/charging/ChargeManager.h"
#include "features/charging/NewChargeWnd.h"
#include "features/vip/NewVIPWnd.h"
#include "features/vip/VIPManager.h"
#include "tools/peer/VipAnswers.h"
#include "tools/peer/testing/ShopHarness.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

// The shipped gifts of VIP levels 1 and 2.
constexpr int32_t LEVEL_1_GIFT = 1;
constexpr int32_t LEVEL_2_GIFT = 2;

class VipEndToEndTest : public testing::ShopHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        useShippedContent();
        openShops();
        shops->with([](peer::PeerShopWorld& w) { w.chargeIds = {1}; });
        vipAnswers = std::make_unique<peer::VipAnswers>(*peer, &world);
        vipAnswers->with([](peer::PeerVipWorld& w) {
            w.level = 1;
            w.exp = 150;
            w.waiting = 200;
            w.gifts[LEVEL_1_GIFT] = {1, {qz_net::rw(300100, 5)}};
            w.gifts[LEVEL_2_GIFT] = {2, {qz_net::rw(300100, 10)}};
        });
    }
    void dropFeatureAnswers() override { vipAnswers.reset(); }
    // The VIP page's cell of a gift, once the page shows it.
    NewVIPCell* giftCell(int32_t gift) {
        NewVIPCell* found = nullptr;
        runUntil([&] {
            NewVIPWnd* panel = Global::use<VIPManager>().pannel();
            for (NewVIPCell* c : panel && panel->page() ? panel->page()->cells() : std::vector<NewVIPCell*>{}) {
                if (c->getVipGiftId() == gift && c->gameObject()->activeInHierarchy()) {
                    found = c;
                }
            }
            return found != nullptr;
        });
        return found;
    }
    std::unique_ptr<peer::VipAnswers> vipAnswers;
};

TEST_F(VipEndToEndTest, AGiftIsBoughtAndTheWaitingExperienceRaisesTheLevel) {
    watchOpens("BoxSuccessWnd");
    ASSERT_TRUE(bootToWorld()) << trace();
    VIPManager& vip = Global::use<VIPManager>();
    ASSERT_TRUE(runUntil([&] { return vip.getVipLevel() == 1; })) << "the standing comes with the login";
    EXPECT_EQ(vip.getVipCanGetExp(), 200);

    Global::use<ChargeManager>().onOpenChargeWnd(-1, NewChargeWnd::VIP_TAB_INDEX, -1);
    NewVIPCell* own = giftCell(LEVEL_1_GIFT);
    ASSERT_TRUE(own) << trace();
    ASSERT_TRUE(tap(own->gameObject()->findChild("buyBtn"))) << trace();
    ASSERT_TRUE(runUntil([&] { return vip.getGiftIsBuy(LEVEL_1_GIFT); })) << trace();
    ASSERT_TRUE(runUntil([&] { return !opensOf("BoxSuccessWnd").empty(); }));
    EXPECT_EQ(std::any_cast<int32_t>(opensOf("BoxSuccessWnd")[0][0]), VIPManager::FROM_COMMON);
    pw->hide("BoxSuccessWnd", {});
    runUntil([&] { return !pw->isOpen("BoxSuccessWnd"); });

    // The next level's gift, above the player's level, offers no buy button: only its condition.
    ASSERT_TRUE(tap(Global::use<VIPManager>().pannel()->gameObject()->findChild("rightBtn"))) << trace();
    NewVIPCell* next = giftCell(LEVEL_2_GIFT);
    ASSERT_TRUE(next) << trace();
    EXPECT_FALSE(next->gameObject()->findChild("buyBtn")->activeInHierarchy());
    EXPECT_TRUE(next->gameObject()->findChild("conditionLb")->activeInHierarchy());
    EXPECT_FALSE(vip.getGiftIsBuy(LEVEL_2_GIFT));

    ASSERT_TRUE(tap(Global::use<VIPManager>().pannel()->gameObject()->findChild("getBtn"))) << trace();
    ASSERT_TRUE(runUntil([&] { return vip.getVipLevel() == 2; })) << trace();
    EXPECT_EQ(vip.getCurrency(), 350);
    EXPECT_EQ(vip.getVipCanGetExp(), 0);
    vipAnswers->with([](peer::PeerVipWorld& w) {
        EXPECT_EQ(w.level, 2);
        EXPECT_EQ(w.bought, std::vector<int32_t>{LEVEL_1_GIFT});
    });
}

// The panel's header as a player reads it in English: the experience waiting, then, once the take
// button took it all, a tip that offers nothing beside the claimed button.
TEST_F(VipEndToEndTest, TheHeaderOffersOnlyTheExperienceThatWaits) {
    ASSERT_TRUE(bootToWorld()) << trace();
    VIPManager& vip = Global::use<VIPManager>();
    ASSERT_TRUE(runUntil([&] { return vip.getVipCanGetExp() == 200; })) << trace();
    Global::use<ChargeManager>().onOpenChargeWnd(-1, NewChargeWnd::VIP_TAB_INDEX, -1);
    ASSERT_TRUE(giftCell(LEVEL_1_GIFT)) << trace();
    engine::GameObject* panel = vip.pannel()->gameObject();
    const auto text = [&](std::string_view path) {
        engine::GameObject* go = panel->findChild(path);
        auto* label = go ? go->GetComponent<engine::ui::UILabel>() : nullptr;
        return label ? label->text() : std::string("<none>");
    };
    EXPECT_EQ(text("tipLb"), "VIP EXP waiting to be claimed: 200 (over 10)");
    EXPECT_EQ(text("getBtn/btnLb"), "Claim");

    ASSERT_TRUE(tap(panel->findChild("getBtn"))) << trace();
    ASSERT_TRUE(runUntil([&] { return vip.getVipCanGetExp() == 0 && text("getBtn/btnLb") == "Claimed"; })) << trace();
    EXPECT_EQ(text("tipLb"), "VIP EXP from top-ups shows here once over 10.");
}

} // namespace
} // namespace kt
