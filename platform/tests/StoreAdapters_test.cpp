/*
 * Drives the store adapters through calls and checks what comes out: calls recorded by the
 * activity and SDK fakes, URLs asked of the web, log text and the answers given to callbacks. In
 * the Google Play tests a charge leaves a callback waiting, the store's record goes to the pay
 * server, and the server's reply decides whether the purchase is consumed and what the buyer
 * hears. The web replies are set up before the event that triggers the request, and the steps then
 * let the queued work run. The last test covers the other adapters, each on the one behaviour that
 * sets it apart.
 */
#include "platform/PlatformAdapters.h"
#include "platform/tests/ChannelTestSupport.h"

namespace kt {
namespace {

// Keeps the installed adapter at hand, so tests can call its store callbacks directly or send them
// in by name through native().
class GooglePlayTest : public testing::ChannelFixture {
protected:
    void SetUp() override {
        ChannelFixture::SetUp();
        gp = std::make_shared<PlatformAndroidGooglePlay>();
        PlatformManager::Instance().install(gp);
    }
    // A completed purchase of the store, as the activity reports it.
    void purchased(const std::string& record = R"({"productId":"gem_6","orderId":"GPA.1"})") {
        // The callback takes a list of records, so one purchase is a list of one.
        gp->charge_cb({record});
    }
    std::shared_ptr<PlatformAndroidGooglePlay> gp;
    std::vector<bool> results;
    // Appending rather than overwriting lets a test see a callback that fires twice, or one that
    // fires in the wrong order.
    std::function<void(bool)> collect = [this](bool ok) { results.push_back(ok); };
};

// The payload keeps its three '@' separators even when the list is short, so the charge id is
// found after the third one: {"s1"} gives "s1@@@7", with account and role left blank.
TEST_F(GooglePlayTest, ThePurchasePayloadJoinsServerAccountRoleAndCharge) {
    struct Case {
        Args list;
        std::string payload;
    };
    const Case cases[] = {
        {{}, "@@@7"},
        {{std::string("s1")}, "s1@@@7"},
        {{std::string("s1"), std::string("acc"), int64_t{42}}, "s1@acc@42@7"},
    };
    for (const Case& c : cases) {
        // No callback is passed, so each further charge in the loop also replaces a pending one
        // that has nobody to answer.
        gp->charge("gem_6", "7", nullptr, c.list);
        EXPECT_EQ(argsOf("purchase"), (std::vector<std::string>{"gem_6", c.payload}));
    }
}

// Consuming depends on the pay server's "ok", not on the store's report: both halves send the same
// record, and only the reply differs.
TEST_F(GooglePlayTest, AnAcceptedPurchaseIsConsumedAndARefusedOneIsNot) {
    web->respondText("https://pay.test/*", R"({"result":"ok","sku":"gem_6"})");
    gp->charge("gem_6", "7", collect, {});
    purchased();
    stepUntil([&] { return !results.empty(); });
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(argsOf("consume"), std::vector<std::string>{"gem_6"});
    ASSERT_EQ(urls().size(), 1u);
    // The whole record travels as one escaped query value. The path is compared letter for letter,
    // so its spelling is part of what the server must receive.
    EXPECT_EQ(urls()[0], "https://pay.test/api/order/igp112/sumbit?info=" +
                             UtilsGame::UrlEscapeQueryValue(R"({"productId":"gem_6","orderId":"GPA.1"})"));

    web->respondText("https://pay.test/*", R"({"result":"fail"})");
    gp->charge("gem_6", "8", collect, {});
    purchased();
    stepUntil([&] { return results.size() == 2; });
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    // Still 1, from the first purchase; the refused one added nothing.
    EXPECT_EQ(activity().count("consume"), 1u);
}

TEST_F(GooglePlayTest, UnreadableRepliesRetryAtTheConfiguredHostAndTransportErrorsMoveOn) {
    // The first number is the count of tries, which gives the four requests checked below.
    gp->submitRetry = RetryPolicy{4, 0.1f, 0.1f};
    web->fail("https://pay.test/*", "refused");
    web->respondText("https://pay2.test/*", "not json");
    gp->charge("gem_6", "7", collect, {});
    purchased();
    steps(40);
    // configured (error) -> next host (unreadable) -> configured (error) -> next host (unreadable), then it stops.
    auto all = urls();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].rfind("https://pay.test/", 0), 0u);
    EXPECT_EQ(all[1].rfind("https://pay2.test/", 0), 0u);
    EXPECT_EQ(all[2].rfind("https://pay.test/", 0), 0u);
    EXPECT_EQ(all[3].rfind("https://pay2.test/", 0), 0u);
    // Given up: not consumed, so the purchase stays for the next order check, and the buyer is
    // answered false once.
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(activity().count("consume"), 0u);
    EXPECT_NE(logText().find("stays for the next order check"), std::string::npos);
    // After any answer the next submit starts at the configured host.
    web->respondText("https://pay.test/*", R"({"result":"ok","sku":"gem_6"})");
    // A failed order is submitted again without a charge behind it, so its "ok" consumes the
    // product but adds no entry to results.
    gp->faild_orders({R"({"productId":"gem_6"})"});
    steps(5);
    EXPECT_EQ(urls().back().rfind("https://pay.test/", 0), 0u);
    EXPECT_EQ(activity().count("consume"), 1u);
    EXPECT_EQ(results, std::vector<bool>{false});
}

