// The meal, download gift, fans page and store favour windows on their shipped layouts, and the
// links they may open.
#include "core/util/UtilsGame.h"
#include "features/activity_gifts/DailyGiftWnds.h"
#include "features/activity_gifts/tests/GiftSupport.h"

#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "core/web/WWWLoader.h"
#include "engine/Application.h"
#include "engine/Console.h"
#include "engine/WebRequest.h"
#include "net/HostUtil.h"
#include "protocol/activity.h"
#include "protocol/heartbeat_world_init.h"
#include "ui/grid/QVGridList.h"

#include <functional>

namespace kt {
namespace {

using testing::GiftTest;

// Supplies the meal, stamina and page tables and a small package configuration. Server answers are
// fed in by hand, and outgoing requests are counted from the console's "is not sent" lines.
class DailyGiftWndsTest : public GiftTest {
protected:
    void SetUp() override {
        GiftTest::SetUp();
        // The four pages cover the cases of the list test. Pages 1 and 2 have no address of their
        // own, page 5 points to a configured host and page 6 to one that is not configured. Pages
        // 5 and 6 share order 3, which makes the sort meet a tie.
        tables.feed(R"({"activity_proto": {"3": {"name": "Food", "icon": "i3", "show_type": 3, "order": 2,
                                                 "time": [[12, 0], [18, 0], [21, 0]], "duration": 7200}},
                        "snack_physical_proto": {"1": {"physical": 60}, "2": {"physical": 70}},
                        "facepage_proto": {"1": {"icon": "fb", "des": "FB_DES", "order": 2, "webpath": ""},
                                           "2": {"icon": "apps", "des": "APPS_DES", "order": 1, "webpath": ""},
                                           "5": {"icon": "vk", "des": "VK_DES", "order": 3,
                                                 "webpath": "https://fans.ketravo.example/vk"},
                                           "6": {"icon": "x", "des": "X_DES", "order": 3,
                                                 "webpath": "https://elsewhere.example/x"}}})");
        // Three hosts come out of this: the two in the host list, and fb.example from the fan page
        // link. The market address is left out so that the store tests can set it or do without
        // it.
        ConfigFileParser::Instance().parseWithFileContent(
            "[SETTING]\nCONFIG_OF_FACEBOOK_LINK_URL = https://fb.example/page;\n"
            "CONFIG_OF_LINK_HOSTS = fans.ketravo.example, cdn.ketravo.example;\n",
            "test.ini");
        engine::Console::setCapture(true);
        engine::Application::setPlatform(engine::RuntimePlatform::WindowsEditor);
        // The reset drops what an earlier test left in the application state, such as the last
        // opened address. The platform is set again after it, because the tests need the editor
        // platform whatever the reset does to it.
        engine::Application::reset();
        engine::Application::setPlatform(engine::RuntimePlatform::WindowsEditor);
    }
    void TearDown() override {
        // The parser is a single shared instance and several tests add a market address to it.
        // Without the clear, that address would still be there for the test that expects none.
        ConfigFileParser::Instance().clear();
        engine::Application::reset();
        GiftTest::TearDown();
    }
    // The count runs over the whole test, so a check after a second tap expects the sum of both
    // taps.
    static size_t sent(std::string_view name) {
        size_t n = 0;
        for (const auto& e : engine::Console::captured()) {
            n += e.text.find(std::string(name) + " is not sent") != std::string::npos ? 1 : 0;
        }
        return n;
    }
    // Type 0 means that no meal is on; 1, 2 and 3 are the meals for which the eat part shows.
    void food(uint8_t type) {
        qz_net::snack_update_s2c m;
        m.can_eat_type = type;
        receive(m);
    }
};

