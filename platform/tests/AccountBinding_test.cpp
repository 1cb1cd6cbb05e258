/*
 * Checks how account requests are signed, how replies change the binding state and how requests
 * move between hosts after a failure. The signing and splitting tests are plain tables. The
 * fixture tests script replies for `BindAccountInfo` and run frames until a callback answers, and
 * the last one talks to a loopback peer over real sockets. Tests that change `NetSettings` reset
 * it at their end, because the settings are shared by the whole process.
 */
#include "core/util/TimeUtils.h"
#include "core/util/UtilsGame.h"
#include "platform/SignedRequests.h"
#include "platform/tests/ChannelTestSupport.h"
#include "tools/peer/ChannelServices.h"
#include "tools/peer/GameServerPeer.h"

#include <chrono>
#include <thread>

namespace kt {
namespace {

using testing::ChannelFixture;

// Rebuilds the expected sign independently: the salt follows the joined values directly, with no
// "@" between them.
std::string md5(const std::string& s) {
    return UtilsGame::MD5Encrypt(s + NetSettings::signSalt());
}

TEST(SignedRequestsTest, EachOperationSignsItsValuesInOrderAndEncodesNamesOnly) {
    // The query and the signed text are listed apart because their orders differ: device login
    // sends the device id first but signs "100@d1", the time first.
    struct Case {
        SignedOp op;
        SignedValues values;
        std::string query; // after the host, sign left out
        std::string signedText;
    };
    const Case cases[] = {
        {SignedOp::DeviceLogin,
         {{"deviceid", "d1"}, {"time", "100"}},
         "/account/devicelogin?deviceid=d1&time=100",
         "100@d1"},
        {SignedOp::GoogleLogin,
         {{"deviceid", "d1"}, {"gmail", "a@b.c"}, {"gid", "g9"}, {"time", "100"}},
         "/account/googlelogin?deviceid=d1&gmail=a%40b.c&gid=g9&time=100",
         "100@a@b.c@d1@g9"},
        // The name goes out percent-encoded and stays out of the sign.
        {SignedOp::FbBind,
         {{"deviceid", "d1"}, {"fbid", "f7"}, {"fbname", "Ann Lee"}, {"time", "100"}},
         "/account/fbbind?deviceid=d1&fbid=f7&fbname=%41%6e%6e%20%4c%65%65&time=100",
         "100@f7@d1"},
        // The web edition signs the social id first.
        {SignedOp::WebFbLogin,
         {{"deviceid", "d1"}, {"fbid", "f7"}, {"fbname", "X"}, {"time", "100"}},
         "/fb/login?deviceid=d1&fbid=f7&fbname=%58&time=100",
         "f7@100@d1"},
        {SignedOp::PushRegister,
         {{"account", "acc"}, {"token", "t+1"}, {"type", "1"}, {"time", "100"}, {"channel", "demo"}},
         "/regist/index?account=acc&token=t%2B1&type=1&time=100",
         "acc@t+1@1@100"},
    };
    for (const Case& c : cases) {
        const std::string url = SignedRequests::url(c.op, "https://h", c.values);
        const std::string sign = md5(c.signedText);
        // The sign is compared alone first, so a failure shows whether the sign or the building of
        // the address went wrong.
        EXPECT_EQ(SignedRequests::sign(c.op, c.values), sign) << c.query;
        std::string expected = "https://h" + c.query + "&sign=" + sign;
        // The channel comes after the sign in the address and is no part of the signed text, so it
        // cannot stand in the row's query.
        if (c.op == SignedOp::PushRegister) {
            expected += "&channel=demo";
        }
        EXPECT_EQ(url, expected);
    }
    // Every operation has exactly one row.
    EXPECT_EQ(SignedRequests::table().size(), 17u);
}

TEST(BindAccountInfoSplitTest, AccountTextsSplitAtTheFirstHash) {
    struct Case {
        std::string text;
        bool ok;
        std::string first, second;
    };
    std::string a, b;
    // A text without "#" is still an account, with an empty name. Only the first "#" splits, so
    // "12#Ann#Lee" keeps "Ann#Lee" as the name. The two refused texts run first, while `a` and `b`
    // are still empty.
    for (const Case& c : {Case{"", false, "", ""}, Case{"0", false, "", ""}, Case{"12#Ann", true, "12", "Ann"},
                          Case{"12#Ann#Lee", true, "12", "Ann#Lee"}, Case{"12", true, "12", ""}}) {
        EXPECT_EQ(BindAccountInfo::checkFbAccount(c.text, a, b), c.ok) << c.text;
        EXPECT_EQ(a, c.first);
        EXPECT_EQ(b, c.second);
    }
    // The Google form splits further than the Facebook one: the id ends at the second "#" and the
    // rest is dropped.
    EXPECT_TRUE(BindAccountInfo::checkGoogleAccount("m@x.com#g1#rest", a, b));
    EXPECT_EQ(a, "m@x.com");
    EXPECT_EQ(b, "g1");
}

class BindAccountInfoTest : public ChannelFixture {
protected:
    static std::string record(const std::string& fbid, const std::string& gid, const std::string& gcid,
                              const char* extra = "") {
        // The account record is JSON inside a JSON string, so its quotes are escaped once more.
        // `extra` lands just before the closing brace of the inner object and must bring its own
        // comma and escaping.
        std::string inner = "{\\\"uid\\\":\\\"u5\\\",\\\"gmail\\\":\\\"m\\\",\\\"gid\\\":\\\"" + gid +
                            "\\\",\\\"fbid\\\":\\\"" + fbid + "\\\",\\\"fbname\\\":null,\\\"gamecenterid\\\":\\\"" +
                            gcid + "\\\",\\\"gamecentername\\\":\\\"\\\"" + extra + "}";
        return "{\"result\":\"ok\",\"info\":\"" + inner + "\"}";
    }
    BindAccountInfo info;
};

TEST_F(BindAccountInfoTest, LoginRepliesFillTheBindingStateOrReportTheirCode) {
    struct Case {
        std::string reply;
        std::optional<std::string> account;
        int32_t code;
        bool fb, google;
    };
    // A failure code may come as a number or as text: -5 and "-8" are both read. On success the
    // account is the record's "uid", and a binding flag is set just when its id is not empty, so
    // record("f1", "", "") binds Facebook alone.
    const Case cases[] = {
        {R"({"result":"fail","info":-5})", std::nullopt, -5, false, false},
        {R"({"result":"fail","info":"-8"})", std::nullopt, -8, false, false},
        {record("", "g1", ""), "u5", 0, false, true},
        {record("f1", "", ""), "u5", 0, true, false},
        // An account record without every key, and a reply that is no JSON, fail without a code.
        {R"({"result":"ok","info":"{\"uid\":\"u5\"}"})", std::nullopt, 0, false, false},
        {"<html>", std::nullopt, 0, false, false},
    };
    for (const Case& c : cases) {
        // Clears the flags of the case before; otherwise the bound state of "f1" would leak into
        // the failing replies that follow it.
        info.reset();
        web->respondText("https://acc.test/account/devicelogin*", c.reply);
        std::optional<std::string> account;
        std::optional<int32_t> code;
        info.deviceLogin([&](const std::string& a) { account = a; }, [&](int32_t e) { code = e; });
        // Either callback ends the wait. If neither comes, the frame limit ends it and the
        // comparisons below show the gap.
        stepUntil([&] { return account || code; });
        EXPECT_EQ(account, c.account) << c.reply;
        // The code matters only for a failure; a successful login leaves `code` unset.
        if (!c.account) {
            EXPECT_EQ(code, c.code) << c.reply;
        }
        EXPECT_EQ(info.isBindFacebook, c.fb) << c.reply;
        EXPECT_EQ(info.isBindGoogle, c.google) << c.reply;
    }
    // On the iPhone channel the second kind is Game Center, not Google.
    PlatformManager::Instance().install(PlatformManager::makeAdapter("iOS"));
    // The last case above was reset and then failed, so nothing is bound when the Game Center
    // check starts.
    EXPECT_FALSE(info.isBind());
    info.setGameCenter("gc", "n");
    EXPECT_TRUE(info.isBind());
}

TEST_F(BindAccountInfoTest, ChecksAnswerWhetherTheAccountIsFree) {
    // An info of "0" means that no account holds this id, so it is reported as free; "1" means
    // taken.
    for (auto [reply, free] :
         {std::pair{R"({"result":"ok","info":"0"})", true}, std::pair{R"({"result":"ok","info":"1"})", false}}) {
        web->respondText("https://acc.test/account/checkfbbind*", reply);
        std::optional<bool> answer;
        info.checkFbBind(
            "f1", [&](bool f) { answer = f; }, nullptr);
        stepUntil([&] { return answer.has_value(); });
        EXPECT_EQ(answer, free);
    }
    web->respondText("https://acc.test/account/checkfbbind*", R"({"result":"fail","info":-5})");
    bool failed = false;
    // The success callback can be left null here because this reply leads to the failure one.
    info.checkFbBind("f1", nullptr, [&] { failed = true; });
    stepUntil([&] { return failed; });
    EXPECT_TRUE(failed);
}

TEST_F(BindAccountInfoTest, AnUnansweredRequestMovesTheNextOneToTheNextHost) {
    web->fail("https://acc.test/*", "refused");
    web->fail("https://acc2.test/*", "refused");
    web->respondText("https://acc3.test/*", R"({"result":"ok"})");
    web->respondText("https://acc.test/account/fbunbind*", R"({"result":"ok"})");
    int done = 0, failed = 0;
    for (int i = 0; i < 3; ++i) {
        info.googleUnBind([&] { ++done; },
                          [&](int32_t code) {
                              // A request that got no reply fails with code 0, unlike a server
                              // refusal, which carries its own code.
                              EXPECT_EQ(code, 0);
                              ++failed;
                          });
        // Each request must finish before the next starts, as its outcome decides the next host:
        // acc.test refuses, acc2.test refuses, acc3.test answers. That gives two failures and one
        // success.
        stepUntil([&] { return done + failed == i + 1; });
    }
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(done, 1);
    // Answered: the next request starts at the configured host again.
    info.fbUnBind([&] { ++done; }, nullptr);
    stepUntil([&] { return done == 2; });
    auto all = urls();
    // Three unbinds and one Facebook unbind make four requests, so a failed request is not
    // repeated by itself on another host.
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].rfind("https://acc.test/account/googleunbind?deviceid=", 0), 0u);
    EXPECT_EQ(all[1].rfind("https://acc2.test/", 0), 0u);
    EXPECT_EQ(all[2].rfind("https://acc3.test/", 0), 0u);
    EXPECT_EQ(all[3].rfind("https://acc.test/account/fbunbind", 0), 0u);
    // Addresses are logged without their query: no device id or sign in the log.
    EXPECT_EQ(logText().find(UtilsGame::DeviceId()), std::string::npos);
}

