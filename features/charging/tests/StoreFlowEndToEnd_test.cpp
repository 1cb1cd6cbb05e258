// Each store flow against the loopback peer's order services, booted through the launcher's
// wiring: the purchase goes out through the charge manager, the store's stand-in SDK answers as
// the native side would (through the bridge object), and the peer credits the pack as the game
// server does once its order service grants the order.
#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "defs/AttrKeyDefine.h"
#include "engine/GameObject.h"
#include "features/charging/ChargeManager.h"
#include "features/charging/ChargeStore.h"
#include "features/charging/StoreFlows.h"
#include "features/charging/StoreOrders.h"
#include "features/charging/tests/ChargeHarness.h"
#include "features/login/loading/LoadingManager.h"
#include "features/player/MainCharManager.h"
#include "net/NetSettings.h"
#include "platform/AndroidBridge.h"
#include "platform/FakeActivity.h"
#include "platform/NativeMessages.h"
#include "platform/PlatformAdapters.h"
#include "platform/StoreSdk.h"
#include "tools/peer/ChannelServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <sstream>

namespace kt {
namespace {

class IosChannel : public PlatformBase {
public:
    IosChannel() { channelType = PlatformChannelType::IOS; }
};

class StoreFlowEndToEndTest : public testing::ChargeHarness {
protected:
    void SetUp() override {
        ChargeHarness::SetUp();
        sellOnePack(R"({"type": 0, "price": 6, "us_price": 0.99, "itemdes": "Gold 60", "getgoldnum": 60,
                        "vipexp": 60, "limit": 1, "order": 1, "goolgleplay_id": "gem_6",
                        "applestore_id": "ios_6", "onestore_id": "os_6", "tw_price": 150, "kr_price": 1100})");
        // The order server and the client share the order-signing salt.
        StoreOrders::setSignSalt(NetSettings::signSalt());
    }
    void TearDown() override {
        if (HasFailure()) {
            std::istringstream lines(testing::CoreTest::logText());
            for (std::string line; std::getline(lines, line);) {
                for (const char* w : {"iap", "mycard", "onestore", "bluepay", "channel", "charge", "store", "web"}) {
                    if (line.find(w) != std::string::npos) {
                        std::cout << line << "\n";
                        break;
                    }
                }
            }
        }
        IosStoreFlow::setInstance(nullptr);
        MyCardFlow::setInstance(nullptr);
        OneStoreFlow::setInstance(nullptr);
        BluePayFlow::setInstance(nullptr);
        StoreSdks::resetForTests();
        StoreOrders::setSignSalt("");
        ChargeHarness::TearDown();
        AndroidBridge::resetForTests();
    }
    static void switchOn(const char* key) {
        ConfigFileParser::Instance().addValue(AppConfig::SECTION_SETTING, key, "1");
    }
    void boot() {
        ASSERT_TRUE(bootToWorld()) << trace();
        ASSERT_TRUE(runUntil([this] { return peer->hasTcpClient(); })) << "no push connection";
        // The bridge object the launcher makes at its start, which carries the store flows.
        if (!AndroidBridge::instance()) {
            engine::GameObject* bridge = engine::GameObject::Create("AndroidBridge");
            engine::Object::DontDestroyOnLoad(bridge);
            bridge->AddComponent<AndroidBridge>();
        }
    }
    void expectCredited() {
        ASSERT_TRUE(runUntil([&] { return gold() == 160; })) << trace();
        shops->with([](peer::PeerShopWorld& w) { EXPECT_EQ(w.credited, std::vector<int32_t>{PACK}); });
    }
    std::vector<bool> results;
};

TEST_F(StoreFlowEndToEndTest, AnIosStoreReceiptIsSubmittedAndCredited) {
    boot();
    // The store the charge goes to follows the channel of the moment.
    useChannel(std::make_shared<IosChannel>());
    Global::use<ChargeManager>().doCharge(PACK, [this](bool ok) { results.push_back(ok); });
    // This edition asks for the order id and hands it to no store.
    ASSERT_TRUE(runUntil([&] { return !results.empty(); })) << trace();
    EXPECT_EQ(results, std::vector<bool>{false});
    ASSERT_EQ(channels->requestsTo("/api/order/record/do").size(), 1u);
    EXPECT_EQ(channels->requestsTo("/api/order/record/do")[0].params.at("chargeid"), "1");
    // The store plug-in reports the paid order on the bridge.
    NativeMessages::send(AndroidBridge::str_ObjName, "ProvideContentWithOrder", "ios-1-77###TX-1###RECEIPT");
    expectCredited();
    const auto posts = channels->requestsTo("/api/order/ios2demo/sumbit");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].params.at("receipt_data"), "RECEIPT");
    ASSERT_TRUE(runUntil([&] { return IosStoreFlow::instance()->orderInfo().empty(); }));
    EXPECT_EQ(testing::CoreTest::logText().find("RECEIPT"), std::string::npos);
}

