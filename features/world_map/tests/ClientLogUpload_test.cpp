// The server asks for a log file by its path under the data folder: a file of the log folder is
// packed and posted to the peer whole; any other path, however it is spelled, sends nothing.
#include "core/config/ConfigFileParser.h"
#include "core/util/UtilsGame.h"
#include "defs/AttrKeyDefine.h"
#include "engine/Application.h"
#include "features/player/MainCharManager.h"
#include "features/player/MainLordManager.h"
#include "features/world_map/ClientLogUpload.h"
#include "features/world_map/testing/WorldEntry.h"
#include "tools/peer/testing/ClientHarness.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <mutex>

namespace fs = std::filesystem;

namespace kt {
namespace {

// Tests ClientLogUpload from the inside out: first the path check alone, then the choice of
// address, then a whole fetch from the peer's request to the archive it received. SetUp lays out
// real files, a folder and a link, so a path is judged against things that exist. Received uploads
// sit in logUploads, which is reached through with(), and the fetch test polls it with runUntil
// because the upload completes while the client runs. The address comes from the shared
// ConfigFileParser, which two of the tests overwrite.
fs::path dataFolder() {
    return engine::Application::persistentDataPath();
}

// Makes the parent folders first, because an ofstream does not create them and would fail without
// a word. The temporary stream closes at the end of its statement, so the text is on disk when
// this returns.
void writeFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// A file that cannot be opened reads as an empty string, so a missing file shows up as a mismatch
// in the caller's comparison.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class ClientLogUploadTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        writeFile(dataFolder() / "log" / "log_20261201.txt", "old day\n");
        writeFile(dataFolder() / "secret.txt", "not a log");
        // This folder shares the letters "log" with the real one, so a check that compared bare
        // text prefixes would let it through.
        writeFile(dataFolder() / "logbook" / "x.txt", "beside the log folder");
        // With this folder in place "log/sub/../log_20261201.txt" leads to a real log file, so its
        // refusal is due to the parent step and not to a missing folder.
        fs::create_directories(dataFolder() / "log" / "sub");
        // create_symlink throws if the link is already there, so SetUp needs a data folder without
        // one.
        fs::create_symlink(dataFolder() / "secret.txt", dataFolder() / "log" / "link.txt");
    }
    size_t uploads() {
        size_t n = 0;
        logUploads->with([&](std::vector<peer::LogUpload>& u) { n = u.size(); });
        return n;
    }
};

TEST_F(ClientLogUploadTest, OnlyFilesOfTheLogFolderCanBeNamed) {
    const std::string settings = engine::Application::settingsPath();
    const struct {
        std::string tag;
        bool allowed;
    } cases[] = {
        {"log/log_20261201.txt", true},
        {"log/./log_20261201.txt", true},
        {"log/sub/../log_20261201.txt", false}, // no parent steps at all
        {"../x", false},
        {"log/../secret.txt", false},
        {"secret.txt", false},
        {"logbook/x.txt", false},
        {"log", false},
        {"log/", false},
        {"", false},
        {dataFolder().string() + "/log/log_20261201.txt", false},
        {settings, false},
        {"log/link.txt", false}, // a link that leads out of the folder
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClientLogUpload::logFileOf(c.tag).has_value(), c.allowed) << c.tag;
    }
}

TEST_F(ClientLogUploadTest, TheAddressIsTheConfiguredOneElseTheBuiltInOne) {
    auto& cfg = ConfigFileParser::Instance();
    // The settings already point at the peer when the test body starts.
    EXPECT_EQ(ClientLogUpload::uploadUrl(), peer->baseUrl() + peer::LogUploadAnswers::PATH);
    cfg.addValue("SETTING", "CONFIG_OF_LOG_FILE_UPLOAD_URL", "");
    EXPECT_EQ(ClientLogUpload::uploadUrl(), "https://channel.ketravo.invalid:9004/api/channel/upload/log");
}

