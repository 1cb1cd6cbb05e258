/*
 * Drives the launcher through its start-up states on a fake engine, package and web, and checks
 * what the player, the log and the network would see. A test writes its package files and web
 * answers first, then boots and steps frames until a state or an alert appears, because start-up
 * reads both on the way. Tests that stay at EVersionUpdate call holdVersionCheck() before boot().
 * Alerts are answered through onClickOk() and onClickCancel(), the launcher's own handlers. A
 * second start within one test goes through coldStart(), which also replaces the web transport,
 * and the last test swaps the fake web for real sockets to a loopback server.
 */
#include "core/road/RoadReport.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "launcher/GameStart.h"
#include "launcher/StringRes.h"
#include "launcher/tests/LauncherTestSupport.h"
#include "launcher/update/ObbDownloader.h"
#include "platform/Facebook.h"
#include "platform/Sdks.h"
#include "tools/peer/GameServerPeer.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

using namespace kt;

namespace {

// The tests' package settings spell the same address, and the fake transport is told what to
// answer by URL, so both must stay equal.
constexpr const char* kReviewUrl = "https://a.test/review/flag";

class GameLauncherTest : public kt::testing::LauncherTest {
protected:
    std::string labelText(std::string_view path) const {
        engine::GameObject* go = loadScreen(path);
        auto* label = go ? go->findComponent<engine::ui::UILabel>() : nullptr;
        return label ? label->text() : "<none>";
    }
    // Reads the label whether or not the alert is visible, so tests check isAlertShow()
    // separately.
    std::string alertText() const { return labelText("Alert/Label"); }
    void pressBack() {
        // The press is followed by one frame, which also moves the launcher's state machine on;
        // tests that count frames must include it.
        engine::Input::pressKey(engine::KeyCode::Escape);
        frame();
    }
    // A cold start again, on the package files as they are now.
    void coldStart() {
        engine().reset();
        resetAll();
        // The new transport starts with no answers and no recorded requests. Answers given before
        // coldStart() are lost, so they are registered again after it and before boot().
        web = std::make_shared<engine::FakeWebTransport>();
        engine::WebRequests::setTransport(web);
    }
    static std::string message(const char* key) { return ConfigFileParser::Instance().getValue("MESSAGE", key); }
    // The launcher's state changes as the log shows them.
    std::vector<std::string> loggedStates() {
        std::vector<std::string> out;
        std::string log = logText();
        const std::string mark = "launcher: state ";
        for (size_t at = log.find(mark); at != std::string::npos; at = log.find(mark, at + 1)) {
            size_t from = at + mark.size();
            // The state's name runs up to the next space. If the log ends right after it, find()
            // gives npos and substr() stops at the end of the log, so the last state is still
            // taken.
            out.push_back(log.substr(from, log.find(' ', from) - from));
        }
        return out;
    }
};

TEST_F(GameLauncherTest, FromAColdStartToTheGameStart) {
    configure("CONFIG_OF_PLATFORM_NAME = googleplay;\n"
              "CONFIG_OF_REVIEW_FLAG_URL = https://a.test/review/flag;\n"
              "CONFIG_OF_DEFAULT_CDN_URL = https://cdn.test/res;\n");
    web->respondText(kReviewUrl, "0");
    boot();
    ASSERT_TRUE(runUntilState(LauncherState::EGameRunning));
    // The whole sequence is compared, so a skipped, repeated or reordered state fails here even if
    // the launcher still reaches EGameRunning.
    EXPECT_EQ(loggedStates(), (std::vector<std::string>{"EIdle", "ECfgFileParser", "EWaitCfgParser", "EWaitReviewCheck",
                                                        "ESdkInit", "EWaitSdk", "ECheckVersion", "EVersionUpdate",
                                                        "ELoadAssembly", "EGameStart", "EGameRunning"}));

    // What the activity saw: the first-launch event before the bridge existed, then the bridge's
    // data folder and the Google Play SDK with its store billing.
    std::vector<std::string> calls = activity().methods();
    // The range taken below needs four elements, so a shorter list has to end the test here.
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 4),
              (std::vector<std::string>{"appsflyer_log", "initOrvexDataPath", "init", "init_Iab"}));
    EXPECT_EQ(activity().calls()[0].args, nativeArgs("app_first_launch"));
    EXPECT_NE(engine::GameObject::Find("NativeAndOrvexBridge"), nullptr);

    EXPECT_FALSE(GameLauncher::isIOSReview);
    EXPECT_EQ(GameLauncher::getCDNUrl(), "https://cdn.test/res");
    EXPECT_EQ(PlatformManager::Instance().curPlatform().channelType, PlatformChannelType::Android_GooglePlay);
    EXPECT_EQ(labelText("par/parBg/LoadingTextLable"), "Up to date");
    // 2 % at start, one for each step on the way, and the update window's share: three steps from
    // 0.06 to 0.09, which the end raises to 0.09 × (2 − 0.09).
    EXPECT_NEAR(launcher()->getLoadPercent(), 0.09f * (2 - 0.09f) + 0.03f, 1e-5);
    // The game start preloads its manifests first.
    ASSERT_TRUE(runUntil([] { return GameStart::Instance() && GameStart::Instance()->startCount() == 1; }, 20));
    ASSERT_TRUE(launcher()->Assembly);
    EXPECT_EQ(ScriptLoad::gameCode(), launcher()->Assembly.get());
    // The game start runs on the launcher's own object, which survives scene loads.
    ASSERT_NE(GameStart::Instance(), nullptr);
    EXPECT_EQ(GameStart::Instance()->gameObject(), launcher()->gameObject());
    EXPECT_EQ(GameStart::Instance()->startCount(), 1);
    EXPECT_EQ(launcher()->gameObject()->scene(), engine::Engine::instance().dontDestroyScene());
    // Exactly two: the first-launch event checked above and one more on the way into the game.
    EXPECT_TRUE(activity().last("appsflyer_log") && activity().count("appsflyer_log") == 2u); // app_entergame

    // Running, the launcher leaves the back key to the game.
    pressBack();
    EXPECT_FALSE(launcher()->isAlertShow());
    // The in-game update is a flag beside the state: it goes up and down again while the state
    // stays EGameRunning.
    launcher()->startVersionUpInternal();
    EXPECT_TRUE(launcher()->isVersionUpInternal());
    launcher()->finishVersionUpInternal();
    EXPECT_EQ(state(), LauncherState::EGameRunning);

    // The system's pause and resume reach the social SDK through the launcher: the SDK starts again
    // as the application comes back, not as it goes.
    FakeFacebookSdk* fb = PlatformSdks::fakeFacebook();
    ASSERT_TRUE(fb);
    ASSERT_TRUE(FacebookHelper::facebookOpen());
    // Start-up has already used the SDK; clearing its record lets the counts below show only what
    // pause and resume cause.
    fb->clearCalls();
    engine::Application::setPaused(true);
    EXPECT_EQ(fb->count("init"), 0u);
    engine::Application::setPaused(false);
    EXPECT_EQ(fb->count("init"), 1u);
}

