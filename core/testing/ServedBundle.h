#pragma once
// Assets served the way the game serves them on the device: one bundle in the save folder, listed in
// the resource index, loaded by the game's asset manager. For window tests that load a picture or
// a material by its resource name; the index and the asset manager go with the object.
#include "core/assets/AssetManager.h"
#include "core/assets/FileUtils.h"
#include "core/assets/ResourceManager.h"
#include "core/testing/AssetsFixture.h"
#include "engine/Files.h"
#include "engine/GameObject.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace kt::testing {

class ServedBundle {
public:
    // `files`: resource path to content.
    explicit ServedBundle(const std::map<std::string, std::string>& files) {
        ResourceManager::resetInstance();
        AssetManager::clearRecords();
        const std::string bundle = "served.bundle";
        EXPECT_TRUE(engine::writeFileAtomic(FileUtils::getSaveFilePath() + bundle, bundleBytes(files)));
        std::string xml = "<root><resource>";
        for (const auto& [path, content] : files) {
            (void)content;
            xml += "<r p=\"" + path + "\" b=\"" + bundle + "\"/>";
        }
        xml += "</resource><bundle><b f=\"" + bundle + "\"/></bundle></root>";
        Status indexed = ResourceManager::Instance()->initMetaOfResource(xml);
        EXPECT_TRUE(indexed) << (indexed ? std::string() : indexed.error().message);
        ResourceManager::Instance()->setCdnUrl([] { return std::string("https://cdn.test/res"); });
        ResourceManager::Instance()->setSmallVersion([] { return std::string("7"); });
        m_host = engine::GameObject::Create("ServedBundleAssets");
        m_host->AddComponent<AssetManager>();
    }
    ~ServedBundle() {
        engine::Object::DestroyImmediate(m_host);
        AssetManager::clearRecords();
        ResourceManager::resetInstance();
    }
    ServedBundle(const ServedBundle&) = delete;
    ServedBundle& operator=(const ServedBundle&) = delete;

private:
    engine::GameObject* m_host = nullptr;
};

} // namespace kt::testing
