// The charge manager: the store each channel type and store switch reaches, one result per
// purchase (a second purchase replaces the first caller), the price text's precedence, the
// charging state's queries, the charge-success handling, and the shared rules of the store flows'
// order requests (every value encoded, signed unencoded with a configured salt, logged without
// the query).
#include "core/PlayerIds.h"
#include "core/util/UtilsGame.h"
#include "engine/Time.h"
#include "features/charging/StoreFlows.h"
#include "features/charging/StoreOrders.h"
#include "features/charging/tests/ChargeTestSupport.h"
#include "platform/AndroidBridge.h"
#include "platform/FakeActivity.h"
#include "platform/NativeMessages.h"
#include "platform/StoreSdk.h"
#include "protocol/charge_card.h"
#include "protocol/offer_fund_giftcard.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using testing::ChargeTest;
using CT = PlatformChannelType;

TEST(ChargePathTest, EachChannelTypeReachesItsStore) {
    using P = ChargePath;
    struct Case {
        CT channel;
        bool myCard, oneStore, publisher;
        P path;
    };
    const Case cases[] = {
        {CT::IOS, false, false, false, P::IosStore},
        {CT::IOS_Dastor, true, true, true, P::IosStore},
        {CT::Android_GooglePlay, true, true, false, P::MyCard},
        {CT::Android_GooglePlay, false, true, false, P::OneStore},
        {CT::Android_GooglePlay, false, false, true, P::ChannelCharge},
        {CT::IOS_JB, false, false, false, P::NotOpen},
        {CT::Test, false, false, false, P::NotOpen},
        {CT::Android_Oblin, false, false, false, P::NotOpen},
        {CT::Android_Oblin, true, false, true, P::PublisherPay},
        {CT::Web_Facebook, false, false, true, P::PublisherPay},
    };
    for (const Case& c : cases) {
        StoreSwitches s;
        s.myCard = c.myCard;
        s.oneStore = c.oneStore;
        EXPECT_EQ(chargePathFor(c.channel, s, c.publisher), c.path) << static_cast<int>(c.channel);
    }
}

class ChargeManagerTest : public ChargeTest {};

TEST_F(ChargeManagerTest, AStorePurchaseReportsOnceAndASecondPurchaseReplacesTheFirstCaller) {
    auto store = useChannel(CT::Android_GooglePlay);
    PlayerIds::joined(RoleId(42));
    std::vector<std::string> results;
    charge().doCharge(1, [&](bool ok) { results.push_back(std::string("first ") + (ok ? "1" : "0")); });
    charge().doCharge(2, [&](bool ok) { results.push_back(std::string("second ") + (ok ? "1" : "0")); });
    ASSERT_EQ(store->purchases.size(), 2u);
    EXPECT_EQ(store->purchases[0].goodsid, "gem_6");
    EXPECT_EQ(store->purchases[1].chargeid, "2");
    ASSERT_EQ(store->purchases[1].list.size(), 3u);
    EXPECT_EQ(std::any_cast<int64_t>(store->purchases[1].list[2]), 42);
    store->answer(true);
    EXPECT_EQ(results, std::vector<std::string>{"second 1"});
    EXPECT_EQ(tips(), std::vector<std::string>{"Top-up complete"});
    // A later result finds no caller.
    charge().proc_callback(false);
    EXPECT_EQ(results.size(), 1u);

    charge().doCharge(1, [&](bool ok) { results.push_back(ok ? "third 1" : "third 0"); });
    store->answer(false);
    EXPECT_EQ(results.back(), "third 0");
    EXPECT_EQ(tips(), std::vector<std::string>{"Top-up failed"});
}