TEST_F(GameLauncherTest, PendingSettingsReachTheDiskAsTheApplicationGoesToTheBackground) {
    configure("CONFIG_OF_PLATFORM_NAME = Test;\n");
    holdVersionCheck();
    boot();
    // Stopping here leaves the game start out of it, so the write to disk on pause has to come
    // from the launcher's side.
    ASSERT_TRUE(runUntilState(LauncherState::EVersionUpdate));
    // Before the game runs, as at the login screen.
    engine::PlayerPrefs::SetString("before_pause", "kept");
    engine::Application::setPaused(true);
    // Set after the pause, so the write that the pause triggers can't include it; it shows that
    // close() itself saves nothing.
    engine::PlayerPrefs::SetString("after_pause", "pending");
    engine::PlayerPrefs::close(); // what a kill in the background leaves: only what reached the file
    EXPECT_EQ(engine::PlayerPrefs::GetString("before_pause"), "kept");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("after_pause")); // the check sees the file, not memory
    engine::Application::setPaused(false);
}

TEST_F(GameLauncherTest, OnlyTheExactAnswerOneMarksTheReview) {
    // One answer body and whether it counts as a review. The near misses with a newline or a space
    // show that the body is compared without trimming.
    struct Case {
        const char* body;
        bool review;
    };
    configure("CONFIG_OF_REVIEW_FLAG_URL = https://a.test/review/flag;\n");
    for (const Case& c :
         {Case{"1", true}, Case{"1\n", false}, Case{"1 ", false}, Case{"true", false}, Case{"0", false}}) {
        // The package file written above survives the cold start; only the web answer and the held
        // version check are set again for each body.
        coldStart();
        holdVersionCheck();
        web->respondText(kReviewUrl, c.body);
        boot();
        ASSERT_TRUE(runUntilState(LauncherState::EVersionUpdate)) << c.body;
        EXPECT_EQ(GameLauncher::isIOSReview, c.review) << c.body;
    }
    // Without an address nothing is asked.
    coldStart();
    holdVersionCheck();
    // Rewrites the settings without the flag's address. The cold start came first, but the file is
    // only read during boot(), so the order of the two doesn't matter.
    configure("CONFIG_OF_PLATFORM_NAME = Test;\n");
    boot();
    ASSERT_TRUE(runUntilState(LauncherState::EVersionUpdate));
    EXPECT_FALSE(GameLauncher::isIOSReview);
    EXPECT_TRUE(web->requests().empty());
}

