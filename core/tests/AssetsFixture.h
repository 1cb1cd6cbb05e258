/*
 * Gives each asset test a clean pipeline whose network answers are scripted, and builds the zip
 * files that serve as bundles and downloads. Set-up clears state shared between tests before it
 * creates the asset manager, and the helpers then feed saved files, an index and a manifest to the
 * current resource manager. A test calls those first, makes its requests and then runs frames.
 */
#pragma once
// Shared set-up of the asset pipeline tests: a fresh index, records and folders, a scripted web
// transport, an asset manager on a persistent object, and helpers that write bundles.
#include "core/assets/AssetManager.h"
#include "core/assets/FileUtils.h"
#include "core/assets/ResourceManager.h"
#include "core/assets/ShaderManager.h"
#include "core/tests/CoreFixture.h"
#include "engine/Console.h"
#include "engine/Files.h"
#include "engine/Prefab.h"
#include "engine/WebRequest.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>
#include <zip.h>

namespace kt::testing {

// Builds the archive in memory: libzip writes into a buffer source, which is then read back as
// bytes. If the read-back cannot start, the result is empty.
inline std::vector<uint8_t> zipBytes(const std::vector<std::pair<std::string, std::string>>& entries) {
    zip_error_t ze;
    zip_error_init(&ze);
    zip_source_t* mem = zip_source_buffer_create(nullptr, 0, 0, &ze);
    // zip_close gives up the archive's own reference to the buffer. This extra one keeps the
    // buffer alive so that it can be read afterwards, and zip_source_free drops it at the end.
    zip_source_keep(mem);
    zip_t* z = zip_open_from_source(mem, ZIP_TRUNCATE, &ze);
    for (auto& [name, data] : entries) {
        // libzip reads the data only in zip_close, so it gets its own copy; the final argument 1
        // below makes libzip free it. The extra byte keeps the allocation above zero for empty
        // entries.
        void* copy = std::malloc(data.size() + 1);
        std::memcpy(copy, data.data(), data.size());
        zip_file_add(z, name.c_str(), zip_source_buffer(z, copy, data.size(), 1), ZIP_FL_OVERWRITE);
    }
    // The archive is written here; before this call the buffer holds nothing to read.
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

// A bundle file: every asset under "Assets/QxResources/".
inline std::vector<uint8_t> bundleBytes(const std::map<std::string, std::string>& assets) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (auto& [path, data] : assets) {
        entries.emplace_back("Assets/QxResources/" + path, data);
    }
    return zipBytes(entries);
}

inline std::string asString(const std::vector<uint8_t>& b) {
    return std::string(b.begin(), b.end());
}

class AssetsTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        FileUtils::reset();
        ResourceManager::resetInstance();
        // The records are reached through static functions and so are not tied to one manager;
        // left alone, those of an earlier test would still be found.
        AssetManager::clearRecords();
        ShaderManager::Instance().reset();
        FontManager::Instance().reset();
        // The test keeps a share of the transport, so it can script answers and count requests
        // after handing it over.
        fake = std::make_shared<engine::FakeWebTransport>();
        engine::WebRequests::setTransport(fake);
        engine::Console::setCapture(true);
        host = engine::GameObject::Create("GameStart");
        mgr = host->AddComponent<AssetManager>();
        // These belong to the current instance: after resetInstance a test must set those it needs
        // again.
        rm().setCdnUrl([] { return std::string("https://cdn.test/res"); });
        rm().setSmallVersion([] { return std::string("7"); });
    }
    void TearDown() override {
        AssetManager::clearRecords();
        ResourceManager::resetInstance();
        FileUtils::reset();
        CoreTest::TearDown();
    }
    // Looks the instance up on each call, so it stays right after a reset. Pointers taken from the
    // old instance, such as a BundleInfo, do not.
    ResourceManager& rm() { return *ResourceManager::Instance(); }
    AssetLoader& loader() { return *AssetManager::Loader(); }
    std::string save() { return FileUtils::getSaveFilePath(); }
    std::string streaming() { return FileUtils::ASSET_ROOT_PATH(); }
    void writeSaved(const std::string& bundle, const std::vector<uint8_t>& bytes) {
        // A failed ASSERT leaves only this helper; the calling test is marked as failed but goes
        // on.
        ASSERT_TRUE(engine::writeFileAtomic(save() + bundle, bytes));
    }
    void index(const std::string& xml) {
        Status indexed = rm().initMetaOfResource(xml);
        ASSERT_TRUE(indexed) << indexed.error().message;
    }
    // Newest manifest from entries of (name, version, spaceSize, downloadSize).
    void newest(const std::string& filesXml) {
        // In the XML these are the attributes u, v, s and z of each d element.
        auto p = std::make_shared<Version::FileXmlParser>();
        Status parsed = p->parseFile(filesXml);
        ASSERT_TRUE(parsed) << parsed.error().message;
        rm().setNewestManifest(p);
    }
    // Runs frames until `done` or the limit; true when done.
    template <class F> bool runUntil(F done, int maxFrames = 200) {
        // The condition is tested before each frame and once more after the last, so a condition
        // already met costs no frame and one met by the final frame still counts.
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) {
                return true;
            }
            frame(16);
        }
        return done();
    }

    std::shared_ptr<engine::FakeWebTransport> fake;
    engine::GameObject* host = nullptr;
    AssetManager* mgr = nullptr;
};

} // namespace kt::testing
