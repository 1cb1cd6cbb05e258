#pragma once
// Shared set-up of the asset pipeline tests: a fresh index, records and folders, a scripted web
// transport, an asset manager on a persistent object, and helpers that write bundles.
#include "core/assets/AssetManager.h"
#include "core/assets/FileUtils.h"
#include "core/assets/ResourceManager.h"
#include "core/assets/ShaderManager.h"
#include "core/testing/CoreFixture.h"
#include "engine/Console.h"
#include "engine/Files.h"
#include "engine/Prefab.h"
#include "engine/WebRequest.h"

#include <map>
#include <string>
#include <vector>

namespace kt::testing {

// An entry of a test archive: a name ending in "/" is a folder; `link` marks a Unix symbolic
// link whose target is the contents.
struct ZipEntry {
    std::string name;
    std::string data;
    bool link = false;
};
// A zip archive of the entries, in memory.
std::vector<uint8_t> zipBytes(const std::vector<ZipEntry>& entries);
// A bundle file: every asset under "Assets/QxResources/".
std::vector<uint8_t> bundleBytes(const std::map<std::string, std::string>& assets);
std::string asString(const std::vector<uint8_t>& b);

class AssetsTest : public CoreTest {
protected:
    void SetUp() override;
    void TearDown() override;
    ResourceManager& rm() { return *ResourceManager::Instance(); }
    AssetLoader& loader() { return *AssetManager::Loader(); }
    std::string save() { return FileUtils::getSaveFilePath(); }
    std::string streaming() { return FileUtils::ASSET_ROOT_PATH(); }
    void writeSaved(const std::string& bundle, const std::vector<uint8_t>& bytes) {
        ASSERT_TRUE(engine::writeFileAtomic(save() + bundle, bytes));
    }
    void index(const std::string& xml) {
        Status indexed = rm().initMetaOfResource(xml);
        ASSERT_TRUE(indexed) << indexed.error().message;
    }
    // Newest manifest from entries of (name, version, spaceSize, downloadSize).
    void newest(const std::string& filesXml) {
        auto p = std::make_shared<Version::FileXmlParser>();
        Status parsed = p->parseFile(filesXml);
        ASSERT_TRUE(parsed) << parsed.error().message;
        rm().setNewestManifest(p);
    }
    // Runs frames until `done` or the limit; true when done.
    template <class F> bool runUntil(F done, int maxFrames = 200) {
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
