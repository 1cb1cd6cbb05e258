/*
 * Steps a single bundle through its states and checks where its bytes come from: the save folder,
 * the packaged copy or the content server. Each test arranges files, manifest, free space and
 * scripted answers, then steps the bundle with onUpdate and frames until it reaches a state or a
 * limit. Besides the status, the tests look at the files left on disk and the number of requests,
 * which show whether a failure led to a second download.
 */
#include "core/testing/AssetsFixture.h"

#include <filesystem>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nettle/md5.h>

namespace kt {
namespace {

using testing::AssetsTest;
using testing::asString;
using testing::bundleBytes;
using testing::zipBytes;

// Gives the digest in the form the manifest holds it: 32 lower-case hex digits, two per byte, so a
// byte of 10 is written "0a" and not "a".
std::string md5Hex(const std::vector<uint8_t>& b) {
    md5_ctx c;
    md5_init(&c);
    md5_update(&c, b.size(), b.data());
    uint8_t d[16];
    md5_digest(&c, 16, d);
    std::string out;
    for (uint8_t x : d) {
        out += fmt::format("{:02x}", x);
    }
    return out;
}

class BundleInfoTest : public AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        index(R"(<root><resource><r p="Prefabs/a.prefab" b="ui/a.bundle"/></resource>
                 <bundle><b f="ui/a.bundle"/></bundle></root>)");
        bundle = bundleBytes({{"Prefabs/a.prefab", "{}"}});
        // Taken while no file is saved, so the bundle starts with nothing on disk. A test that
        // saves one must reset the manager, read the index and fetch the pointer again.
        b = rm().getBundle("ui/a.bundle");
    }
    // One frame in which the bundle is stepped once.
    bool step() {
        // True means that the bundle is open and usable. The value is from before the frame, so
        // what the frame itself brings shows only at the next step.
        bool open = b->onUpdate();
        frame(16);
        return open;
    }
    // The default of 400 steps of 16 ms covers 6.4 s, more than the retry time of 5 s, so a wait
    // that starts in ERROR can run through the pause and into the next attempt.
    bool stepUntil(ResStatu s, int max = 400) {
        for (int i = 0; i < max && b->Statu() != s; ++i) {
            step();
        }
        return b->Statu() == s;
    }
    std::vector<uint8_t> bundle;
    // Belongs to the resource manager and must not be used after resetInstance.
    BundleInfo* b = nullptr;
};

TEST_F(BundleInfoTest, SavedFileIsReadyAndHoldersOpenAndUnloadIt) {
    writeSaved("ui/a.bundle", bundle);
    // The bundle from set-up was created before the file existed; a new one finds the file and
    // starts as READY.
    ResourceManager::resetInstance();
    index(
        R"(<root><resource><r p="Prefabs/a.prefab" b="ui/a.bundle"/></resource><bundle><b f="ui/a.bundle"/></bundle></root>)");
    b = rm().getBundle("ui/a.bundle");
    EXPECT_EQ(b->Statu(), ResStatu::READY);
    EXPECT_EQ(b->getProgress(), 1.0f);
    // The first holder opens the file and the second only adds to the count, so of the two
    // releases below just the last one unloads it. The status stays READY because the file is
    // still there.
    b->obtBundle();
    EXPECT_NE(b->Bundle(), nullptr);
    b->obtBundle();
    b->releaseBundle();
    EXPECT_NE(b->Bundle(), nullptr);
    b->releaseBundle();
    EXPECT_EQ(b->Bundle(), nullptr);
    EXPECT_EQ(b->Statu(), ResStatu::READY);
    EXPECT_TRUE(step()); // reopened from the saved file
    // One release too many is logged and the count stays at 0.
    b->releaseBundle();
    EXPECT_EQ(b->refCount(), 0);
    EXPECT_NE(logText().find("bundle holder count should greater than 0"), std::string::npos);
    // A bundle serving one path unloads once its asset is out, whatever its holders.
    b->obtBundle();
    b->onloaded();
    EXPECT_EQ(b->Bundle(), nullptr);
    // Unloading did not take the holder away: the count is still 1 although the bundle is closed,
    // so holders must still release it.
    EXPECT_EQ(b->refCount(), 1);
    EXPECT_TRUE(fake->requests().empty());
}