TEST_F(BindAccountInfoTest, TheOldDeviceIsMarkedOnceAndReportedUntilAnswered) {
    // The pattern covers all three hosts, since a refusal moves the next request to another one.
    web->fail("https://acc*", "refused");
    info.setOldDevice();
    // There is no callback to wait for, so a fixed number of frames lets the request finish.
    steps(3);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("old_device_flag_key"));
    EXPECT_TRUE(info.isOldDevice);
    EXPECT_FALSE(info.isOldDeviceOnServer);
    web->respondText("https://acc*", "anything");
    info.setOldDevice();
    steps(3);
    EXPECT_TRUE(info.isOldDeviceOnServer);
    info.setOldDevice();
    steps(3);
    // Two requests for three calls: the refused one and the answered one. Once the server has
    // answered, the third call sends nothing.
    EXPECT_EQ(urlsStarting("https://acc").size(), 2u);
    // A fresh instance reads the mark back.
    EXPECT_TRUE(BindAccountInfo().isOldDevice);
}

TEST_F(BindAccountInfoTest, PlainHttpIsRefusedOutsideDeveloperMode) {
    // The rule applies only with debug mode off, so it must be switched off before the request.
    NetSettings::setDebugMode(false);
    configure("SETTING", "CONFIG_OF_ACCOUNT_SERVER", "http://acc.test");
    std::optional<int32_t> code;
    info.newGame(nullptr, [&](int32_t c) { code = c; });
    stepUntil([&] { return code.has_value(); });
    EXPECT_EQ(code, 0);
    // The refusal is local: the failure callback gets 0 and the transport sees no request.
    EXPECT_TRUE(web->requests().empty());
    NetSettings::reset();
}