TEST_F(DailyGiftWndsTest, TheMealWindowShowsTheMealHoursAndTheEatButtonOnlyAtAMeal) {
    food(0);
    auto* wnd = open<ActivityFoodWnd>(ActivityFoodWnd::NAME);
    ASSERT_TRUE(wnd);
    // The duration is in seconds: 7200 is two hours, so the starts 12, 18 and 21 give the ends 14,
    // 20 and 23.
    EXPECT_EQ(text(wnd, "timeLb"), "Mealtimes: 12-14, 18-20, 21-23");
    EXPECT_EQ(text(wnd, "tipLb"), "Eat to get 60 stamina.");
    EXPECT_EQ(text(wnd, "titleLb"), "Feast");
    EXPECT_FALSE(shown(wnd, "eatPart"));
    // The loop ends with meal 3 running. The later check that getEatFoodType is still 3 relies on
    // that.
    for (uint8_t t : {1, 2, 3}) {
        food(t);
        EXPECT_TRUE(shown(wnd, "eatPart")) << int(t);
    }
    click(child(wnd, "eatPart/eatBtn"));
    EXPECT_EQ(sent("snack_eat_c2s"), 1u);
    // The stamina message tips and plays; only the meal message changes the meal.
    qz_net::snack_physical_update_s2c got;
    // Stamina arriving is not the end of the meal: the type must stay as it was until a meal
    // message changes it.
    got.add_physical = 60;
    receive(got);
    EXPECT_EQ(Global::use<ActivityManager>().getEatFoodType(), 3);
    food(0);
    EXPECT_FALSE(shown(wnd, "eatPart"));
}

TEST_F(DailyGiftWndsTest, AnHourAndAHalfMealCountsAsOneHour) {
    // Replaces the fixture's row before the window opens. 5400 seconds are 1.5 hours, and the
    // whole-hour division leaves 1, so a meal starting at 12 is shown as ending at 13.
    tables.feed(R"({"activity_proto": {"3": {"name": "Food", "icon": "i3", "show_type": 3, "order": 2,
                                             "time": [[12, 0], [18, 0], [21, 0]], "duration": 5400}}})");
    auto* wnd = open<ActivityFoodWnd>(ActivityFoodWnd::NAME);
    ASSERT_TRUE(wnd);
    EXPECT_EQ(text(wnd, "timeLb"), "Mealtimes: 12-13, 18-19, 21-22");
}

TEST_F(DailyGiftWndsTest, TheDownloadGiftIsTakenOnlyByASuccessfulOptionChange) {
    qz_net::init_option_s2c init;
    // Option 105 holds whether the gift was taken; false makes it still available, which the
    // assertion below confirms before the window opens.
    init.kv.emplace_back(105u, qz_net::KvValue(false));
    receive(init);
    ASSERT_FALSE(Global::use<ActivityManager>().IsGotDownLoadGift());
    auto* wnd = open<DownLoadGiftWnd>(DownLoadGiftWnd::NAME);
    ASSERT_TRUE(wnd);
    EXPECT_EQ(text(wnd, "getBtn/btnLb"), "OK");
    click(child(wnd, "getBtn"));
    EXPECT_EQ(sent("set_option_c2s"), 1u);
    qz_net::set_option_return_s2c refused;
    // Any error code other than 0 would do for a refusal. The success further down is a message
    // left at its defaults.
    refused.errcode = 7;
    receive(refused);
    runFrames();
    EXPECT_TRUE(pw->isOpen(DownLoadGiftWnd::NAME)) << "a refusal leaves the window open";
    EXPECT_FALSE(Global::use<ActivityManager>().IsGotDownLoadGift());
    EXPECT_EQ(rewardWindows(), 0u);
    // The refusal must not leave the button blocked: the second click has to raise the count from
    // 1 to 2.
    click(child(wnd, "getBtn"));
    EXPECT_EQ(sent("set_option_c2s"), 2u) << "and the button asks again";
    receive(qz_net::set_option_return_s2c{});
    runFrames();
    EXPECT_TRUE(Global::use<ActivityManager>().IsGotDownLoadGift());
    EXPECT_FALSE(pw->isOpen(DownLoadGiftWnd::NAME));
    ASSERT_EQ(rewardWindows(), 1u);
    // The assertion above guarantees one recorded opening, so index 0 exists. The reward list is
    // the argument at index 1 of that opening.
    const auto rewards = argAt<std::vector<qz_net::rw>>(openArgs["BoxSuccessWnd"][0], 1);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].protoid, 4);
    EXPECT_EQ(rewards[0].count, 500);
}

