#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "engine/testing/EngineFixture.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace kt::engine;

namespace {

class PlayerPrefsTest : public kt::testing::EngineTest {};

TEST_F(PlayerPrefsTest, ValuesSurviveAReopenOnlyOnceSaved) {
    PlayerPrefs::SetInt("bgsoundkey", 2);
    PlayerPrefs::SetFloat("vol", 0.5f);
    PlayerPrefs::SetString("LanguageSettingKey", "ar");
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("unsaved", 7);
    PlayerPrefs::close();

    EXPECT_EQ(PlayerPrefs::GetInt("bgsoundkey"), 2);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("vol"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("LanguageSettingKey"), "ar");
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
}

TEST_F(PlayerPrefsTest, KindMismatchGivesTheDefaultAndDeleteReachesTheDisk) {
    PlayerPrefs::SetString("k", "text");
    EXPECT_EQ(PlayerPrefs::GetInt("k", 9), 9);
    PlayerPrefs::Save();
    PlayerPrefs::DeleteKey("k");
    PlayerPrefs::DeleteKey("never");
    PlayerPrefs::Save();
    PlayerPrefs::close();
    EXPECT_FALSE(PlayerPrefs::HasKey("k"));
}

TEST_F(PlayerPrefsTest, OverLimitValueIsRefused) {
    PlayerPrefs::setValueLimit(8);
    EXPECT_TRUE(PlayerPrefs::SetString("a", "1234"));
    EXPECT_FALSE(PlayerPrefs::SetString("a", "123456789"));
    EXPECT_EQ(PlayerPrefs::GetString("a"), "1234");
}

TEST_F(PlayerPrefsTest, StoreLivesBesideThePersistentDataFolder) {
    std::filesystem::path store = PlayerPrefs::storePath();
    std::filesystem::path data = Application::persistentDataPath();
    EXPECT_EQ(store.parent_path().parent_path(), data.parent_path());
    EXPECT_EQ(store.string().find(data.string() + "/"), std::string::npos);
}

} // namespace
