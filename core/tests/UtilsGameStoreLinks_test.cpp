/*
 * Runs the market, fan page and review links of UtilsGame against a fake web transport and lambdas
 * that stand for the platform. A test sets the config, calls the opener and advances frames so
 * that WWWLoader can deliver the scripted reply. It then reads the outcome from the callback, the
 * activity counter and Application::lastOpenedUrl(). The config parser, the installed services and
 * UtilsGame::lastMarketReqUrl are static state shared by the tests, so the fixture clears them on
 * both sides of each one.
 */
#include "core/config/ConfigFileParser.h"
#include "core/testing/CoreFixture.h"
#include "core/util/UtilsGame.h"
#include "core/web/WWWLoader.h"
#include "engine/Application.h"
#include "engine/WebRequest.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

using kt::Services;
using kt::UtilsGame;
using kt::engine::Application;

namespace {

class LinksTest : public kt::testing::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        kt::ConfigFileParser::Instance().clear();
        fake = std::make_shared<kt::engine::FakeWebTransport>();
        // The fixture keeps its own pointer to the transport, which lets a test script replies and
        // read the requests made through it.
        kt::engine::WebRequests::setTransport(fake);
        kt::engine::GameObject::Create("Loader")->AddComponent<kt::WWWLoader>();
        // The last address asked picks the next host. Left over from another test, it would make
        // the first request go to b.test instead of a.test.
        UtilsGame::lastMarketReqUrl.clear();
        UtilsGame::StoreLinkServices s;
        // The lambdas read the fixture's flags when they are called, so a test can flip googlePlay
        // or activityFails without installing the services again.
        s.isGooglePlayChannel = [this] { return googlePlay; };
        s.openMarketActivity = [this] {
            // The throw comes before the count, so activityCalls holds successful opens only.
            if (activityFails) {
                throw std::runtime_error("no such method");
            }
            ++activityCalls;
        };
        s.fetchUrl = [](const std::string& service, const std::string& last) {
            // Two hosts: the one after the last used, round and round.
            std::string next = last.find("a.test") != std::string::npos ? "b.test" : "a.test";
            std::string out = service;
            out.replace(out.find("a.test"), 6, next);
            return out;
        };
        Services<UtilsGame::StoreLinkServices>::install(s);
        // Web pages open only on these hosts. Later config() calls add to this setting and do not
        // replace it, as y.test still opens after CONFIG_OF_MARKET_URL is parsed.
        config("CONFIG_OF_LINK_HOSTS = play.test, x.test, y.test;\n");
    }
    void TearDown() override {
        // The installed lambdas hold this fixture's address, so they must be gone before the
        // fixture is.
        Services<UtilsGame::StoreLinkServices>::reset();
        UtilsGame::lastMarketReqUrl.clear();
        kt::ConfigFileParser::Instance().clear();
        CoreTest::TearDown();
    }
    void config(const std::string& ini) { kt::ConfigFileParser::Instance().parseWithFileContent("[SETTING]\n" + ini); }
    // Addresses in the order they were asked, gathered since the start of the test. Nothing clears
    // the list between the cases of a loop, so tests look at back() or compare sizes.
    std::vector<std::string> requested() const {
        std::vector<std::string> out;
        for (const auto& r : fake->requests()) {
            out.push_back(r.url);
        }
        return out;
    }

    std::shared_ptr<kt::engine::FakeWebTransport> fake;
    bool googlePlay = false;
    bool activityFails = false;
    int activityCalls = 0;
};