// The account server on the loopback peer, over real sockets.
TEST_F(BindAccountInfoTest, TheLoopbackAccountServerChecksSignsAndKeepsBindings) {
    peer::GameServerPeer server("channel-test-key");
    // The service is given the client's current salt, so both sides compute the same signs.
    peer::ChannelServices channels(NetSettings::signSalt());
    channels.install(server);
    ASSERT_TRUE(server.start());
    configure("SETTING", "CONFIG_OF_ACCOUNT_SERVER", server.baseUrl());
    // Replaces the fixture's scripted transport; from here on `web` sees nothing.
    engine::WebRequests::setTransport(engine::makeCurlTransport());
    // Real sockets need real time, so each 20 ms frame is preceded by a 2 ms sleep. The limit of
    // 2000 rounds allows at least 4 s of waiting before the test fails.
    auto realRun = [&](const std::function<bool()>& done) {
        for (int i = 0; i < 2000 && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            frame(20);
        }
        return done();
    };
    std::optional<std::string> account;
    info.deviceLogin([&](const std::string& a) { account = a; }, nullptr);
    ASSERT_TRUE(realRun([&] { return account.has_value(); }));
    bool bound = false;
    info.fbBind(
        "f77", "Ann Lee", [&] { bound = true; }, nullptr);
    ASSERT_TRUE(realRun([&] { return bound; }));
    std::optional<std::string> again;
    info.fbLogin(
        "f77", [&](const std::string& a) { again = a; }, nullptr);
    ASSERT_TRUE(realRun([&] { return again.has_value(); }));
    // The device login made the account and the bind tied "f77" to it, so logging in with that id
    // must lead back to the same account. The name with its space also returns intact after
    // encoding.
    EXPECT_EQ(again, account);
    EXPECT_TRUE(info.isBindFacebook);
    EXPECT_EQ(info.fbName, "Ann Lee");
    // Checked before the salt is changed, because the request after that is meant to carry a bad
    // sign.
    for (const auto& r : channels.requests()) {
        EXPECT_TRUE(r.signOk) << r.path;
    }
    // A wrong salt is refused as a bad sign.
    NetSettings::setSignSalt("XXXXXXXXXXXXXXXXXX");
    std::optional<int32_t> code;
    info.deviceLogin(nullptr, [&](int32_t c) { code = c; });
    ASSERT_TRUE(realRun([&] { return code.has_value(); }));
    EXPECT_EQ(code, BindAccountInfo::Err_Sign_Error);
    server.stop();
    NetSettings::reset();
}

} // namespace
} // namespace kt
