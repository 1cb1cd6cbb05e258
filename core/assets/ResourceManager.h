#pragma once
// The resource index: for every loadable resource path, the asset bundles that must be present
// before its asset can be taken out; one bundle record per bundle file; the versions of the
// packaged files; and the table of live resource objects.
//
// "bundle.xml":
//   <root>
//     <resource> <r p="Prefabs/UI/Item/itemCell.prefab" b="ui_item.bundle"/> ... </resource>
//     <bundle> <b f="ui_item.bundle"> <d p="common.bundle"/> </b> ... </bundle>
//   </root>
// Element names below "resource" and "bundle" are not read. Resource paths and bundle names must
// be relative paths of safe components; a manifest with any other is refused.
#include "core/assets/AssetType.h"
#include "core/assets/BundleInfo.h"
#include "core/assets/FileXmlParser.h"
#include "engine/Asset.h"
#include "engine/Behaviour.h"
#include "engine/Expected.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kt {

class BaseResource;

enum class ResType : int32_t {
    Bytes = 0,
    Prefab = 1,
    Material = 2,
    Shader = 3,
    Scene = 4,
    Mp3 = 5,
    Image = 6,
    Controller = 7
};

class ResourceManager {
public:
    using BundleInfo = kt::BundleInfo;

    static constexpr const char* metaFileName = "bundle.xml";
    static constexpr const char* innerFileName = "files.xml";
    static constexpr float RETRY_TIME = 5.0f;
    static constexpr int32_t ERRNO_WEB_ERROR = -1;
    static constexpr int32_t ERRNO_WRITE_ERROR = -2;

    ResourceManager();
    ~ResourceManager();
    // The index, made on first use and kept for the process.
    static const std::shared_ptr<ResourceManager>& Instance();
    // A fresh index (tests).
    static void resetInstance();

    // Builds the bundle records and bundle lists. Fails for a manifest that breaks the rules (no
    // root/resource or root/bundle, a child that is not an element, a repeated resource path or
    // bundle name, a bundle named but not listed, an unsafe name); the maps keep what was filled
    // before.
    Status initMetaOfResource(std::string_view xmlContent);
    Status initMetaOfResource(const std::vector<uint8_t>& xml) {
        return initMetaOfResource(std::string_view(reinterpret_cast<const char*>(xml.data()), xml.size()));
    }
    // The versions of the packaged files ("files.xml" inside the package); on a failure the
    // entries read before it stay.
    Status initInnerFiles(const std::vector<uint8_t>& xmlContent);
    std::string getInnerFileVersion(std::string_view str) const;

    // The newest manifest (the save folder's "files.xml"), set by the game start.
    void setNewestManifest(std::shared_ptr<const Version::FileXmlParser> manifest) { m_newest = std::move(manifest); }
    const Version::VersionFile* getFileVerionInfo(std::string_view filename) const;
    std::string getFileVersion(std::string_view filename) const;
    uint32_t getFileDownloadSize(std::string_view filename) const;
    uint32_t getFileReleaseSize(std::string_view filename) const;

    // "file:///" + the saved copy's full path when the save folder holds one, else the packaged path.
    std::string getResourceLoadUrl(std::string_view path) const;
    bool checkBundleExistByResName(std::string_view resName) const;
    // Appends the records of the name's bundle list; logs "no res :" and the name when it has none.
    void getBundleByResName(std::string_view resName, std::vector<BundleInfo*>& bundles) const;
    BundleInfo* getBundle(std::string_view bundleName) const;
    size_t bundleCount() const { return m_bundles.size(); }
    // A package without bundles (no bundle index) keeps every resource as a loose file.
    bool servesLooseFiles() const { return m_bundles.empty() && m_resource2Bundles.empty(); }
    // A loose resource: the save folder's copy (an installed update) when there is one, else the
    // content folder's; none when neither holds a safe relative `path`.
    static AssetObject loadLoose(std::string_view path);
    size_t resourceCount() const { return m_resource2Bundles.size(); }

    static bool isDisposable(std::string_view path);
    static bool isBundleResource(std::string_view path);
    static std::optional<std::vector<std::string>> getDependencies(std::string_view relativePath);
    static ResType GetResType(std::string_view endName);
    static engine::AssetKind GetSystemType(ResType type);

    // The live resource table.
    std::shared_ptr<BaseResource> obtainResource(const std::string& relativePath, AssetType type);
    void release(const std::string& relativePath, bool isAssetRelase);
    void releaseBaseResource(const std::string& relativePath);
    void removeResouce(const BaseResource& resouce);
    BaseResource* findResource(const std::string& relativePath) const;
    size_t liveResourceCount() const { return m_resources.size(); }

    // Where the bundles' fetch routines and the content server's address come from (the game
    // start sets them; until then a hidden host object runs the routines and the address is empty).
    void setRoutineHost(engine::Behaviour* host) { m_routineHost = engine::Ref<engine::Behaviour>(host); }
    engine::Behaviour* routineHost();
    void setCdnUrl(std::function<std::string()> f) { m_cdnUrl = std::move(f); }
    void setSmallVersion(std::function<std::string()> f) { m_smallVersion = std::move(f); }
    std::string cdnUrl() const { return m_cdnUrl ? m_cdnUrl() : std::string(); }
    std::string newSmallVersion() const { return m_smallVersion ? m_smallVersion() : std::string(); }

private:
    std::unordered_map<std::string, std::vector<BundleInfo*>> m_resource2Bundles;
    std::unordered_map<std::string, std::unique_ptr<BundleInfo>> m_bundles;
    std::unordered_map<std::string, std::string> m_innerFiles;
    std::unordered_map<std::string, std::shared_ptr<BaseResource>> m_resources;
    std::shared_ptr<const Version::FileXmlParser> m_newest;
    engine::Ref<engine::Behaviour> m_routineHost;
    std::function<std::string()> m_cdnUrl;
    std::function<std::string()> m_smallVersion;
    uint32_t m_stamp = 0;
};

} // namespace kt
