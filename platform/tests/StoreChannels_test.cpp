/*
 * Runs the managers of three store channels from login to payment against scripted web replies,
 * activity answers and SDK callbacks. A login goes to the SDK first and then to the account
 * server, whose reply supplies the account or sign; a charge fetches an order, goes through a
 * dialog or the SDK, and ends in one answer to the buyer. The first channel also reports the
 * result to the order service and keeps an unanswered report in the device store for a later
 * start. Tests invoke dialog buttons themselves and advance queued work with steps() or frame().
 * Web replies and configured texts can be replaced midway, so the order of those calls matters.
 */
#include "core/Global.h"
#include "core/config/ConfigFileParser.h"
#include "engine/Files.h"
#include "engine/PlayerPrefs.h"
#include "platform/StoreChannelManagers.h"
#include "platform/WebChannel.h"
#include "platform/tests/ChannelTestSupport.h"

namespace kt {
namespace {

// These values come back in the expected URLs: openid and openkey in login checks and reports,
// paytoken as the report's paykey.
constexpr const char* kLoginInfo = R"({"openid":"o1","openkey":"k1","paytoken":"p1","nickname":"Nick",)"
                                   R"("platform":"qq","pf":"pf1","pfkey":"pk1"})";

// The same store user with the keys the SDK gives at a later start.
constexpr const char* kLoginInfoOfTheNextStart = R"({"openid":"o1","openkey":"k2","paytoken":"p2","nickname":"Nick",)"
                                                 R"("platform":"qq","pf":"pf1","pfkey":"pk1"})";

// Prepares a manager whose login info is already available from the activity, so a charge can
// start without a login in the test.
class YybTest : public testing::ChannelFixture {
protected:
    void SetUp() override {
        ChannelFixture::SetUp();
        PlatformManager::Instance().install(PlatformManager::makeAdapter("dastor_android_yyb"));
        // Short made-up texts let a test tell from the wording which dialog or tip appeared. The
        // {0} is filled with the order's money, so 6 gives "pay 6?".
        configure("MESSAGE", "CONFIG_OF_YYB_PROCESS_MSG", "busy");
        configure("MESSAGE", "CONFIG_OF_YYB_GEN_ORDER_FIALD_MSG", "no order");
        configure("MESSAGE", "CONFIG_OF_YYB_CHARGE_MSG", "pay {0}?");
        configure("MESSAGE", "CONFIG_OF_YYB_USE_BALANCE_MSG", "use balance?");
        configure("MESSAGE", "CONFIG_OF_YYB_RELOGIN", "log in again");
        mgr = PlatformYYBMgr::addToScene(bridgeObject());
        // Three tries with short waits: a report that is never answered makes three requests and
        // then gives up within a few steps.
        mgr->reportRetry = RetryPolicy{3, 0.1f, 0.1f};
        activity().respond("getLoginInfo", NativeValue(std::string(kLoginInfo)));
    }
    void TearDown() override {
        // The state is global and one test sets it to GAMING; without this reset, later tests
        // would start as if in play.
        Global::gameState = GameState::LOADING;
        ChannelFixture::TearDown();
    }
    // Belongs to a scene object. The restart test destroys it and stores a new one here, so a copy
    // taken earlier would dangle.
    PlatformYYBMgr* mgr = nullptr;
    std::vector<bool> results;
    std::function<void(bool)> collect = [this](bool ok) { results.push_back(ok); };
    // The URLs starting with `prefix` among those asked for after the first `from`.
    std::vector<std::string> urlsStartingAfter(size_t from, const std::string& prefix) const {
        std::vector<std::string> out;
        const auto all = urls();
        // Take urls().size() before the action and pass it as `from`: with 5 URLs before and 7
        // after, only indexes 5 and 6 are looked at.
        for (size_t i = from; i < all.size(); ++i) {
            if (all[i].rfind(prefix, 0) == 0) {
                out.push_back(all[i]);
            }
        }
        return out;
    }
};

// Each refused request moves on to the next host and wraps round after the third, so six tries
// visit every host twice before the waiting login is answered false.
TEST_F(YybTest, TheLoginCheckTriesSixTimesOverTheAlternativeHosts) {
    web->fail("https://acc*", "refused");
    mgr->login_qq(collect);
    EXPECT_EQ(argsOf("login"), std::vector<std::string>{"i1"});
    // login_qq only asks the SDK; the check at the account server starts with this callback.
    native("yyb_login_success", "");
    stepUntil([&] { return !results.empty(); });
    EXPECT_EQ(results, std::vector<bool>{false});
    auto all = urls();
    ASSERT_EQ(all.size(), 6u);
    const char* hosts[] = {"acc.test", "acc2.test", "acc3.test", "acc.test", "acc2.test", "acc3.test"};
    for (size_t i = 0; i < 6; ++i) {
        // Only the start of the URL is compared, because the time value differs from run to run.
        EXPECT_EQ(all[i].rfind(std::string("https://") + hosts[i] +
                                   "/api/yyb/login/check?openid=o1&openkey=k1"
                                   "&platform=qq&time=",
                               0),
                  0u)
            << all[i];
    }
}

// The SDK may report a login nobody asked for. The sign and account must still be stored, since
// later requests need them, and no callback may fire.
TEST_F(YybTest, ARestoredLoginKeepsTheSignWithNobodyWaiting) {
    web->respondText("https://acc.test/*", R"({"result":"ok","login_sign":"S","logintime":"T"})");
    native("yyb_login_success", "");
    steps(3);
    EXPECT_EQ(mgr->LoginSign(), "S");
    EXPECT_EQ(mgr->Account(), "o1");
    EXPECT_TRUE(results.empty());
    // A lost login during play asks to log in again; while logging in it only answers false.
    Global::gameState = GameState::GAMING;
    native("yyb_login_faild", "");
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].info, "log in again");
    // With a login waiting, the same failure event goes to its callback instead of opening a
    // dialog. The dialog count therefore stays at 1 although the game state is still GAMING.
    mgr->login_wx(collect);
    native("yyb_login_faild", "");
    EXPECT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(results, std::vector<bool>{false});
}

