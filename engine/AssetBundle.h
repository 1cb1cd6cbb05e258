#pragma once
// Asset bundles in the client's own format: a zip file, or a folder, whose entries are named by
// asset name ("Assets/QxResources/Prefabs/UI/Item/itemCell.prefab"). An asset is made from its
// entry by the name's extension (see AssetStore::fromBytes).
#include "engine/Asset.h"
#include "engine/Expected.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kt::engine {

class AssetBundle {
public:
    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    // Opens a zip file or a folder; fails (logged) for a missing, unreadable or corrupt one.
    static Expected<std::unique_ptr<AssetBundle>> LoadFromFile(const std::string& path);
    // Opens a zip archive held in memory (a finished download); the bytes are copied.
    static Expected<std::unique_ptr<AssetBundle>> LoadFromMemory(const std::vector<uint8_t>& bytes);

    bool Contains(std::string_view name) const;
    std::vector<std::string> GetAllAssetNames() const;
    // The asset of that entry, none when the bundle lacks it or it cannot be read. While it stays
    // loaded a second call gives the same asset.
    AssetRef<Object> LoadAsset(std::string_view name);
    // Closes the bundle. With `unloadAllLoadedObjects` false every asset taken out stays usable;
    // with true they are destroyed.
    void Unload(bool unloadAllLoadedObjects);
    bool isUnloaded() const { return m_unloaded; }
    const std::string& source() const { return m_source; }

    // Largest entry read from any bundle.
    static constexpr uint64_t MAX_ENTRY_BYTES = UINT64_C(512) << 20;

private:
    AssetBundle() = default;
    struct Zip;
    std::string m_source;
    std::string m_folder; // set for a folder bundle
    std::unique_ptr<Zip> m_zip;
    std::unordered_map<std::string, Ref<Object>> m_loaded;
    bool m_unloaded = false;
};

// The packaged resources folder (read-only, shipped with the application): assets named by their
// path without extension, as "QxResources/UI/Loading/bg".
class Resources {
public:
    // The asset at Application::resourcesPath() + "/" + path + "." + any extension; none when
    // there is no such file (or the path is not a safe relative path). The same asset while it
    // stays loaded.
    static AssetRef<Object> Load(std::string_view path);
    // Unloads every asset nothing holds (AssetStore::UnloadUnusedAssets).
    static size_t UnloadUnusedAssets();
};

} // namespace kt::engine