TEST_F(DailyGiftWndsTest, ClosingTheDownloadGiftTakesNothing) {
    qz_net::init_option_s2c init;
    init.kv.emplace_back(105u, qz_net::KvValue(false));
    receive(init);
    auto* wnd = open<DownLoadGiftWnd>(DownLoadGiftWnd::NAME);
    ASSERT_TRUE(wnd);
    ASSERT_TRUE(tap(child(wnd, "closeBtn")));
    runFrames();
    EXPECT_FALSE(pw->isOpen(DownLoadGiftWnd::NAME));
    // Without a successful option answer the flag must stay false, so the gift can still be taken
    // another time.
    EXPECT_FALSE(Global::use<ActivityManager>().IsGotDownLoadGift());
}

TEST_F(DailyGiftWndsTest, LinksOpenOnlyWebPagesOfThePackagesHosts) {
    const std::pair<const char*, bool> cases[] = {
        {"https://fans.ketravo.example/vk", true},
        {"HTTPS://CDN.ketravo.example:8443/a?b", true},
        {"https://fb.example/other", true},        // the fan page setting's host
        {"http://fans.ketravo.example/vk", false}, // plain http leaves the device
        {"http://127.0.0.1:18480/x", false},       // the device, but not a host of the package
        {"https://elsewhere.example/x", false},
        {"https://fans.ketravo.example@elsewhere.example/x", false},
        {"https://elsewhere.example/?fans.ketravo.example", false},
        {"javascript:alert(1)", false},
        {"intent://fans.ketravo.example/#Intent;end", false},
        {"file:///data/data/app/settings.db", false},
        {"", false},
    };
    // What decides is the https scheme and the host itself. Upper case, a port, a path and a query
    // do not matter for an allowed host. In the address with the @ sign, the part before it is
    // user information and the host is elsewhere.example, so it is refused; a configured name
    // inside the query does not count either.
    for (auto [url, ok] : cases) {
        EXPECT_EQ(UtilsGame::linkAllowed(url), ok) << url;
    }
}

TEST_F(DailyGiftWndsTest, TheFansPagesListByOrderAndOpenOnlyAllowedAddresses) {
    auto* wnd = open<ActivityFacepagePanel>(ActivityFacepagePanel::NAME);
    ASSERT_TRUE(wnd);
    ASSERT_TRUE(wnd->grid());
    const auto* data = wnd->grid()->getDatas();
    ASSERT_TRUE(data);
    std::vector<int64_t> ids;
    for (const auto& d : *data) {
        ids.push_back(d.asNumber().value_or(0));
    }
    // Sorted by order, page 2 (1) comes before page 1 (2), and pages 5 and 6 (both 3) stay as the
    // file has them, which asks for a stable sort.
    EXPECT_EQ(ids, (std::vector<int64_t>{2, 1, 5, 6})) << "by order; equal orders keep file order";
    // The assertion needs a function returning void, and a failure leaves this lambda only, not
    // the test around it.
    auto go = [&](int64_t id) {
        QVBaseCell* cell = wnd->grid()->GetCellById(id);
        ASSERT_TRUE(cell);
        EXPECT_EQ(text(cell->gameObject()->findChild("goBtn/btnLb")), "Go");
        click(cell->gameObject()->findChild("goBtn"));
        runFrames();
    };
    go(5);
    EXPECT_EQ(engine::Application::lastOpenedUrl(), "https://fans.ketravo.example/vk");
    // Clears the address page 5 opened. Otherwise the check after page 6 would read that old
    // address and could not tell that nothing was opened.
    engine::Application::reset();
    engine::Application::setPlatform(engine::RuntimePlatform::WindowsEditor);
    go(6);
    EXPECT_EQ(engine::Application::lastOpenedUrl(), "") << "a host the package does not name";
    bool logged = false;
    for (const auto& e : engine::Console::captured()) {
        logged = logged || e.text.find("not opened") != std::string::npos;
    }
    EXPECT_TRUE(logged);
    // Page 1 has an empty address in the table. The count covers the whole test, so the expected 1
    // also shows that the taps on pages 5 and 6 sent no such request.
    go(1);
    EXPECT_EQ(sent("socially_upvote_c2s"), 1u);
    ASSERT_TRUE(tap(child(wnd, "closeBtn")));
    runFrames();
    EXPECT_FALSE(pw->isOpen(ActivityFacepagePanel::NAME));
}

