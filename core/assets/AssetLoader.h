#pragma once
// The pending load requests: each one's resources are obtained from the live resource table and
// started at once, stepped once per frame, and the request's callback runs in the pass in which
// every one of them is done and the completion rule (engine/LoadCompletion.h) lets it: by default
// on a later frame, never inside the call that made the request.
#include "core/KetravoBehaviour.h"
#include "core/assets/AssetType.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kt {

class BaseResource;

class LoaderWork {
public:
    std::vector<std::shared_ptr<BaseResource>> resource;
    AssetsLoaded mLoadedCall;
    LoadProgress mProgressCall;
    // The asset manager's requests: a resource whose load gave nothing gets no record, so the
    // request gives its count back itself and the resource can still be disposed.
    bool mReleaseEmpty = false;
    // The frame of the request, which the completion rule counts from.
    uint64_t mRequestFrame = 0;
};

class AssetLoader : public KetravoBehaviour {
public:
    // Status of the last pass: 0 quiet, 1 downloading, -1 web error, -2 write error.
    int32_t Statu() const { return m_statu; }
    uint32_t WebNeedLoadSize() const { return m_webSize; }
    uint32_t WebLoadedSize() const { return m_webLoadedSize; }
    size_t pendingCount() const { return mLoaderWorkList.size(); }

    // The resource factory: a scene resource for scene paths, a bundle resource for the others.
    static std::shared_ptr<BaseResource> create(const std::string& path, AssetType type);

    // One path; `loaded` gets the object, or none when the load gave nothing.
    void loadAsset(const std::string& path, AssetLoaded loaded, LoadProgress progress, AssetType type);
    // `loaded` gets one entry per path, in the order of the paths: the object, or none where the
    // load gave nothing (so each entry keeps its place). A request for no paths logs a warning and
    // completes with an empty array in the next pass.
    void loadAssets(const std::vector<std::string>& paths, AssetsLoaded loaded, LoadProgress progress, AssetType type);
    void release(const std::string& path, bool isAssetRelase);
    void releaseBaseResource(const std::string& path);

    void _Awake() override;
    void Update() override;

private:
    friend class AssetManager;
    void request(const std::vector<std::string>& paths, AssetsLoaded loaded, LoadProgress progress, AssetType type,
                 bool releaseEmpty);
    void doWork();
    std::vector<std::shared_ptr<LoaderWork>> mLoaderWorkList;
    bool m_inWork = false;
    int32_t m_statu = 0;
    uint32_t m_webLoadedSize = 0;
    uint32_t m_webSize = 0;
};

} // namespace kt