// The store flows of the build's switches stand from the manager's start on, so what a store says
// before the first purchase (its price list, a payment it reports again) reaches its flow.
TEST_F(ChargeManagerTest, TheStoreFlowsStandBeforeTheFirstPurchaseAndTakeTheirStoresCallbacks) {
    struct Flows {
        ~Flows() {
            IosStoreFlow::setInstance(nullptr);
            MyCardFlow::setInstance(nullptr);
            OneStoreFlow::setInstance(nullptr);
            BluePayFlow::setInstance(nullptr);
            StoreSdks::resetForTests();
            StoreHttp::useDefault();
        }
    } putBack;
    IosStoreFlow::setInstance(nullptr);
    StoreSdks::resetForTests();
    std::vector<std::string> asked;
    StoreHttp::current().get = [&asked](const std::string& url, float, StoreHttp::OnText, StoreHttp::OnError) {
        asked.push_back(url);
    };
    engine::GameObject::Create(AndroidBridge::str_ObjName)->AddComponent<AndroidBridge>();
    StoreSwitches on;
    on.myCard = on.oneStore = on.bluePay = true;
    setSwitches(on);
    // The manager as a game start makes it, with this build's switches.
    ChargeManager::dropInstance();
    Global::install<ChargeManager>();
    EXPECT_TRUE(MyCardFlow::instance());
    EXPECT_TRUE(OneStoreFlow::instance());
    EXPECT_TRUE(BluePayFlow::instance());

    NativeMessages::send(AndroidBridge::str_ObjName, "ShowProductList", "ios_6\\t$0.99");
    NativeMessages::send(AndroidBridge::str_ObjName, "PayCompleted",
                         R"({"facTradeSeq":"T1","returnCode":"1","payResult":"3"})");
    frame();
    ASSERT_TRUE(IosStoreFlow::instance());
    EXPECT_EQ(IosStoreFlow::instance()->getProductPrice("ios_6"), std::optional<std::string>("$0.99"));
    // The paid trade is checked with the order service.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].find("/check/client?tradeseq=T1&act=1"), std::string::npos) << asked[0];
}