TEST_F(DailyGiftWndsTest, CloseButtonsCloseOnTheirReleaseWithTheBackSoundOrQuietly) {
    struct Case {
        const char* what;
        // The windows have different types, so each case wraps its own open call and returns it as
        // the common base.
        std::function<BaseWnd*()> open;
        std::string_view name;
        size_t backSounds;
    };
    const Case cases[] = {
        {"the meal window", [this] { return open<ActivityFoodWnd>(ActivityFoodWnd::NAME); }, ActivityFoodWnd::NAME, 1},
        {"the fans pages, which close quietly",
         [this] { return open<ActivityFacepagePanel>(ActivityFacepagePanel::NAME); }, ActivityFacepagePanel::NAME, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BaseWnd* wnd = c.open();
        ASSERT_TRUE(wnd);
        // The recorded calls add up over the cases, so the sound is checked as a difference. The
        // meal window must add one and the fans pages none.
        const size_t before = callsLike("sound back.mp3").size();
        engine::GameObject* closeBtn = child(wnd, "closeBtn");
        ASSERT_TRUE(closeBtn);
        ASSERT_TRUE(fingerDown(closeBtn));
        runFrames();
        EXPECT_TRUE(pw->isOpen(c.name)) << "the press alone closes nothing";
        fingerUp();
        runFrames();
        EXPECT_FALSE(pw->isOpen(c.name));
        EXPECT_EQ(callsLike("sound back.mp3").size() - before, c.backSounds);
    }
}

TEST_F(DailyGiftWndsTest, AnEmptyPageTableGivesAnEmptyList) {
    // The fixture has already fed four pages, so the tables are emptied before the page table is
    // fed without rows.
    tables.clear();
    tables.feed(R"({"facepage_proto": {}})");
    auto* wnd = open<ActivityFacepagePanel>(ActivityFacepagePanel::NAME);
    ASSERT_TRUE(wnd && wnd->grid());
    // The list must exist and be empty, not be absent: the window hands its data to the grid even
    // when there are no pages.
    ASSERT_TRUE(wnd->grid()->getDatas());
    EXPECT_TRUE(wnd->grid()->getDatas()->empty());
}

TEST_F(DailyGiftWndsTest, EveryStoreFavourTapSendsOneRequest) {
    // No market-link loader runs here: the configured page opens directly.
    ConfigFileParser::Instance().addValue(AppConfig::SECTION_SETTING, "CONFIG_OF_MARKET_URL",
                                          "https://fans.ketravo.example/market");
    auto* wnd = open<ActivityGooglePanel>(ActivityGooglePanel::NAME);
    ASSERT_TRUE(wnd);
    EXPECT_EQ(text(wnd, "goBtn/btnLb"), "Rate");
    click(child(wnd, "goBtn"));
    // The second tap follows without any answer to the first, and still has to count: the button
    // has no once-only lock, and the window stays open.
    click(child(wnd, "goBtn"));
    EXPECT_EQ(engine::Application::lastOpenedUrl(), "https://fans.ketravo.example/market");
    EXPECT_EQ(sent("socially_google_favor_c2s"), 2u);
    EXPECT_TRUE(pw->isOpen(ActivityGooglePanel::NAME));
}

// The favour is reported only after a page was opened, so a tap that opens nothing must leave a
// console line and no request.
TEST_F(DailyGiftWndsTest, AStorePageThatDidNotOpenIsNotReported) {
    // No market address and no store app on this platform: the empty link opens nothing.
    auto* wnd = open<ActivityGooglePanel>(ActivityGooglePanel::NAME);
    ASSERT_TRUE(wnd);
    click(child(wnd, "goBtn"));
    EXPECT_EQ(engine::Application::lastOpenedUrl(), "");
    EXPECT_EQ(sent("socially_google_favor_c2s"), 0u);
    EXPECT_TRUE(engine::Console::contains("no store page opened; the favour is not reported"));
}

TEST_F(DailyGiftWndsTest, AStorePageThatIsNotOpenedIsNotReported) {
    // This address is plain http and its host is not a configured one, so it is not an allowed
    // link. An address being present is not enough for the report.
    ConfigFileParser::Instance().addValue(AppConfig::SECTION_SETTING, "CONFIG_OF_MARKET_URL",
                                          "http://shop.ketravo.example/market");
    auto* wnd = open<ActivityGooglePanel>(ActivityGooglePanel::NAME);
    ASSERT_TRUE(wnd);
    click(child(wnd, "goBtn"));
    EXPECT_EQ(sent("socially_google_favor_c2s"), 0u);
    EXPECT_TRUE(engine::Console::contains("not opened and not reported"));
}

TEST_F(DailyGiftWndsTest, AStoreServiceThatNeverAnswersEndsInOneAnswerAndNoFavour) {
    // The market-link service through the web loader, its host moving on as the launcher wires it.
    auto web = std::make_shared<engine::FakeWebTransport>();
    // The fake transport is put in place before the click, so the loader's requests go to it and
    // can be counted afterwards.
    engine::WebRequests::setTransport(web);
    engine::GameObject::Create("Loader")->AddComponent<WWWLoader>();
    Services<UtilsGame::StoreLinkServices>::get().fetchUrl = [](const std::string& service, const std::string& last) {
        return HostUtilInternal::fetchUrl(service, last);
    };
    ConfigFileParser::Instance().addValue(AppConfig::SECTION_SETTING, "CONFIG_OF_MARKET_URL",
                                          "https://fans.ketravo.example/market?g=1");
    // The pattern ends in a star so that it covers the query already in the setting and whatever a
    // retry may append to it.
    web->fail("https://fans.ketravo.example/market*", "connection refused");
    auto* wnd = open<ActivityGooglePanel>(ActivityGooglePanel::NAME);
    ASSERT_TRUE(wnd);
    click(child(wnd, "goBtn"));
    // Enough frames for the retries to run out. The request count is then compared with the retry
    // setting itself, so the test holds when the number of attempts is changed.
    frames(600, 100);
    EXPECT_EQ(web->requests().size(), static_cast<size_t>(UtilsGame::marketRetry.attempts));
    EXPECT_EQ(sent("socially_google_favor_c2s"), 0u);
    size_t told = 0;
    for (const auto& e : engine::Console::captured()) {
        // The comparison adds 0 or 1 for an entry. Several failed attempts must still end in a
        // single message for the one tap.
        told += e.text.find("ActivityGoogleWnd: no store page opened; the favour is not reported") != std::string::npos;
    }
    EXPECT_EQ(told, 1u) << "one answer to the tap";
    EXPECT_TRUE(pw->isOpen(ActivityGooglePanel::NAME)) << "the player may tap again";

    // A service that answers: the favour is reported once the page it names opened.
    web->respondText("https://fans.ketravo.example/market*", R"j({"type":2,"url":"https://fans.ketravo.example/p"})j");
    // The same window is tapped again, which also shows that the failed round left nothing behind
    // that blocks the button. The opened address must be the one inside the answer, not the
    // service's own, and the total of 1 favour comes from this tap alone.
    click(child(wnd, "goBtn"));
    frames(10, 100);
    EXPECT_EQ(engine::Application::lastOpenedUrl(), "https://fans.ketravo.example/p");
    EXPECT_EQ(sent("socially_google_favor_c2s"), 1u);
}

} // namespace
} // namespace kt