TEST_F(StoreFlowEndToEndTest, AMyCardPaymentIsCheckedAndCredited) {
    useChannel(std::make_shared<PlatformAndroidGooglePlay>());
    boot();
    // The game start reads the packaged configuration; the build's store switch goes on after it.
    switchOn(AppConfig::CONFIG_OF_SUPPORT_MYCARD);
    FakeActivity* activity = AndroidBridge::fakeActivity();
    ASSERT_TRUE(activity);
    Global::use<ChargeManager>().doCharge(PACK, [this](bool ok) { results.push_back(ok); });
    ASSERT_TRUE(runUntil([&] { return activity->count("StartPayment") == 1; })) << trace();
    EXPECT_TRUE(overlayUp());
    const std::string trade = MyCardFlow::instance()->oriFacTradeSeq();
    ASSERT_EQ(trade.rfind("mc-1-", 0), 0u);
    // The SDK completes the payment and calls the flow back on the bridge object.
    activity->post(AndroidBridge::str_ObjName, "PayCompleted",
                   R"({"facTradeSeq":")" + trade + R"(","returnCode":"1","payResult":"3"})");
    ASSERT_TRUE(runUntil([&] { return !results.empty(); })) << trace();
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(tipSeen("Top-up complete"));
    expectCredited();
    ASSERT_EQ(channels->requestsTo("/api/mycard/check/client").size(), 1u);
    EXPECT_EQ(channels->requestsTo("/api/mycard/check/client")[0].params.at("act"), "1");
}

TEST_F(StoreFlowEndToEndTest, AOneStorePaymentIsReportedPaidAndCredited) {
    useChannel(std::make_shared<PlatformAndroidGooglePlay>());
    boot();
    // The game start reads the packaged configuration; the build's store switch goes on after it.
    switchOn(AppConfig::CONFIG_OF_SUPPORT_ONESTORE);
    Global::use<ChargeManager>().doCharge(PACK, [this](bool ok) { results.push_back(ok); });
    RecordingOneStoreAdapter* sdk = nullptr;
    ASSERT_TRUE(runUntil([&] {
        sdk = StoreSdks::recordingOneStore();
        return sdk && !sdk->requests.empty();
    })) << trace();
    const std::vector<std::string> request = sdk->requests[0];
    ASSERT_EQ(request.size(), 5u);
    EXPECT_EQ(request[1], "os_6");
    EXPECT_EQ(request[3].rfind("os-1-", 0), 0u);
    NativeMessages::send(AndroidBridge::str_ObjName, "PaymentResponse", R"({"result":{"code":"0000"}})");
    ASSERT_TRUE(runUntil([&] { return !results.empty(); })) << trace();
    EXPECT_EQ(results, std::vector<bool>{true});
    expectCredited();
    ASSERT_EQ(channels->requestsTo("/api/onestore/order/update").size(), 1u);
    EXPECT_EQ(channels->requestsTo("/api/onestore/order/update")[0].params.at("op"), "1");
}

TEST_F(StoreFlowEndToEndTest, ABluePayPaymentGetsItsTransactionAndStartsTheNativePayment) {
    useChannel(std::make_shared<PlatformAndroidGooglePlay>());
    boot();
    // The game start reads the packaged configuration; the build's store switch goes on after it.
    switchOn(AppConfig::CONFIG_OF_SUPPORT_BLUEPAY);
    FakeActivity* activity = AndroidBridge::fakeActivity();
    ASSERT_TRUE(activity);
    StoreFlowHooks::get().bluePay();
    EXPECT_TRUE(overlayUp());
    ASSERT_TRUE(runUntil([&] { return activity->count("bluepay") == 1; })) << trace();
    EXPECT_FALSE(overlayUp());
    const auto& args = activity->last("bluepay")->args;
    EXPECT_EQ(nativeString(args.at(0)).rfind("bp-", 0), 0u);
    EXPECT_EQ(nativeString(args.at(1)),
              std::to_string(Global::use<MainCharManager>().getAttrValueInt64(AttrKeyDefine::ATTR_ID)));
    EXPECT_EQ(nativeString(args.at(2)), "Gems");
    EXPECT_FALSE(tipSeen("Top-up failed"));
}

} // namespace
} // namespace kt