// A charge passes through order, confirmation, SDK and report, and the buyer hears true only after
// the order service accepts the report.
TEST_F(YybTest, ChargesConfirmPayAndReportTheirResult) {
    web->respondText("https://pay.test/api/yyb/order/get*", R"({"result":"ok","orderid":"Y1","money":6})");
    web->respondText("https://pay.test/api/yyb/order/update*", R"({"result":"ok"})");
    mgr->pay("9", collect);
    steps(3);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].info, "pay 6?");
    // A second charge meanwhile is refused at once, without a request.
    const size_t before = urls().size();
    // The first charge is still waiting at its dialog. The false recorded here belongs to the
    // second call; the first callback remains pending and is answered later with true.
    mgr->pay("9", collect);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(shown.back(), "tip busy");
    EXPECT_EQ(urls().size(), before);
    // The left button confirms. Only now does the SDK get a pay call, with the server id and the
    // order's money.
    dialogs[0].btnLeftFunc({});
    EXPECT_EQ(argsOf("pay"), (std::vector<std::string>{"s12S", "6"}));
    // The event is named success whatever happened; its text carries the payment code, and "0" is
    // the one that makes the report say op=1.
    native("yyb_pay_success", "0");
    steps(3);
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    EXPECT_NE(urls().back().find("/api/yyb/order/update?orderid=Y1&openid=o1&openkey=k1&time="), std::string::npos);
    EXPECT_NE(urls().back().find("&op=1&paykey=p1&pf=pf1&pfkey=pk1&platform=qq"), std::string::npos);

    // The store balance covers the charge: confirming reports success without the SDK.
    activity().clearCalls();
    web->respondText("https://pay.test/api/yyb/order/get*", R"({"result":"ok","orderid":"Y2","money":0})");
    // An order with money 0 takes the other branch: a different question, and after confirming,
    // the report goes out directly with op=1.
    mgr->pay("9", collect);
    steps(3);
    EXPECT_EQ(dialogs.back().info, "use balance?");
    dialogs.back().btnLeftFunc({});
    steps(3);
    EXPECT_EQ(activity().count("pay"), 0u);
    EXPECT_NE(urls().back().find("orderid=Y2"), std::string::npos);
    EXPECT_NE(urls().back().find("&op=1&"), std::string::npos);
    EXPECT_EQ(results.back(), true);
}