TEST_F(GameLauncherTest, ReviewRetriesRotateHostsWithGrowingPausesThenOfferARetry) {
    // The second text lists the hosts that stand in for a.test. The path of the address stays the
    // same and only the host changes from try to try.
    configure("CONFIG_OF_REVIEW_FLAG_URL = https://a.test/review/flag;\n", "a.test = a.test,b.test,c.test;\n");
    web->fail("https://*", "connection refused");
    holdVersionCheck();
    boot();
    ASSERT_TRUE(runUntilState(LauncherState::EWaitReviewCheck));
    std::vector<double> times;
    size_t seen = 0;
    ASSERT_TRUE(runUntil(
        [&] {
            // Looks once a frame and notes the time when the number of requests has grown, so each
            // time is exact only to a frame.
            if (web->requests().size() > seen) {
                seen = web->requests().size();
                times.push_back(engine::Time::time());
            }
            return launcher()->isAlertShow();
        },
        300, 50));
    // The list wraps: a, b, c, then a and b again. Five failures in a row end the automatic tries,
    // and the place in the list is kept for the player's retry.
    EXPECT_EQ(requested(),
              (std::vector<std::string>{kReviewUrl, "https://b.test/review/flag", "https://c.test/review/flag",
                                        kReviewUrl, "https://b.test/review/flag"}));
    // The loop and the check of the last pause index into the times, so their number must be
    // certain first.
    ASSERT_EQ(times.size(), 5u);
    // Starts at 2 because comparing two pauses takes three times. For i = 2 the pause between the
    // second and third request is held against the one between the first and second, less 0.06 s
    // for the coarse sampling.
    for (size_t i = 2; i < times.size(); ++i) {
        EXPECT_GT(times[i] - times[i - 1], times[i - 1] - times[i - 2] - 0.06) << i;
    }
    EXPECT_GE(times[4] - times[3], 2.0);
    EXPECT_EQ(alertText(), "The server could not be reached.");
    // Without a cancel button, retrying is the one choice this alert offers.
    EXPECT_FALSE(loadScreen("Alert/cancelBtn")->activeSelf());
    // The road is stopped there, with the last failure as its reason.
    ASSERT_TRUE(RoadReport::state().stop);
    EXPECT_EQ(
        RoadReport::summary(),
        "stopped at the start: The server could not be reached. (https://b.test/review/flag: connection refused)");
    // It waits for the player: no more requests.
    frames(100, 100);
    EXPECT_EQ(web->requests().size(), 5u);

    // Retry: the next host, which answers.
    web->respondText("https://c.test/review/flag", "1");
    launcher()->onClickOk();
    ASSERT_TRUE(runUntilState(LauncherState::EVersionUpdate));
    EXPECT_EQ(requested().back(), "https://c.test/review/flag");
    EXPECT_TRUE(GameLauncher::isIOSReview);
    EXPECT_FALSE(RoadReport::state().stop); // the road went on
}

// Runs its test once with the setting on and once with it off; the parameter is the value of
// IS_DEBUG.
class DeveloperModeTest : public GameLauncherTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DeveloperModeTest, ThePackagedSettingAloneDecidesDeveloperMode) {
    const bool on = GetParam();
    configure(std::string("IS_DEBUG = ") + (on ? "1" : "0") + ";\nCONFIG_OF_REVIEW_FLAG_URL = " + kReviewUrl + ";\n");
    web->respondText(kReviewUrl, "0");
    holdVersionCheck();
    // Starting from the opposite value makes a boot that leaves the mode untouched fail in both
    // runs.
    NetSettings::setDebugMode(!on); // whatever it was before
    boot();
    ASSERT_TRUE(runUntilState(LauncherState::EVersionUpdate));
    EXPECT_EQ(NetSettings::isDebugMode(), on);
    // Plain http off this machine follows it; this machine is always reachable.
    EXPECT_EQ(NetSettings::acceptableUrl("http://cdn.test/res"), on);
    EXPECT_TRUE(NetSettings::acceptableUrl("http://127.0.0.1:18480/cdn"));
}

