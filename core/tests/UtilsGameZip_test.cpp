/*
 * Packs folders and single entries with UtilsGame, lists the archives independently through
 * libzip, and unpacks them again to compare the bytes. Other tests feed it archives with unwanted
 * paths, links or too many bytes and check what reaches the disk, the returned status and the log.
 * Files live under the fixture's temporary folder, while the two unzip limits are static in
 * UtilsGame and are put back after each test.
 */
#include "core/testing/AssetsFixture.h"
#include "core/util/UtilsGame.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <zip.h>

namespace fs = std::filesystem;
using kt::UtilsGame;

namespace {

// Binary mode keeps the bytes as they are on every platform. A file that cannot be opened reads as
// an empty string.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeText(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the caller goes on. An existing file is cut to the new length.
    std::ofstream(p, std::ios::binary) << text;
}

struct Listed {
    std::string name;
    int32_t method;
};

// Gives the entries in archive order, or an empty list when libzip cannot open the bytes.
std::vector<Listed> listZip(const std::vector<uint8_t>& bytes) {
    zip_error_t ze;
    zip_error_init(&ze);
    // The 0 tells libzip not to free the buffer. It reads from the caller's vector directly, so
    // the vector must outlive the archive handle.
    zip_t* z = zip_open_from_source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, &ze), ZIP_RDONLY, &ze);
    std::vector<Listed> out;
    for (zip_int64_t i = 0; z && i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st);
        // st.name belongs to the open archive; it is copied into a std::string here, before the
        // archive is discarded.
        out.push_back({st.name, st.comp_method});
    }
    if (z) {
        // Closes the archive without writing anything back.
        zip_discard(z);
    }
    zip_error_fini(&ze);
    return out;
}

class ZipTest : public kt::testing::CoreTest {
protected:
    void TearDown() override {
        // Tests lower these limits, and a value left behind would make later unpacking refuse
        // entries. The defaults are 256 MiB for one entry (268435456 bytes) and 1 GiB for an
        // archive (1073741824 bytes).
        UtilsGame::maxUnzipEntryBytes = uint64_t(256) << 20;
        UtilsGame::maxUnzipTotalBytes = uint64_t(1) << 30;
        CoreTest::TearDown();
    }
};

TEST_F(ZipTest, PackingListsFoldersFirstAndReplacesTheOutputWhole) {
    const fs::path src = tempDir() / "logs";
    writeText(src / "a.txt", "alpha");
    // A run of 5000 equal letters shrinks well, so at level 9 the entry is expected to be
    // deflated, not stored.
    writeText(src / "s" / "b.txt", std::string(5000, 'b'));
    fs::create_directories(src / "s" / "empty");

    kt::Expected<std::vector<uint8_t>> bytes = UtilsGame::CompressDirectory(src.string(), 9);
    ASSERT_TRUE(bytes) << bytes.error().describe();
    std::vector<Listed> entries = listZip(*bytes);
    // Two folders and two files. The packed folder's own name, logs, is not part of any entry
    // name.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].name, "s/");
    EXPECT_EQ(entries[1].name, "s/empty/");
    EXPECT_EQ(entries[2].name, "a.txt");
    EXPECT_EQ(entries[3].name, "s/b.txt");
    EXPECT_EQ(entries[3].method, ZIP_CM_DEFLATE);

    const fs::path out = tempDir() / "out.zip";
    writeText(out, std::string(100000, 'x')); // an older, longer file
    // Level 0 stores the files as they are. The result holds little more than 5005 bytes of
    // content, so a size below 100000 shows that nothing of the older file is left at the end.
    ASSERT_TRUE(UtilsGame::CompressDirectory(src.string(), out.string(), 0));
    std::string packed = readAll(out);
    std::vector<uint8_t> stored(packed.begin(), packed.end());
    EXPECT_LT(stored.size(), 100000u);
    EXPECT_EQ(listZip(stored)[3].method, ZIP_CM_STORE);

    const fs::path back = tempDir() / "back";
    // This overload takes the target folder first and the archive second, the reverse of the one
    // that takes bytes. Both are strings, so a swap would compile.
    ASSERT_TRUE(UtilsGame::DecompressToDirectory(back.string(), out.string()));
    EXPECT_EQ(readAll(back / "a.txt"), "alpha");
    EXPECT_EQ(readAll(back / "s" / "b.txt"), std::string(5000, 'b'));
    // The empty folder comes back only because it has an entry of its own, s/empty/.
    EXPECT_TRUE(fs::is_directory(back / "s" / "empty"));

    const std::string none = (tempDir() / "none").string();
    kt::Expected<std::vector<uint8_t>> missing = UtilsGame::CompressDirectory(none, 5);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().kind, kt::ErrorKind::Io);
    EXPECT_NE(logText().find("zip: cannot pack " + none + ": not a folder: "), std::string::npos);
    // The source is checked before the output is touched, so a failed pack leaves the earlier
    // archive byte for byte.
    EXPECT_FALSE(UtilsGame::CompressDirectory(none, out.string(), 5));
    EXPECT_EQ(readAll(out), packed); // the old archive stays
}

