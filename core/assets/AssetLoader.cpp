/*
 * Carries load requests from their start to their callbacks. A request obtains and starts its
 * resources, then joins a list that doWork walks in two stages: the first updates the resources,
 * reports progress and gathers the finished requests, the second takes those off the list and
 * hands out their objects. Each pass also rebuilds the status and download totals from zero.
 * Standard exceptions from a resource step or a callback are logged, so the other requests still
 * get their turn.
 */
#include "core/assets/AssetLoader.h"

#include "core/assets/BaseResource.h"
#include "core/assets/ResourceManager.h"
#include "core/log/LoggerHelper.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/LoadCompletion.h"

#include <algorithm>

namespace kt {

std::shared_ptr<BaseResource> AssetLoader::create(const std::string& path, AssetType type) {
    if (!ResourceManager::isBundleResource(path)) {
        return std::make_shared<AssetResouce>(path, type);
    }
    return std::make_shared<AssetBundleResource>(path, type);
}

void AssetLoader::_Awake() {
    if (engine::GameObject* go = gameObject(); go && !go->parent()) {
        engine::Object::DontDestroyOnLoad(go);
    }
    // Requests still pending are dropped here without their callbacks being run.
    mLoaderWorkList.clear();
}

void AssetLoader::Update() {
    if (!mLoaderWorkList.empty()) {
        doWork();
    }
}

void AssetLoader::loadAsset(const std::string& path, AssetLoaded loaded, LoadProgress progress, AssetType type) {
    loadAssets(
        {path},
        [loaded = std::move(loaded)](const std::vector<AssetObject>& objs) {
            if (loaded) {
                loaded(objs.empty() ? AssetObject() : objs.front());
            }
        },
        std::move(progress), type);
}

void AssetLoader::loadAssets(const std::vector<std::string>& paths, AssetsLoaded loaded, LoadProgress progress,
                             AssetType type) {
    // With releaseEmpty false, the count of a resource that gave nothing is left for the caller to
    // give back.
    request(paths, std::move(loaded), std::move(progress), type, false);
}

void AssetLoader::request(const std::vector<std::string>& paths, AssetsLoaded loaded, LoadProgress progress,
                          AssetType type, bool releaseEmpty) {
    if (paths.empty()) {
        LoggerHelper::Warning("AssetLoader Load Asset but paths is NULL");
    }
    auto work = std::make_shared<LoaderWork>();
    ResourceManager& rm = *ResourceManager::Instance();
    // A path listed twice is obtained twice and fills two entries, so positions in resource match
    // positions in paths.
    for (const std::string& p : paths) {
        std::shared_ptr<BaseResource> res = rm.obtainResource(p, type);
        res->startLoad();
        work->resource.push_back(std::move(res));
    }
    work->mLoadedCall = std::move(loaded);
    work->mProgressCall = std::move(progress);
    work->mReleaseEmpty = releaseEmpty;
    work->mRequestFrame = engine::Engine::instance().frameCount();
    mLoaderWorkList.push_back(std::move(work));
    // A pass already running takes the new request in too.
    if (engine::LoadCompletion::current().kind == engine::LoadCompletion::Kind::AtOnce && !m_inWork) {
        // This steps every pending request, not just the new one, and can run the new callback
        // before request returns.
        doWork();
    }
}

void AssetLoader::release(const std::string& path, bool isAssetRelase) {
    ResourceManager::Instance()->release(path, isAssetRelase);
}

void AssetLoader::releaseBaseResource(const std::string& path) {
    ResourceManager::Instance()->releaseBaseResource(path);
}

void AssetLoader::doWork() {
    m_inWork = true;
    // Clears the flag on every way out, exceptions included; left set, it would keep later AtOnce
    // requests from running their own pass.
    struct PassEnd {
        bool& flag;
        ~PassEnd() { flag = false; }
    } passEnd{m_inWork};
    const uint64_t now = engine::Engine::instance().frameCount();
    m_statu = 0;
    m_webSize = 0;
    m_webLoadedSize = 0;
    std::vector<std::shared_ptr<LoaderWork>> finished;
    // The length is read anew at each step: a request made by a progress callback is looked at
    // in this same pass.
    for (size_t i = 0; i < mLoaderWorkList.size(); ++i) {
        // The copy keeps the request reachable when a progress callback appends to the list and
        // the vector moves its elements.
        std::shared_ptr<LoaderWork> work = mLoaderWorkList[i];
        bool anyDisposed = std::any_of(work->resource.begin(), work->resource.end(),
                                       [](const std::shared_ptr<BaseResource>& r) { return r->IsDisposed(); });
        // A disposed resource ends the whole request at once, without stepping, progress or the
        // completion rule.
        if (anyDisposed) {
            finished.push_back(work);
            continue;
        }
        bool done = true;
        float progress = 0.0f;
        try {
            for (auto& res : work->resource) {
                res->Update();
                float p = res->getProgress();
                // Once one resource is not done the request can't be, but the remaining ones are
                // still updated and counted.
                if (done) {
                    done = res->isDone();
                }
                if (res->Errno != 0) {
                    m_statu = res->Errno;
                }
                if (res->WebDownLoadSize != 0) {
                    m_webSize += res->WebDownLoadSize;
                    // A resource of size 4000 at progress 0.25 adds 1000 here.
                    m_webLoadedSize += static_cast<uint32_t>(p * static_cast<float>(res->WebDownLoadSize));
                }
                progress += p;
            }
        } catch (const std::exception& e) {
            LoggerHelper::Except(e, "asset load step");
            // The request stays pending and is stepped again in the next pass.
            done = false;
        }
        // The mean over the resources: 1.0 and 0.5 give 0.75. An empty request counts as complete,
        // which also avoids dividing by zero.
        progress = work->resource.empty() ? 1.0f : progress / static_cast<float>(work->resource.size());
        if (m_statu == 0 && m_webLoadedSize != 0) {
            m_statu = 1;
        }
        if (work->mProgressCall) {
            try {
                work->mProgressCall(progress);
            } catch (const std::exception& e) {
                LoggerHelper::Except(e, "asset load progress callback");
            }
        }
        if (done && engine::LoadCompletion::dueAt(work->mRequestFrame, now)) {
            finished.push_back(work);
        }
    }
    const bool failAll = engine::LoadCompletion::current().kind == engine::LoadCompletion::Kind::Failed;
    for (auto& work : finished) {
        auto it = std::find(mLoaderWorkList.begin(), mLoaderWorkList.end(), work);
        if (it != mLoaderWorkList.end()) {
            // Taken off before its callback runs, so a callback that throws does not bring the
            // request back in the next pass.
            mLoaderWorkList.erase(it);
        }
        std::vector<AssetObject> objs;
        objs.reserve(work->resource.size());
        for (auto& res : work->resource) {
            objs.push_back(res->Object() && !failAll ? res->Object() : AssetObject());
        }
        if (work->mReleaseEmpty) {
            for (size_t r = 0; r < work->resource.size(); ++r) {
                if (!objs[r] && !work->resource[r]->IsDisposed()) {
                    work->resource[r]->release(true);
                }
            }
        }
        if (!work->mLoadedCall) {
            continue;
        }
        try {
            work->mLoadedCall(objs);
        } catch (const std::exception& e) {
            LoggerHelper::Except(e, "asset loaded callback");
        }
    }
}

} // namespace kt
