#pragma once
// Loadable resources: one object per resource path in the live resource table, counting its
// users, loading its asset, reporting progress, completion and download errors to the loader's
// per-frame pass, and disposing of itself when its last user lets it go.
#include "core/assets/AssetType.h"
#include "core/assets/BundleInfo.h"
#include "engine/SceneLoader.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kt {

class BaseResource {
public:
    BaseResource(std::string path, AssetType type);
    virtual ~BaseResource();
    BaseResource(const BaseResource&) = delete;
    BaseResource& operator=(const BaseResource&) = delete;

    int32_t referenceCount() const { return m_referenceCount; }
    const AssetObject& Object() const { return m_object; }
    void setObject(AssetObject o) { m_object = std::move(o); }
    bool isLoading() const { return m_isLoading; }
    void setLoading(bool v) { m_isLoading = v; }
    const std::string& loadPath() const { return m_path; }
    AssetType type() const { return m_type; }
    const std::vector<std::shared_ptr<BaseResource>>& dependencies() const { return m_dependencies; }
    bool IsDisposed() const { return m_isDisposed; }
    bool isDone() const;

    int32_t Errno = 0;
    uint32_t WebDownLoadSize = 0;

    void retain() { ++m_referenceCount; }
    // One user less; at 0 a disposable resource is disposed. A release at 0 is logged and does
    // nothing more.
    void release(bool isAssetRelase);
    float getProgress() const;

    virtual float getSelfProgress() const { return 1.0f; }
    virtual void dispose(bool isAssetRelase);
    virtual void Update();
    virtual void startLoad();
    virtual void releaseBaseResource() {}
    virtual void onLoaded(AssetObject ob);
    std::string ToString() const;

protected:
    bool m_isLoading = false;
    bool m_isSelfDone = false;
    bool m_isDisposed = false;
    int32_t m_referenceCount = 0;
    AssetObject m_object;
    std::vector<std::shared_ptr<BaseResource>> m_dependencies;
    std::string m_path;
    AssetType m_type;
};

// Every path that is not a scene: the asset comes out of its bundle once all bundles of the
// path's bundle list are present and open.
class AssetBundleResource final : public BaseResource {
public:
    static constexpr const char* RESOURCE_FOLDER = "QxResources/";
    AssetBundleResource(std::string path, AssetType type);

    const std::string& loadName() const { return mLoadName; }
    const std::vector<BundleInfo*>& bundles() const { return m_bundles; }
    bool isHoldBundle() const { return m_isHoldBundle; }

    float getSelfProgress() const override;
    void dispose(bool isAssetRelase) override;
    void Update() override;
    void startLoad() override;
    void releaseBaseResource() override;

private:
    std::string mLoadName;
    std::vector<BundleInfo*> m_bundles;
    bool m_isHoldBundle = false;
    bool m_hasBundleList = false;
};

// Scene paths: the engine's own scene loading (or, for a plain asset, the packaged resources folder).
class AssetResouce final : public BaseResource {
public:
    AssetResouce(std::string path, AssetType type);
    const std::string& loadName() const { return mLoadName; }
    const std::string& loadPathWithoutExtension() const { return mLoadPath; }

    float getSelfProgress() const override;
    void dispose(bool isAssetRelase) override;
    void Update() override;
    void startLoad() override;

private:
    std::shared_ptr<engine::AsyncOperation> m_request;
    std::string mLoadName;
    std::string mLoadPath;
};

// What blank mode gives for an asset the content lacks: a blank prefab, a silent clip or an
// animation of a default length; none for other kinds (and when blank mode is off). Either way the
// miss is said once per path, the same for every kind (engine::PrefabIO::reportMissing).
AssetObject blankAssetFor(const std::string& path);

} // namespace kt
