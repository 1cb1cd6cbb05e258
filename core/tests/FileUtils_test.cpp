/*
 * Checks the path helpers, whole-file writes, deletions and free-space query of FileUtils against
 * real files in the folder of the test. FileUtils keeps state between calls, such as folders
 * remembered from their first use and a replaceable statistics function, so the fixture resets it
 * before and after each test. Failures are seen through return values, the log and what is left on
 * disk.
 */
#include "core/assets/FileUtils.h"
#include "core/testing/CoreFixture.h"
#include "engine/Application.h"
#include "engine/Files.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace kt {
namespace {

class FileUtilsTest : public testing::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        FileUtils::reset();
    }
    void TearDown() override {
        FileUtils::reset();
        CoreTest::TearDown();
    }
    // A file that cannot be read and an empty file both give an empty string, so the tests check
    // the result of the save as well.
    static std::string read(const std::string& p) {
        auto r = engine::readWholeFile(p);
        return r ? std::string(r->begin(), r->end()) : std::string();
    }
};

TEST_F(FileUtilsTest, FoldersAndNames) {
    std::string data = engine::Application::persistentDataPath();
    EXPECT_EQ(FileUtils::getSaveFilePath(), data + "/Data/");
    EXPECT_EQ(FileUtils::getBundleFilePath(), data + "/Bundle/");
    EXPECT_EQ(FileUtils::getSDCardPath(), data + "/");
    // Changed after the folders were first asked for, to show that the save folder does not follow
    // the new path.
    engine::Application::setPersistentDataPath("/elsewhere");
    EXPECT_EQ(FileUtils::getSaveFilePath(), data + "/Data/"); // kept from the first call
    EXPECT_EQ(FileUtils::getConfigPath(), engine::Application::streamingAssetsPath() + "/config.ini");
    EXPECT_EQ(FileUtils::getConfigExtPath(ELanguage::ZH_TW), "config_extend_tw.ini");
    // A value outside the known languages falls back to the English file name.
    EXPECT_EQ(FileUtils::getConfigExtPath(static_cast<ELanguage>(42)), "config_extend_en.ini");
    EXPECT_EQ(FileUtils::getDefaultConfigExtPath(),
              engine::Application::streamingAssetsPath() + "/config_extend_en.ini");
    EXPECT_EQ(FileUtils::getFileName("a/b/c.mp3"), "c.mp3");
    EXPECT_EQ(FileUtils::getFileName("c.mp3"), "c.mp3");
    // Cuts at the last dot; the one in the folder name b.c stays.
    EXPECT_EQ(FileUtils::getFilePathWithoutExtention("a/b.c/d.txt"), "a/b.c/d");
    EXPECT_EQ(FileUtils::customSDcardPath().size(), 6u);
    EXPECT_EQ(FileUtils::customSDcardPath().front(), "/storage/sdcard1");
}

TEST_F(FileUtilsTest, WholeFileWritesReplaceAndMakeFolders) {
    std::string base = tempDir().string();
    // Written with backslashes and read back with slashes, so both spellings must lead to the same
    // file. The folders x and y do not exist yet and are made by the save.
    std::string back = base + "\\x\\y\\z.txt";
    ASSERT_TRUE(FileUtils::saveFile(back, std::string_view("first and longer")));
    EXPECT_EQ(read(base + "/x/y/z.txt"), "first and longer");
    // Shorter than the text before it: bytes left over from the old content would show up in the
    // comparison.
    ASSERT_TRUE(FileUtils::saveFile(base + "/x/y/z.txt", std::string_view("2")));
    EXPECT_EQ(read(base + "/x/y/z.txt"), "2");
    // Starts with a zero byte, so a size of 2 shows that the data is not cut there as a C string
    // would be.
    ASSERT_TRUE(FileUtils::saveFile(base + "/x/y/z.txt", std::vector<uint8_t>{0, 1}));
    EXPECT_EQ(read(base + "/x/y/z.txt").size(), 2u);
    ASSERT_TRUE(FileUtils::saveFile(base + "/empty.txt", std::string_view()));
    EXPECT_EQ(read(base + "/empty.txt"), "");
    EXPECT_FALSE(FileUtils::saveFile("nofolder.txt", std::string_view("x")));
    EXPECT_NE(logText().find("no folder in the path nofolder.txt"), std::string::npos);
    // A write that cannot finish leaves the old file as it was.
    std::filesystem::create_directories(base + "/dir.txt");
    // A folder already has the target name, so the file cannot take its place.
    EXPECT_FALSE(FileUtils::saveFile(base + "/dir.txt", std::string_view("x")));
    EXPECT_TRUE(std::filesystem::is_directory(base + "/dir.txt"));

    EXPECT_TRUE(FileUtils::delFile(base + "\\x\\y\\z.txt"));
    EXPECT_FALSE(std::filesystem::exists(base + "/x/y/z.txt"));
    // Deleting a file that does not exist counts as success.
    EXPECT_TRUE(FileUtils::delFile(base + "/missing.txt"));
    FileUtils::deleteDirectory(base + "/x");
    EXPECT_FALSE(std::filesystem::exists(base + "/x"));
    std::string before = logText();
    FileUtils::deleteDirectory(base + "/nothing");
    // An unchanged log shows that a missing folder is passed over without a message.
    EXPECT_EQ(logText(), before);
}

TEST_F(FileUtilsTest, FreeSpaceIsTheProductOfThePlatformNumbers) {
    // None of these folders exist, yet the query gives a figure instead of an error.
    EXPECT_GT(FileUtils::getFreeSpace(tempDir().string() + "/not/yet/made").value(), 0);
    // No folder to ask about: the platform cannot tell.
    Expected<int64_t> unknown = FileUtils::getFreeSpace("");
    ASSERT_FALSE(unknown);
    EXPECT_EQ(unknown.error().kind, ErrorKind::Unavailable);
    EXPECT_EQ(unknown.error().message, "file-system statistics of : No such file or directory");
    FileUtils::setStatFs([](const std::string&) { return std::make_pair(int32_t{4096}, int32_t{1000000}); });
    // 4096 times 1000000 is 4096000000, more than a signed 32-bit number can hold, so the product
    // has to be formed in 64 bits.
    EXPECT_EQ(FileUtils::getFreeSpace("/").value(), INT64_C(4096000000));
    FileUtils::setStatFs([](const std::string&) { return std::make_pair(int32_t{4096}, int32_t{-3}); });
    // A negative number from the platform is reported as the largest possible space, not as a
    // negative product.
    EXPECT_EQ(FileUtils::getFreeSpace("/").value(), INT64_MAX);
}

} // namespace
} // namespace kt
