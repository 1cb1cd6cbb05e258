/*
 * Checks the settings store: what reaches the disk, what a damaged or unreachable store does and
 * what callers are told about it. Values are set in memory, written by Save() and read back after
 * close(), since the next use opens the store again. openReport() tells how the opening went and
 * lastSaveError() why a save was refused, and both are compared with the captured console text.
 * The failures are real ones, made by putting wrong bytes or a plain file in the store's way.
 */
#include "engine/Application.h"
#include "engine/Console.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace kt::engine;

namespace {

class PlayerPrefsTest : public kt::testing::EngineTest {};

TEST_F(PlayerPrefsTest, ValuesSurviveAReopenOnlyOnceSaved) {
    PlayerPrefs::SetInt("bgsoundkey", 2);
    PlayerPrefs::SetFloat("vol", 0.5f);
    PlayerPrefs::SetString("LanguageSettingKey", "ar");
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("unsaved", 7);
    // Closing drops what was set since the last Save, and the reads below open the store afresh
    // from the disk.
    PlayerPrefs::close();

    EXPECT_EQ(PlayerPrefs::GetInt("bgsoundkey"), 2);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("vol"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("LanguageSettingKey"), "ar");
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
}

TEST_F(PlayerPrefsTest, KindMismatchGivesTheDefaultAndDeleteReachesTheDisk) {
    PlayerPrefs::SetString("k", "text");
    // The stored text is not converted: a value of another kind counts as absent and gives the
    // caller's default.
    EXPECT_EQ(PlayerPrefs::GetInt("k", 9), 9);
    PlayerPrefs::Save();
    PlayerPrefs::DeleteKey("k");
    // Deleting a key that was never set must not disturb the deletion pending beside it.
    PlayerPrefs::DeleteKey("never");
    PlayerPrefs::Save();
    PlayerPrefs::close();
    EXPECT_FALSE(PlayerPrefs::HasKey("k"));
}

TEST_F(PlayerPrefsTest, OverLimitValueIsRefused) {
    PlayerPrefs::setValueLimit(8);
    EXPECT_TRUE(PlayerPrefs::SetString("a", "1234"));
    // Nine characters exceed the limit of 8. The refusal leaves the earlier value alone instead of
    // cutting or clearing it.
    EXPECT_FALSE(PlayerPrefs::SetString("a", "123456789"));
    EXPECT_EQ(PlayerPrefs::GetString("a"), "1234");
}

TEST_F(PlayerPrefsTest, StoreLivesBesideThePersistentDataFolder) {
    std::filesystem::path store = PlayerPrefs::storePath();
    std::filesystem::path data = Application::persistentDataPath();
    // The store file sits one folder deeper than the data folder, so its grandparent is the data
    // folder's parent. The slash added in the next check keeps a sibling whose name merely begins
    // like the data folder's from counting as inside it.
    EXPECT_EQ(store.parent_path().parent_path(), data.parent_path());
    EXPECT_EQ(store.string().find(data.string() + "/"), std::string::npos);
}

std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST_F(PlayerPrefsTest, ADamagedStoreIsMovedAsideAndAFreshOneTakesItsPlace) {
    namespace fs = std::filesystem;
    // A good store with two values, then its pages past the header overwritten.
    PlayerPrefs::SetInt("keep", 5);
    PlayerPrefs::SetString("LanguageSettingKey", "ar");
    ASSERT_TRUE(PlayerPrefs::Save());
    const fs::path path = PlayerPrefs::storePath();
    PlayerPrefs::close();
    struct Case {
        const char* name;
        std::string bytes;
    };
    // SQLite keeps its file header in the first 100 bytes, so the second case passes for a
    // database until its pages are read.
    std::string header = readAll(path).substr(0, 100);
    const Case cases[] = {
        {"not a database at all", "these are the user's bytes, not a database"},
        {"a database header over broken pages", header + std::string(4096, '\x5a')},
    };
    // The wall clock is fixed because the moved-aside name contains it. The first argument is in
    // milliseconds and the second is an offset in seconds: 09:05:07 UTC plus 3600 gives the 100507
    // in the names below.
    Time::setWallClock(1706691907042, 3600); // 2024-01-31 10:05:07 local
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the folder between cases. With the clock standing still, the damaged copy of the
        // first case would otherwise occupy the name the second one expects.
        for (const auto& e : fs::directory_iterator(path.parent_path())) {
            fs::remove(e.path());
        }
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before the store opens it.
        std::ofstream(path, std::ios::binary) << c.bytes;
        Console::setCapture(true);
        Console::clearCaptured();
        const PlayerPrefs::OpenReport report = PlayerPrefs::openReport();
        EXPECT_TRUE(report.persistent) << report.problem;
        ASSERT_EQ(report.movedAside, path.string() + ".damaged-20240131-100507");
        EXPECT_EQ(readAll(report.movedAside), c.bytes); // nothing is lost
        EXPECT_TRUE(Console::contains(path.string() + " is damaged ("));
        EXPECT_TRUE(Console::contains("moved aside to " + report.movedAside));
        // Settings persist again from now on.
        PlayerPrefs::SetInt("after", 1);
        EXPECT_TRUE(PlayerPrefs::Save());
        PlayerPrefs::close();
        EXPECT_EQ(PlayerPrefs::GetInt("after"), 1);
        // The report describes the latest opening, which found a good store and moved nothing.
        EXPECT_TRUE(PlayerPrefs::openReport().movedAside.empty());
        PlayerPrefs::close();
    }
    // Damaged twice in one second: the second copy gets a name of its own.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "damaged again";
    // The clock still shows the same second and the copy from the last case is still there, so the
    // name gets "-2".
    EXPECT_EQ(PlayerPrefs::openReport().movedAside, path.string() + ".damaged-20240131-100507-2");
}

