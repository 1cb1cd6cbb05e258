// Asset manifests, prefab documents and bundle archives from outside: the same bytes go through the
// resource index, the file manifest reader, the prefab loader (with a copy of what loaded) and the
// bundle reader (every entry taken out).
#include "core/assets/FileXmlParser.h"
#include "core/assets/ResourceManager.h"
#include "core/log/LoggerHelper.h"
#include "engine/AssetBundle.h"
#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/Instantiate.h"
#include "engine/Prefab.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool once = [] {
        kt::engine::Console::setQuiet(true);
        kt::LoggerHelper::Mask(63u);
        return true;
    }();
    (void)once;
    std::string_view text(reinterpret_cast<const char*>(data), size);

    kt::ResourceManager::resetInstance();
    if (kt::ResourceManager::Instance()->initMetaOfResource(text)) {
        std::vector<kt::BundleInfo*> list;
        kt::ResourceManager::Instance()->getBundleByResName("a", list);
    }
    kt::ResourceManager::resetInstance();

    kt::Version::FileXmlParser manifest;
    (void)manifest.parseFile(text);

    if (auto root = kt::engine::PrefabIO::parse("fuzz.prefab", text)) {
        kt::engine::Instantiate(root->get());
    }

    std::vector<uint8_t> bytes(data, data + size);
    if (auto opened = kt::engine::AssetBundle::LoadFromMemory(bytes)) {
        kt::engine::AssetBundle* bundle = opened->get();
        size_t taken = 0;
        for (const std::string& name : bundle->GetAllAssetNames()) {
            if (++taken > 64) {
                break;
            }
            bundle->LoadAsset(name);
        }
        bundle->Unload(true);
    }
    kt::engine::Engine::instance().reset();
    return 0;
}