INSTANTIATE_TEST_SUITE_P(OnAndOff, DeveloperModeTest, ::testing::Bool());

TEST_F(GameLauncherTest, AnUnreadableConfigurationOffersARetry) {
    holdVersionCheck();
    boot(); // no config.ini in the package
    // The launcher doesn't exist until its scene has loaded, so the predicate checks the pointer
    // first.
    ASSERT_TRUE(runUntil([&] { return launcher() && launcher()->isAlertShow(); }));
    EXPECT_EQ(state(), LauncherState::EWaitCfgParser);
    EXPECT_EQ(alertText(), "The game's settings could not be read.");
    EXPECT_NE(logText().find("the configuration"), std::string::npos);

    // The file appears only after the failure. The retry therefore has to read the package again,
    // not reuse the first result.
    configure("CONFIG_OF_PLATFORM_NAME = Test;\n");
    launcher()->onClickOk();
    ASSERT_TRUE(runUntilState(LauncherState::EVersionUpdate));
    EXPECT_EQ(PlatformManager::Instance().curPlatform().channelType, PlatformChannelType::Test);
}

TEST_F(GameLauncherTest, TheLanguageFileFallsBackToEnglishThenOffersARetry) {
    engine::Application::setSystemLanguage("French");
    configure("CONFIG_OF_PLATFORM_NAME = Test;\n");
    holdVersionCheck();
    boot();
    ASSERT_TRUE(runUntilState(LauncherState::EVersionUpdate));
    // The fallback changes only the texts: the language stays French although the messages come
    // from the English file.
    EXPECT_EQ(AppConfig::Language, ELanguage::FR);
    EXPECT_EQ(message("VERSIONUP_MSG_VERSIONUP_FINISH"), "Up to date"); // the English texts

    coldStart();
    holdVersionCheck();
    // With the English file gone and no French one in the package, both the first choice and the
    // fallback fail.
    std::filesystem::remove(engine::Application::streamingAssetsPath() + "/config_extend_en.ini");
    boot();
    ASSERT_TRUE(runUntil([&] { return launcher() && launcher()->isAlertShow(); }));
    EXPECT_EQ(state(), LauncherState::EWaitCfgParser);
    // Only the French file is added and the English one stays missing, so the retry can succeed
    // only by trying the player's language again.
    packageFile("config_extend_fr.ini", "[MESSAGE]\nVERSIONUP_MSG_VERSIONUP_FINISH = A jour;\n");
    launcher()->onClickOk();
    ASSERT_TRUE(runUntilState(LauncherState::EVersionUpdate));
    EXPECT_EQ(message("VERSIONUP_MSG_VERSIONUP_FINISH"), "A jour");
}

TEST_F(GameLauncherTest, ALockedLanguageChoosesTheLanguageFile) {
    engine::Application::setSystemLanguage("French");
    // With the lock set to 1 the default language 3 wins over the system's French. Both language
    // files are packaged below, so a wrong choice would load "fr" and not fail for want of a file.
    configure("CONFIG_OF_MUTIL_LANGUAGE_OFF = 1;\nCONFIG_OF_DEFAULT_LANGUAGE = 3;\n");
    packageFile("config_extend_ko.ini", "[MESSAGE]\nVERSIONUP_MSG_VERSIONUP_FINISH = ko;\n");
    packageFile("config_extend_fr.ini", "[MESSAGE]\nVERSIONUP_MSG_VERSIONUP_FINISH = fr;\n");
    holdVersionCheck();
    boot();
    ASSERT_TRUE(runUntilState(LauncherState::EVersionUpdate));
    EXPECT_EQ(message("VERSIONUP_MSG_VERSIONUP_FINISH"), "ko");
    EXPECT_EQ(AppConfig::Language, ELanguage::KO);
    // The forced language is also stored as the player's setting.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LanguageSettingKey"), 3);
}