// Follows one paid order whose report never gets through: the buyer is answered, another charge
// runs, then a restart sends the kept report. It guards against losing a paid order and against
// answering its buyer twice.
TEST_F(YybTest, AnUnansweredReportAnswersTheBuyerNowAndGoesOutAgainAtTheNextStart) {
    // The tip the player reads is the shipped English one.
    ConfigFileParser::Instance().parseWithFilePath(kt::testing::contentDir() + "/config_extend_en.ini");
    // Read from the shipped file so that a missing key fails here, rather than as an empty tip
    // further down.
    const std::string pending = ConfigFileParser::Instance().getValue("MESSAGE", "CONFIG_OF_YYB_RESULT_PENDING_MSG");
    ASSERT_FALSE(pending.empty()) << "the shipped English texts have no result-pending tip";
    web->respondText("https://pay.test/api/yyb/order/get*", R"({"result":"ok","orderid":"Y1","money":6})");
    web->fail("https://pay.test/api/yyb/order/update*", "refused");
    // This differs from "ok" in case and by a trailing blank, so no reply ever satisfies the
    // refresh and it uses up all its requests.
    web->respondText("https://pay.test/api/yyb/order/refresh*", "OK ");
    mgr->pay("9", collect);
    steps(3);
    dialogs[0].btnLeftFunc({});
    native("yyb_pay_success", "0");
    steps(20);
    // Every try carries the same op; once they ran out the buyer is answered, with the tip that
    // the result is pending, and the charge is over.
    auto reports = urlsStarting("https://pay.test/api/yyb/order/update");
    // The count matches the policy of three tries set in SetUp.
    ASSERT_EQ(reports.size(), 3u);
    for (const auto& r : reports) {
        EXPECT_NE(r.find("orderid=Y1&"), std::string::npos);
        EXPECT_NE(r.find("&op=1&"), std::string::npos);
    }
    // False here does not mean the payment failed, only that its result is not confirmed; the
    // pending tip tells the player so.
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(shown.back(), "tip " + pending);
    // The kept report must not hold the charge slot, or one lost answer would block further
    // purchases.
    EXPECT_FALSE(mgr->chargeInProgress());
    // The next charge may start at once, and its own report does not touch the kept one.
    web->respondText("https://pay.test/api/yyb/order/get*", R"({"result":"ok","orderid":"Y2","money":6})");
    web->respondText("https://pay.test/api/yyb/order/update*", R"({"result":"ok"})");
    mgr->pay("9", collect);
    steps(3);
    ASSERT_EQ(dialogs.size(), 2u) << "the next charge is asked to confirm";
    // The right button calls the charge off. Its report is accepted by the order service, yet the
    // buyer hears false, because an accepted report of a cancelled charge is no purchase.
    dialogs[1].btnRightFunc({});
    steps(5);
    EXPECT_NE(urls().back().find("orderid=Y2&"), std::string::npos);
    EXPECT_EQ(results, (std::vector<bool>{false, false}));

    // The next start of the application: the device store still holds the report, which goes out
    // again with the SDK's keys of that start, and then the refresh, which retries a reply that is
    // not exactly "ok" (eleven requests at most). Nobody waits on the kept report.
    engine::PlayerPrefs::close();
    // Only Y1 may remain: Y2's report was answered, and it must neither be kept nor displace the
    // older one.
    const auto kept = PlatformYYBMgr::keptReports();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].orderId, "Y1");
    EXPECT_EQ(kept[0].openid, "o1");
    EXPECT_TRUE(kept[0].success);
    // The old manager goes before the new one is added, so that whatever is sent afterwards can
    // only come from the device store and not from memory.
    engine::Object::DestroyImmediate(mgr);
    mgr = PlatformYYBMgr::addToScene(bridgeObject());
    activity().respond("getLoginInfo", NativeValue(std::string(kLoginInfoOfTheNextStart)));
    // Marks the end of the requests made before the restart. The earlier tries for Y1 would
    // otherwise be counted with the new one.
    const size_t restartedAt = urls().size();
    // Joining the game is what sends the kept reports; adding the manager to the scene is not
    // enough for this test.
    mgr->joinGameHook();
    steps(30);
    reports = urlsStartingAfter(restartedAt, "https://pay.test/api/yyb/order/update");
    ASSERT_EQ(reports.size(), 1u);
    // The order and user come from the kept report, but the key must be k2, the one the SDK gives
    // now, and not k1 from the time of payment.
    EXPECT_NE(reports[0].find("?orderid=Y1&openid=o1&openkey=k2&"), std::string::npos) << reports[0];
    EXPECT_NE(reports[0].find("&op=1&"), std::string::npos);
    // Still the two answers from before the restart: the resent report succeeds without calling
    // any buyer's callback.
    EXPECT_EQ(results.size(), 2u);
    // Checked twice, before and after closing the store, so that a removal that never reached the
    // device is caught as well.
    EXPECT_TRUE(PlatformYYBMgr::keptReports().empty());
    engine::PlayerPrefs::close();
    EXPECT_TRUE(PlatformYYBMgr::keptReports().empty()) << "the answered report is gone from the device store";
    EXPECT_EQ(urlsStartingAfter(restartedAt, "https://pay.test/api/yyb/order/refresh").size(), 11u);
}

