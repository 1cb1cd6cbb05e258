// Against the loopback peer on the store channel: the charge window opens on the peer's charge ids;
// a pack's buy goes to the store (the recording activity's "purchase"), whose completed purchase
// the adapter submits to the peer's order server; the granted order is consumed and reported, the
// player sees "Top-up complete", and the peer credits the pack as the game server would: the gold,
// the first charge and the charge success, which opens the result, hides the overlay and logs the
// charge to the store side.
#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "defs/AttrKeyDefine.h"
#include "features/charging/ChargeManager.h"
#include "features/charging/ChargeSuccessWnd.h"
#include "features/charging/NewChargeCell.h"
#include "features/charging/NewChargeWnd.h"
#include "features/charging/tests/ChargeHarness.h"
#include "features/login/loading/LoadingManager.h"
#include "features/player/MainCharManager.h"
#include "platform/AndroidBridge.h"
#include "platform/FakeActivity.h"
#include "platform/PlatformAdapters.h"
#include "protocol/charge_card.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kt {
namespace {

class ChargeEndToEndTest : public testing::ChargeHarness {
protected:
    void SetUp() override {
        ChargeHarness::SetUp();
        // The charge window tapped here is the shipped one, on its own layout.
        useShippedContent();
        sellOnePack(R"({"type": 0, "price": 6, "us_price": 0.99, "itemdes": "Gold 60", "getgoldnum": 60,
                        "vipexp": 60, "limit": 1, "order": 1, "goolgleplay_id": "gem_6"})");
        store = std::make_shared<PlatformAndroidGooglePlay>();
        useChannel(store);
    }
    std::shared_ptr<PlatformAndroidGooglePlay> store;
};

TEST_F(ChargeEndToEndTest, APackBoughtInTheStoreIsCreditedWithItsGold) {
    ASSERT_TRUE(bootToWorld()) << trace();
    ASSERT_TRUE(runUntil([this] { return peer->hasTcpClient(); })) << "no push connection";
    EXPECT_EQ(Global::use<ChargeManager>().getFirstChargeState(), 0);

    ChargeManager& charge = Global::use<ChargeManager>();
    charge.onOpenChargeWnd(-1, -1, -1);
    ASSERT_TRUE(runUntil([&] { return bool(charge.m_chargewnd); })) << trace();
    NewChargeCell* cell = nullptr;
    ASSERT_TRUE(runUntil([&] {
        for (NewChargeCell* c : charge.m_chargewnd->cellsOf(false)) {
            if (c->is_havedata && c->key.chargeid == PACK) {
                cell = c;
            }
        }
        return cell != nullptr;
    })) << trace();

    FakeActivity* activity = AndroidBridge::fakeActivity();
    ASSERT_TRUE(activity);
    const size_t consumes = activity->count("consume");
    const size_t logs = activity->count("consumeLog");
    ASSERT_TRUE(tap(cell->gameObject()->findChildExact("front/bgSp/buyBtn"))) << trace();
    const FakeActivity::Call* purchase = activity->last("purchase");
    ASSERT_TRUE(purchase);
    EXPECT_EQ(nativeString(purchase->args.at(0)), "gem_6");
    EXPECT_TRUE(overlayUp());
    // The store completes the purchase.
    store->charge_cb({R"({"productId":"gem_6","orderId":"GPA.7"})"});
    ASSERT_TRUE(runUntil([&] { return tipSeen("Top-up complete"); })) << trace();
    EXPECT_EQ(activity->count("consume"), consumes + 1);
    ASSERT_TRUE(runUntil([&] { return gold() == 160 && ChargeSuccessWnd::current(); })) << trace();
    EXPECT_EQ(Global::use<ChargeManager>().getFirstChargeState(), 1);
    const qz_net::charge_success_s2c& msg = ChargeSuccessWnd::current()->m_data;
    EXPECT_EQ(msg.chargeid, PACK);
    EXPECT_EQ(msg.change_gold, 60);
    EXPECT_FALSE(overlayUp());
    EXPECT_EQ(activity->count("consumeLog"), logs + 1);
    shops->with([](peer::PeerShopWorld& w) { EXPECT_EQ(w.credited, std::vector<int32_t>{PACK}); });
    // Neither the store's order id nor the order server's query reach the log.
    ASSERT_NE(testing::CoreTest::logText().find("login"), std::string::npos) << "the log is not captured";
    EXPECT_EQ(testing::CoreTest::logText().find("GPA.7"), std::string::npos);
    EXPECT_EQ(testing::CoreTest::logText().find("sumbit?"), std::string::npos);
    // The order went to the order server once, its record one encoded value.
    ASSERT_EQ(channels->requestsTo("/api/order/igp1demo/sumbit").size(), 1u);
    EXPECT_EQ(channels->requestsTo("/api/order/igp1demo/sumbit")[0].params.at("info"),
              R"({"productId":"gem_6","orderId":"GPA.7"})");
}

// The order server cannot be reached for all the tries of a submit: the buyer is answered, the
// overlay comes down with the failure tip, and the purchase, left unconsumed, is credited once the
// store offers it again at the next order check.
TEST_F(ChargeEndToEndTest, APurchaseWhoseSubmitsAllFailIsAnsweredAndCreditedAtTheNextOrderCheck) {
    ASSERT_TRUE(bootToWorld()) << trace();
    ASSERT_TRUE(runUntil([this] { return peer->hasTcpClient(); })) << "no push connection";
    auto& cfg = ConfigFileParser::Instance();
    const std::string orderServer = cfg.getValue(AppConfig::SECTION_SETTING, AppConfig::CONFIG_OF_CHARGE_SERVER);
    cfg.addValue(AppConfig::SECTION_SETTING, AppConfig::CONFIG_OF_CHARGE_SERVER, "http://127.0.0.1:1");
    store->submitRetry = RetryPolicy{3, 0.1f, 0.1f};
    FakeActivity* activity = AndroidBridge::fakeActivity();
    ASSERT_TRUE(activity);
    const size_t consumes = activity->count("consume");

    std::vector<bool> results;
    Global::use<ChargeManager>().doCharge(PACK, [&results](bool ok) { results.push_back(ok); });
    EXPECT_TRUE(overlayUp());
    const std::string record = R"({"productId":"gem_6","orderId":"GPA.8"})";
    store->charge_cb({record});
    ASSERT_TRUE(runUntil([&] { return !results.empty(); })) << trace();
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(overlayUp());
    EXPECT_TRUE(tipSeen("Top-up failed"));
    EXPECT_EQ(activity->count("consume"), consumes);
    EXPECT_EQ(gold(), 100);

    cfg.addValue(AppConfig::SECTION_SETTING, AppConfig::CONFIG_OF_CHARGE_SERVER, orderServer);
    // The store's report of the purchase it still holds, as the bridge hands it on.
    store->faild_orders({record});
    // Credited by the game server, and consumed once the order server's grant is in.
    ASSERT_TRUE(runUntil([&] { return gold() == 160 && activity->count("consume") == consumes + 1; })) << trace();
    EXPECT_EQ(results, std::vector<bool>{false}) << "the buyer was answered once";
}

} // namespace
} // namespace kt