TEST_F(ClientLogUploadTest, AFetchedLogArrivesWholeAndAnyOtherPathSendsNothing) {
    // A role must have joined before the fetch, since the upload is filed under its id.
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    // More than one read of the copy, and a query that must stay out of the log.
    std::string big(2 * ClientLogUpload::READ_CHUNK + 5, '\0');
    for (size_t i = 0; i < big.size(); ++i) {
        // Byte i is the digit i % 10, so index 12 holds '2'. A lost stretch shows in the length,
        // and one shifted by anything but a multiple of ten shows in the digits.
        big[i] = static_cast<char>('0' + i % 10);
    }
    writeFile(dataFolder() / "log" / "log_20261201.txt", big);
    ConfigFileParser::Instance().addValue("SETTING", "CONFIG_OF_LOG_FILE_UPLOAD_URL",
                                          peer->baseUrl() + peer::LogUploadAnswers::PATH + "?sig=hidden");

    peer::LogUploadAnswers::fetch(*peer, "log/log_20261201.txt");
    ASSERT_TRUE(runUntil([this] { return uploads() == 1; }, 5000)) << trace();
    peer::LogUpload got;
    logUploads->with([&](std::vector<peer::LogUpload>& u) { got = u.at(0); });
    // Filed under the role that joined the game, the player's own id (the lord hero's differs).
    int64_t joined = 0;
    {
        // The peer shares joinedRoles, so it is read under the world's mutex, and the inner scope
        // frees the lock before the checks go on.
        std::lock_guard lock(world.mu);
        ASSERT_FALSE(world.joinedRoles.empty());
        joined = world.joinedRoles.back();
    }
    EXPECT_EQ(got.roleid, std::to_string(joined));
    EXPECT_EQ(got.roleid, std::to_string(Global::use<MainCharManager>().getAttrValueInt64(AttrKeyDefine::ATTR_ID)));
    EXPECT_NE(got.roleid, std::to_string(Global::use<MainLordManager>().getAttrValueInt64(AttrKeyDefine::ATTR_ID)));
    EXPECT_EQ(got.filename, "log/log_20261201.txt");
    EXPECT_EQ(got.dataName, "data.dat");
    EXPECT_EQ(got.contentType, "application/octet-stream");
    const fs::path unpacked = dataFolder() / "unpacked";
    ASSERT_TRUE(UtilsGame::DecompressToDirectory(std::vector<uint8_t>(got.archive.begin(), got.archive.end()),
                                                 unpacked.string()));
    // The packed entry is called log.txt whatever the name of the log that was asked for.
    EXPECT_EQ(readAll(unpacked / "log.txt"), big);
    EXPECT_FALSE(fs::exists(dataFolder() / "log" / "log_20261201.txt.bck"));
    EXPECT_EQ(logText().find("sig=hidden"), std::string::npos);

    // A missing log is no error and makes no copy; the others are refused and logged.
    for (const char* tag : {"log/log_20260101.txt", "../x", "secret.txt", "log/link.txt"}) {
        peer::LogUploadAnswers::fetch(*peer, tag);
    }
    ASSERT_TRUE(runUntil(
        [] {
            const std::string log = logText();
            size_t n = 0;
            // The search resumes one character past the last hit, so one refusal is not counted
            // twice.
            for (size_t at = log.find("log upload refused"); at != std::string::npos;
                 at = log.find("log upload refused", at + 1)) {
                ++n;
            }
            return n == 3;
        },
        5000))
        << trace();
    // The condition never holds, so this simply keeps the client running for a while and gives a
    // wrong upload time to arrive before the count is checked.
    runUntil([] { return false; }, 300);
    EXPECT_EQ(uploads(), 1u);
    EXPECT_FALSE(fs::exists(dataFolder() / "log" / "log_20260101.txt"));
    EXPECT_FALSE(fs::exists(dataFolder() / "log" / "log_20260101.txt.bck"));
    EXPECT_EQ(readAll(dataFolder() / "secret.txt"), "not a log");
}

} // namespace
} // namespace kt