TEST_F(ZipTest, OneEntryArchivesHoldTheirBytesWholeAndAreDatedNow) {
    // 2097169 bytes, 17 more than two blocks of 1 MiB, so the end does not fall on a block
    // boundary. The letters repeat every 23 bytes and 1048576 leaves 6 when divided by 23, so
    // swapped blocks would show as shifted letters.
    std::string big(2 * 1048576 + 17, '\0');
    for (size_t i = 0; i < big.size(); ++i) {
        big[i] = static_cast<char>('a' + i % 23);
    }
    const std::time_t before = std::time(nullptr);
    // The second content is empty: an entry of zero bytes must still be written, listed and dated.
    for (const std::string& content : {big, std::string()}) {
        const std::vector<uint8_t> bytes(content.begin(), content.end());
        kt::Expected<std::vector<uint8_t>> zipped = UtilsGame::CompressEntry("log.txt", bytes, 6);
        ASSERT_TRUE(zipped) << zipped.error().describe();
        std::vector<Listed> entries = listZip(*zipped);
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].name, "log.txt");

        zip_error_t ze;
        zip_error_init(&ze);
        zip_t* z =
            zip_open_from_source(zip_source_buffer_create(zipped->data(), zipped->size(), 0, &ze), ZIP_RDONLY, &ze);
        ASSERT_TRUE(z);
        zip_stat_t st;
        zip_stat_index(z, 0, 0, &st);
        // With before at 101 the stored time may be 100, and 100 + 2 still passes.
        EXPECT_GE(st.mtime + 2, before); // dos times keep even seconds
        zip_discard(z);
        zip_error_fini(&ze);

        const fs::path back = tempDir() / "one";
        // Both rounds unpack into the same folder, so the second must cut log.txt from 2097169
        // bytes to none.
        ASSERT_TRUE(UtilsGame::DecompressToDirectory(*zipped, back.string()));
        EXPECT_EQ(readAll(back / "log.txt"), content);
    }
}

TEST_F(ZipTest, UnpackingRefusesEntriesThatLeaveTheFolderLinksAndOversizeEntries) {
    UtilsGame::maxUnzipEntryBytes = 1000;
    // The third value, true, makes an entry a link. a/../../up.txt starts inside the target but
    // climbs one level above it, and the backslash in \dir/ is taken as a separator, which leaves
    // dir below the target.
    const std::vector<uint8_t> zip = kt::testing::zipBytes({
        {"../escape.txt", "x"},
        {"/abs.txt", "x"},
        {"a/../../up.txt", "x"},
        {"link", "/etc/passwd", true},
        {"big.bin", std::string(2000, 'z')},
        {"\\dir/", ""},
        {"ok/fine.txt", "fine"},
    });
    const fs::path target = tempDir() / "deep" / "target";
    fs::create_directories(target);
    writeText(target / "ok" / "fine.txt", "old and longer content");
    // Refused entries are skipped and logged, and the call still succeeds with the rest unpacked.
    ASSERT_TRUE(UtilsGame::DecompressToDirectory(zip, target.string()));
    EXPECT_EQ(readAll(target / "ok" / "fine.txt"), "fine");
    EXPECT_TRUE(fs::is_directory(target / "dir"));
    EXPECT_FALSE(fs::exists(target / "link"));
    EXPECT_FALSE(fs::exists(target / "big.bin"));
    EXPECT_FALSE(fs::exists(target.parent_path() / "escape.txt"));
    EXPECT_FALSE(fs::exists(target.parent_path() / "up.txt"));
    EXPECT_FALSE(fs::exists(fs::path("/abs.txt")));
    size_t files = 0;
    // The walk starts one level above the target, so it would also count a file that had climbed
    // out by one folder.
    for (auto& e : fs::recursive_directory_iterator(tempDir() / "deep")) {
        files += e.is_regular_file() ? 1 : 0;
    }
    EXPECT_EQ(files, 1u); // ok/fine.txt, and no temporary file left behind
    EXPECT_NE(logText().find("unzip: entry refused, it would leave the target folder: ../escape.txt"),
              std::string::npos);
    EXPECT_NE(logText().find("unzip: link entry refused: link"), std::string::npos);

    // Bytes that begin like a zip but hold no archive fail the whole call with a Format error,
    // unlike a single refused entry.
    kt::Status junk = UtilsGame::DecompressToDirectory(std::vector<uint8_t>{'P', 'K', 1, 2, 3}, target.string());
    ASSERT_FALSE(junk);
    EXPECT_EQ(junk.error().kind, kt::ErrorKind::Format);
    EXPECT_NE(logText().find("unzip: " + junk.error().message), std::string::npos);
    kt::Status missing = UtilsGame::DecompressToDirectory(target.string(), (tempDir() / "missing.zip").string());
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().message, "no such archive");
    EXPECT_NE(logText().find("Zip不存在: "), std::string::npos);
}

TEST_F(ZipTest, UnpackingStopsAtTheTotalLimit) {
    UtilsGame::maxUnzipEntryBytes = 1000;
    UtilsGame::maxUnzipTotalBytes = 1500;
    // Each entry of 800 bytes is below the entry limit of 1000, but the two make 1600, above the
    // total of 1500. Only the total can stop this archive.
    const std::vector<uint8_t> zip =
        kt::testing::zipBytes({{"a.bin", std::string(800, 'a')}, {"b.bin", std::string(800, 'b')}});
    const fs::path target = tempDir() / "total";
    kt::Status r = UtilsGame::DecompressToDirectory(zip, target.string());
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().kind, kt::ErrorKind::Range);
    EXPECT_EQ(r.error().message, "the archive holds more bytes than the unzip limit allows");
    // What was unpacked before the limit stays on disk; only the entry that crossed it is missing,
    // along with its temporary .ktmp file.
    EXPECT_EQ(readAll(target / "a.bin"), std::string(800, 'a'));
    EXPECT_FALSE(fs::exists(target / "b.bin"));
    EXPECT_FALSE(fs::exists(target / "b.bin.ktmp"));
}

} // namespace