TEST_F(ChargeManagerTest, AChannelWithoutAStoreStartsNothingAndAnUnknownPackFails) {
    for (CT channel : {CT::Test, CT::IOS_JB, CT::Android_Oblin}) {
        useChannel(channel);
        bool called = false;
        charge().doCharge(1, [&](bool) { called = true; });
        EXPECT_FALSE(called) << static_cast<int>(channel);
        EXPECT_EQ(tips(), std::vector<std::string>{"This feature is not open yet."});
    }
    // A store flow this client does not carry (the iOS store) and a pack without its row fail at once.
    std::vector<bool> results;
    useChannel(CT::IOS);
    charge().doCharge(1, [&](bool ok) { results.push_back(ok); });
    auto store = useChannel(CT::Android_GooglePlay);
    charge().doCharge(999, [&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    EXPECT_TRUE(store->purchases.empty());
    EXPECT_EQ(tips(), (std::vector<std::string>{"Top-up failed", "Top-up failed"}));
}

TEST_F(ChargeManagerTest, ThePriceTextFollowsChannelStoreAndYuanSwitches) {
    auto& flows = StoreFlowHooks::get();
    flows.myCardPrice = [](int32_t id) { return "NT$" + std::to_string(id); };
    flows.oneStorePrice = [](int32_t id) { return "W" + std::to_string(id); };
    flows.iosProductPrice = [](const std::string& p) { return p == "ios_6" ? std::string("US$0.99") : std::string(); };
    charge().googlePlayGoodsList["gem_6"] = "€1,09";
    struct Case {
        CT channel;
        bool myCard, oneStore, rmb;
        int32_t id;
        std::string price;
    };
    const Case cases[] = {
        {CT::Android_GooglePlay, false, false, false, 1, "€1,09"},
        {CT::Android_Oblin, false, false, false, 1, "€1,09"},
        // A product the store gave no price for shows the default price.
        {CT::Android_GooglePlay, false, false, false, 2, "$4.99"},
        {CT::Android_GooglePlay, false, false, false, 3, "$15"},
        // MyCard and ONE store prices win on the store channel, even over yuan prices.
        {CT::Android_GooglePlay, true, false, true, 1, "NT$1"},
        {CT::Android_GooglePlay, false, true, false, 1, "W1"},
        // Elsewhere yuan prices win over the store prices of the default.
        {CT::Test, true, false, true, 1, "¥6.00"},
        {CT::Test, true, false, false, 1, "NT$1"},
        {CT::Test, false, true, false, 1, "W1"},
        {CT::IOS_JB, false, false, false, 1, "$0.99"},
        {CT::IOS, false, false, false, 1, "US$0.99"},
        {CT::IOS, false, false, false, 2, "$4.99"},
        {CT::Android_GooglePlay, false, false, false, 999, ""},
    };
    for (const Case& c : cases) {
        useChannel(c.channel);
        StoreSwitches s;
        s.myCard = c.myCard;
        s.oneStore = c.oneStore;
        setSwitches(s);
        charge().defaultRmb = c.rmb;
        EXPECT_EQ(charge().getChargeCost(c.id), c.price) << static_cast<int>(c.channel) << " " << c.id;
    }
}

TEST_F(ChargeManagerTest, TheChargingStateAnswersItsQueries) {
    // Before the cards arrive the double-reward days are 0, which already reads as a period.
    EXPECT_TRUE(charge().getIsInDoubleCard());
    qz_net::card_init_s2c cards;
    cards.mcard_state = 2;
    cards.mcard_left_days = 9;
    cards.pcard_state = 1;
    cards.card_double_left_day = -1;
    receive(cards);
    EXPECT_FALSE(charge().getIsInDoubleCard());
    EXPECT_TRUE(charge().getIshaveCard(1));
    EXPECT_FALSE(charge().getIshaveCard(2));
    EXPECT_FALSE(charge().getIshaveCard(5));
    EXPECT_EQ(charge().getCardstate(5), 1);
    EXPECT_TRUE(charge().getIshaveUngetCard());
    EXPECT_EQ(charge().getMonthLeftDay(), 9);

    engine::Time::setWallClock(1'700'000'000'000, 0);
    qz_net::charge_gift_init_s2c gift;
    gift.act_tag = 1;
    gift.left_sec = 30;
    receive(gift);
    engine::Time::setWallClock(1'700'000'045'000, 0);
    EXPECT_EQ(charge().getChargeSendGoldActLeftTime(), 0);
    EXPECT_TRUE(charge().getIsInChargeSendGoldAct());

    // A bought pack reported twice stands twice; a whole list replaces it.
    qz_net::fresh_restrict_add_bought_id_s2c add;
    add.chargeid = 7001;
    receive(add);
    receive(add);
    EXPECT_EQ(charge().data().limitChargeIds().size(), 2u);
    EXPECT_TRUE(charge().getIsHaveUnCharged());
    qz_net::charge_first_state_s2c first;
    first.state = 2;
    receive(first);
    EXPECT_TRUE(charge().getIsChargeVisible());
    qz_net::fresh_restrict_update_s2c all;
    all.chargeids = {7001, 7002};
    receive(all);
    EXPECT_FALSE(charge().getIsChargeVisible());

    // The list handed out is the one the next message refills.
    auto ids = charge().getChargeIds();
    qz_net::charge_recharge_wnd_update_s2c update;
    update.chargeids = {1, 2};
    receive(update);
    EXPECT_EQ(*ids, (std::vector<int32_t>{1, 2}));
}

TEST_F(ChargeManagerTest, AChargeSuccessOpensTheResultOnlyForGoldAndLogsTheCharge) {
    FakeActivity* activity = AndroidBridge::fakeActivity();
    ASSERT_TRUE(activity);
    const size_t before = activity->count("consumeLog");
    struct Case {
        int32_t chargeid, gold;
        bool opened;
        size_t logs;
    };
    for (const Case& c : {Case{1, 60, true, 1}, Case{1, 0, false, 2}, Case{0, 10, true, 2}}) {
        qz_net::charge_success_s2c m;
        m.chargeid = c.chargeid;
        m.change_gold = c.gold;
        receive(m);
        frames(20);
        EXPECT_EQ(pw->isOpen("ChargeSuccessWnd"), c.opened) << c.chargeid << "/" << c.gold;
        EXPECT_EQ(activity->count("consumeLog"), before + c.logs) << c.chargeid << "/" << c.gold;
        pw->hideAll();
        frames(20);
    }
    const auto* last = activity->last("consumeLog");
    ASSERT_TRUE(last);
    EXPECT_EQ(nativeString(last->args.at(0)), "gem_6");
    EXPECT_EQ(nativeString(last->args.at(1)), "0.99");
}

TEST(StoreOrdersTest, QueriesEncodeEveryValueAndTheSignCoversTheRawValues) {
    EXPECT_EQ(StoreOrders::query({{"serverid", "s1"}, {"account", "a&chargeid=9"}, {"roleid", "42"}}),
              "serverid=s1&account=" + UtilsGame::UrlEscapeQueryValue("a&chargeid=9") + "&roleid=42");
    EXPECT_EQ(StoreOrders::query({{"account", "a&chargeid=9"}}).find("&chargeid"), std::string::npos);
    EXPECT_EQ(StoreOrders::forLog("https://pay.test/api/order/record/do?account=a&roleid=42"),
              "https://pay.test/api/order/record/do");
    EXPECT_EQ(StoreOrders::forLog("https://pay.test/x"), "https://pay.test/x");

    // Without a configured salt nothing is signed; with one the sign is the MD5 of the raw values.
    StoreOrders::setSignSalt("");
    EXPECT_FALSE(StoreOrders::signSalt());
    EXPECT_FALSE(StoreOrders::makeSign({"o1", "p1"}));
    StoreOrders::setSignSalt("salt-of-the-test!!");
    EXPECT_EQ(StoreOrders::makeSign({"o1", "a&b", "r"}), UtilsGame::MD5Encrypt("o1@a&b@rsalt-of-the-test!!"));
    StoreOrders::setSignSalt("");
}

} // namespace
} // namespace kt
