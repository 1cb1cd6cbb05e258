// The layout check of the launcher's loading screen, the first a player meets: the start scene's
// "DefalutLoad" as the launcher shows it on the shipped scene, on the 16:9, 4:3 and 21:9 screens,
// with its bar, its status line, its notice line (the channel that shows one) and its version label
// in developer mode, then with each form of its alert, looked at through the rules of LayoutCheck.h.
#include "app/tests/LayoutCheck.h"
#include "launcher/tests/LauncherTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <string>

namespace kt {
namespace {

using testing::LayoutFaults;
using testing::LayoutLook;
using testing::LayoutState;

struct LoadingScreen {
    const char* name;
    int width;
    int height;
};

class LayoutCheckLoadingTest : public testing::LauncherTest, public ::testing::WithParamInterface<LoadingScreen> {
protected:
    void SetUp() override {
        LauncherTest::SetUp();
        engine::ui::Screen::setSize(GetParam().width, GetParam().height);
    }
    void TearDown() override {
        LauncherTest::TearDown();
        engine::ui::Screen::setSize(1136, 640);
    }
};

TEST_P(LayoutCheckLoadingTest, TheLoadingScreenStandsOnTheScreenInEachFormItTakes) {
    // Developer mode marks the version label; the channel shows its notice line.
    DebugUtil::openDebugVersion();
    configure("CONFIG_OF_PLATFORM_NAME = dastor_android;\n");
    holdVersionCheck();
    boot();
    ASSERT_TRUE(runUntilState(LauncherState::EVersionUpdate));
    GameLauncher& launcher = *this->launcher();
    // What the version check shows as it ends: the package's version and its status.
    launcher.setVersion("2.0.0.1");
    launcher.setLoadText(ConfigFileParser::Instance().getValue("MESSAGE", "VERSIONUP_MSG_VERSIONUP_FINISH"));
    launcher.setLoadPercent(0.42f);
    engine::GameObject* root = engine::GameObject::Find("DefalutLoad");
    ASSERT_TRUE(root) << "the start scene shows no loading screen";
    const std::string screen = std::to_string(GetParam().width) + " x " + std::to_string(GetParam().height);
    const std::string window = "the loading screen";
    LayoutFaults faults;
    // The alert is a layer of its own the screen shows over itself.
    engine::GameObject* alert = root->findChild("Alert");
    ASSERT_TRUE(alert);
    const auto look = [&](const std::string& form) {
        frame(20);
        LayoutLook look(faults, window, root, nullptr, LayoutState{screen, {}, -1, form, {}});
        if (alert->activeInHierarchy()) {
            look.pagePart(alert, alert).run({}, {{alert, root}});
        } else {
            look.run();
        }
    };
    look("");
    const std::string question = ConfigFileParser::Instance().getValue("MESSAGE", "CONFIG_OF_EXIT_GAME_DIALOG_MESSAGE");
    const std::string quit = ConfigFileParser::Instance().getValue("MESSAGE", "CONFIG_OF_EXIT_GAME_DIALOG_BUTTON_OK");
    const std::string stay =
        ConfigFileParser::Instance().getValue("MESSAGE", "CONFIG_OF_EXIT_GAME_DIALOG_BUTTON_CANCEL");
    launcher.showAlert(
        question, quit, stay, [] {}, [] {});
    ASSERT_TRUE(launcher.isAlertShow());
    look("its alert with two buttons");
    launcher.showAlertOneBtn(
        question, quit, "", [] {}, nullptr);
    look("its alert with one button");
    std::cout << "looked at " << window << " at " << screen << "\n";
    if (const char* file = std::getenv("KT_LAYOUT_REPORT")) {
        std::ofstream out(file, std::ios::app);
        out << "# " << window << " at " << screen << ": " << faults.tally() << faults.report() << "\n";
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " layout faults (" << faults.tally() << "):" << faults.report();
}

INSTANTIATE_TEST_SUITE_P(Loading, LayoutCheckLoadingTest,
                         ::testing::Values(LoadingScreen{"Wide", 1136, 640}, LoadingScreen{"FourThree", 1024, 768},
                                           LoadingScreen{"TwentyOneNine", 2560, 1080}),
                         [](const ::testing::TestParamInfo<LoadingScreen>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace kt