TEST_F(GameLauncherTest, DeveloperModeReadsTheDebugFileOfThePackage) {
    // Must come before boot(), which decides between the two settings files.
    DebugUtil::openDebugVersion();
    configure("CONFIG_OF_PLATFORM_NAME = Test;\n");
    // Names another platform than config.ini, so the channel type tells which of the two files was
    // read.
    packageFile("debug_config.ini", "[SETTING]\nCONFIG_OF_PLATFORM_NAME = iOS;\n");
    holdVersionCheck();
    boot();
    ASSERT_TRUE(runUntilState(LauncherState::EVersionUpdate));
    EXPECT_EQ(PlatformManager::Instance().curPlatform().channelType, PlatformChannelType::IOS);
    launcher()->setVersion("2.0.0.1");
    EXPECT_EQ(labelText("version"), "v:2.0.0.1 Debug");
    EXPECT_TRUE(loadScreen("version")->activeSelf());

    // A package without one starts with the normal file.
    coldStart();
    holdVersionCheck();
    std::filesystem::remove(engine::Application::streamingAssetsPath() + "/debug_config.ini");
    boot();
    ASSERT_TRUE(runUntilState(LauncherState::EVersionUpdate));
    EXPECT_EQ(PlatformManager::Instance().curPlatform().channelType, PlatformChannelType::Test);
}

TEST_F(GameLauncherTest, TheBackKeyByState) {
    configure("CONFIG_OF_PLATFORM_NAME = Test;\nCONFIG_OF_REVIEW_FLAG_URL = https://a.test/review/flag;\n");
    // A request that is neither answered nor refused keeps the launcher in EWaitReviewCheck long
    // enough to press the key there.
    web->hang(kReviewUrl);
    holdVersionCheck();
    boot();
    ASSERT_TRUE(runUntil([&] { return launcher() != nullptr; }));
    pressBack(); // WaitInit
    EXPECT_FALSE(launcher()->isAlertShow());
    ASSERT_TRUE(runUntilState(LauncherState::EWaitReviewCheck));
    pressBack();
    EXPECT_FALSE(launcher()->isAlertShow());

    // The hung request gives up after 10 s; the next try is answered.
    web->respondText(kReviewUrl, "0");
    // The larger limit covers the wait for the hung request to time out and the pause before the
    // next try.
    ASSERT_TRUE(runUntilState(LauncherState::EVersionUpdate, 400));
    pressBack();
    ASSERT_TRUE(launcher()->isAlertShow());
    EXPECT_TRUE(launcher()->isExitShow());
    EXPECT_EQ(alertText(), "Quit the game?");
    EXPECT_EQ(labelText("Alert/okBtn/Label"), "Quit");
    EXPECT_EQ(labelText("Alert/cancelBtn/Label"), "Stay");
    // While the prompt shows, the key does nothing more; "Stay" closes it.
    pressBack();
    // Also proves that the second press left the prompt open, since there is still something to
    // cancel.
    launcher()->onClickCancel();
    EXPECT_FALSE(launcher()->isAlertShow());
    EXPECT_FALSE(launcher()->isExitShow());
    EXPECT_EQ(engine::Application::quitCount(), 0);
    pressBack();
    launcher()->onClickOk();
    // The fake application only counts the quit and the test runs on, so the iOS case below can
    // use the same launcher.
    EXPECT_EQ(engine::Application::quitCount(), 1);

    // On iOS the key is the system's.
    engine::Application::setPlatform(engine::RuntimePlatform::IPhonePlayer);
    pressBack();
    EXPECT_FALSE(launcher()->isAlertShow());
}

