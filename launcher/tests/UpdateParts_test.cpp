// The pieces of the update on their own: version strings, the incremental unzip with its checks,
// and the bundle download's range handling against the scripted web transport.
#include "LauncherTestSupport.h"

#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "engine/Files.h"
#include "engine/SystemInfo.h"
#include "launcher/update/BundleDownloader.h"
#include "launcher/update/ObbDownloader.h"
#include "launcher/update/VerionInfo.h"
#include "launcher/update/ZipHelper.h"
#include "platform/FakeActivity.h"
#include "tools/peer/UpdateContent.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace kt {
namespace {

namespace fs = std::filesystem;
using peer::UpdateContent;

// Exercises the update's helpers directly, without booting the launcher. ZipHelper gets real
// archives built by UpdateContent and is stepped until it reports the end or an error, while
// BundleDownloader's loop alternates with frames so that the fake transport can deliver its
// scripted answer. Both are judged by the files they leave in the test's temporary folder.
// BundleDownloader and ObbDownloader keep static state, so cases that reuse them within one test
// have to reset them first.
TEST(VerionInfo, ParsesByPositionAndComparesAsPlainText) {
    VerionInfo v;
    ASSERT_TRUE(v.parseVersionContent("big_version=2.0.0.1;small_version=1596183335;download_url=X;"));
    EXPECT_EQ(v.bigVersion(), "2.0.0.1");
    EXPECT_EQ(v.smallVersion(), "1596183335");
    EXPECT_EQ(v.bundleVersion(), "1596183335");
    EXPECT_EQ(v.newPacketUrl(), "X");
    // The field names play no part: the first value is the big version and the second the small
    // one, with surrounding blanks trimmed. Two fields are enough.
    ASSERT_TRUE(v.parseVersionContent("a=1;b= 2 "));
    EXPECT_EQ(v.bigVersion(), "1");
    EXPECT_EQ(v.smallVersion(), "2");
    EXPECT_EQ(v.newPacketUrl(), "X"); // left as it was
    // One field alone is refused, because the small version would be missing.
    EXPECT_FALSE(v.parseVersionContent("big_version=2.0.0.1"));
    EXPECT_EQ(VerionInfo::getValue("novalue"), "");

    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    for (const Case& c : {Case{"2.0.0.10", "2.0.0.9", -1}, Case{"2.0.0.1", "2.0.0.1", 0}, Case{"2.0.0.2", "2.0.0.1", 1},
                          Case{"0", "1596183335", -1}, Case{"1596183335", "996183335", -1}}) {
        EXPECT_EQ(VerionInfo::compareVersion(c.a, c.b), c.order) << c.a << " " << c.b;
    }
}

class ZipHelperTest : public testing::LauncherTest {
protected:
    // Packs the entries and returns the archive's path; the names in links are stored as links.
    // The path is the same on each call, so a later archive replaces an earlier one, even one that
    // a helper is still part-way through.
    std::string archive(const std::vector<std::pair<std::string, std::string>>& entries,
                        const std::vector<std::string>& links = {}) {
        auto z = UpdateContent::zip(entries, links);
        EXPECT_TRUE(z);
        const std::string path = (tempDir() / "a.zip").string();
        EXPECT_TRUE(engine::writeFileAtomic(path, std::string_view(*z)));
        return path;
    }
    std::string target() const { return (tempDir() / "out").string(); }
    // Steps until done or an error; the number of steps taken.
    static Expected<int> unpack(ZipHelper& z) {
        // The cap turns a helper that never reports the end into a failed test instead of a hang.
        for (int steps = 1; steps < 1000; ++steps) {
            // An error from the step leaves unpack() at once, so the caller sees the helper's own
            // error kind.
            KT_TRY_ASSIGN(const bool done, z.DecompressLoop());
            if (done) {
                return steps;
            }
        }
        return fail(ErrorKind::Internal, "no end");
    }
};

TEST_F(ZipHelperTest, RefusesEntriesThatWouldLeaveTheTargetOrAreLinks) {
    struct Case {
        const char* name;
        bool link;
    };
    // Backslashes and a drive prefix are refused on every platform, not only where they act as
    // path syntax. "a/../../x" starts inside the target but climbs out of it, just as "../x" does.
    for (const Case& c : {Case{"../x", false}, Case{"/abs", false}, Case{"..\\x", false}, Case{"C:/x", false},
                          Case{"a/../../x", false}, Case{"a\\b", false}, Case{"link", true}}) {
        SCOPED_TRACE(c.name);
        ZipHelper z;
        // The harmless entry comes first, to show that what was installed before the refusal stays
        // and stays listed.
        ASSERT_TRUE(z.init(target(), archive({{"ok.txt", "fine"}, {c.name, "evil"}},
                                             c.link ? std::vector<std::string>{c.name} : std::vector<std::string>{})));
        Expected<int> r = unpack(z);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error().kind, ErrorKind::Refused);
        EXPECT_EQ(z.installed(), (std::vector<std::string>{"ok.txt"}));
        // Both "../x" and "a/../../x", resolved against the "out" folder, would land here.
        EXPECT_FALSE(fs::exists(tempDir() / "x"));
        EXPECT_FALSE(fs::exists(fs::path(target()) / "link"));
    }
    // A missing archive already fails in init(), before a step is taken.
    EXPECT_FALSE(ZipHelper().init(target(), (tempDir() / "none.zip").string()));
    EXPECT_NE(logText().find("Zip not exist: " + (tempDir() / "none.zip").string()), std::string::npos);
}

