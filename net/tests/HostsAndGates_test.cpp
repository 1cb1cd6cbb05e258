/*
 * Checks how an address is swapped for its alternative hosts, which addresses are acceptable, how
 * web-service parameters are signed, and how the gate list is fetched, ordered and probed. The
 * gate tests replace the GET with a scripted one that answers inside the call, so init and the
 * probes are finished when they return and no frames have to run; the last test holds the answer
 * back to measure time. The gate manager is a singleton whose reset also restores the default GET,
 * so each reset within a test is followed by installing the script again.
 */
#include "net/HostUtil.h"
#include "net/ServerGateMgr.h"
#include "net/tests/NetFixture.h"

#include "core/util/UtilsGame.h"

#include <gtest/gtest.h>

using namespace kt;
using namespace kt::testing;

namespace {

class HostsTest : public NetTest {};

TEST_F(HostsTest, AlternativeHostsAreWalkedInFileOrderAndComeBackToTheFirst) {
    ConfigFileParser::Instance().parseWithFileContent("[HOST]\n"
                                                      "main = a.example.com,b.example.com,c.example.com;\n"
                                                      "solo = s.example.com;\n");
    HostUtil::parserHost();
    const std::string onA = "https://a.example.com:443/list?from=a.example.com";
    // The host is replaced wherever it stands, in the query as well, while port and path stay.
    EXPECT_EQ(HostUtil::switchUrl(onA), "https://b.example.com:443/list?from=b.example.com");
    // The second address is the one last tried: its host b is looked up and the result is the
    // first address with the next host, c. Its own path does not matter.
    EXPECT_EQ(HostUtil::fetchUrl(onA, "https://b.example.com:443/list"),
              "https://c.example.com:443/list?from=c.example.com");
    // c is the last of the list, so the walk wraps to a, which gives the first address unchanged;
    // a host outside the list does the same.
    EXPECT_EQ(HostUtil::fetchUrl(onA, "https://c.example.com/x"), onA);
    EXPECT_EQ(HostUtil::fetchUrl(onA, "https://elsewhere.example/x"), onA);
    // A list of one host wraps to itself, and a host in no list is left alone.
    EXPECT_EQ(HostUtil::switchUrl("https://s.example.com/x"), "https://s.example.com/x");
    EXPECT_EQ(HostUtil::switchUrl("https://unknown.example/x"), "https://unknown.example/x");
    EXPECT_EQ(HostUtil::fetchUrl("http://unknown.example/x", onA), "http://unknown.example/x");

    // The launcher's table is separate; a missing section leaves a table as it is.
    EXPECT_EQ(HostUtilInternal::fetchUrl(onA, onA), onA);
    // The configuration no longer has a HOST section, yet parsing again keeps the table, so a
    // still leads to b.
    ConfigFileParser::Instance().clear();
    HostUtil::parserHost();
    EXPECT_EQ(HostUtil::switchUrl(onA), "https://b.example.com:443/list?from=b.example.com");
}

TEST_F(HostsTest, PlainHttpIsAcceptedForThisMachineInEveryModeAndForOthersInDeveloperModeOnly) {
    struct Case {
        const char* url;
        bool normal;
        bool developer;
    } cases[] = {
        {"https://acc.example/x", true, true},
        {"http://127.0.0.1:18480/account/devicelogin", true, true},
        {"http://127.9.8.7/x", true, true},
        {"http://localhost/x", true, true},
        {"http://LOCALHOST:80/x", true, true},
        {"http://[::1]:18480/x", true, true},
        {"http://acc.example/x", false, true},
        {"http://127.0.0.1.acc.example/x", false, true},
        {"http://127.0.0.1@acc.example/x", false, true}, // the user part is not the host
        {"http://128.0.0.1/x", false, true},
        {"ftp://127.0.0.1/x", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        NetSettings::setDebugMode(false);
        EXPECT_EQ(NetSettings::acceptableUrl(c.url), c.normal) << c.url;
        NetSettings::setDebugMode(true);
        EXPECT_EQ(NetSettings::acceptableUrl(c.url), c.developer) << c.url;
    }
    NetSettings::reset();
    EXPECT_FALSE(NetSettings::isDebugMode());
}

TEST_F(HostsTest, TheSignOfWebServiceParametersIsASaltedDigest) {
    EXPECT_EQ(HttpUtils::make_sign({"a", "b", "c"}), UtilsGame::MD5Encrypt("a@b@c" + NetSettings::signSalt()));
    NetSettings::setSignSalt("012345678901234567");
    // Without parameters there is nothing to join, so the digest is of the salt alone, with no
    // "@".
    EXPECT_EQ(HttpUtils::make_sign({}), UtilsGame::MD5Encrypt("012345678901234567"));
    EXPECT_EQ(NetSettings::signSalt().size(), 18u);
    NetSettings::reset();
    EXPECT_EQ(NetSettings::signSalt().size(), 18u);
    EXPECT_EQ(NetSettings::commandKey().size(), 26u);
}

class GatesTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        SetUp_gets();
        // With no list address configured, it is derived from this one: the part after the last
        // slash is replaced, so .../res/v2 leads to .../res/getgatev2, the address initWith
        // answers.
        cfg().addValue("SETTING", "CONFIG_OF_GET_CDN_URL", "https://cdn.example/res/v2");
    }
    // A scripted GET answering from `answers` (an error for anything else).
    void SetUp_gets() {
        gates().setWebGet([this](const std::string& url, float timeout, auto onText, auto onError) {
            fetched.push_back(url);
            timeouts.push_back(timeout);
            auto it = answers.find(url);
            if (it == answers.end()) {
                onError("");
            } else {
                onText(it->second);
            }
        });
    }
    ServerGateMgr& gates() { return ServerGateMgr::Instance(); }
    ConfigFileParser& cfg() { return ConfigFileParser::Instance(); }
    // Lists address and response time in the list's present order, so a comparison checks the
    // ordering too.
    std::vector<std::string> addresses() {
        std::vector<std::string> out;
        for (const auto& d : gates().domainList()) {
            out.push_back(d.ip + "=" + std::to_string(d.resp_time));
        }
        return out;
    }
    // The callback must have run by the time init returns, also when nothing is fetched or the
    // text is unusable.
    void initWith(const std::string& listText) {
        answers["https://cdn.example/res/getgatev2"] = listText;
        bool called = false;
        gates().init([&] { called = true; });
        EXPECT_TRUE(called);
    }
    std::map<std::string, std::string> answers;
    std::vector<std::string> fetched;
    std::vector<float> timeouts;
};