// A second charge or login does not queue: it takes the slot and answers the earlier caller at
// once, so that no caller is left waiting.
TEST_F(GooglePlayTest, OnePendingAnswerPerKindAndANewerOneAnswersTheOlderAsSuperseded) {
    gp->charge("gem_6", "7", collect, {});
    gp->charge("gem_6", "8", collect, {});
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_NE(logText().find("supersedes"), std::string::npos);
    // The first call answers charge "8"; the second finds the slot empty and must add nothing,
    // hence two entries and not three.
    gp->charge_faild();
    gp->charge_faild();
    EXPECT_EQ(results, (std::vector<bool>{false, false}));

    std::vector<std::string> accounts;
    gp->login_cb("nobody@x#1"); // none waiting: nothing happens
    gp->google_login([&](const std::string& a) { accounts.push_back(a); });
    gp->google_login([&](const std::string& a) { accounts.push_back(a); });
    native("login_callback", "m@x.com#g1");
    // A superseded login gets an empty account, the counterpart of false for a charge. The store's
    // reply goes to the newer caller only.
    EXPECT_EQ(accounts, (std::vector<std::string>{"", "m@x.com#g1"}));
    EXPECT_EQ(activity().count("login"), 2u);
}

// The charge stays pending while the old order is refused. Empty results prove that the refusal is
// not mistaken for the answer to that charge.
TEST_F(GooglePlayTest, AFailedOrderRefusedAgainLeavesNoTrace) {
    web->respondText("https://pay.test/*", R"({"result":"fail"})");
    gp->charge("gem_6", "7", collect, {});
    gp->faild_orders({R"({"productId":"old"})"});
    steps(5);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(activity().count("consume"), 0u);
}

TEST_F(GooglePlayTest, DeviceLoginSetsTheAccountAndLogoutClearsIt) {
    // The info field is itself JSON held in a string, so the reply has to be parsed twice before
    // uid can become the account.
    web->respondText("https://acc.test/account/devicelogin*",
                     R"({"result":"ok","info":"{\"uid\":\"u9\",\"gmail\":\"\",\"gid\":\"\",\"fbid\":\"\",)"
                     R"(\"fbname\":\"\",\"gamecenterid\":\"\",\"gamecentername\":\"\"}"})");
    bool ok = false;
    PlatformManager::Instance().login([&] { ok = true; }, nullptr);
    stepUntil([&] { return ok; });
    EXPECT_EQ(gp->Account, std::optional<std::string>("u9"));
    gp->logout();
    // Logout leaves an empty string in the optional, not an absent value, so has_value() does not
    // tell whether somebody is logged in.
    EXPECT_EQ(gp->Account, std::optional<std::string>(""));
    EXPECT_EQ(activity().count("logout"), 1u);
}

TEST_F(GooglePlayTest, TheOtherAdaptersDoWhatTheirChannelNeeds) {
    // The test channel: made-up accounts, never a purchase answer.
    kt::PlatformTest test;
    std::string google, social;
    test.google_login([&](const std::string& a) { google = a; });
    test.fb_login([&](const std::string& a) { social = a; });
    const std::string n = google.substr(0, google.find('@'));
    EXPECT_EQ(n.size(), 5u);
    EXPECT_EQ(google, n + "@gmail.com#" + n);
    EXPECT_NE(social.find("#name H"), std::string::npos);
    EXPECT_NE(social.find("中文"), std::string::npos);
    test.charge("g", "1", collect, {});
    // Even an explicit failure leaves the charge unanswered on this adapter.
    test.charge_faild();
    EXPECT_TRUE(results.empty());

    // The publisher edition hands quitting to its SDK.
    PlatformAndroidXq xq;
    EXPECT_TRUE(xq.exit());
    EXPECT_EQ(activity().count("exitGame"), 1u);

    // The iPhone adapter reports role events as social app events.
    PlatformManager::Instance().install(PlatformManager::makeAdapter("iOS"));
    PlatformManager::Instance().curPlatform().create_role();
    PlatformManager::Instance().curPlatform().tutorial_complete();
    EXPECT_EQ(PlatformSdks::fakeFacebook()->calls(),
              (std::vector<std::string>{"logAppEvent(RoleCreating)", "logAppEvent(fb_mobile_tutorial_completion)"}));

    // The web adapter's start completes once the social SDK is ready.
    PlatformManager::Instance().install(PlatformManager::makeAdapter("fb_web"));
    // Holding the fake keeps its start from completing, so a callback that ran too early would
    // show in the check before release().
    PlatformSdks::fakeFacebook()->hold = true;
    bool started = false;
    PlatformManager::Instance().initSdk([&] { started = true; });
    EXPECT_FALSE(started);
    PlatformSdks::fakeFacebook()->release();
    EXPECT_TRUE(started);
}

} // namespace
} // namespace kt
