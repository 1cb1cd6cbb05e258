// Writing the device store at once: a good write is on disk without the save at exit; a refusal
// names what was being kept and why, and the changes stay pending; a store that was never on disk
// in this run is not reported again at every change.
#include "core/testing/CoreFixture.h"
#include "core/util/KeepSettings.h"
#include "engine/Application.h"
#include "engine/PlayerPrefs.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace kt {
namespace {

using engine::PlayerPrefs;
namespace fs = std::filesystem;

class KeepSettingsTest : public testing::CoreTest {};

// A file where the settings folder should be.
void blockSettingsFolder() {
    const fs::path folder = engine::Application::settingsPath();
    fs::remove_all(folder);
    fs::create_directories(folder.parent_path());
    std::ofstream(folder) << "in the way";
}

TEST_F(KeepSettingsTest, AWriteIsOnDiskAtOnceAndARefusalSaysWhatAndWhy) {
    struct Case {
        const char* what;
        std::function<void()> before; // runs with the store open
        bool written;
        bool reported;
    } cases[] = {
        {"a good disk", [] {}, true, false},
        {"a folder gone while the store is open", blockSettingsFolder, false, true},
        {"a store never on disk in this run",
         [] {
             PlayerPrefs::close();
             blockSettingsFolder();
         },
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerPrefs::close();
        fs::remove_all(engine::Application::settingsPath());
        ASSERT_TRUE(PlayerPrefs::openReport().persistent);
        c.before();
        PlayerPrefs::SetString("account", "anna1");
        const size_t mark = logText().size();
        EXPECT_EQ(keepSettingsNow("the remembered accounts"), c.written);
        const std::string log = logText().substr(mark);
        const std::string line = "settings: the remembered accounts could not be written now: ";
        EXPECT_EQ(log.find(line) != std::string::npos, c.reported) << log;
        if (c.reported) {
            EXPECT_NE(log.find(line + "saving to " + PlayerPrefs::storePath() + " failed"), std::string::npos) << log;
        }
        EXPECT_EQ(PlayerPrefs::GetString("account"), "anna1"); // pending, or written
        if (c.written) {
            PlayerPrefs::close(); // only what reached the file is left
            EXPECT_EQ(PlayerPrefs::GetString("account"), "anna1");
        }
    }
    PlayerPrefs::close();
    fs::remove_all(engine::Application::settingsPath());
}

} // namespace
} // namespace kt