// Decides when a kept report may be dropped. An accepted one and a final refusal are finished; an
// expired login or silence may still turn out well later, so those stay. A report of another user
// is not sent under the current login but waits for its owner.
TEST_F(YybTest, AKeptReportGoesOutForItsOwnStoreUserAndStaysUntilTheOrderServiceTakesIt) {
    struct Case {
        const char* why;
        const char* openid; // of the kept report; the SDK's user is o1
        const char* reply;  // the order service's answer to it; empty: no answer
        bool sent;
        bool stays;
    };
    const Case cases[] = {
        {"taken", "o1", R"({"result":"ok"})", true, false},
        {"refused for good", "o1", R"({"result":"error","code":"7"})", true, false},
        {"the login expired", "o1", R"({"result":"error","code":"1"})", true, true},
        {"no answer", "o1", "", true, true},
        {"another store user's", "o9", R"({"result":"ok"})", false, true},
    };
    for (const Case& c : cases) {
        // Writes the stored form directly and replaces whatever the previous case left, so the
        // cases do not depend on one another. The stored "op":false must go out as op=0.
        engine::PlayerPrefs::SetString(PlatformYYBMgr::KEPT_REPORTS_KEY,
                                       std::string(R"([{"orderid":"Y7","openid":")") + c.openid + R"(","op":false}])");
        const size_t from = urls().size();
        // An empty reply stands for no answer and makes the request fail instead, which is what
        // sets off the retries.
        if (*c.reply) {
            web->respondText("https://pay.test/api/yyb/order/update*", c.reply);
        } else {
            web->fail("https://pay.test/api/yyb/order/update*", "refused");
        }
        // An exact "ok" satisfies the refresh, so no further refresh requests are needed.
        web->respondText("https://pay.test/api/yyb/order/refresh*", "ok");
        const size_t dialogsBefore = dialogs.size();
        mgr->joinGameHook();
        steps(20);
        const auto reports = urlsStartingAfter(from, "https://pay.test/api/yyb/order/update");
        // Any answer, even an error, ends the tries after one request; no answer uses all three;
        // the report for o9 makes none.
        EXPECT_EQ(reports.size(), c.sent ? (*c.reply ? 1u : 3u) : 0u) << c.why;
        for (const auto& r : reports) {
            EXPECT_NE(r.find("?orderid=Y7&openid=o1&"), std::string::npos) << c.why;
            EXPECT_NE(r.find("&op=0&"), std::string::npos) << c.why;
        }
        // Compare codes "7" and "1": both are errors with one request each, but only "1", the
        // expired login, leaves the report in the store.
        EXPECT_EQ(PlatformYYBMgr::keptReports().size(), c.stays ? 1u : 0u) << c.why;
        // Nobody is paying: no dialog, no answer.
        EXPECT_EQ(dialogs.size(), dialogsBefore) << c.why;
        EXPECT_TRUE(results.empty()) << c.why;
    }
}

// If the dialog cannot be shown, nobody can confirm or cancel. The manager must close the order
// itself with a failure report, or the charge would stay in progress and block the next one.
TEST_F(YybTest, AChargeWhoseConfirmationCannotOpenIsCalledOff) {
    web->respondText("https://pay.test/api/yyb/order/get*", R"({"result":"ok","orderid":"Y1","money":6})");
    web->respondText("https://pay.test/api/yyb/order/update*", R"({"result":"ok"})");
    // Must be set before pay(), because the dialog is requested as soon as the order reply
    // arrives.
    topDialogFree = false;
    mgr->pay("9", collect);
    steps(5);
    EXPECT_EQ(activity().count("pay"), 0u);
    ASSERT_EQ(urlsStarting("https://pay.test/api/yyb/order/update").size(), 1u);
    EXPECT_NE(urls().back().find("&op=0&"), std::string::npos);
    EXPECT_FALSE(mgr->chargeInProgress());
    // The order service's "ok" to a failure report is no successful charge.
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(YybTest, APaymentCodeOtherThanZeroReportsFailure) {
    web->respondText("https://pay.test/api/yyb/order/update*", R"({"result":"error","code":"1"})");
    // Code "3" arrives through the success event but must be reported as op=0. No charge was
    // started here, so the report does not depend on a waiting buyer.
    native("yyb_pay_success", "3");
    steps(3);
    auto reports = urlsStarting("https://pay.test/api/yyb/order/update");
    // An error with code "1" counts as an answer: the report is not repeated, and the player is
    // asked to log in again.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("&op=0&"), std::string::npos);
    // The order service lost the login: log in again.
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].info, "log in again");
    // No login info: the charge is refused with the same dialog.
    activity().respond("getLoginInfo", NativeValue(std::string()));
    // Refused before any payment step, since without login info there is no user or key to order
    // with. The buyer still gets an answer, and the login dialog opens a second time.
    mgr->pay("9", collect);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(dialogs.size(), 2u);
}

