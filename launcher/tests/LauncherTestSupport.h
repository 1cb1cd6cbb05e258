#pragma once
// The launcher on the shipped start scene, with the configuration files of each test in the
// package folder, scripted web answers and the recording activity.
#include "core/assets/FileUtils.h"
#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "core/dev/DebugUtil.h"
#include "core/testing/CoreFixture.h"
#include "engine/Application.h"
#include "engine/WebRequest.h"
#include "launcher/GameHook.h"
#include "launcher/GameLanguageInternal.h"
#include "launcher/GameLauncher.h"
#include "launcher/GamePerformance.h"
#include "launcher/LauncherSetup.h"
#include "launcher/update/BundleDownloader.h"
#include "launcher/update/VersionManager.h"
#include "net/HostUtil.h"
#include "net/NetSettings.h"
#include "platform/AnalyticsEvents.h"
#include "platform/AndroidBridge.h"
#include "platform/PlatformManager.h"

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace kt::testing {

class LauncherTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        resetAll();
        engine::Application::setResourcesPath(kt::testing::contentDir());
        web = std::make_shared<engine::FakeWebTransport>();
        engine::WebRequests::setTransport(web);
    }
    void TearDown() override {
        GameHook::doClean();
        resetAll();
        CoreTest::TearDown();
    }
    static void resetAll() {
        GameLauncher::resetForTests();
        GameLanguageInternal::Instance().resetForTests();
        GamePerformance::Instance().resetForTests();
        AndroidBridge::resetForTests();
        PlatformManager::Instance().resetForTests();
        AppsFlyerUtils::forgetRun();
        AppsFlyerUtilsExt::forgetRun();
        ConfigFileParser::Instance().clear();
        HostUtilInternal::table().hostDict.clear();
        DebugUtil::getidurl.clear();
        DebugUtil::successWord.clear();
        ScriptLoad::setGameCode(nullptr);
        FileUtils::reset();
        AppConfig::Language = ELanguage::EN;
        AppConfig::IS_NEED_UPDATE = true;
        VersionManager::resetInstance();
        BundleDownloader::resetForTests();
        NetSettings::reset();
    }

    // A file of the package folder.
    void packageFile(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(engine::Application::streamingAssetsPath());
        std::ofstream(engine::Application::streamingAssetsPath() + "/" + name, std::ios::binary) << text;
    }
    // config.ini with these SETTING records (and a HOST section when given), and the English texts.
    // The package also carries everything at the build's target version, so the version check
    // finds nothing to fetch.
    void configure(const std::string& settings, const std::string& hosts = "") {
        packageFile("config.ini",
                    "[SETTING]\nCONFIG_OF_FULL_RESOURCE = 1;\n" + settings + (hosts.empty() ? "" : "[HOST]\n" + hosts));
        packageFile("version.txt", "2.0.0.1\n");
        packageFile("files.xml", "<fs v=\"1596183335\"/>");
        packageFile("files_full.xml", "<fs v=\"1596183335\"/>");
        packageFile("config_extend_en.ini", "[MESSAGE]\n"
                                            "CONFIG_OF_EXIT_GAME_DIALOG_MESSAGE = Quit the game?;\n"
                                            "CONFIG_OF_EXIT_GAME_DIALOG_BUTTON_OK = Quit;\n"
                                            "CONFIG_OF_EXIT_GAME_DIALOG_BUTTON_CANCEL = Stay;\n"
                                            "CONFIG_OF_CN_TIPS_MSG = Play in moderation;\n"
                                            "VERSIONUP_MSG_DOWN_VERSION_FILE = Checking;\n"
                                            "VERSIONUP_MSG_VERSIONUP_FINISH = Up to date;\n");
    }

    // The start scene is loading; the launcher runs from the next frames.
    void boot() { startLauncher(); }
    GameLauncher* launcher() const { return GameLauncher::Instance(); }
    LauncherState state() const { return launcher() ? launcher()->state() : LauncherState::WaitInit; }
    // Frames of `ms` until `done` holds; false when it did not within `maxFrames`.
    bool runUntil(const std::function<bool()>& done, int maxFrames = 300, double ms = 100) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) {
                return true;
            }
            frame(ms);
        }
        return done();
    }
    bool runUntilState(LauncherState s, int maxFrames = 300) {
        return runUntil([&] { return state() == s; }, maxFrames);
    }
    // The version check never completes: the launcher waits in EVersionUpdate.
    static void holdVersionCheck() {
        wirePlatformServices(); // before the hold: the launcher's start wires its own check otherwise
        Services<LauncherServices>::get().checkVersion = [](std::function<void()>) {};
    }
    static FakeActivity& activity() { return *AndroidBridge::fakeActivity(); }
    // The URLs the web transport was asked for, in order.
    std::vector<std::string> requested() const {
        std::vector<std::string> out;
        for (const auto& r : web->requests()) {
            out.push_back(r.url);
        }
        return out;
    }
    engine::GameObject* loadScreen(std::string_view path) const {
        engine::GameObject* root = engine::GameObject::Find("DefalutLoad");
        return root ? root->findChildExact(path) : nullptr;
    }

    std::shared_ptr<engine::FakeWebTransport> web;
};

} // namespace kt::testing