TEST_F(ZipHelperTest, StepsAreBoundedAndFoldersAndEmptyFilesTakeTheirOwnSteps) {
    // 25 MiB in one entry: at most 11 MiB per step, closed by a step that reads nothing more.
    const std::string big(25u << 20, 'z');
    ZipHelper z;
    ASSERT_TRUE(z.init(target(), archive({{"dir/", ""}, {"empty.txt", ""}, {"big.bin", big}})));
    EXPECT_EQ(z.getProcess(), 0.0f);
    Expected<bool> first = z.DecompressLoop(); // the folder and the empty file
    ASSERT_TRUE(first);
    // The step succeeded but is not the last one: the Expected holds false, which differs from
    // holding an error.
    EXPECT_FALSE(*first);
    EXPECT_TRUE(fs::is_directory(fs::path(target()) / "dir"));
    EXPECT_EQ(fs::file_size(fs::path(target()) / "empty.txt"), 0u);
    Expected<int> rest = unpack(z);
    ASSERT_TRUE(rest);
    // Two steps could carry at most 22 of the 25 MiB, so fewer than three would mean the per-step
    // bound was broken.
    EXPECT_GE(*rest, 3);
    EXPECT_EQ(fs::file_size(fs::path(target()) / "big.bin"), big.size());
    EXPECT_EQ(z.getProcess(), 1.0f);
}

TEST_F(ZipHelperTest, AHelperOpenedOnAnotherArchiveUnpacksItWholeWithinItsOwnLimit) {
    ZipHelper::Check check;
    // No record lookup is set in this check, so the files have to be let through as unlisted.
    check.allowUnlisted = [](std::string_view) { return true; };
    // Exactly the size of one archive's contents, 3 + 3 bytes. If the total of a finished first
    // archive were carried over, b1 would already bring it to 9 and the second archive would be
    // refused.
    check.maxTotalBytes = 6;
    ZipHelper z;
    // The first archive is left part-way, then done; either way the second starts afresh.
    for (bool finishFirst : {false, true}) {
        SCOPED_TRACE(finishFirst);
        fs::remove_all(target());
        ASSERT_TRUE(z.init(target(), archive({{"a1", "aaa"}, {"a2", "aaa"}}), check));
        if (finishFirst) {
            ASSERT_TRUE(unpack(z));
        } else {
            // This asserts only that the step gave no error; whether the archive is finished does
            // not matter here.
            ASSERT_TRUE(z.DecompressLoop());
        }
        ASSERT_TRUE(z.init(target(), archive({{"b1", "bbb"}, {"b2", "bbb"}}), check));
        ASSERT_TRUE(unpack(z));
        // The list must restart with the archive too, so a1 and a2 may not appear in it.
        EXPECT_EQ(z.installed(), (std::vector<std::string>{"b1", "b2"}));
        EXPECT_EQ(fs::file_size(fs::path(target()) / "b1"), 3u);
        EXPECT_EQ(fs::file_size(fs::path(target()) / "b2"), 3u);
        EXPECT_EQ(z.getProcess(), 1.0f);
    }
}