// CONFIG_OF_MARKET_URL is not set here, so openMarket decides at once: the callback has run by the
// time the call returns, and no frames are needed.
TEST_F(LinksTest, WithoutAServiceTheStorePageOpensDirectly) {
    std::vector<bool> told;
    auto tell = [&](bool opened) { told.push_back(opened); };
    UtilsGame::openMarket("https://play.test/app", tell);
    EXPECT_TRUE(fake->requests().empty());
    EXPECT_EQ(Application::lastOpenedUrl(), "https://play.test/app");
    // An address that is no web or store page opens nothing, and says so.
    Application::reset();
    UtilsGame::openMarket("", tell);
    UtilsGame::openMarket("javascript:alert(1)", tell);
    EXPECT_EQ(Application::lastOpenedUrl(), "");
    EXPECT_EQ(told, (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(UtilsGame::openMarketCore(""));

    // On a Google Play build the store app is tried first, and the link stays unopened when that
    // works.
    googlePlay = true;
    Application::reset();
    told.clear();
    UtilsGame::openMarket("https://play.test/app", tell);
    EXPECT_EQ(activityCalls, 1);
    EXPECT_EQ(told, std::vector<bool>{true}) << "the store app opened it";
    EXPECT_EQ(Application::lastOpenedUrl(), "");
    // When the activity throws, the link is opened instead and the exception's text goes into the
    // log.
    activityFails = true;
    UtilsGame::openMarketCore("https://play.test/app");
    EXPECT_EQ(Application::lastOpenedUrl(), "https://play.test/app");
    EXPECT_NE(logText().find("store page: the store app cannot open it (no such method), using the link"),
              std::string::npos);

    activityFails = false;
    Application::reset();
    // With MYCARD support on, the store app is passed over even though googlePlay is set and the
    // activity would work: the count stays at 1 and the link opens.
    config("CONFIG_OF_SUPPORT_MYCARD = 1;\n");
    EXPECT_TRUE(UtilsGame::isMycardSupport());
    EXPECT_FALSE(UtilsGame::isBluePaySupport());
    UtilsGame::openMarketCore("https://play.test/app");
    EXPECT_EQ(activityCalls, 1);
    EXPECT_EQ(Application::lastOpenedUrl(), "https://play.test/app");
}

TEST_F(LinksTest, TheServiceDecidesWhatOpensAndItsParameterIsEncoded) {
    config("CONFIG_OF_MARKET_URL = https://a.test/m?g=1;\n");
    // The store page travels as one url parameter, joined with & because the service address
    // already has a query. Its own ? = and & must be encoded (%3F, %3D, %26), or x=2 would read as
    // a parameter of the service.
    const std::string service = "https://a.test/m?g=1&url=https%3A%2F%2Fplay.test%2Fapp%3Fid%3D1%26x%3D2";
    struct Case {
        bool googlePlay;
        const char* reply;
        int activity;
        const char* opened;
        bool told;
    };
    const Case cases[] = {
        {true, R"j({"type":1,"url":"https://x.test/"})j", 1, "", true},
        {false, R"j({"type":1,"url":"https://x.test/"})j", 0, "https://x.test/", true},
        {true, R"j({"type":"2","url":"https://y.test/"})j", 0, "https://y.test/", true},
        // The store's own links open as they are; web pages only of the package's hosts.
        {false, R"j({"type":2,"url":"market://details?id=k"})j", 0, "market://details?id=k", true},
        {false, R"j({"type":2,"url":"itms-apps://itunes.test/app/id1"})j", 0, "itms-apps://itunes.test/app/id1", true},
        {false, R"j({"type":2,"url":"https://elsewhere.test/"})j", 0, "", false},
        {false, R"j({"type":2,"url":"http://y.test/"})j", 0, "", false},
        {false, R"j({"type":2,"url":"https://y.test@elsewhere.test/"})j", 0, "", false},
        {false, R"j({"type":2,"url":"javascript:alert(1)"})j", 0, "", false},
        {false, R"j({"type":2,"url":"file:///etc/passwd"})j", 0, "", false},
    };
    for (const Case& c : cases) {
        googlePlay = c.googlePlay;
        activityCalls = 0;
        Application::reset();
        // A new reply for the same address takes the place of the one scripted by the case before.
        fake->respondText(service, c.reply);
        std::vector<bool> told;
        UtilsGame::openMarket("https://play.test/app?id=1&x=2", [&](bool opened) { told.push_back(opened); });
        EXPECT_TRUE(told.empty()) << "nothing is known before the service answers";
        frames(5, 100);
        EXPECT_EQ(told, std::vector<bool>{c.told}) << c.reply;
        EXPECT_EQ(requested().back(), service);
        EXPECT_EQ(activityCalls, c.activity) << c.reply;
        EXPECT_EQ(Application::lastOpenedUrl(), c.opened) << c.reply;
        // A readable reply empties the last address, even when its link is refused. That is why
        // each case asks a.test again and requested().back() can be compared with one fixed
        // string.
        EXPECT_EQ(UtilsGame::lastMarketReqUrl, "");
        EXPECT_EQ(kt::WWWLoader::Instance()->inFlight(), 0u);
    }
}

// Follows one ask through all its tries, then repeats it with other links and builds while both
// hosts keep failing.
TEST_F(LinksTest, AFailingServiceIsAskedOnTheNextHostAfterALongerPauseEachTimeThenTheStorePageOpensWithoutIt) {
    config("CONFIG_OF_MARKET_URL = https://a.test/m?g=1;\n");
    fake->fail("https://a.test/m*", "connection refused");
    fake->fail("https://b.test/m*", "connection refused");
    std::vector<bool> told;
    UtilsGame::openMarket("https://play.test/app", [&](bool opened) { told.push_back(opened); });
    const auto& policy = UtilsGame::marketRetry;
    // With at least three tries there are two pauses to compare and a return to the first host to
    // see.
    ASSERT_GT(policy.attempts, 2);
    // Each pause (doubling) is waited out in game time before the next host is asked: the time
    // from one ask to the next is the failure's arrival, a frame or two, and the pause.
    for (int n = 1; n < policy.attempts; ++n) {
        const size_t asked = requested().size();
        // Before the pause after try n exactly n requests have gone out, so an early or doubled
        // request fails here.
        ASSERT_EQ(asked, static_cast<size_t>(n));
        int ms = 0;
        // The cap of 120000 ms of game time turns a retry that never comes into a failed
        // assertion, not an endless loop.
        while (requested().size() == asked && ms < 120000) {
            frame(100);
            ms += 100;
        }
        ASSERT_EQ(requested().size(), asked + 1) << "not asked again after try " << n;
        // delayAfter() gives seconds. For a pause of 2 s the next request must come after 2000 to
        // 2500 ms, the 500 ms being five frames of slack for the failure to arrive and the step of
        // 100 ms.
        const int pauseMs = static_cast<int>(1000.0f * policy.delayAfter(n));
        EXPECT_GE(ms, pauseMs) << "asked again before the pause after try " << n << " was over";
        EXPECT_LE(ms, pauseMs + 500) << "try " << n;
        EXPECT_TRUE(told.empty()) << "nothing is known while tries are left";
    }
    frames(5, 100);
    // The tries are spent: the store page opens as it does without a service, told once, and no
    // request follows.
    EXPECT_EQ(told, std::vector<bool>{true});
    EXPECT_EQ(Application::lastOpenedUrl(), "https://play.test/app");
    // A further 60 s of game time would bring out a late retry or a second call of the callback.
    frames(600, 100);
    EXPECT_EQ(told, std::vector<bool>{true});
    const std::vector<std::string> seen = requested();
    ASSERT_EQ(seen.size(), static_cast<size_t>(policy.attempts));
    for (size_t i = 0; i < seen.size(); ++i) {
        // rfind(prefix, 0) looks at position 0 only, so it tests whether the address starts with
        // the prefix. Even indexes went to a.test, odd ones to b.test.
        EXPECT_EQ(seen[i].rfind(i % 2 == 0 ? "https://a.test/" : "https://b.test/", 0), 0u) << seen[i];
    }
    EXPECT_NE(logText().find(fmt::format("market link: the service did not answer in {} tries (connection refused); "
                                         "opening the store page directly",
                                         policy.attempts)),
              std::string::npos)
        << logText();
    EXPECT_EQ(kt::WWWLoader::Instance()->inFlight(), 0u);

    // On a store build the store app opens it.
    googlePlay = true;
    Application::reset();
    told.clear();
    UtilsGame::openMarket("https://play.test/app", [&](bool opened) { told.push_back(opened); });
    // These 300 frames make 30 s of game time, which must cover all the pauses of the retry
    // policy. A longer policy needs more frames here and in the rounds below.
    frames(300, 100);
    EXPECT_EQ(told, std::vector<bool>{true});
    EXPECT_EQ(activityCalls, 1);
    EXPECT_EQ(Application::lastOpenedUrl(), "");
    googlePlay = false;

    // A link that is no store or web page of the package's opens nothing, and says so.
    told.clear();
    // The check on hosts holds for the direct open too: elsewhere.test is not in
    // CONFIG_OF_LINK_HOSTS, so spent tries do not let it through.
    UtilsGame::openMarket("https://elsewhere.test/app", [&](bool opened) { told.push_back(opened); });
    frames(300, 100);
    EXPECT_EQ(told, std::vector<bool>{false});
    EXPECT_EQ(Application::lastOpenedUrl(), "");

    // Without a link of its own the ask names the service's own address: only the store app opens
    // the store page then, never the address that did not answer.
    for (bool store : {false, true}) {
        googlePlay = store;
        activityCalls = 0;
        told.clear();
        // This overload takes no store page, so after the last failure a build without the store
        // app has nothing to open and reports false.
        UtilsGame::openMarket([&](bool opened) { told.push_back(opened); });
        frames(300, 100);
        EXPECT_EQ(told, std::vector<bool>{store}) << "store build " << store;
        EXPECT_EQ(activityCalls, store ? 1 : 0);
        EXPECT_EQ(Application::lastOpenedUrl(), "");
    }
    googlePlay = false;
    // The list starts with one entry, so the expected {false, true} shows that the next ask adds
    // exactly one result.
    told = {false};

    // The next ask starts on the host after the last one asked.
    fake->respondText("https://a.test/m*", R"j({"type":2,"url":"https://y.test/"})j");
    UtilsGame::openMarket("https://play.test/app", [&](bool opened) { told.push_back(opened); });
    frames(5, 100);
    EXPECT_EQ(requested().back().rfind("https://a.test/", 0), 0u);
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
    EXPECT_EQ(Application::lastOpenedUrl(), "https://y.test/");
}

// The first host fails and the second answers, once with a usable link and once with an object
// that has neither type nor url.
TEST_F(LinksTest, AnAnswerAfterAFailureOpensItsPageAndABadAnswerOpensNothingAndEndsTheTries) {
    config("CONFIG_OF_MARKET_URL = https://a.test/m?g=1;\n");
    struct Case {
        const char* secondHostReply;
        const char* opened;
        bool told;
    };
    const Case cases[] = {
        {R"j({"type":2,"url":"https://y.test/"})j", "https://y.test/", true},
        {R"j({"kind":1})j", "", false},
    };
    for (const Case& c : cases) {
        Application::reset();
        // Makes each case start on a.test, whatever address the case before left behind.
        UtilsGame::lastMarketReqUrl.clear();
        fake->fail("https://a.test/m*", "connection refused");
        fake->respondText("https://b.test/m*", c.secondHostReply);
        // Requests pile up over the cases, so each one is measured from its own start: one to
        // a.test and one to b.test make before + 2.
        const size_t before = requested().size();
        std::vector<bool> told;
        UtilsGame::openMarket("https://play.test/app", [&](bool opened) { told.push_back(opened); });
        frames(100, 100);
        EXPECT_EQ(told, std::vector<bool>{c.told}) << c.secondHostReply;
        EXPECT_EQ(requested().size(), before + 2) << "an answer of any kind ends the tries: " << c.secondHostReply;
        EXPECT_EQ(Application::lastOpenedUrl(), c.opened) << c.secondHostReply;
        EXPECT_EQ(kt::WWWLoader::Instance()->inFlight(), 0u);
    }
    // The unreadable answer: nothing opened, and the address stays the last one asked.
    EXPECT_EQ(UtilsGame::lastMarketReqUrl.rfind("https://b.test/", 0), 0u);
    EXPECT_NE(logText().find("market link: the reply is not an object"), std::string::npos);
}

TEST_F(LinksTest, OnceTheLoaderIsGoneTheStorePageOpensDirectly) {
    // The links reach the loader through what it installed when it woke, never a loader that went.
    config("CONFIG_OF_MARKET_URL = https://a.test/m?g=1;\n");
    // The loader must be gone at once, before the next line asks for a link; a destruction put off
    // to a later frame would leave it in reach.
    kt::engine::Object::DestroyImmediate(kt::WWWLoader::Instance()->gameObject());
    UtilsGame::openMarket("https://play.test/app");
    frames(2, 100);
    // The ask had already noted its a.test address when it found no loader, so the later request
    // goes to b.test although nothing was sent here.
    EXPECT_TRUE(fake->requests().empty());
    EXPECT_EQ(Application::lastOpenedUrl(), "https://play.test/app");
    EXPECT_NE(logText().find("market link: no web loader"), std::string::npos);

    // A new loader takes over; the address left from the direct open moves the request to the next host.
    kt::engine::GameObject::Create("Loader2")->AddComponent<kt::WWWLoader>();
    Application::reset();
    fake->respondText("https://b.test/m*", R"j({"type":2,"url":"https://y.test/"})j");
    UtilsGame::openMarket("https://play.test/app");
    frames(5, 100);
    ASSERT_EQ(requested().size(), 1u);
    EXPECT_EQ(requested()[0].rfind("https://b.test/", 0), 0u);
    EXPECT_EQ(Application::lastOpenedUrl(), "https://y.test/");
    EXPECT_EQ(kt::WWWLoader::Instance()->inFlight(), 0u);
}

TEST_F(LinksTest, FanPageAndReviewPage) {
    config("CONFIG_OF_FACEBOOK_LINK_URL = https://fb.test/page;\nCONFIG_OF_FACEBOOK_LINK_ID = 42;\n");
    std::string got;
    // Only openFacebookIntent is filled in. Installing this set replaces the one from SetUp, so
    // the other lambdas of the fixture are out of play.
    UtilsGame::StoreLinkServices s;
    s.openFacebookIntent = [&](const std::string& url, const std::string& id) { got = url + "|" + id; };
    Services<UtilsGame::StoreLinkServices>::install(s);
    UtilsGame::openFacebookFunsUrl();
    EXPECT_EQ(got, "https://fb.test/page|42");
    EXPECT_EQ(Application::lastOpenedUrl(), "");
    // With no service installed the fan page goes to the browser, and the log gives "no activity"
    // as the reason.
    Services<UtilsGame::StoreLinkServices>::reset();
    UtilsGame::openFacebookFunsUrl();
    EXPECT_EQ(Application::lastOpenedUrl(), "https://fb.test/page");
    EXPECT_NE(logText().find("fan page: the social app cannot open it (no activity), using the browser"),
              std::string::npos);

    // Without CONFIG_OF_IOS_REVIEW_URL the built-in default is opened; once the key is parsed the
    // next call uses it, so the address is looked up on each call.
    UtilsGame::writeReview();
    EXPECT_EQ(Application::lastOpenedUrl(), UtilsGame::defaultReviewUrl);
    config("CONFIG_OF_IOS_REVIEW_URL = https://review.test/;\n");
    UtilsGame::writeReview();
    EXPECT_EQ(Application::lastOpenedUrl(), "https://review.test/");
}

} // namespace
