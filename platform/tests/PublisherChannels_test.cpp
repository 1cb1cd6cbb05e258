/*
 * Drives the channel managers through login, order, payment and role reports, with a fake web
 * transport and a fake activity in place of server and SDK. These flows run in stages: the game
 * calls the manager, the native side or the server answers, and the result callback fires at the
 * end. native() delivers the SDK's message, while steps() or stepUntil() lets pending web requests
 * finish, so a test has to keep them in the order of the flow. The manager stays in
 * PlatformBaseManager until a channel replaces it or a test resets it.
 */
#include "platform/ChannelSetup.h"
#include "platform/PlatformAdapters.h"
#include "platform/PublisherManagers.h"
#include "platform/StoreChannelManagers.h"
#include "platform/WebChannel.h"
#include "platform/tests/ChannelTestSupport.h"

namespace kt {
namespace {

using IPlatform = PlatformBaseManager::IPlatform;

class PublisherChannelTest : public testing::ChannelFixture {
protected:
    // The manager of a channel, attached to the bridge object as game start attaches it.
    IPlatform* managerFor(const char* channelName) {
        // The adapter goes in first, because initPF picks the manager by the current channel. The
        // result is null where no manager has been set.
        PlatformManager::Instance().install(PlatformManager::makeAdapter(channelName));
        PlatformBaseManager::Instance().initPF(bridgeObject());
        return PlatformBaseManager::Instance().PF();
    }
    static constexpr const char* kCheckOk =
        R"({"result":"ok","account":"A1","login_sign":"S1","logintime":"T1","token":"tok"})";
    // A granted order. O1 is the id that later has to appear in the SDK's pay call and in the
    // charge report.
    static constexpr const char* kOrderOk =
        R"({"result":"ok","orderid":"O1","price":"6","istest":"1","notify_uri":"https://n"})";
    std::vector<bool> results;
    // Captures this, so the answers of successive logins or payments pile up in results in the
    // order they arrive.
    std::function<void(bool)> collect = [this](bool ok) { results.push_back(ok); };
};

TEST_F(PublisherChannelTest, EachChannelGetsItsManagerAndTheStoreChannelsKeepWhatWasSet) {
    struct Case {
        const char* channel;
        bool hasManager;
    };
    for (Case c : {Case{"dastor_android", true}, Case{"dastor_iOS", true}, Case{"fb_web", true},
                   Case{"tovik_android", true}, Case{"zenra_android", true}, Case{"zenra_bt_android", true},
                   Case{"googleplay", false}, Case{"Test", false}}) {
        // A manager left from the case before could otherwise be returned for a channel that sets
        // none.
        PlatformBaseManager::Instance().resetForTests();
        EXPECT_EQ(managerFor(c.channel) != nullptr, c.hasManager) << c.channel;
    }
    IPlatform* zenra = managerFor("zenra_android");
    // These two channels set no manager of their own here, so the pointer from zenra_android is
    // returned unchanged, whereas dastor_iOS below replaces it.
    EXPECT_EQ(managerFor("dastor_android_yyb"), zenra);
    EXPECT_EQ(managerFor("oblin_android"), zenra);
    EXPECT_NE(dynamic_cast<PlatformXqMgr*>(managerFor("dastor_iOS")), nullptr);
    IPlatform* web = managerFor("fb_web");
    EXPECT_TRUE(web->supportCustomCS());
    EXPECT_FALSE(web->supportCS());
}

TEST_F(PublisherChannelTest, TheLoginCheckKeepsAccountSignAndTimeOnlyOnSuccess) {
    struct Case {
        const char* channel;
        const char* startCall;
        const char* message;
        const char* payload;
        std::string checkUrl;
    };
    // The login fields of the payload end up in the query of the check, escaped: the uid "u 1" is
    // sent as u%201. Query names can differ from payload names, as sessionid becomes sessid for
    // zenra_bt_android.
    const Case cases[] = {
        {"zenra_android", "zenra_login", "zenra_login_success", R"({"uid":"u 1","token":"t","time":"9","sessid":"s"})",
         "https://acc.test/api/zenra/login/check?uid=u%201&token=t&time=9&sessid=s"},
        {"zenra_bt_android", "zenra_login", "zenrabt_login_success", R"({"userid":"u1","sessionid":"s"})",
         "https://acc.test/api/zenra/btlogin/check?uid=u1&sessid=s"},
        {"tovik_android", "jx_login", "jx_login_success", R"({"userid":"u1"})",
         "https://acc.test/api/marhun/login/check?userid=u1"},
        {"dastor_android", "login", "dastorLoginCb", R"({"op":"onSuccess","auth_code":"c1"})",
         "https://acc.test/api/dastor/login/check?authcode=c1"},
    };
    for (const Case& c : cases) {
        // A new transport per channel empties the request list, so urls() below holds this
        // channel's check alone.
        web = std::make_shared<engine::FakeWebTransport>();
        engine::WebRequests::setTransport(web);
        web->respondText(c.checkUrl, kCheckOk);
        IPlatform* pf = managerFor(c.channel);
        results.clear();
        pf->login(collect);
        EXPECT_EQ(activity().last(c.startCall) != nullptr, true) << c.channel;
        native(c.message, c.payload);
        // The message only starts the web check. The callback comes after the reply, so the test
        // has to step until it arrives.
        stepUntil([&] { return !results.empty(); });
        EXPECT_EQ(results, std::vector<bool>{true}) << c.channel;
        EXPECT_EQ(urls(), std::vector<std::string>{c.checkUrl});
        EXPECT_EQ(pf->Account(), "A1");
        EXPECT_EQ(pf->LoginSign(), "S1");
        EXPECT_EQ(pf->LoginTime(), "T1");
        // A refused check answers false and keeps what the last good one gave.
        web->respondText(c.checkUrl, R"({"result":"fail"})");
        pf->login(collect);
        native(c.message, c.payload);
        stepUntil([&] { return results.size() == 2; });
        EXPECT_EQ(results, (std::vector<bool>{true, false})) << c.channel;
        EXPECT_EQ(pf->Account(), "A1");
    }
    EXPECT_EQ(argsOf("set_token"), std::vector<std::string>{"tok"});
}

TEST_F(PublisherChannelTest, ALoginSuccessWithNoLoginWaitingStillKeepsTheAccount) {
    IPlatform* pf = managerFor("zenra_android");
    web->respondText("https://acc.test/api/zenra/login/check*", kCheckOk);
    // No login() came before this message. The check runs all the same and fills the account;
    // there is just no callback to answer.
    native("zenra_login_success", R"({"uid":"u","token":"t","time":"1","sessid":"s"})");
    steps(3);
    EXPECT_EQ(pf->Account(), "A1");
    // The SDK's own failure answers a waiting login false.
    pf->login(collect);
    native("zenra_login_faild", "");
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(PublisherChannelTest, PaymentsOrderThenPayThroughTheSdk) {
    struct Case {
        const char* channel;
        std::string orderUrl;
        const char* payCall;
        std::vector<std::string> payArgs;
        const char* success;
    };
    // The order request differs by channel: the two zenra ones send the bare server number 12, the
    // other two send s12S, and zenra_bt_android alone has no 12 after getid. The pay arguments
    // have a different order and number per channel, so they are compared position by position.
    // For dastor_android the price 6 is written as 6.00, and the notify_uri of the order reply is
    // passed along.
    const Case cases[] = {
        {"zenra_android",
         "https://pay.test/api/zenra/order/getid12?roleid=42&product_id=9&serverid=12&account=acc-1",
         "zenra_pay",
         {"9", "Gems", "O1", "6", "42", "Hero", "7", "12", "Twelve", "1"},
         "zenra_pay_success"},
        {"zenra_bt_android",
         "https://pay.test/api/zenra/btorder/getid?roleid=42&product_id=9&serverid=12&account=acc-1",
         "zenra_pay",
         {"9", "Gems", "O1", "i6", "42", "Hero", "i7", "12", "Twelve", "acc-1", "vip3", "无"},
         "zenrabt_pay_success"},
        {"tovik_android",
         "https://pay.test/api/marhun/order/getid12?roleid=42&product_id=9&serverid=s12S&account=acc-1",
         "jx_pay",
         {"Gems", "O1", "6", "42", "s12S"},
         "jx_pay_success"},
        {"dastor_android",
         "https://pay.test/api/dastor/order/getid12?roleid=42&product_id=9&serverid=s12S&account=acc-1",
         "pay",
         {"6.00", "O1", "42", "https://n", "Gems", "9", "Hero"},
         "dastorPayCb"},
    };
    for (const Case& c : cases) {
        web = std::make_shared<engine::FakeWebTransport>();
        engine::WebRequests::setTransport(web);
        web->respondText(c.orderUrl, kOrderOk);
        IPlatform* pf = managerFor(c.channel);
        results.clear();
        shown.clear();
        pf->pay("9", "Gems", 6, collect);
        // The pay call is made only after the order reply, hence the stepping. The separate check
        // after it prints the actual arguments if they do not match in time.
        stepUntil([&] { return activity().last(c.payCall) != nullptr && argsOf(c.payCall) == c.payArgs; }, 5);
        EXPECT_EQ(argsOf(c.payCall), c.payArgs) << c.channel;
        // A second granted order answers the first payment as superseded.
        pf->pay("9", "Gems", 6, collect);
        // One payment waits at a time: once the second order is granted, the first callback gets
        // false, and the success message below answers the second with true.
        steps(3);
        EXPECT_EQ(results, std::vector<bool>{false}) << c.channel;
        native(c.success, std::string(c.success) == "dastorPayCb" ? R"({"op":"onSuccess"})" : "");
        EXPECT_EQ(results, (std::vector<bool>{false, true})) << c.channel;
        // A payment message with none waiting changes nothing.
        native(c.success, std::string(c.success) == "dastorPayCb" ? R"({"op":"onSuccess"})" : "");
        EXPECT_EQ(results.size(), 2u);
        const bool hidesOverlay = std::string(c.channel) == "zenra_android";
        EXPECT_EQ(shown, hidesOverlay ? std::vector<std::string>{"hide 3"} : std::vector<std::string>{});
        // Both zenra channels use zenra_pay, so a recorded call left here could be mistaken for
        // one of the next case.
        activity().clearCalls();
        PlatformBaseManager::Instance().resetForTests();
    }
    // A refused order answers false at once.
    web->respondText("https://pay.test/*", R"({"result":"fail"})");
    results.clear();
    managerFor("zenra_android")->pay("9", "Gems", 6, collect);
    steps(3);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(activity().count("zenra_pay"), 0u);
}

TEST_F(PublisherChannelTest, ChargeReportsAndRoleReports) {
    web->respondText("https://pay.test/*", kOrderOk);
    IPlatform* zenra = managerFor("zenra_android");
    // A null callback is accepted; the order is still placed and its id remembered for the charge
    // report.
    zenra->pay("9", "Gems", 6, nullptr);
    steps(3);
    zenra->pay_complete(9, "Gems", 6);
    EXPECT_EQ(argsOf("zenra_paysuccess"), (std::vector<std::string>{"O1", "Gems", "6"}));
    // Product 10 was not ordered, so there is no order id to report and one is made from the
    // current time followed by the product id: at 1700000000 that gives 170000000010.
    zenra->pay_complete(10, "Gems", 6);
    EXPECT_EQ(argsOf("zenra_paysuccess")[0], std::to_string(TimeUtils::GetTime()) + "10");
    zenra->entrygame(true);
    EXPECT_EQ(argsOf("zenra_createrole"),
              (std::vector<std::string>{"42", "Hero", "7", "12", "Twelve", "100", "3", ""}));
    zenra->levelup(8);
    EXPECT_EQ(argsOf("zenra_levelup")[2], "8");
    // The true result goes with a request to the SDK through zenra_exitgame. The game itself exits
    // later, when the zenra_exit message arrives.
    EXPECT_TRUE(zenra->exitgame_hook());
    EXPECT_EQ(activity().count("zenra_exitgame"), 1u);
    native("zenra_switch_account", "");
    native("zenra_exit", "");
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(exits, 1);

    PlatformBaseManager::Instance().resetForTests();
    IPlatform* tovik = managerFor("tovik_android");
    tovik->entrygame(false);
    EXPECT_EQ(argsOf("jx_roleinfo"), (std::vector<std::string>{"42", "Hero", "7", "s12S", "ss12S"}));

    PlatformBaseManager::Instance().resetForTests();
    IPlatform* xq = managerFor("dastor_android");
    // This id is static and not part of the manager object, so it could still hold an order placed
    // earlier. Once cleared, it is reported as empty text.
    PlatformXqMgr::s_lastOrderId.clear();
    xq->pay_complete(9, "Gems", 6);
    EXPECT_EQ(argsOf("pay_complete"), (std::vector<std::string>{"6.00", ""}));
    xq->entrygame(true);
    EXPECT_EQ(argsOf("setUserInfo"),
              std::vector<std::string>{R"({"gameService":"s12S","userId":"42","roleName":"Hero","vipLevel":"3"})"});
    EXPECT_EQ(argsOf("xq_logingame"), (std::vector<std::string>{"42", "i7", "s12S", "true"}));
    native("dastorLoginCb", R"({"op":"onLogout"})");
    // The 2 includes the restart caused by zenra_switch_account above; onLogout adds one.
    EXPECT_EQ(restarts, 2);

    PlatformBaseManager::Instance().resetForTests();
    IPlatform* bt = managerFor("zenra_bt_android");
    PlayerIds::forget();
    bt->exitgame();
    // With no role joined there is nobody to report, so exitgame sends no log. After joined() the
    // same call sends one.
    EXPECT_EQ(activity().count("zenra_exitGameLog"), 0u);
    PlayerIds::joined(player.role);
    player.guild = "Wolves";
    bt->exitgame();
    EXPECT_EQ(argsOf("zenra_exitGameLog"),
              (std::vector<std::string>{"acc-1", "42", "Hero", "7", "12", "Twelve", "100", "3", "Wolves"}));
}

TEST_F(PublisherChannelTest, TheIdleRelayLayerInstallsOnlyItsOwnProtocol) {
    auto* pi = engine::GameObject::Create("relay")->AddComponent<PlatformInterface>();
    ASSERT_NE(pi->msgHandler(), nullptr);
    pi->setPlatformProtocal("Other");
    EXPECT_TRUE(pi->isNoPlatform());
    EXPECT_EQ(pi->platformName(), "Other");
    pi->initSDK();
    EXPECT_EQ(pi->relayedCalls(), 0);
    pi->setPlatformProtocal("Pelmar");
    EXPECT_FALSE(pi->isNoPlatform());
    // The message goes to a child object, addressed by the path "relay/" plus the handler's name.
    NativeMessages::deliver(std::string("relay/") + PlatformInterface::msgHandlerName, "onInitResult",
                            R"({"eventType":2})");
    EXPECT_EQ(pi->relayedCalls(), 1); // a failed start starts again
    NativeMessages::deliver(std::string("relay/") + PlatformInterface::msgHandlerName, "onInitResult", "not json");
    EXPECT_EQ(pi->relayedCalls(), 1);
    EXPECT_EQ(pi->getUserInfo(), nullptr);
}

} // namespace
} // namespace kt

namespace kt {
namespace {

TEST_F(PublisherChannelTest, GameStartAttachesTheChannelsManagersAndStartsTheChatWhereItIsUsed) {
    // The chat needs a domain to start, so without this setting the chat column could not be true
    // for any channel.
    configure("SETTING", "CONFIG_OF_HS_DOMAIN", "cs.test");
    struct Case {
        const char* channel;
        bool yyb, oblin, chat;
    };
    for (Case c : {Case{"dastor_android_yyb", true, false, true}, Case{"oblin_android", false, true, true},
                   Case{"zenra_android", false, false, false}, Case{"googleplay", false, false, true}}) {
        PlatformBaseManager::Instance().resetForTests();
        // Without this reset the chat started for an earlier channel would still count as running,
        // and zenra_android could not show false.
        ElvaChatUtil::resetForTests();
        PlatformManager::Instance().install(PlatformManager::makeAdapter(c.channel));
        auto* go = engine::GameObject::Create(std::string("bridge-") + c.channel);
        attachChannelManagers(go);
        EXPECT_EQ(go->GetComponent<PlatformYYBMgr>() != nullptr, c.yyb) << c.channel;
        EXPECT_EQ(go->GetComponent<PlatformOblinMgr>() != nullptr, c.oblin) << c.channel;
        EXPECT_EQ(ElvaChatUtil::IsInit(), c.chat) << c.channel;
    }
}

} // namespace
} // namespace kt