// While the expansion file downloads, the back key asks the downloader's own question, and the
// download does not step on the frames the key is pressed.
TEST_F(GameLauncherTest, TheBackKeyWhileTheExpansionFileDownloadsAsksTheDownloadersQuestion) {
    // The downloader's state is static and outlives a test, so it is cleared before this one and
    // again at the end.
    ObbDownloader::resetForTests();
    configure("CONFIG_OF_PLATFORM_NAME = Test;\n");
    holdVersionCheck();
    boot();
    ASSERT_TRUE(runUntilState(LauncherState::EVersionUpdate));
    // Enters the download directly; the launcher was held at the version check and wouldn't get
    // here by itself.
    launcher()->enterStateForTests(LauncherState::EDownLoadObb);
    frame(); // no expansion file on the device
    ASSERT_EQ(state(), LauncherState::EDownLoadObbIng);
    // The first frame moved the launcher to EDownLoadObbIng, and this one brings the downloader to
    // EStart. One more ordinary frame would start the download, which is what the key press must
    // hold back.
    frame();
    ASSERT_EQ(ObbDownloader::state(), ObbDownLoadState::EStart);

    pressBack();
    ASSERT_TRUE(launcher()->isAlertShow());
    EXPECT_FALSE(launcher()->isExitShow()); // not the launcher's own prompt
    EXPECT_EQ(alertText(), StringRes::getStr(StringRes::ExitTips_Key));
    EXPECT_EQ(labelText("Alert/okBtn/Label"), StringRes::getStr(StringRes::ExitBtnStr_Key));
    EXPECT_EQ(labelText("Alert/cancelBtn/Label"), StringRes::getStr(StringRes::CancelBtnStr_Key));
    EXPECT_EQ(ObbDownloader::state(), ObbDownLoadState::EStart);
    pressBack(); // the question already shows
    // Each press ran a frame, so without the hold the downloader would have left EStart by now.
    EXPECT_EQ(ObbDownloader::state(), ObbDownLoadState::EStart);
    EXPECT_EQ(activity().count("StartDownLoadObb"), 0u);

    // "Cancel" only closes it; the download goes on.
    launcher()->onClickCancel();
    EXPECT_FALSE(launcher()->isAlertShow());
    // The first frame without a key press since EStart: now the step is taken and the activity is
    // asked for the file.
    frame();
    EXPECT_EQ(ObbDownloader::state(), ObbDownLoadState::ERuning);
    EXPECT_EQ(activity().count("StartDownLoadObb"), 1u);
    EXPECT_EQ(engine::Application::quitCount(), 0);

    // The question is also available once the download is running, and its "OK" quits the
    // application.
    pressBack();
    ASSERT_TRUE(launcher()->isAlertShow());
    launcher()->onClickOk();
    EXPECT_EQ(engine::Application::quitCount(), 1);
    ObbDownloader::resetForTests();
}

// A channel whose SDK has a quit dialog of its own.
class ChannelWithExit : public PlatformBase {
public:
    bool exit() override { return true; }
};

TEST_F(GameLauncherTest, AChannelWithItsOwnQuitDialogTakesTheBackKey) {
    configure("CONFIG_OF_PLATFORM_NAME = Test;\n");
    holdVersionCheck();
    boot();
    ASSERT_TRUE(runUntilState(LauncherState::EVersionUpdate));
    // Installed after start-up, because start-up picks the channel from the settings and would
    // replace this one.
    PlatformManager::Instance().install(std::make_shared<ChannelWithExit>());
    pressBack();
    EXPECT_FALSE(launcher()->isAlertShow());
}

TEST_F(GameLauncherTest, TheTwentyFirstTapAsksForTheDeveloperSwitch) {
    configure("CONFIG_OF_PLATFORM_NAME = Test;\nCONFIG_OF_DEBUG_CHECK_HOST = dev.test:8443;\n");
    web->respondText("https://dev.test:8443/ip/show", "ok");
    holdVersionCheck();
    boot();
    ASSERT_TRUE(runUntilState(LauncherState::EVersionUpdate));
    engine::GameObject* bg = loadScreen("par/parBg");
    ASSERT_NE(bg, nullptr);
    // Goes through the listener on the background object, so the wiring of the tap is tested along
    // with the handler.
    auto tap = [&] { engine::ui::UIEventListener::get(bg)->onClick(bg); };
    for (int i = 0; i < 20; ++i) {
        tap();
    }
    // Gives a request time to go out, so that the empty list below means something.
    frames(3);
    EXPECT_TRUE(web->requests().empty());
    EXPECT_EQ(launcher()->debugClicks(), 20);
    tap();
    // The count starts over on the 21st tap itself, before the server has answered, so the next
    // offer takes another 21 taps.
    EXPECT_EQ(launcher()->debugClicks(), 0);
    ASSERT_TRUE(runUntil([&] { return launcher()->isAlertShow(); }, 20));
    EXPECT_EQ(requested(), (std::vector<std::string>{"https://dev.test:8443/ip/show"}));
    EXPECT_EQ(alertText(), "open debug version?");
    launcher()->onClickOk();
    EXPECT_TRUE(DebugUtil::isDebug());
    EXPECT_EQ(engine::Application::quitCount(), 1);

    // Switched on, the check answers at once and offers to switch it off.
    for (int i = 0; i < 21; ++i) {
        tap();
    }
    // No frame has run since the last tap: with developer mode on, the alert opens inside the tap
    // and no request is made, as the count below confirms.
    EXPECT_EQ(alertText(), "close debug version?");
    launcher()->onClickOk();
    EXPECT_FALSE(DebugUtil::isDebug());
    EXPECT_EQ(web->requests().size(), 1u);
}