TEST_F(GatesTest, TheListReplacesTheBuiltInGatesOnlyWhenItIsOpenAndHasGates) {
    // The built-in list holds this address twice, hence the doubled expectations below. It stays
    // in place when the answer is closed, empty or unreadable, but the gates then count as closed.
    const std::string builtIn = "https://" + NetSettings::defaultGateHost() + ":8008";
    struct Case {
        std::string text;
        bool open;
        std::vector<std::string> list;
    };
    const Case cases[] = {
        {R"({"isopen":"1","gates":[{"host":"https://g1.example:1"},{"host":"https://g2.example:2"}]})",
         true,
         {"https://g1.example:1=99999999", "https://g2.example:2=99999999"}},
        {R"({"isopen":1,"gates":[{"host":"https://g1.example:1"}]})", true, {"https://g1.example:1=99999999"}},
        {R"({"isopen":"1","gates":[]})", false, {builtIn + "=99999999", builtIn + "=99999999"}},
        {R"({"isopen":"0","gates":[{"host":"https://g1.example:1"}]})",
         false,
         {builtIn + "=99999999", builtIn + "=99999999"}},
        {R"(not json)", false, {builtIn + "=99999999", builtIn + "=99999999"}},
        {R"([1,2])", false, {builtIn + "=99999999", builtIn + "=99999999"}},
        {R"({"gates":[{"host":"https://g1.example:1"}]})", false, {builtIn + "=99999999", builtIn + "=99999999"}},
    };
    for (const Case& c : cases) {
        gates().reset();
        SetUp_gets();
        initWith(c.text);
        EXPECT_EQ(gates().isOpen(), c.open) << c.text;
        EXPECT_EQ(addresses(), c.list) << c.text;
    }
    EXPECT_EQ(timeouts.back(), 10.0f);
}

// Three set-ups in turn: debug on, where init calls back without fetching; a channel without
// built-in gates, with a list address of its own; and a CDN address from which no list address can
// be made.
TEST_F(GatesTest, DebugAndChannelsAndTheListAddressDecideWhetherAnythingIsFetched) {
    cfg().addValue("SETTING", "IS_DEBUG", "1");
    initWith("{}");
    EXPECT_FALSE(gates().isOpen());
    EXPECT_TRUE(fetched.empty());
    EXPECT_TRUE(gates().domainList().empty());

    cfg().clear();
    gates().reset();
    SetUp_gets();
    Services<NetHooks>::get().platformChannel = [] { return 8; };
    // A configured list address is used as it stands. The script has no answer for it, so the
    // fetch fails.
    cfg().addValue("SETTING", "CONFIG_OF_CHECK_SERVER_GATE", "https://list.example/g");
    gates().init({});
    EXPECT_EQ(fetched, (std::vector<std::string>{"https://list.example/g"}));
    EXPECT_TRUE(gates().domainList().empty()); // no built-in gates on that channel
    EXPECT_FALSE(gates().isOpen());            // the fetch failed

    cfg().clear();
    gates().reset();
    SetUp_gets();
    // Without a slash there is no part to replace, so no list address results, nothing is fetched
    // and the gates close.
    cfg().addValue("SETTING", "CONFIG_OF_GET_CDN_URL", "no-slash");
    fetched.clear();
    gates().init({});
    EXPECT_FALSE(gates().isOpen());
    EXPECT_TRUE(fetched.empty());
}

TEST_F(GatesTest, PlainHttpGatesAreRefusedOutsideDeveloperMode) {
    NetSettings::setDebugMode(false);
    initWith(R"({"isopen":"1","gates":[{"host":"http://plain.example:1"},{"host":"https://tls.example:2"}]})");
    EXPECT_TRUE(gates().isOpen());
    EXPECT_EQ(addresses(), (std::vector<std::string>{"https://tls.example:2=99999999"}));

    // The list's own address is held to the same rule: plain http is not even fetched here. The
    // setting survives the manager's reset, so the developer-mode run below uses the same address.
    gates().reset();
    SetUp_gets();
    cfg().addValue("SETTING", "CONFIG_OF_CHECK_SERVER_GATE", "http://list.example/g");
    fetched.clear();
    gates().init({});
    EXPECT_FALSE(gates().isOpen());
    EXPECT_TRUE(fetched.empty());

    NetSettings::setDebugMode(true);
    gates().reset();
    SetUp_gets();
    answers["http://list.example/g"] = R"({"isopen":"1","gates":[{"host":"http://plain.example:1"}]})";
    gates().init({});
    EXPECT_EQ(addresses(), (std::vector<std::string>{"http://plain.example:1=99999999"}));
}

TEST_F(GatesTest, MarkingTheBestGateDownLetsTheOthersGainOnIt) {
    initWith(R"({"isopen":"1","gates":[{"host":"https://a:1"},{"host":"https://b:1"},{"host":"https://c:1"}]})");
    gates().setDomainConnectTime("https://a:1", 40);
    gates().setDomainConnectTime("https://b:1", 90);
    gates().setDomainConnectTime("https://c:1", 200);
    // a is the best at 40 and goes to the time-out value, while each other gate gains 1 ms: 90
    // becomes 89 and 200 becomes 199.
    gates().serverDiscountHook();
    EXPECT_EQ(addresses(), (std::vector<std::string>{"https://a:1=99999999", "https://b:1=89", "https://c:1=199"}));
    EXPECT_EQ(gates().getBestDomain(), "https://b:1");
    // A time of 0 is raised to 1, which still beats b's 89, and c moves from the end of the list
    // to its front.
    gates().setDomainConnectTime("https://c:1", 0);
    EXPECT_EQ(gates().getBestDomain(), "https://c:1"); // never below 1
    EXPECT_EQ(gates().domainList().front().resp_time, 1);
}

TEST_F(GatesTest, ProbesRecordTimesAndTheOneByOneCheckStopsAtAFastGate) {
    initWith(R"({"isopen":"1","gates":[{"host":"https://a:1"},{"host":"https://b:1"},{"host":"https://c:1"}]})");
    // An answer other than "ok" counts as a failure, so a keeps the time-out value and the check
    // moves on to b. That one answers within the same frame, is recorded as 1 ms and ends the
    // check.
    answers["https://a:1/checklink"] = "no";
    answers["https://b:1/checklink"] = "ok";
    answers["https://c:1/checklink"] = "ok";
    std::optional<bool> result;
    gates().checkServerConnectedOneByOne([&](bool r) { result = r; });
    EXPECT_EQ(result, true);
    EXPECT_EQ(fetched.back(), "https://b:1/checklink"); // c was not probed
    EXPECT_EQ(timeouts.back(), 5.0f);
    EXPECT_EQ(addresses(), (std::vector<std::string>{"https://a:1=99999999", "https://b:1=1", "https://c:1=99999999"}));

    // Every gate failing still ends in true: gates are in use and the probing is over.
    answers.erase("https://b:1/checklink");
    answers.erase("https://c:1/checklink");
    // Emptied before each check, so that a true left from the last one cannot hide a callback that
    // never ran.
    result.reset();
    gates().checkServerConnected([&](bool r) { result = r; });
    EXPECT_EQ(result, true);
    result.reset();
    // With debug on, init closes the gates, and the check then reports false, since no gates are
    // in use.
    ConfigFileParser::Instance().addValue("SETTING", "IS_DEBUG", "1");
    gates().init({});
    gates().checkServerConnected([&](bool r) { result = r; });
    EXPECT_EQ(result, false);
    EXPECT_NE(logText().find("url:https://b:1/checklink error:"), std::string::npos);
}

TEST_F(GatesTest, AProbeLongAfterStartUpStillMeasuresItsTime) {
    initWith(R"({"isopen":"1","gates":[{"host":"https://a:1"}]})");
    std::function<void(const std::string&)> answer;
    // Keeps the answer instead of giving it, so the test decides on which frame it arrives.
    gates().setWebGet([&](const std::string&, float, auto onText, auto) { answer = onText; });
    // 30 days are 2,592,000,000 ms, above the signed 32-bit limit of 2,147,483,647. The time is a
    // difference of two clock readings and must still come out as the 120 ms of the next frame.
    frame(30.0 * 24 * 3600 * 1000); // past the 24.8 days a 32-bit millisecond clock holds
    std::optional<int32_t> measured;
    gates().checkServerConnected("https://a:1", [&](const std::string&, int32_t t) { measured = t; });
    ASSERT_TRUE(answer);
    frame(120);
    answer("ok");
    EXPECT_EQ(measured, 120);
}

} // namespace