TEST_F(BundleInfoTest, PackagedCopyWhenVersionsMatch) {
    ASSERT_TRUE(engine::writeFileAtomic(streaming() + "ui/a.bundle", bundle));
    // The packaged list and the newest manifest are the same text, so the versions agree and the
    // copy shipped in the streaming folder is used instead of a download.
    std::string files = R"(<fs v="7"><d u="ui/a.bundle" v="same" s="100000"/></fs>)";
    ASSERT_TRUE(rm().initInnerFiles(std::vector<uint8_t>(files.begin(), files.end())));
    newest(files);
    // The first step only starts the copy. The bundle opens later, from the file saved under
    // filepath(), whose bytes are compared below.
    EXPECT_FALSE(b->onUpdate());
    EXPECT_EQ(b->Statu(), ResStatu::INNER_LOADING);
    EXPECT_FALSE(b->isFromWeb());
    EXPECT_EQ(b->url(), streaming() + "ui/a.bundle");
    ASSERT_TRUE(stepUntil(ResStatu::READY));
    EXPECT_TRUE(step());
    EXPECT_EQ(asString(engine::readWholeFile(b->filepath()).value()), asString(bundle));
    EXPECT_TRUE(fake->requests().empty());
}

TEST_F(BundleInfoTest, DownloadIsUnzippedFromTheContentServerWithProgress) {
    // The name of the entry inside the archive plays no part; the saved file is named after the
    // bundle.
    std::vector<uint8_t> download = zipBytes({{"whatever-name", asString(bundle)}});
    // v is the digest and s the size of the unpacked bundle, while z is the size of the archive as
    // downloaded.
    newest(fmt::format(R"(<fs v="7"><d u="ui/a.bundle" v="{}" s="{}" z="{}"/></fs>)", md5Hex(bundle), bundle.size(),
                       download.size()));
    engine::FakeWebTransport::Response r;
    r.body = download;
    r.afterPolls = 2;
    fake->respond("https://cdn.test/res/7/ui/a.bundle", r);
    step();
    EXPECT_EQ(b->Statu(), ResStatu::WEB_LOADING);
    EXPECT_EQ(b->DownloadSize, download.size());
    EXPECT_FLOAT_EQ(b->getProgress(), 0.45f); // half way, times 0.9
    ASSERT_TRUE(stepUntil(ResStatu::READY));
    EXPECT_TRUE(step());
    EXPECT_EQ(asString(engine::readWholeFile(b->filepath()).value()), asString(bundle));
    // The temporary file beside the bundle must be gone after success, or it would go on taking up
    // space.
    EXPECT_FALSE(std::filesystem::exists(b->filepath() + ".dtmp"));
    EXPECT_EQ(fake->requests().size(), 1u);
}