TEST_F(GameLauncherTest, TheDeveloperCheckIsAskedOverTlsOnlyAndAnyOtherAnswerDoesNothing) {
    // A configured host and the address built from it. An empty address means that the host was
    // refused.
    struct Case {
        const char* host;
        const char* url;
    };
    for (const Case& c :
         {Case{"dev.test", "https://dev.test/ip/show"}, Case{"127.0.0.1:18480", "http://127.0.0.1:18480/ip/show"},
          Case{"localhost", "http://localhost/ip/show"}, Case{"evil.test/x?", ""}}) {
        coldStart();
        configure(std::string("CONFIG_OF_PLATFORM_NAME = Test;\nCONFIG_OF_DEBUG_CHECK_HOST = ") + c.host + ";\n");
        // Every address answers, so the absence of an alert can't be put down to a failed request.
        web->respondText("*", "OK");
        holdVersionCheck();
        boot();
        ASSERT_TRUE(runUntilState(LauncherState::EVersionUpdate)) << c.host;
        EXPECT_EQ(DebugUtil::getidurl, c.url) << c.host;
        for (int i = 0; i < 21; ++i) {
            launcher()->onClickBgForDebug();
        }
        frames(5);
        EXPECT_FALSE(launcher()->isAlertShow()) << c.host; // "OK" is not "ok"
    }
}

TEST_F(GameLauncherTest, AlertsLoadingBarAndTheLoadingScreen) {
    // Set before boot() because the launcher fits the camera and the layout to the screen while it
    // sets itself up.
    engine::ui::Screen::setSize(2400, 1080);
    configure("CONFIG_OF_PLATFORM_NAME = dastor_android;\n");
    holdVersionCheck();
    boot();
    ASSERT_TRUE(runUntil([&] { return launcher() != nullptr; }));
    // Set-up: the black cover shows until start-up passes 0.2 s, the logo and the alert hide, and
    // on a screen wider than the interface the camera's picture narrows to the interface's ratio.
    EXPECT_TRUE(loadScreen("BlackSp")->activeSelf());
    EXPECT_FALSE(loadScreen("logotexture")->activeSelf());
    EXPECT_FALSE(launcher()->isAlertShow());
    auto* camera = loadScreen("Camera")->findComponent<engine::Camera>();
    const float c = engine::ui::UIRoot::clipRatio();
    const float s = 2400.0f / 1080.0f;
    // The width shrinks to the ratio of the two shapes and the rest is split evenly to both sides.
    // If the clip ratio were 2.0, the screen's 2.222 would give a width of 0.9, an x of 0.05 and a
    // scale of about 1.127 for "par".
    EXPECT_NEAR(camera->rect.width, c / s, 1e-5);
    EXPECT_NEAR(camera->rect.x, (1 - c / s) / 2, 1e-5);
    EXPECT_NEAR(loadScreen("par")->transform()->localScale().x, c / (1136.0f / 640.0f), 1e-5);
    ASSERT_TRUE(runUntilState(LauncherState::EVersionUpdate));
    EXPECT_EQ(loadScreen("BlackSp"), nullptr);
    EXPECT_EQ(loadScreen("Texture"), nullptr);
    // The Dastor channels show their notice line.
    EXPECT_TRUE(loadScreen("par/parBg/CNTips")->activeSelf());
    EXPECT_EQ(labelText("par/parBg/CNTips"), "Play in moderation");

    GameLauncher& l = *launcher();
    l.setLoadPercent(0.999f);
    // The percentage is cut off, not rounded, so 100% appears only when the bar is really full.
    EXPECT_EQ(labelText("par/parBg/parTf"), "99%");
    l.addLoadPercent(0.5f);
    // 0.999 + 0.5 would be 1.499; the sum is capped at 1. Setting a lower value afterwards is
    // allowed and moves the bar back.
    EXPECT_EQ(l.getLoadPercent(), 1.0f);
    EXPECT_EQ(labelText("par/parBg/parTf"), "100%");
    l.setLoadPercent(0.25f);
    EXPECT_EQ(labelText("par/parBg/parTf"), "25%");

    // A new alert answers a cancel callback still held; one button sits in the middle.
    std::vector<std::string> got;
    // Taken before a one-button alert moves the button to the middle; the two-button alert further
    // down must put it back here.
    const float leftX = loadScreen("Alert/okBtn")->transform()->localPosition().x;
    l.showAlert(
        "first", "a", "b", [&] { got.push_back("ok1"); }, [&] { got.push_back("cancel1"); });
    EXPECT_TRUE(loadScreen("Alert/cancelBtn")->activeSelf());
    l.showAlertOneBtn(
        "second", "c", "unused", [&] { got.push_back("ok2"); }, nullptr);
    // Replacing the first alert ran its cancel callback and not its OK, so whoever opened it still
    // gets exactly one answer.
    EXPECT_EQ(got, (std::vector<std::string>{"cancel1"}));
    EXPECT_EQ(alertText(), "second");
    EXPECT_FALSE(loadScreen("Alert/cancelBtn")->activeSelf());
    EXPECT_EQ(loadScreen("Alert/okBtn")->transform()->localPosition().x, 0.0f);
    // Clicks the button component itself, which shows that it is connected to the launcher's OK
    // handler.
    loadScreen("Alert/okBtn")->findComponent<engine::ui::UIButton>()->OnClick();
    EXPECT_EQ(got, (std::vector<std::string>{"cancel1", "ok2"}));
    EXPECT_FALSE(l.isAlertShow());
    l.onClickOk(); // both callbacks were forgotten
    EXPECT_EQ(got.size(), 2u);
    // A null callback is allowed for either button.
    l.showAlert("third", "a", "b", nullptr, [&] { got.push_back("cancel3"); });
    EXPECT_EQ(loadScreen("Alert/okBtn")->transform()->localPosition().x, leftX);
    l.onClickCancel();
    EXPECT_EQ(got.back(), "cancel3");

    l.destroyLoadWnd();
    frame();
    EXPECT_EQ(engine::GameObject::Find("DefalutLoad"), nullptr);
    // The launcher outlives its loading screen, so later progress updates must cope with the
    // missing objects.
    EXPECT_NO_THROW(l.setLoadPercent(0.5f));
    EXPECT_FALSE(l.isAlertShow());
}

