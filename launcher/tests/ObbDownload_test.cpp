// The expansion file's download on the loading screen: the activity's download service is started
// once, asked for its status at most once a second, its sizes move the bar from where the loading
// stood to full, and its end (or failure) asks the player to restart (or to try again).
#include "launcher/StringRes.h"
#include "launcher/tests/LauncherTestSupport.h"
#include "launcher/update/ObbDownloader.h"

#include "engine/Application.h"
#include "engine/ui/UILabel.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

// Drives ObbDownloader's static state machine pass by pass against a fake activity while the
// launcher is parked in its version check. A test sets the status string, calls loop() to advance
// time and run a pass, then reads the effect from the downloader's state, the loading label, the
// launcher's percentage and the activity's call counts. The downloader's state outlives a test, so
// it is reset on both sides of each one.
class ObbDownloadTest : public testing::LauncherTest {
protected:
    void SetUp() override {
        // The base set-up comes first because it resets the launcher and platform singletons that
        // the following lines configure. Its resetAll() does not cover ObbDownloader, hence the
        // separate reset.
        LauncherTest::SetUp();
        ObbDownloader::resetForTests();
        configure("CONFIG_OF_PLATFORM_NAME = Test;\n");
        // The held check must be in place before boot(), so that the launcher stays in
        // EVersionUpdate and nothing but the test drives the loading screen.
        holdVersionCheck();
        boot();
        ASSERT_TRUE(runUntilState(LauncherState::EVersionUpdate));
        // The answer reads the member when the call arrives, so assigning status between two
        // passes is enough to change what the next query returns.
        activity().respond("GetObbDownLoadStatus", [this](const NativeArgs&) { return NativeValue(status); });
    }
    void TearDown() override {
        ObbDownloader::resetForTests();
        LauncherTest::TearDown();
    }
    // One pass of the download loop, `ms` of time after the last.
    void loop(double ms = 1100) {
        // Time moves before the pass runs. The default of 1100 ms exceeds the one-second query
        // interval, so a default pass is not held back by it.
        frame(ms);
        ObbDownloader::DownLoadLoop();
    }
    std::string loadText() const {
        engine::GameObject* go = loadScreen("par/parBg/LoadingTextLable");
        auto* label = go ? go->findComponent<engine::ui::UILabel>() : nullptr;
        return label ? label->text() : "<none>";
    }
    static std::string res(StringRes::Key key) { return StringRes::getStr(key); }

    std::string status;
};

TEST_F(ObbDownloadTest, TheStatusMovesTheBarFromWhereTheLoadingStoodToFullThenAsksForARestart) {
    // This is the share the bar starts from; the download fills the remaining 0.8.
    launcher()->setLoadPercent(0.2f);
    loop(); // the start
    EXPECT_EQ(ObbDownloader::state(), ObbDownLoadState::EStart);
    loop();
    EXPECT_EQ(ObbDownloader::state(), ObbDownLoadState::ERuning);
    EXPECT_EQ(activity().count("StartDownLoadObb"), 1u);
    EXPECT_EQ(loadText(), res(StringRes::StartDownload_Key));

    struct Step {
        const char* status;
        std::string text;
        float percent;
    };
    // The percentage is 0.2 + 0.8 * received / total: 512 of 1024 gives 0.6 and 768 of 1024 gives
    // 0.8. The sizes count in units of 1/1024 M, so 512 is shown as 0.50M. The order matters,
    // since steps without usable sizes expect the previous step's value.
    const Step steps[] = {
        {"2", res(StringRes::Download_Waiting_Key), 0.2f},
        {"3@512@1024", res(StringRes::Downloading_Key) + ":0.50M/1.00M", 0.6f},
        {"1", res(StringRes::Download_Pause_Key), 0.6f}, // paused without sizes: the bar stays
        {"1@768@1024", res(StringRes::Download_Pause_Key) + ":0.75M/1.00M", 0.8f},
        {"3@x@1024", res(StringRes::Download_Pause_Key) + ":0.75M/1.00M", 0.8f}, // unreadable sizes change nothing
        {"4", res(StringRes::Download_Success_Key), 1.0f},
    };
    for (const Step& s : steps) {
        status = s.status;
        loop();
        EXPECT_EQ(loadText(), s.text) << s.status;
        EXPECT_NEAR(launcher()->getLoadPercent(), s.percent, 1e-5) << s.status;
    }
    EXPECT_EQ(ObbDownloader::state(), ObbDownLoadState::EComplete);

    // Completion takes two passes: the one that read "4" only set EComplete, and this one clears
    // the service's record, goes idle and raises the dialog.
    loop();
    EXPECT_EQ(ObbDownloader::state(), ObbDownLoadState::EIdle);
    EXPECT_EQ(activity().count("ClearDownLoad"), 1u);
    ASSERT_TRUE(launcher()->isAlertShow());
    launcher()->onClickOk();
    EXPECT_EQ(engine::Application::quitCount(), 1);
    EXPECT_EQ(activity().count("RestartApp"), 1u);
    const size_t asked = activity().count("GetObbDownLoadStatus");
    loop();
    EXPECT_EQ(activity().count("GetObbDownLoadStatus"), asked) << "nothing is asked once the download ended";
}

TEST_F(ObbDownloadTest, TheStatusIsAskedAtMostOnceASecond) {
    // The first two passes only start the service and ask nothing, which is why the count after
    // the third is one.
    loop();
    loop();
    status = "2";
    loop();
    const size_t first = activity().count("GetObbDownLoadStatus");
    EXPECT_EQ(first, 1u);
    // Two short passes add up to 800 ms and stay under the interval; the third reaches 1200 ms and
    // lets one more query through.
    loop(400);
    loop(400);
    EXPECT_EQ(activity().count("GetObbDownLoadStatus"), first);
    loop(400);
    EXPECT_EQ(activity().count("GetObbDownLoadStatus"), first + 1);
}

TEST_F(ObbDownloadTest, AFailedDownloadOffersToTryAgainFromTheStart) {
    loop();
    loop();
    status = "0";
    loop();
    EXPECT_EQ(loadText(), res(StringRes::Download_Faild_Key));
    EXPECT_EQ(ObbDownloader::state(), ObbDownLoadState::EFaild);
    // As with success, the pass after the failure does the clearing and shows the dialog.
    loop();
    EXPECT_EQ(activity().count("ClearDownLoad"), 1u);
    ASSERT_TRUE(launcher()->isAlertShow());
    launcher()->onClickOk();
    // The same OK button that restarts the application after a success must not quit it here.
    EXPECT_EQ(engine::Application::quitCount(), 0);
    // A single pass brings the retry to ERuning, where the first start needed two.
    loop();
    EXPECT_EQ(activity().count("StartDownLoadObb"), 2u) << "the retry starts the service again";
    EXPECT_EQ(ObbDownloader::state(), ObbDownLoadState::ERuning);
}

} // namespace
} // namespace kt