TEST_F(BundleInfoTest, FetchStartsOnlyWhenTheNeededSpaceIsStrictlyLess) {
    newest(R"(<fs v="7"><d u="ui/a.bundle" v="x" s="1000"/></fs>)");
    // A request without an answer keeps the bundle in WEB_LOADING, where the test can see that the
    // fetch began.
    fake->hang("https://cdn.test/res/7/ui/a.bundle");
    // 10 x 100 = 1000 bytes free for a bundle of 1000: an exact fit is refused, and before any
    // request is sent. With 1 x 1001 = 1001 the fetch goes ahead.
    FileUtils::setStatFs([](const std::string&) { return std::make_pair(int32_t{10}, int32_t{100}); });
    step();
    EXPECT_EQ(b->Statu(), ResStatu::ERROR);
    EXPECT_EQ(b->Errno(), ResourceManager::ERRNO_WRITE_ERROR);
    EXPECT_TRUE(fake->requests().empty());
    FileUtils::setStatFs([](const std::string&) { return std::make_pair(int32_t{1}, int32_t{1001}); });
    // The bundle is still in ERROR here, so these steps first wait out the retry time.
    ASSERT_TRUE(stepUntil(ResStatu::WEB_LOADING));
    EXPECT_EQ(fake->requests().size(), 1u);
    // A negative product reads as plenty of room.
    FileUtils::setStatFs([](const std::string&) { return std::make_pair(int32_t{-1}, int32_t{5}); });
    // -1 x 5 gives -5, which is reported as the largest value, so such a reading does not block
    // downloads.
    EXPECT_EQ(FileUtils::getFreeSpace("/").value(), INT64_MAX);
}

TEST_F(BundleInfoTest, WriteErrorSavesTheSameBytesAgainWithoutASecondDownload) {
    fake->respond("https://cdn.test/res/7/*", {200, zipBytes({{"f", asString(bundle)}}), std::nullopt, 1, false});
    // A file where the bundle's folder should be makes the save fail.
    ASSERT_TRUE(engine::writeFileAtomic(save() + "ui", std::string_view("in the way")));
    // The download itself succeeds; only the save fails, and the unpacked bytes are kept for the
    // next attempt.
    ASSERT_TRUE(stepUntil(ResStatu::ERROR));
    EXPECT_EQ(b->Errno(), ResourceManager::ERRNO_WRITE_ERROR);
    EXPECT_NE(logText().find("Error:Bundle Load Write Error:" + b->filepath()), std::string::npos);
    std::filesystem::remove(save() + "ui");
    ASSERT_TRUE(stepUntil(ResStatu::READY));
    // Still one request after READY: once the way is clear, the retry goes straight to saving.
    EXPECT_EQ(fake->requests().size(), 1u);
    EXPECT_TRUE(step());
}

TEST_F(BundleInfoTest, WebErrorFetchesAnewAfterTheRetryTime) {
    fake->fail("https://cdn.test/res/7/ui/a.bundle", "Couldn't connect to server");
    ASSERT_TRUE(stepUntil(ResStatu::ERROR));
    EXPECT_EQ(b->Errno(), ResourceManager::ERRNO_WEB_ERROR);
    EXPECT_NE(logText().find("Error:Bundle Loadhttps://cdn.test/res/7/ui/a.bundle Error:Couldn't connect to server"),
              std::string::npos);
    EXPECT_EQ(b->getProgress(), 0.0f);
    // Two steps per frame reach the retry time in half the frames.
    int frames = 0;
    while (b->Statu() == ResStatu::ERROR && frames < 1000) {
        b->onUpdate();
        // Each step adds the frame's time to the wait, so the pause depends on how often the
        // bundle is stepped and not only on the clock.
        b->onUpdate();
        frame(100);
        ++frames;
    }
    EXPECT_EQ(b->Statu(), ResStatu::NULL_);
    EXPECT_EQ(frames, 26); // 2 x 0.1 s per frame: past 5 s on the 26th frame
    // NULL_ is the starting state again, so the next step sends the second request.
    step();
    EXPECT_EQ(fake->requests().size(), 2u);
}