TEST_F(ZipHelperTest, EachFileMustMatchItsRecordAndTheArchiveItsLimit) {
    Version::VersionFile rec;
    // The record holds both the size and the MD5 of "good". "evil" has the same four bytes of
    // length, so only the hash can tell it apart.
    rec.spaceSize = 4;
    rec.version = UpdateContent::md5Hex("good");
    ZipHelper::Check check;
    // A null result means the manifest does not know the file, and without allowUnlisted that
    // refuses it. The lambda hands out a pointer to rec, which therefore has to outlive the
    // unpacking.
    check.record = [&rec](std::string_view rel) { return rel == "f.txt" ? &rec : nullptr; };
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> entries;
        bool ok;
    };
    // The third case is a megabyte of one letter, tiny in the archive but far beyond the four
    // bytes its record allows.
    const Case cases[] = {
        {"matching", {{"f.txt", "good"}}, true},
        {"same size, other bytes", {{"f.txt", "evil"}}, false},
        {"expands beyond its record", {{"f.txt", std::string(1u << 20, 'a')}}, false},
        {"not in the manifest", {{"g.txt", "good"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(target());
        // An older file is put in place first, so each case can show whether it was replaced or
        // left alone.
        ASSERT_TRUE(engine::writeFileAtomic(target() + "/f.txt", std::string_view("old")));
        ZipHelper z;
        ASSERT_TRUE(z.init(target(), archive(c.entries), check));
        EXPECT_EQ(bool(unpack(z)), c.ok);
        auto bytes = engine::readWholeFile(target() + "/f.txt");
        ASSERT_TRUE(bytes);
        // A refused file never replaces the installed one, and leaves no temporary file.
        EXPECT_EQ(std::string(bytes->begin(), bytes->end()), c.ok ? "good" : "old");
        // This is the temporary name next to the final file; it must be gone after success and
        // refusal alike.
        EXPECT_FALSE(fs::exists(target() + "/f.txt.ktmp"));
    }
}

class BundleDownloadTest : public testing::LauncherTest {};

TEST_F(BundleDownloadTest, AResumedAnswerCountsOnlyWithAMatchingRange) {
    const std::string folder = (tempDir() / "Bundle").string() + "/";
    const std::string url = "https://cdn.test/7/7_bundle.zip";
    struct Case {
        const char* what;
        int32_t status;
        engine::WebHeaders headers;
        std::string body;
        bool complete;
        std::string file;
    };
    // The five bytes on disk may be continued only by an answer that starts at byte 5. "56789"
    // from there completes the file, a 200 discards the partial, and a 206 that starts at byte 3
    // would repeat "34", so it must not yield an archive.
    const Case cases[] = {
        {"206 from the partial's end",
         206,
         {{"Content-Range", "bytes 5-9/10"}, {"Content-Length", "5"}},
         "56789",
         true,
         "0123456789"},
        {"200 starts over", 200, {{"Content-Length", "10"}}, "abcdefghij", true, "abcdefghij"},
        {"206 from elsewhere", 206, {{"Content-Range", "bytes 3-9/10"}, {"Content-Length", "7"}}, "3456789", false, ""},
        {"no length: done only at a clean end", 200, {}, "abcdefghij", true, "abcdefghij"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        // Five bytes left by an earlier run; their count is what the request's Range must begin
        // with.
        ASSERT_TRUE(engine::writeFileAtomic(folder + "7_bundle.zip.dltemp", std::string_view("01234")));
        engine::FakeWebTransport::Response r;
        r.status = c.status;
        r.headers = c.headers;
        r.body.assign(c.body.begin(), c.body.end());
        // Small chunks make the body arrive in several pieces, so a ten-byte answer exercises the
        // appending as well.
        r.chunkBytes = 2;
        web->respond(url, r);
        // The downloader is static and would otherwise carry the previous case's outcome into this
        // one.
        BundleDownloader::resetForTests();
        BundleDownloader::Init(url, folder, "7_bundle.zip", 10, true);
        // The loop ends on completion or when the downloader falls back to EIdle, which is how a
        // failed download shows; the count only keeps a stuck one from running on.
        for (int i = 0;
             i < 30 && !BundleDownloader::isComplete() && BundleDownloader::state() != BundleDownLoadState::EIdle;
             ++i) {
            BundleDownloader::DownLoadLoop();
            frame();
        }
        EXPECT_EQ(BundleDownloader::isComplete(), c.complete);
        ASSERT_FALSE(web->requests().empty());
        // The transport keeps the requests of earlier cases, so the latest one is examined. The
        // same range is asked for in each case; only the answers differ.
        EXPECT_EQ(web->requests().back().headers, (engine::WebHeaders{{"Range", "bytes=5-"}}));
        if (c.complete) {
            auto bytes = engine::readWholeFile(folder + "7_bundle.zip");
            ASSERT_TRUE(bytes);
            EXPECT_EQ(std::string(bytes->begin(), bytes->end()), c.file);
            // On success the partial no longer exists beside the finished archive.
            EXPECT_FALSE(fs::exists(folder + "7_bundle.zip.dltemp"));
        } else {
            EXPECT_FALSE(fs::exists(folder + "7_bundle.zip"));
        }
    }
}

// The partial file is the disk-full device: the bytes go nowhere, which shows when they are
// flushed at the end. The download fails, says so, and the archive already in place stays.
TEST_F(BundleDownloadTest, AFullDiskFailsTheDownloadAndKeepsTheOldArchive) {
    // The device exists only on some systems, so elsewhere the test is skipped rather than failed.
    if (!fs::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full here";
    }
    const std::string folder = (tempDir() / "Bundle").string() + "/";
    const std::string url = "https://cdn.test/7/7_bundle.zip";
    ASSERT_TRUE(engine::writeFileAtomic(folder + "7_bundle.zip", std::string_view("the old archive")));
    fs::create_symlink("/dev/full", folder + "7_bundle.zip.dltemp");
    engine::FakeWebTransport::Response r;
    r.body = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'};
    // The announced length matches the body, so the transfer itself is complete and only the
    // writing can fail.
    r.headers = {{"Content-Length", "10"}};
    web->respond(url, r);
    BundleDownloader::Init(url, folder, "7_bundle.zip", 10, true);
    for (int i = 0; i < 30 && BundleDownloader::state() != BundleDownLoadState::EIdle; ++i) {
        BundleDownloader::DownLoadLoop();
        frame();
    }
    EXPECT_EQ(BundleDownloader::state(), BundleDownLoadState::EIdle);
    EXPECT_FALSE(BundleDownloader::isComplete());
    // symlink_status does not follow links, so this would notice the link to the device having
    // been moved over the archive. A plain status call would look through the link at the device.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder + "7_bundle.zip")));
    auto kept = engine::readWholeFile(folder + "7_bundle.zip");
    ASSERT_TRUE(kept);
    EXPECT_EQ(std::string(kept->begin(), kept->end()), "the old archive");
    // The log names the partial file and the stage, since with this device the error surfaces at
    // the flush and not at an earlier write.
    EXPECT_NE(logText().find("bundle: cannot write " + folder + "7_bundle.zip.dltemp (flush: No space left on device)"),
              std::string::npos)
        << logText();
}

} // namespace
} // namespace kt

namespace kt {
namespace {

TEST(DownloadStatus, SizesCountOnlyWithAllThreeDecimalParts) {
    struct Case {
        const char* text;
        const char* code;
        bool sizes;
    };
    // The parts are the code, the bytes received and the total. The code is kept even when the
    // sizes are dropped, so "1@512" still reads as code 1; a fourth part or a non-decimal one also
    // drops them.
    for (const Case& c : {Case{"3@512@1024", "3", true}, Case{"3", "3", false}, Case{"1@512", "1", false},
                          Case{"4@x@1", "4", false}, Case{"", "", false}, Case{"2@1@2@3", "2", false}}) {
        DownloadStatus s = DownloadStatus::parse(c.text);
        EXPECT_EQ(s.code, c.code) << c.text;
        EXPECT_EQ(s.hasSizes(), c.sizes) << c.text;
    }
    EXPECT_EQ(*DownloadStatus::parse("3@512@1024").received, 512);
}

// The path is built from the storage folder, the package name and the version code, here
// main.7.<package>.obb. The file exists throughout, so the changed storage state alone accounts
// for the two different answers.
TEST_F(ZipHelperTest, TheExpansionFileIsFoundOnlyOnMountedStorage) {
    // Forgets a version code that an earlier test may have left cached, before the 7 below is
    // configured.
    ObbDownloader::resetForTests();
    engine::SystemInfo::setPackageName("com.ketravo.game");
    ConfigFileParser::Instance().addValue(AppConfig::SECTION_SETTING, FakeActivity::PACKAGE_VERSION_CODE, "7");
    const std::string ext = (tempDir() / "ext").string();
    const std::string file = ext + "/Android/obb/com.ketravo.game/main.7.com.ketravo.game.obb";
    ASSERT_TRUE(engine::writeFileAtomic(file, std::string_view("obb")));
    engine::SystemInfo::setExternalStorage("unmounted", ext);
    EXPECT_FALSE(ObbDownloader::CheckObbExist());
    engine::SystemInfo::setExternalStorage("mounted", ext);
    EXPECT_TRUE(ObbDownloader::CheckObbExist());
    EXPECT_EQ(ObbDownloader::GetMainOBBPath(ObbDownloader::GetExpansionFilePath()), file);
    // The version code is read once.
    ConfigFileParser::Instance().addValue(AppConfig::SECTION_SETTING, FakeActivity::PACKAGE_VERSION_CODE, "8");
    // Had the code been read again, the path would name main.8, which does not exist, and the
    // check would fail.
    EXPECT_TRUE(ObbDownloader::CheckObbExist());
    // The package name and storage state are process-wide and resetAll() does not clear them, so
    // they are put back here for later tests.
    engine::SystemInfo::reset();
    ObbDownloader::resetForTests();
}

} // namespace
} // namespace kt
