#include "core/config/ConfigFileParser.h"
#include "core/testing/CoreFixture.h"
#include "core/util/UtilsGame.h"
#include "core/web/WWWLoader.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/WebRequest.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

namespace fs = std::filesystem;
using kt::Services;
using kt::UtilsGame;
using kt::engine::Application;

namespace {

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeText(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

struct Entry {
    std::string name;
    std::string data;
    bool link = false;
};

std::vector<uint8_t> makeZip(const std::vector<Entry>& entries) {
    zip_error_t ze;
    zip_error_init(&ze);
    zip_source_t* mem = zip_source_buffer_create(nullptr, 0, 0, &ze);
    zip_source_keep(mem);
    zip_t* z = zip_open_from_source(mem, ZIP_TRUNCATE, &ze);
    for (const Entry& e : entries) {
        zip_int64_t idx;
        if (!e.name.empty() && e.name.back() == '/') {
            idx = zip_dir_add(z, e.name.c_str(), 0);
        } else {
            void* copy = std::malloc(e.data.size() + 1);
            std::memcpy(copy, e.data.data(), e.data.size());
            idx = zip_file_add(z, e.name.c_str(), zip_source_buffer(z, copy, e.data.size(), 1), ZIP_FL_OVERWRITE);
        }
        if (e.link) {
            zip_file_set_external_attributes(z, static_cast<zip_uint64_t>(idx), 0, ZIP_OPSYS_UNIX,
                                             (S_IFLNK | 0777u) << 16);
        }
    }
    zip_close(z);
    std::vector<uint8_t> out;
    zip_stat_t st;
    if (zip_source_stat(mem, &st) == 0 && zip_source_open(mem) == 0) {
        out.resize(st.size);
        zip_source_read(mem, out.data(), out.size());
        zip_source_close(mem);
    }
    zip_source_free(mem);
    zip_error_fini(&ze);
    return out;
}

struct Listed {
    std::string name;
    int32_t method;
};

std::vector<Listed> listZip(const std::vector<uint8_t>& bytes) {
    zip_error_t ze;
    zip_error_init(&ze);
    zip_t* z = zip_open_from_source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, &ze), ZIP_RDONLY, &ze);
    std::vector<Listed> out;
    for (zip_int64_t i = 0; z && i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st);
        out.push_back({st.name, st.comp_method});
    }
    if (z) {
        zip_discard(z);
    }
    zip_error_fini(&ze);
    return out;
}

class LinksTest : public kt::testing::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        kt::ConfigFileParser::Instance().clear();
        fake = std::make_shared<kt::engine::FakeWebTransport>();
        kt::engine::WebRequests::setTransport(fake);
        kt::engine::GameObject::Create("Loader")->AddComponent<kt::WWWLoader>();
        UtilsGame::lastMarketReqUrl.clear();
        UtilsGame::StoreLinkServices s;
        s.isGooglePlayChannel = [this] { return googlePlay; };
        s.openMarketActivity = [this] {
            if (activityFails) {
                throw std::runtime_error("no such method");
            }
            ++activityCalls;
        };
        s.fetchUrl = [](const std::string& service, const std::string& last) {
            // Two hosts: the one after the last used, round and round.
            std::string next = last.find("a.test") != std::string::npos ? "b.test" : "a.test";
            std::string out = service;
            out.replace(out.find("a.test"), 6, next);
            return out;
        };
        Services<UtilsGame::StoreLinkServices>::install(s);
    }
    void TearDown() override {
        Services<UtilsGame::StoreLinkServices>::reset();
        UtilsGame::lastMarketReqUrl.clear();
        kt::ConfigFileParser::Instance().clear();
        UtilsGame::maxUnzipEntryBytes = uint64_t(256) << 20;
        UtilsGame::maxUnzipTotalBytes = uint64_t(1) << 30;
        CoreTest::TearDown();
    }
    void config(const std::string& ini) { kt::ConfigFileParser::Instance().parseWithFileContent("[SETTING]\n" + ini); }
    std::vector<std::string> requested() const {
        std::vector<std::string> out;
        for (const auto& r : fake->requests()) {
            out.push_back(r.url);
        }
        return out;
    }

    std::shared_ptr<kt::engine::FakeWebTransport> fake;
    bool googlePlay = false;
    bool activityFails = false;
    int activityCalls = 0;
};