TEST_F(BundleInfoTest, DownloadsThatDoNotMatchTheManifestAreRefusedAndFetchedAnew) {
    std::vector<uint8_t> good = zipBytes({{"f", asString(bundle)}});
    struct Case {
        const char* name;
        std::vector<uint8_t> body;
        std::string manifest;
    };
    // Each case breaks one rule: an archive one byte off its stated size, a digest that is not the
    // bundle's, 5000 unpacked bytes where 4000 are allowed, and bytes that are no archive.
    const Case cases[] = {
        {"wrong download size", good,
         fmt::format(R"(<fs><d u="ui/a.bundle" v="x" s="100000" z="{}"/></fs>)", good.size() + 1)},
        {"wrong digest", good, fmt::format(R"(<fs><d u="ui/a.bundle" v="{}" s="100000"/></fs>)", std::string(32, '0'))},
        {"unpacks past the manifest's size", zipBytes({{"f", std::string(5000, 'x')}}),
         R"(<fs><d u="ui/a.bundle" v="x" s="4000"/></fs>)"},
        {"not a zip archive", std::vector<uint8_t>{'n', 'o', 'p', 'e'},
         R"(<fs><d u="ui/a.bundle" v="x" s="100000"/></fs>)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts with a new bundle, free of the error and the waiting time of the one
        // before.
        ResourceManager::resetInstance();
        index(R"(<root><resource/><bundle><b f="ui/a.bundle"/></bundle></root>)");
        rm().setCdnUrl([] { return std::string("https://cdn.test/res"); });
        b = rm().getBundle("ui/a.bundle");
        newest(c.manifest);
        fake->respond("https://cdn.test/res//ui/a.bundle", {200, c.body, std::nullopt, 1, false});
        ASSERT_TRUE(stepUntil(ResStatu::ERROR));
        EXPECT_EQ(b->Errno(), ResourceManager::ERRNO_WEB_ERROR);
        // Refused content must not stay under the final name: at the next start the file would
        // count as saved and be READY without a check.
        EXPECT_FALSE(std::filesystem::exists(b->filepath()));
        EXPECT_FALSE(std::filesystem::exists(b->filepath() + ".dtmp"));
    }
}

TEST_F(BundleInfoTest, AnUnlistedBundleIsFetchedUnverifiedOnlyFromTheContentServerAndWithinTheCap) {
    // No newest manifest lists the bundle. Without a content server nothing is fetched (the
    // address would name a local file), however often the retry comes round.
    rm().setCdnUrl([] { return std::string(); });
    ASSERT_TRUE(stepUntil(ResStatu::ERROR));
    EXPECT_EQ(b->Errno(), ResourceManager::ERRNO_WEB_ERROR);
    // 120 rounds of 16 + 100 ms make about 13.9 s, so the retry time of 5 s passes more than once.
    for (int i = 0; i < 120; ++i) {
        step();
        frame(100);
    }
    EXPECT_TRUE(fake->requests().empty());
    EXPECT_TRUE(b->isUnverified());
    const std::string noServer = "bundle ui/a.bundle is not in the newest manifest and no content server is configured";
    std::string log = logText();
    EXPECT_NE(log.find(noServer), std::string::npos);
    // The first and the last match are at the same place, so the message occurs a single time in
    // spite of the retries.
    EXPECT_EQ(log.find(noServer), log.rfind(noServer)); // once

    // With one, it is fetched and logged once by name as unverified.
    rm().setCdnUrl([] { return std::string("https://cdn.test/res"); });
    fake->respond("https://cdn.test/res/7/ui/a.bundle", {200, zipBytes({{"f", asString(bundle)}}), std::nullopt, 1});
    ASSERT_TRUE(stepUntil(ResStatu::READY));
    EXPECT_TRUE(step());
    log = logText();
    const std::string unverified = "bundle ui/a.bundle is not in the newest manifest: it is fetched unverified from "
                                   "the content server, at most 15728640 bytes";
    EXPECT_NE(log.find(unverified), std::string::npos) << log;
    EXPECT_EQ(fake->requests().size(), 1u);
}

TEST_F(BundleInfoTest, AnUnlistedBundleOverTheCapIsRefusedAndNotFetchedAgain) {
    // 15 x 1024 x 1024 bytes, the limit for a bundle whose size no manifest states.
    const size_t cap = 15728640;
    struct Case {
        const char* name;
        std::vector<uint8_t> body;
        std::string why;
    };
    // The cap holds at both stages. The first body is one byte too long as a download; the second
    // is small as an archive, since equal bytes compress well, and goes over only when unpacked.
    const Case cases[] = {
        {"a download over the cap", std::vector<uint8_t>(cap + 1, 'z'), "the download is larger than 15728640 bytes"},
        {"an archive that unpacks past it", zipBytes({{"f", std::string(cap + 1, '\0')}}),
         "the unpacked file is larger than the manifest allows (15728640 bytes)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResourceManager::resetInstance();
        index(R"(<root><resource/><bundle><b f="ui/a.bundle"/></bundle></root>)");
        rm().setCdnUrl([] { return std::string("https://cdn.test/res"); });
        rm().setSmallVersion([] { return std::string("7"); });
        b = rm().getBundle("ui/a.bundle");
        // A new transport per case starts the count of requests at zero.
        fake = std::make_shared<engine::FakeWebTransport>();
        engine::WebRequests::setTransport(fake);
        fake->respond("https://cdn.test/res/7/ui/a.bundle", {200, c.body, std::nullopt, 1});
        ASSERT_TRUE(stepUntil(ResStatu::ERROR));
        EXPECT_TRUE(b->isRefused());
        EXPECT_EQ(b->Errno(), ResourceManager::ERRNO_WEB_ERROR);
        // Long past the retry time: no second download.
        for (int i = 0; i < 150; ++i) {
            step();
            frame(100);
        }
        // An ordinary web error would have gone back to NULL_ and fetched again by now. 150 rounds
        // of 116 ms are about 17.4 s, so staying in ERROR shows that the refusal is final.
        EXPECT_EQ(b->Statu(), ResStatu::ERROR);
        EXPECT_EQ(fake->requests().size(), 1u);
        EXPECT_FALSE(std::filesystem::exists(b->filepath()));
        EXPECT_FALSE(std::filesystem::exists(b->filepath() + ".dtmp"));
        EXPECT_NE(logText().find("bundle ui/a.bundle is not in the newest manifest and was refused: " + c.why +
                                 "; it is not fetched again"),
                  std::string::npos);
    }
}

TEST_F(BundleInfoTest, ABundleTakenStraightFromARequestIsComplete) {
    // The body is the bundle itself and not an archive around it, as the bytes are opened
    // directly.
    fake->respond("https://cdn.test/cache", {200, bundle, std::nullopt, 2, false});
    b->loadFileFromCache(engine::WWW::Get("https://cdn.test/cache"));
    EXPECT_NE(b->Statu(), ResStatu::COMPLETE);
    for (int i = 0; i < 20 && b->Statu() != ResStatu::COMPLETE; ++i) {
        // Only frames run here, without onUpdate: the request finishes the bundle by itself. It
        // ends as COMPLETE rather than READY because nothing was saved to disk.
        frame(16);
    }
    ASSERT_EQ(b->Statu(), ResStatu::COMPLETE);
    EXPECT_TRUE(b->onUpdate());
    EXPECT_TRUE(b->Bundle()->Contains("Assets/QxResources/Prefabs/a.prefab"));
    EXPECT_FALSE(std::filesystem::exists(b->filepath()));
}

TEST_F(BundleInfoTest, ASavedFileThatDoesNotOpenIsDeletedAndFetchedAgain) {
    writeSaved("ui/a.bundle", {'b', 'a', 'd'});
    ResourceManager::resetInstance();
    index(R"(<root><resource/><bundle><b f="ui/a.bundle"/></bundle></root>)");
    b = rm().getBundle("ui/a.bundle");
    // READY says only that a file is there; whether it can be opened shows at the first step. That
    // step deletes the bad file and returns to NULL_, from where it can be fetched again.
    EXPECT_EQ(b->Statu(), ResStatu::READY);
    EXPECT_FALSE(b->onUpdate());
    EXPECT_EQ(b->Statu(), ResStatu::NULL_);
    EXPECT_FALSE(std::filesystem::exists(b->filepath()));
}

} // namespace
} // namespace kt