TEST_F(GameLauncherTest, TheLoopbackPeerAnswersTheReviewFlagAndTheDeveloperCheck) {
    peer::GameServerPeer server("launcher-test-key");
    // The server must be running before its port and base address are read for the settings below.
    ASSERT_TRUE(server.start());
    server.setReviewFlag("1");
    server.setIpShowAnswer("ok");
    const std::string hostPort = "127.0.0.1:" + std::to_string(server.httpPort());
    configure("CONFIG_OF_PLATFORM_NAME = Test;\nCONFIG_OF_REVIEW_FLAG_URL = " + server.baseUrl() +
              "/review/flag;\nCONFIG_OF_DEBUG_CHECK_HOST = " + hostPort + ";\n");
    // Replaces the fake transport before boot(), so the launcher's requests really leave through
    // curl.
    engine::WebRequests::setTransport(engine::makeCurlTransport());
    holdVersionCheck();
    boot();
    // Real sockets: a little wall time per frame.
    auto realRun = [&](const std::function<bool()>& done) {
        return runUntil(
            [&] {
                // The sleep gives the sockets time to work while the game's clock moves by the
                // frame step; 2000 frames put at least 4 s of wall time under the limit.
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                return done();
            },
            2000, 20);
    };
    ASSERT_TRUE(realRun([&] { return state() == LauncherState::EVersionUpdate; }));
    EXPECT_TRUE(GameLauncher::isIOSReview);
    // Exactly one request: the first try was answered, so no retry followed.
    EXPECT_EQ(server.reviewRequests(), 1);
    for (int i = 0; i < 21; ++i) {
        launcher()->onClickBgForDebug();
    }
    ASSERT_TRUE(realRun([&] { return launcher()->isAlertShow(); }));
    EXPECT_EQ(alertText(), "open debug version?");
    EXPECT_EQ(server.ipShowRequests(), 1);
    server.stop();
}

} // namespace
