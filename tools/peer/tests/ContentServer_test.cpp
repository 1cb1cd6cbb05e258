/*
 * Packs a small content tree, serves it with the content server, and lets the client's own
 * download code fetch it. `SetUp` writes the sources, packs them as version 7 and starts the
 * server on the packed `cdn` directory; `useIndex` then gives the resource manager the bundle
 * index, the manifest and the server's address. The tests go from the packed layout through single
 * web requests and their faults to whole loads, where a bundle is fetched, checked, saved and
 * opened. Virtual frames drive the transfers, so waiting goes through `waitFor`. The last test
 * packs the shipped content without any server.
 */
#include "core/testing/AssetsFixture.h"
#include "core/web/WWWLoader.h"
#include "engine/Application.h"
#include "tools/peer/ContentPacker.h"
#include "tools/peer/ContentServer.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

namespace kt {
namespace {

using peer::ContentPacker;
using peer::ContentServer;

// Makes the missing parent directories first, since a stream does not create them. The temporary
// stream closes at the end of the statement, so the file is complete for the packer.
void writeText(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// The real client code (libcurl transport, the web loader, the bundle records) against the
// content server over 127.0.0.1.
class ContentServerTest : public testing::AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        engine::WebRequests::setTransport(nullptr); // the real transport
        content = tempDir() / "content";
        writeText(content / "config.ini", "[SETTING]\nA=1;\n");
        writeText(content / "README.md", "left out");
        writeText(content / "Prefabs/UI/Item/itemCell.prefab", R"({"children":[{"name":"icon"}]})");
        writeText(content / "GameData/item_proto.bytes", R"({"1":{"id":1}})");
        writeText(content / "Scenes/Login.scene", R"({"roots":[{"name":"UIRoot"}]})");
        writeText(content / "Resources/UIPrefabs/bar.prefab", "{}");
        packed = tempDir() / "packed";
        auto r = ContentPacker::pack(content.string(), packed.string(), "7");
        ASSERT_TRUE(r) << r.error().describe();
        // The bundles are `prefabs_ui_item` and `gamedata`; the resources are the login scene and
        // `bar.prefab`. `config.ini` is copied as it is and counts as neither.
        EXPECT_EQ(r->bundles, 2u);
        EXPECT_EQ(r->resources, 2u);
        server = std::make_unique<ContentServer>((packed / "cdn").string());
        ASSERT_TRUE(server->start());
    }
    void TearDown() override {
        engine::WebRequests::reset(); // closes the client's kept-alive connections first
        server->stop();
        AssetsTest::TearDown();
    }
    // Frames of virtual time with a little real time between them, so the transfers move.
    template <class F> bool waitFor(F done, double frameMs = 16, int maxRealMs = 10000) {
        // Two clocks run here: `frameMs` is the virtual time each frame adds, while `maxRealMs`
        // bounds the wait in real time, so a transfer that hangs fails the test instead of
        // blocking it.
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxRealMs);
        while (!done() && std::chrono::steady_clock::now() < until) {
            frame(frameMs);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asks once more, so a result that came with the last frame before the deadline still
        // counts.
        return done();
    }
    // Returns the finished request whether it succeeded or failed; the caller looks at its error,
    // bytes or response code.
    std::shared_ptr<engine::WWW> get(const std::string& path) {
        auto w = engine::WWW::Get(server->baseUrl() + path);
        EXPECT_TRUE(waitFor([&] { return w->isDone(); }));
        return w;
    }
    // Must run before any load through the asset manager. A failed `ASSERT` in here leaves only
    // this helper, not the test that called it.
    void useIndex() {
        auto xml = engine::readWholeFile((packed / "streaming/bundle.xml").string());
        ASSERT_TRUE(xml) << xml.error().message;
        ASSERT_TRUE(rm().initMetaOfResource(*xml));
        auto files = engine::readWholeFile((packed / "cdn/files.xml").string());
        ASSERT_TRUE(files) << files.error().message;
        newest(std::string(files->begin(), files->end()));
        // The address is asked from the server through a function, so the fixture must outlive the
        // use of it.
        rm().setCdnUrl([this] { return server->baseUrl(); });
    }
    std::filesystem::path content;
    std::filesystem::path packed;
    std::unique_ptr<ContentServer> server;
};

TEST_F(ContentServerTest, PackedLayoutHoldsPackagedFilesResourcesBundlesAndManifests) {
    for (const char* f :
         {"streaming/config.ini", "streaming/bundle.xml", "streaming/files.xml", "streaming/prefabs_ui_item.bundle",
          "streaming/gamedata.bundle", "resources/Scenes/Login.scene", "resources/UIPrefabs/bar.prefab",
          "cdn/7/gamedata.bundle", "cdn/files.xml"}) {
        EXPECT_TRUE(std::filesystem::exists(packed / f)) << f;
    }
    EXPECT_FALSE(std::filesystem::exists(packed / "streaming/README.md"));
    auto bundle = engine::AssetBundle::LoadFromFile((packed / "streaming/prefabs_ui_item.bundle").string());
    ASSERT_TRUE(bundle) << bundle.error().message;
    // Inside a bundle an asset is named by its path under `Assets/QxResources/`, while its bundle
    // is named after the directory: `Prefabs/UI/Item` gives `prefabs_ui_item.bundle`.
    EXPECT_TRUE((*bundle)->Contains("Assets/QxResources/Prefabs/UI/Item/itemCell.prefab"));
    EXPECT_EQ(ContentPacker::bundleNameFor("Prefabs/UI/Item/itemCell.prefab"), "prefabs_ui_item.bundle");
}

TEST_F(ContentServerTest, TheRealTransportReportsEachFault) {
    auto ok = get("/files.xml");
    EXPECT_FALSE(ok->error());
    EXPECT_NE(ok->text().find("gamedata.bundle"), std::string::npos);
    EXPECT_EQ(ok->responseCode(), 200);

    EXPECT_EQ(get("/nothing.bin")->error().value_or(""), "404 Not Found");
    // The fault belongs to this one path, so the bundle requested further down is not touched by
    // the 500.
    server->setFaultsFor("/files.xml", [] {
        kt::peer::ContentServer::Faults f;
        f.status = 500;
        return f;
    }());
    EXPECT_EQ(get("/files.xml")->error().value_or(""), "500 Internal Server Error");
    server->setFaultsFor("/7/gamedata.bundle", [] {
        kt::peer::ContentServer::Faults f;
        f.cutMidBody = true;
        return f;
    }());
    auto cut = get("/7/gamedata.bundle");
    ASSERT_TRUE(cut->error());
    // What arrived before the cut is not handed out, so a caller can't mistake half a bundle for a
    // whole one.
    EXPECT_TRUE(cut->bytes().empty());
    // `%2e%2e` is an escaped `..`, a path that would leave the served directory.
    EXPECT_EQ(get("/%2e%2e/secret")->responseCode(), 403);

    server->clearFaults();
    // `files.xml` was fetched whole above; with the limit at 10 bytes the same file becomes an
    // error.
    engine::WebRequests::setMaxResponseBytes(10);
    auto big = get("/files.xml");
    ASSERT_TRUE(big->error());
    EXPECT_NE(big->error()->find("larger than 10 bytes"), std::string::npos);
}

TEST_F(ContentServerTest, ASlowAnswerTimesOutInTheWebLoader) {
    server->setFaults([] {
        kt::peer::ContentServer::Faults f;
        // The answer is held for 3000 ms, far beyond the loader's limit of 0.5 s, so the limit has
        // to end the request.
        f.delayMs = 3000;
        return f;
    }());
    auto* loader = engine::GameObject::Create("web")->AddComponent<WWWLoader>();
    std::optional<std::string> error;
    bool success = false;
    loader->load(
        server->baseUrl() + "/files.xml", [&](const std::shared_ptr<engine::WWW>&) { success = true; },
        [&](const std::string& e) { error = e; }, 0.5f);
    EXPECT_TRUE(waitFor([&] { return error.has_value() || success; }, 100));
    EXPECT_FALSE(success);
    // A timeout is reported with an empty text. The `?` stands in when no error was reported, so
    // the two cases can't be confused.
    EXPECT_EQ(error.value_or("?"), "");
    EXPECT_EQ(loader->inFlight(), 0u);
}

TEST_F(ContentServerTest, BundlesDownloadVerifyAndLoadThroughTheAssetManager) {
    useIndex();
    AssetObject cell;
    bool done = false;
    mgr->getResource(
        "Prefabs/UI/Item/itemCell.prefab",
        [&](const AssetObject& o) {
            cell = o;
            done = true;
        },
        nullptr, false);
    ASSERT_TRUE(waitFor([&] { return done; }));
    ASSERT_TRUE(cell.as<engine::GameObject>());
    EXPECT_NE(cell.as<engine::GameObject>()->findChild("icon"), nullptr);
    EXPECT_TRUE(std::filesystem::exists(save() + "prefabs_ui_item.bundle"));
    // The full list is compared: one load costs one request, with the version directory 7 in its
    // path.
    EXPECT_EQ(server->requests(), std::vector<std::string>{"/7/prefabs_ui_item.bundle"});
}

TEST_F(ContentServerTest, AServedFileThatDoesNotMatchItsManifestNeverReplacesAnything) {
    useIndex();
    server->setFaultsFor("/7/gamedata.bundle", [] {
        kt::peer::ContentServer::Faults f;
        // The served size now disagrees with the manifest `useIndex` has read, which is what the
        // client checks the download against.
        f.wrongSize = true;
        return f;
    }());
    bool done = false;
    mgr->getResource(
        "GameData/item_proto.bytes", [&](const AssetObject&) { done = true; }, nullptr, false);
    // Waits for the loader's error state, not for `done`: the load stays pending after a bad
    // download, and its callback must not have run by then.
    ASSERT_TRUE(waitFor([&] { return loader().Statu() == ResourceManager::ERRNO_WEB_ERROR; }));
    EXPECT_FALSE(std::filesystem::exists(save() + "gamedata.bundle"));
    EXPECT_FALSE(done);
    // Once the server is mended the retry fetches it anew and the load goes through.
    server->clearFaults();
    // Frames of 100 ms instead of 16 let virtual time pass faster while the loader gets to its
    // retry.
    ASSERT_TRUE(waitFor([&] { return done; }, 100));
    EXPECT_TRUE(std::filesystem::exists(save() + "gamedata.bundle"));
    // The refused download and the one after the faults were cleared.
    EXPECT_EQ(server->requests().size(), 2u);
}

TEST_F(ContentServerTest, PackagedBundlesAreCopiedWithoutTheServer) {
    useIndex();
    // From here the packed `streaming` directory plays the files shipped with the program, and
    // `initInnerFiles` reads their own manifest. It lists the same `gamedata.bundle`, so the copy
    // at hand is enough.
    engine::Application::setStreamingAssetsPath((packed / "streaming").string());
    FileUtils::reset();
    auto files = engine::readWholeFile((packed / "streaming/files.xml").string());
    ASSERT_TRUE(files) << files.error().message;
    ASSERT_TRUE(rm().initInnerFiles(*files));
    AssetObject table;
    mgr->getResource(
        "GameData/item_proto.bytes", [&](const AssetObject& o) { table = o; }, nullptr, false);
    ASSERT_TRUE(waitFor([&] { return static_cast<bool>(table); }));
    EXPECT_EQ(table.as<engine::TextAsset>()->text(), R"({"1":{"id":1}})");
    // `useIndex` did set the server's address, so an empty list shows that the packaged copy was
    // preferred, not that the server was unknown.
    EXPECT_TRUE(server->requests().empty());
}

// The shipped content packs, and each of its prefabs loads (unknown widget kinds are only logged).
TEST(ShippedContent, PacksAndEveryPrefabParses) {
    auto out = kt::testing::makeTempDir("shipped");
    auto r = ContentPacker::pack(kt::testing::contentDir(), (out / "packed").string(), "1");
    ASSERT_TRUE(r) << r.error().describe();
    for (auto& e : std::filesystem::recursive_directory_iterator(kt::testing::contentDir())) {
        if (e.path().extension() == ".prefab") {
            auto bytes = engine::readWholeFile(e.path().string());
            ASSERT_TRUE(bytes) << bytes.error().message;
            auto parsed = engine::PrefabIO::parse(e.path().filename().string(), testing::asString(*bytes));
            EXPECT_TRUE(parsed) << e.path() << ": " << parsed.error().message;
        }
    }
    // This test has no fixture whose `TearDown` would clean up, so it resets the engine itself.
    engine::Engine::instance().reset();
}

} // namespace
} // namespace kt
