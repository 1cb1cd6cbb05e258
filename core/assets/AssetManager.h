#pragma once
// The asset manager: every feature's way to its assets by resource path. It keeps one record per
// object handed out, counting the hand-outs; each release lowers that count and the count of the
// resource behind it, and the last release of a copy destroys the copy. Objects may be marked to
// be released at the next scene change, or to let their bundles go when a battle starts.
//
// Callbacks run in the loader's per-frame pass, never inside the requesting call.
#include "core/Hook.h"
#include "core/KetravoBehaviour.h"
#include "core/OrderedMap.h"
#include "core/assets/AssetLoader.h"
#include "core/assets/AssetType.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kt {

// One object handed out by the asset manager.
class ObjInfo {
public:
    ObjInfo(std::string name, bool isInstance, AssetObject object)
        : Name(std::move(name)), IsInstance(isInstance), obj(std::move(object)) {}
    std::string Name;
    bool IsInstance;
    int32_t count = 0;
    AssetObject obj;
    bool AutoReleaseOnLoad = false;
    bool BaseResourceHold = true;
};

enum class CacheType : int32_t { TYPE_WND = 0, TYPE_SCENE = 1, TYPE_CREATURE = 2 };

class CacheAsset {
public:
    CacheAsset(CacheType t, std::shared_ptr<ObjInfo> info) : type(t), objInfo(std::move(info)) {}
    CacheType type;
    std::shared_ptr<ObjInfo> objInfo;
};

// What the scene model holds of the asset manager.
class IAssetLoaderManager {
public:
    virtual ~IAssetLoaderManager() = default;
    virtual void release(const std::string& name) = 0;
    virtual void getResource(const std::string& resourceName, AssetLoaded loaded, LoadProgress progress,
                             bool isAutoRelease) = 0;
    virtual void getResources(const std::vector<std::string>& resourceNames, AssetsLoaded loaded, LoadProgress progress,
                              bool isAutoRelease) = 0;
};

class AssetManager : public KetravoBehaviour, public IAssetLoaderManager {
public:
    using AssetType = kt::AssetType;
    using InstanceLoaded = std::function<void(const std::string& name, engine::GameObject* instance)>;

    int32_t CACHED_SCENE_NUM;
    int32_t CACHED_WND_NUM;
    int32_t CACHED_CREATURE_NUM;

    AssetManager();
    static AssetManager* Instance() { return m_instance.get(); }
    static AssetLoader* Loader() { return m_assetLoader.get(); }
    // Where the asset manager hands itself to the scene model when it wakes (set by the world layer).
    static inline Hook<void(IAssetLoaderManager*)> sceneAssetMgrSink;

    // One asset; `loaded` gets it, or none.
    void getResource(const std::string& resourceName, AssetLoaded loaded, LoadProgress progress,
                     bool isAutoRelease) override;
    // Several assets as one request; `loaded` gets one entry per name, in order, none where the
    // load gave nothing (each template keeps its place).
    void getResources(const std::vector<std::string>& resourceNames, AssetsLoaded loaded, LoadProgress progress,
                      bool isAutoRelease) override;
    // A copy of the asset, recorded as handed out; `loaded` gets the name and the copy, or none.
    void getInstance(const std::string& resourceName, InstanceLoaded loaded, LoadProgress progress, AssetType type);
    // A scene load whose resource is let go as soon as it is done, then `loaded`.
    void showSceneAutoRelease(const std::string& resourceName, std::function<void()> loaded, LoadProgress progress,
                              AssetType type);

    void release(const engine::Object* obj);
    void release(const std::string& resourceName) override;
    // The object of the first record with that name, in record order.
    engine::Object* getObjectByName(const std::string& resourceName) const;
    void addObjInfo(const AssetObject& obj, const std::string& resourceName, bool isInstance, bool isAutoRelease);
    void AutoReleaseOnLoad(const engine::Object* obj);
    void ResourceGCAfterLoad(const engine::Object* obj);
    void purgeBaseResources();
    void purgeCached();
    void pushCachedOnScene(CacheType aType, const engine::Object* goTmp);

    int32_t getLoadStatu() const;
    void getWebLoadDetail(uint32_t& downsize, uint32_t& fullsize) const;

    // The record of an object (tests and tools); none without one.
    static const ObjInfo* findObjInfo(const engine::Object* obj);
    static size_t recordCount() { return m_resourceDict.size(); }
    // Drops every record (tests).
    static void clearRecords();

    void _Awake() override;

private:
    static std::shared_ptr<ObjInfo>* recordOf(const engine::Object* obj);
    void releaseRecord(const std::shared_ptr<ObjInfo>& info);

    std::map<CacheType, std::vector<CacheAsset>> m_cachedGo;
    static inline engine::Ref<AssetManager> m_instance;
    static inline engine::Ref<AssetLoader> m_assetLoader;
    static inline OrderedMap<int32_t, std::shared_ptr<ObjInfo>> m_resourceDict;
};

} // namespace kt