TEST_F(PlayerPrefsTest, AStoreThatCannotBeOpenedKeepsValuesInMemoryAndSaysWhy) {
    namespace fs = std::filesystem;
    const fs::path folder = Application::settingsPath();
    fs::create_directories(folder.parent_path());
    // A plain file takes the folder's path, so the folder cannot be created.
    std::ofstream(folder) << "a file where the folder should be";
    Console::setCapture(true);
    const PlayerPrefs::OpenReport report = PlayerPrefs::openReport();
    EXPECT_FALSE(report.persistent);
    EXPECT_EQ(report.problem, "cannot create the settings folder " + folder.string() + ": Not a directory");
    EXPECT_TRUE(Console::contains(report.problem + "; settings stay in memory for this run"));
    PlayerPrefs::SetInt("k", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 3);
    // Values can be set and read in memory, but Save still reports false, so a caller can tell
    // that they will not outlast the run.
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_NE(PlayerPrefs::lastSaveError().find(report.problem), std::string::npos);
    EXPECT_EQ(readAll(folder), "a file where the folder should be");
}

TEST_F(PlayerPrefsTest, ASaveTheDiskRefusesSaysWhereAndWhyAndKeepsTheChangesPending) {
    namespace fs = std::filesystem;
    // The store has to open well first, so that the failure below falls on Save and not on the
    // opening.
    ASSERT_TRUE(PlayerPrefs::openReport().persistent);
    const fs::path folder = Application::settingsPath();
    // The folder goes while the store is open: the journal of the next save has nowhere to go.
    fs::remove_all(folder);
    std::ofstream(folder) << "in the way";
    Console::setCapture(true);
    PlayerPrefs::SetInt("pending", 4);
    EXPECT_FALSE(PlayerPrefs::Save());
    const std::string why = PlayerPrefs::lastSaveError();
    // rfind with position 0 tests only the start of the text; the reason after "failed: " is left
    // open.
    EXPECT_EQ(why.rfind("saving to " + (folder / "prefs.sqlite").string() + " failed: ", 0), 0u) << why;
    EXPECT_TRUE(Console::contains(why + "; the changes stay pending"));
    EXPECT_EQ(PlayerPrefs::GetInt("pending"), 4);

    // Refused again and again, the console hears of it once; the reason given to the callers
    // counts the refusals.
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_FALSE(PlayerPrefs::Save());
    // The first refusal carries no count. With the two after it the text ends in 3, the refusals
    // since the last good save.
    EXPECT_EQ(PlayerPrefs::lastSaveError(), why + "; 3 saves refused in a row");
    size_t printed = 0;
    for (const auto& e : Console::captured()) {
        // Counts the console lines that carry the store's prefix: three refusals, one line.
        printed += e.text.find("key-value store:") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(printed, 1u);
}

} // namespace