TEST_F(LinksTest, WithoutAServiceTheStorePageOpensDirectly) {
    UtilsGame::openMarket("https://play.test/app");
    EXPECT_TRUE(fake->requests().empty());
    EXPECT_EQ(Application::lastOpenedUrl(), "https://play.test/app");

    googlePlay = true;
    Application::reset();
    UtilsGame::openMarket("https://play.test/app");
    EXPECT_EQ(activityCalls, 1);
    EXPECT_EQ(Application::lastOpenedUrl(), "");
    activityFails = true;
    UtilsGame::openMarketCore("https://play.test/app");
    EXPECT_EQ(Application::lastOpenedUrl(), "https://play.test/app");
    EXPECT_NE(logText().find("store page: the store app cannot open it (no such method), using the link"),
              std::string::npos);

    activityFails = false;
    Application::reset();
    config("CONFIG_OF_SUPPORT_MYCARD = 1;\n");
    EXPECT_TRUE(UtilsGame::isMycardSupport());
    EXPECT_FALSE(UtilsGame::isBluePaySupport());
    UtilsGame::openMarketCore("https://play.test/app");
    EXPECT_EQ(activityCalls, 1);
    EXPECT_EQ(Application::lastOpenedUrl(), "https://play.test/app");
}

TEST_F(LinksTest, TheServiceDecidesWhatOpensAndItsParameterIsEncoded) {
    config("CONFIG_OF_MARKET_URL = https://a.test/m?g=1;\n");
    const std::string service = "https://a.test/m?g=1&url=https%3A%2F%2Fplay.test%2Fapp%3Fid%3D1%26x%3D2";
    struct Case {
        bool googlePlay;
        const char* reply;
        int activity;
        const char* opened;
    };
    const Case cases[] = {
        {true, R"j({"type":1,"url":"https://x.test/"})j", 1, ""},
        {false, R"j({"type":1,"url":"https://x.test/"})j", 0, "https://x.test/"},
        {true, R"j({"type":"2","url":"https://y.test/"})j", 0, "https://y.test/"},
        {false, R"j({"type":2,"url":"market://details?id=k"})j", 0, "market://details?id=k"},
        {false, R"j({"type":2,"url":"javascript:alert(1)"})j", 0, ""}, // refused
        {false, R"j({"type":2,"url":"file:///etc/passwd"})j", 0, ""},  // refused
    };
    for (const Case& c : cases) {
        googlePlay = c.googlePlay;
        activityCalls = 0;
        Application::reset();
        fake->respondText(service, c.reply);
        UtilsGame::openMarket("https://play.test/app?id=1&x=2");
        frames(5, 100);
        EXPECT_EQ(requested().back(), service);
        EXPECT_EQ(activityCalls, c.activity) << c.reply;
        EXPECT_EQ(Application::lastOpenedUrl(), c.opened) << c.reply;
        EXPECT_EQ(UtilsGame::lastMarketReqUrl, "");
        EXPECT_EQ(kt::WWWLoader::Instance()->inFlight(), 0u);
    }
}

TEST_F(LinksTest, FailuresRetryOnTheNextHostAndABadReplyOpensNothing) {
    config("CONFIG_OF_MARKET_URL = https://a.test/m?g=1;\n");
    fake->fail("https://a.test/m*", "connection refused");
    fake->fail("https://b.test/m*", "connection refused");
    UtilsGame::openMarket("https://play.test/app");
    frames(30, 100);
    std::vector<std::string> seen = requested();
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[0].rfind("https://a.test/", 0), 0u);
    EXPECT_EQ(seen[1].rfind("https://b.test/", 0), 0u);
    EXPECT_EQ(seen[2].rfind("https://a.test/", 0), 0u);

    fake->respondText("https://b.test/m*", R"j({"kind":1})j");
    fake->respondText("https://a.test/m*", R"j({"kind":1})j");
    frames(10, 100);
    EXPECT_EQ(Application::lastOpenedUrl(), "");
    EXPECT_NE(UtilsGame::lastMarketReqUrl, "");
    EXPECT_NE(logText().find("market link: the reply is not an object"), std::string::npos);
}

TEST_F(LinksTest, OnceTheLoaderIsGoneTheStorePageOpensDirectly) {
    // The links reach the loader through what it installed when it woke, never a loader that went.
    config("CONFIG_OF_MARKET_URL = https://a.test/m?g=1;\n");
    kt::engine::Object::DestroyImmediate(kt::WWWLoader::Instance()->gameObject());
    UtilsGame::openMarket("https://play.test/app");
    frames(2, 100);
    EXPECT_TRUE(fake->requests().empty());
    EXPECT_EQ(Application::lastOpenedUrl(), "https://play.test/app");
    EXPECT_NE(logText().find("market link: no web loader"), std::string::npos);

    // A new loader takes over; the address left from the direct open moves the request to the next host.
    kt::engine::GameObject::Create("Loader2")->AddComponent<kt::WWWLoader>();
    Application::reset();
    fake->respondText("https://b.test/m*", R"j({"type":2,"url":"https://y.test/"})j");
    UtilsGame::openMarket("https://play.test/app");
    frames(5, 100);
    ASSERT_EQ(requested().size(), 1u);
    EXPECT_EQ(requested()[0].rfind("https://b.test/", 0), 0u);
    EXPECT_EQ(Application::lastOpenedUrl(), "https://y.test/");
    EXPECT_EQ(kt::WWWLoader::Instance()->inFlight(), 0u);
}

TEST_F(LinksTest, FanPageAndReviewPage) {
    config("CONFIG_OF_FACEBOOK_LINK_URL = https://fb.test/page;\nCONFIG_OF_FACEBOOK_LINK_ID = 42;\n");
    std::string got;
    UtilsGame::StoreLinkServices s;
    s.openFacebookIntent = [&](const std::string& url, const std::string& id) { got = url + "|" + id; };
    Services<UtilsGame::StoreLinkServices>::install(s);
    UtilsGame::openFacebookFunsUrl();
    EXPECT_EQ(got, "https://fb.test/page|42");
    EXPECT_EQ(Application::lastOpenedUrl(), "");
    Services<UtilsGame::StoreLinkServices>::reset();
    UtilsGame::openFacebookFunsUrl();
    EXPECT_EQ(Application::lastOpenedUrl(), "https://fb.test/page");
    EXPECT_NE(logText().find("fan page: the social app cannot open it (no activity), using the browser"),
              std::string::npos);

    UtilsGame::writeReview();
    EXPECT_EQ(Application::lastOpenedUrl(), UtilsGame::defaultReviewUrl);
    config("CONFIG_OF_IOS_REVIEW_URL = https://review.test/;\n");
    UtilsGame::writeReview();
    EXPECT_EQ(Application::lastOpenedUrl(), "https://review.test/");
}

TEST_F(LinksTest, PackingListsFoldersFirstAndReplacesTheOutputWhole) {
    const fs::path src = tempDir() / "logs";
    writeText(src / "a.txt", "alpha");
    writeText(src / "s" / "b.txt", std::string(5000, 'b'));
    fs::create_directories(src / "s" / "empty");

    kt::Expected<std::vector<uint8_t>> bytes = UtilsGame::CompressDirectory(src.string(), 9);
    ASSERT_TRUE(bytes) << bytes.error().describe();
    std::vector<Listed> entries = listZip(*bytes);
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].name, "s/");
    EXPECT_EQ(entries[1].name, "s/empty/");
    EXPECT_EQ(entries[2].name, "a.txt");
    EXPECT_EQ(entries[3].name, "s/b.txt");
    EXPECT_EQ(entries[3].method, ZIP_CM_DEFLATE);

    const fs::path out = tempDir() / "out.zip";
    writeText(out, std::string(100000, 'x')); // an older, longer file
    ASSERT_TRUE(UtilsGame::CompressDirectory(src.string(), out.string(), 0));
    std::string packed = readAll(out);
    std::vector<uint8_t> stored(packed.begin(), packed.end());
    EXPECT_LT(stored.size(), 100000u);
    EXPECT_EQ(listZip(stored)[3].method, ZIP_CM_STORE);

    const fs::path back = tempDir() / "back";
    ASSERT_TRUE(UtilsGame::DecompressToDirectory(back.string(), out.string()));
    EXPECT_EQ(readAll(back / "a.txt"), "alpha");
    EXPECT_EQ(readAll(back / "s" / "b.txt"), std::string(5000, 'b'));
    EXPECT_TRUE(fs::is_directory(back / "s" / "empty"));

    const std::string none = (tempDir() / "none").string();
    kt::Expected<std::vector<uint8_t>> missing = UtilsGame::CompressDirectory(none, 5);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().kind, kt::ErrorKind::Io);
    EXPECT_NE(logText().find("zip: cannot pack " + none + ": not a folder: "), std::string::npos);
    EXPECT_FALSE(UtilsGame::CompressDirectory(none, out.string(), 5));
    EXPECT_EQ(readAll(out), packed); // the old archive stays
}

TEST_F(LinksTest, UnpackingRefusesEntriesThatLeaveTheFolderLinksAndOversizeEntries) {
    UtilsGame::maxUnzipEntryBytes = 1000;
    const std::vector<uint8_t> zip = makeZip({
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
    ASSERT_TRUE(UtilsGame::DecompressToDirectory(zip, target.string()));
    EXPECT_EQ(readAll(target / "ok" / "fine.txt"), "fine");
    EXPECT_TRUE(fs::is_directory(target / "dir"));
    EXPECT_FALSE(fs::exists(target / "link"));
    EXPECT_FALSE(fs::exists(target / "big.bin"));
    EXPECT_FALSE(fs::exists(target.parent_path() / "escape.txt"));
    EXPECT_FALSE(fs::exists(target.parent_path() / "up.txt"));
    EXPECT_FALSE(fs::exists(fs::path("/abs.txt")));
    size_t files = 0;
    for (auto& e : fs::recursive_directory_iterator(tempDir() / "deep")) {
        files += e.is_regular_file() ? 1 : 0;
    }
    EXPECT_EQ(files, 1u); // ok/fine.txt, and no temporary file left behind
    EXPECT_NE(logText().find("unzip: entry refused, it would leave the target folder: ../escape.txt"),
              std::string::npos);
    EXPECT_NE(logText().find("unzip: link entry refused: link"), std::string::npos);

    kt::Status junk = UtilsGame::DecompressToDirectory(std::vector<uint8_t>{'P', 'K', 1, 2, 3}, target.string());
    ASSERT_FALSE(junk);
    EXPECT_EQ(junk.error().kind, kt::ErrorKind::Format);
    EXPECT_NE(logText().find("unzip: " + junk.error().message), std::string::npos);
    kt::Status missing = UtilsGame::DecompressToDirectory(target.string(), (tempDir() / "missing.zip").string());
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().message, "no such archive");
    EXPECT_NE(logText().find("Zip不存在: "), std::string::npos);
}

TEST_F(LinksTest, UnpackingStopsAtTheTotalLimit) {
    UtilsGame::maxUnzipEntryBytes = 1000;
    UtilsGame::maxUnzipTotalBytes = 1500;
    const std::vector<uint8_t> zip = makeZip({{"a.bin", std::string(800, 'a')}, {"b.bin", std::string(800, 'b')}});
    const fs::path target = tempDir() / "total";
    kt::Status r = UtilsGame::DecompressToDirectory(zip, target.string());
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().kind, kt::ErrorKind::Range);
    EXPECT_EQ(r.error().message, "the archive holds more bytes than the unzip limit allows");
    EXPECT_EQ(readAll(target / "a.bin"), std::string(800, 'a'));
    EXPECT_FALSE(fs::exists(target / "b.bin"));
    EXPECT_FALSE(fs::exists(target / "b.bin.ktmp"));
}

TEST_F(LinksTest, ReplaceFirstAndHostAddresses) {
    EXPECT_EQ(UtilsGame::ReplaceFirst("a\\b\\c", "\\", "/", 0), "a/b\\c");
    EXPECT_EQ(UtilsGame::ReplaceFirst("a\\b\\c", "\\", "/", 2), "a\\b/c");
    EXPECT_EQ(UtilsGame::ReplaceFirst("abc", "x", "/", 0), "abc");
    EXPECT_EQ(UtilsGame::ReplaceFirst("abc", "a", "/", 9), "abc");

    EXPECT_EQ(UtilsGame::GetIPAddressString("127.0.0.1"), std::optional<std::string>("127.0.0.1"));
    EXPECT_EQ(UtilsGame::GetIPAddressString("::1"), std::nullopt); // IPv6 only
    auto a = UtilsGame::GetIPAddress("localhost");
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ((*a)[0], 127);
    EXPECT_EQ(UtilsGame::GetIPAddressString(""), std::nullopt);
    EXPECT_NE(logText().find("dns host: error:"), std::string::npos);
    EXPECT_THROW(UtilsGame::GetIPAddress(""), std::runtime_error);
}

} // namespace