// Needs no installed adapter or configured texts of its own; the manager on the bridge object is
// enough for these tests.
class OblinTest : public testing::ChannelFixture {
protected:
    void SetUp() override {
        ChannelFixture::SetUp();
        mgr = PlatformOblinMgr::addToScene(bridgeObject());
    }
    PlatformOblinMgr* mgr = nullptr;
    std::vector<bool> results;
};

// The token counts as old only when more than 3600 seconds have passed: 3600 asks for nothing,
// 3601 does. A flag then holds back further requests until the SDK answers.
TEST_F(OblinTest, TheTokenIsRefreshedAfterAnHourAndOneRefreshAtATime) {
    web->respondText("https://acc.test/api/oblin/login/check*",
                     R"({"result":"ok","account":"A","login_sign":"S","logintime":"T"})");
    mgr->login([&](bool ok) { results.push_back(ok); });
    native("oblinLoginCB", R"({"result":"success","token":"tk 1","id":"u7"})");
    steps(3);
    EXPECT_EQ(results, std::vector<bool>{true});
    // The token's blank is escaped, "tk 1" becoming "tk%201"; sent raw it would break the query.
    EXPECT_EQ(urls().front(), "https://acc.test/api/oblin/login/check?userId=u7&access_token=tk%201");
    EXPECT_EQ(mgr->Account(), "A");
    // Saved before the field is overwritten, to show at the end that the login itself had set a
    // time.
    const int64_t start = mgr->m_lastLogintime;
    mgr->m_lastLogintime = TimeUtils::GetTime() - 3600;
    frame();
    EXPECT_EQ(activity().count("refreshtoken"), 0u);
    mgr->m_lastLogintime = TimeUtils::GetTime() - 3601;
    frame();
    // The age is still over the limit in this second frame, so a count of 1 proves that the flag
    // stops a repeat.
    frame();
    EXPECT_EQ(activity().count("refreshtoken"), 1u);
    // A refresh answered after a logout only clears the flag.
    native("oblinLogoutCB", "");
    EXPECT_EQ(restarts, 1);
    // The late success must not write a new login time: that would make the logged-out session
    // look live and start the hourly refresh again.
    native("oblinReTokenCB", R"({"result":"success"})");
    EXPECT_EQ(mgr->m_lastLogintime, 0);
    EXPECT_FALSE(mgr->m_isRefreshToken);
    EXPECT_GT(start, 0);
    // "abort" with no login waiting changes nothing.
    native("oblinLoginCB", R"({"result":"abort"})");
    EXPECT_EQ(results.size(), 1u);
}

// Two dialogs in a row, with opposite buttons: the right one of the first opens the switch
// question, and the left one of the second logs out. Nothing reaches the SDK before that last
// press.
TEST_F(OblinTest, TheAccountMenuLeadsToTheSwitchDialogAndItsLogout) {
    PlatformOblinMgr::ClickAccount();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].info, "text:Common_notice_text_0007");
    EXPECT_EQ(dialogs[0].btnLeftstr, "text:DIALOG_RETURN_LOGIN");
    dialogs[0].btnRightFunc({});
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[1].info, "text:Account_Switch_tips2_str");
    dialogs[1].btnLeftFunc({});
    EXPECT_EQ(activity().count("logout"), 1u);
}

TEST_F(OblinTest, PaymentGetsAnOrderAndTheSdkAnswers) {
    // The full query is the pattern, so an order request with any other role, charge, server or
    // account would not get this reply, and the pay call below would be missing.
    web->respondText("https://pay.test/api/oblin/order/getid?roleid=42&chargeid=5&serverid=s12S&account=acc-1",
                     R"({"result":"ok","orderid":"B1","notify_uri":"https://n"})");
    mgr->pay("gem", "5", [&](bool ok) { results.push_back(ok); });
    steps(3);
    // The order id and notify address come from the server's reply, the product from the caller.
    EXPECT_EQ(argsOf("pay"), (std::vector<std::string>{"B1", "gem", "https://n", ""}));
    // The buyer's answer waits for this callback; the order reply alone does not settle the
    // charge.
    native("oblinPayCB", R"({"result":"failure"})");
    EXPECT_EQ(results, std::vector<bool>{false});
}

// Works through the shared manager instance after the web adapter and the bridge object are set
// up, with the social SDK replaced by a fake that tests script through its fields.
class WebChannelTest : public testing::ChannelFixture {
protected:
    void SetUp() override {
        ChannelFixture::SetUp();
        PlatformManager::Instance().install(PlatformManager::makeAdapter("fb_web"));
        PlatformBaseManager::Instance().initPF(bridgeObject());
        mgr = PlatformWebFBMgr::Instance();
        fb = PlatformSdks::fakeFacebook();
    }
    PlatformWebFBMgr* mgr = nullptr;
    FakeFacebookSdk* fb = nullptr;
    std::vector<bool> results;
    std::function<void(bool)> collect = [this](bool ok) { results.push_back(ok); };
};

TEST_F(WebChannelTest, SocialLoginBecomesAGameAccount) {
    // The name is fetched by a separate graph query, keyed here by its exact text.
    fb->graph["me?fields=name"] = {"", R"({"name":"Ann Lee"})"};
    web->respondText("https://acc.test/fb/login*",
                     R"({"result":"ok","account":"W1","login_sign":"S","logintime":"T"})");
    mgr->login(collect);
    steps(3);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(mgr->Account(), "W1");
    const std::string url = urls().at(0);
    // The name is escaped byte by byte, plain letters included: 'A' becomes %41 and the blank %20.
    // An ordinary query escape would leave the letters alone and fail this check.
    EXPECT_NE(url.find("&fbid=100200300&fbname=%41%6e%6e%20%4c%65%65&time="), std::string::npos) << url;
    // No account from the social SDK: false, and nothing is asked of the account server.
    fb->loginSucceeds = false;
    mgr->login(collect);
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    EXPECT_EQ(urls().size(), 1u);
}

// Success needs a dialog result whose status is exactly "completed". A missing status counts as
// failure, as do a cancelled or failed dialog, so an unclear result is never taken as paid.
TEST_F(WebChannelTest, OnlyACompletedCanvasPaymentCounts) {
    struct Case {
        FacebookDialogResult dialog;
        bool ok;
    };
    const Case cases[] = {
        {{false, false, "", R"({"payment_id":"p","status":"completed"})"}, true},
        {{false, false, "", R"({"payment_id":"p","status":"failed"})"}, false},
        {{false, false, "", R"({"payment_id":"p"})"}, false},
        {{false, true, "", ""}, false},
        {{false, false, "declined", ""}, false},
        {{true, false, "", ""}, false},
    };
    web->respondText("https://pay.test/*", R"({"result":"ok","orderid":"F1","itemurl":"https://shop/1"})");
    for (const Case& c : cases) {
        // Each case compares against a list of exactly one entry, which also catches a charge
        // answered twice.
        results.clear();
        fb->payResult = c.dialog;
        mgr->pay("5", "Gems", 6, collect);
        steps(3);
        EXPECT_EQ(results, std::vector<bool>{c.ok}) << c.dialog.raw;
    }
    EXPECT_EQ(fb->last("canvasPay"), "canvasPay(https://shop/1,purchaseitem,1,F1)");
    EXPECT_EQ(
        urls().back(),
        "https://pay.test/api/facebook/order/getid?roleid=42&product_id=5&serverid=s12S&account=acc-1&isreview=0");
    // The setting changes only the path, from "order" to "ordertest", on the same host. It is read
    // at the time of the charge, as no new manager is made.
    configure("SETTING", "IS_CHARGE_DEBUG", "1");
    mgr->pay("5", "Gems", 6, collect);
    steps(3);
    EXPECT_EQ(urls().back().rfind("https://pay.test/api/facebook/ordertest/getid?", 0), 0u);
}

// The item address comes from the payment server's answer: only a web page reaches the dialog.
TEST_F(WebChannelTest, AnItemAddressThatIsNotAWebPageIsRefusedAndLogged) {
    // The dialog would report a completed payment if it were opened, so a false answer can only
    // come from the address being refused beforehand.
    fb->payResult = {false, false, "", R"({"payment_id":"p","status":"completed"})"};
    for (const char* itemUrl : {"javascript:alert(1)", "file:///data/data/app/shared_prefs/prefs.sqlite",
                                "intent://pay#Intent;end", "https:///nohost", ""}) {
        SCOPED_TRACE(itemUrl);
        results.clear();
        // The fake remembers its calls; clearing them per address ties the zero count below to
        // this one.
        fb->clearCalls();
        web->respondText("https://pay.test/*",
                         std::string(R"({"result":"ok","orderid":"F1","itemurl":")") + itemUrl + R"("})");
        mgr->pay("5", "Gems", 6, collect);
        steps(3);
        EXPECT_EQ(results, std::vector<bool>{false});
        EXPECT_EQ(fb->count("canvasPay"), 0u);
        // The log is expected to hold the address in its redacted form, so the raw text from the
        // server is not what gets compared.
        EXPECT_NE(
            logText().find("web payment refused: the item address is not a web address: " + engine::redactUrl(itemUrl)),
            std::string::npos);
    }
}

// The chat is first started in the page and shown some steps later, so the second half of the
// checks only holds after the steps have run.
TEST_F(WebChannelTest, ItsCustomerServiceStartsThePagesChat) {
    mgr->showCS();
    EXPECT_EQ(PlatformSdks::fakeWebPage()->calls(), std::vector<std::string>{"elvaInit(,fb-user,)"});
    steps(8);
    // The role is never logged in to the chat on this edition: the device id alone.
    EXPECT_EQ(PlatformSdks::fakeCustomerService()->last("showElva"), "showElva(,,,,1)");
    EXPECT_EQ(PlatformSdks::fakeCustomerService()->lastData.values.size(), 1u);
}

} // namespace
} // namespace kt
