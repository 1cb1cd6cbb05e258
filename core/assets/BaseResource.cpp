/*
 * Loads one resource per object and counts its users. startLoad begins the object's own load and
 * that of its dependencies, repeated Update calls carry it to its end, and isDone turns true once
 * it and its dependencies have finished. The release that brings the count to 0 disposes of a
 * disposable resource, which releases its dependencies in turn. Bundle paths wait for BundleInfo
 * objects to open, scene paths for an engine request. A load that finds nothing still ends as
 * done, with an empty object.
 */
#include "core/assets/BaseResource.h"

#include "core/assets/ResourceManager.h"
#include "core/log/LoggerHelper.h"
#include "engine/AssetBundle.h"
#include "engine/Files.h"
#include "engine/Prefab.h"

#include <fmt/format.h>

namespace kt {
namespace {
ResourceManager& resourceIndex() {
    return *ResourceManager::Instance();
}

} // namespace

AssetObject blankAssetFor(const std::string& path) {
    AssetObject blank;
    const std::string ext = engine::toLowerAscii(engine::fileExtension(path));
    if (!engine::PrefabIO::blankMode()) {
        // No stand-in: said below like any other miss.
    } else if (ext == "prefab") {
        // The blank prefab says so itself.
        return AssetObject(engine::PrefabIO::blank(path).get());
    } else if (ext == "mp3" || ext == "wav" || ext == "ogg") {
        blank = AssetObject(
            engine::AssetStore::adopt(std::make_unique<engine::AudioClip>(path, std::vector<uint8_t>{}, 0.0f)));
    } else if (ext == "controller" || ext == "anim") {
        blank = AssetObject(engine::AssetStore::adopt(std::make_unique<engine::AnimatorController>(path, 1.0f)));
    }
    engine::PrefabIO::reportMissing(path, static_cast<bool>(blank));
    return blank;
}

// BaseResource

BaseResource::BaseResource(std::string path, AssetType type) : m_path(std::move(path)), m_type(type) {
    if (auto deps = ResourceManager::getDependencies(m_path)) {
        for (auto& d : *deps) {
            m_dependencies.push_back(resourceIndex().obtainResource(d, AssetType::NORMAL_ASSET));
        }
    }
}

// Destruction lowers no counts: dependencies and bundles get their release only through dispose.
BaseResource::~BaseResource() = default;

bool BaseResource::isDone() const {
    for (auto& d : m_dependencies) {
        if (!d->isDone()) {
            return false;
        }
    }
    return m_isSelfDone;
}

void BaseResource::release(bool isAssetRelase) {
    if (m_referenceCount <= 0) {
        // One release too many: logged; the count stays at 0, and a resource still standing in the
        // table at 0 (which only an earlier slip can leave) goes now.
        LoggerHelper::Error(m_path + " reference count should greater than 0", true);
        // The table may by now hold another object under this path; the comparison with this keeps
        // a stale object from disposing of itself then.
        if (!m_isDisposed && ResourceManager::isDisposable(m_path) && resourceIndex().findResource(m_path) == this) {
            dispose(isAssetRelase);
        }
        return;
    }
    --m_referenceCount;
    if (ResourceManager::isDisposable(m_path) && m_referenceCount == 0) {
        dispose(isAssetRelase);
    }
}

// Each direct dependency weighs as much as the resource itself, however many it has below it: own
// progress 0.5 with one dependency at 1.0 gives 1.5 / 2 = 0.75.
float BaseResource::getProgress() const {
    if (m_dependencies.empty()) {
        return getSelfProgress();
    }
    float sum = getSelfProgress();
    for (auto& d : m_dependencies) {
        sum += d->getProgress();
    }
    return sum / static_cast<float>(m_dependencies.size() + 1);
}

void BaseResource::dispose(bool isAssetRelase) {
    for (auto& d : m_dependencies) {
        d->release(isAssetRelase);
    }
    // The object is still written to after it leaves the table, so the caller must hold its own
    // shared_ptr across this call.
    resourceIndex().removeResouce(*this);
    m_isDisposed = true;
}

void BaseResource::Update() {
    for (auto& d : m_dependencies) {
        d->Update();
    }
}

void BaseResource::startLoad() {
    for (auto& d : m_dependencies) {
        d->startLoad();
    }
    m_isLoading = true;
}

// An empty ob also ends the load as done, so whoever waits on isDone must check Object() before
// using it.
void BaseResource::onLoaded(AssetObject ob) {
    m_object = std::move(ob);
    m_isLoading = false;
    m_isSelfDone = true;
    Errno = 0;
    WebDownLoadSize = 0;
}

std::string BaseResource::ToString() const {
    std::string go = "null";
    if (engine::Object* o = m_object.get()) {
        go = o->name();
    }
    return fmt::format("{}:rc- {},isLoading - {}, isDone- {}, go- {}", m_path, m_referenceCount,
                       m_isLoading ? "True" : "False", m_isSelfDone ? "True" : "False", go);
}

// AssetBundleResource

AssetBundleResource::AssetBundleResource(std::string path, AssetType type)
    : BaseResource(std::move(path), type), mLoadName(std::string("Assets/") + RESOURCE_FOLDER + m_path) {}

// The guard and m_isHoldBundle together keep a repeated call from counting this resource twice as
// a holder of the same bundles.
void AssetBundleResource::startLoad() {
    if (m_isSelfDone || m_isLoading) {
        return;
    }
    BaseResource::startLoad();
    if (!m_isHoldBundle) {
        m_bundles.clear();
        if (!resourceIndex().servesLooseFiles()) {
            resourceIndex().getBundleByResName(m_path, m_bundles);
        }
        m_hasBundleList = !m_bundles.empty();
        for (BundleInfo* b : m_bundles) {
            b->obtBundle();
        }
        m_isHoldBundle = true;
    }
}

// startLoad has to come first, because Update takes an empty bundle list to mean that no bundle
// holds the path. Errno and WebDownLoadSize are rebuilt on each pass, so an error disappears from
// view once its bundle recovers.
void AssetBundleResource::Update() {
    Errno = 0;
    WebDownLoadSize = 0;
    if (m_object) {
        return;
    }
    if (m_bundles.empty()) {
        // A path with no bundle list ends its load at once (the loose file of a package without
        // bundles, else a blank stand-in in blank mode, else no object), so the request finishes
        // instead of waiting for ever.
        const bool loose = resourceIndex().servesLooseFiles();
        // After a load that ended with nothing, m_isSelfDone keeps later passes from trying the
        // loose file and logging the error again.
        AssetObject obj = loose && !m_isSelfDone ? ResourceManager::loadLoose(m_path) : AssetObject();
        if (!obj) {
            // Asking for the stand-in tells the miss (once a path), whether one stands in or not.
            obj = blankAssetFor(m_path);
            if (!obj && !loose && !m_isSelfDone) {
                LoggerHelper::Error("no bundle holds " + m_path + ": its load ends without an asset");
            }
        }
        onLoaded(std::move(obj));
        BaseResource::Update();
        return;
    }
    // The loop stops at the first bundle that is not open, so this resource does not poll the ones
    // further down until the earlier ones have opened.
    bool all = true;
    for (BundleInfo* b : m_bundles) {
        if (!b->onUpdate()) {
            all = false;
            break;
        }
    }
    if (all) {
        AssetObject obj;
        // The first bundle in the list is the one that must contain the asset; the others only
        // have to be open. The asset is taken out before onloaded runs below, since onloaded may
        // close the bundle.
        if (engine::AssetBundle* own = m_bundles.front()->Bundle()) {
            obj = own->LoadAsset(mLoadName);
        }
        if (!obj) {
            obj = blankAssetFor(m_path);
            if (!obj) {
                LoggerHelper::Error("asset " + mLoadName + " is missing from bundle " + m_bundles.front()->bundleName);
            }
        }
        for (BundleInfo* b : m_bundles) {
            b->onloaded();
        }
        onLoaded(std::move(obj));
    } else {
        for (BundleInfo* b : m_bundles) {
            if (b->Statu() == ResStatu::WEB_LOADING) {
                WebDownLoadSize += b->DownloadSize;
            }
        }
        for (BundleInfo* b : m_bundles) {
            if (b->Errno() != 0) {
                Errno = b->Errno();
                break;
            }
        }
    }
    BaseResource::Update();
}

// Two bundles, one ready and one half downloaded, give (1.0 + 0.45) / 2 = 0.725.
float AssetBundleResource::getSelfProgress() const {
    if (m_bundles.empty()) {
        return m_isSelfDone ? 1.0f : 0.0f;
    }
    float sum = 0.0f;
    for (BundleInfo* b : m_bundles) {
        sum += b->getProgress();
    }
    return sum / static_cast<float>(m_bundles.size());
}

void AssetBundleResource::releaseBaseResource() {
    if (m_isHoldBundle) {
        for (BundleInfo* b : m_bundles) {
            b->releaseBundle();
        }
        m_isHoldBundle = false;
    }
}

void AssetBundleResource::dispose(bool isAssetRelase) {
    m_object.reset();
    releaseBaseResource();
    BaseResource::dispose(isAssetRelase);
}

// AssetResouce

AssetResouce::AssetResouce(std::string path, AssetType type) : BaseResource(std::move(path), type) {
    size_t slash = m_path.find_last_of('/');
    size_t lastStart = slash == std::string::npos ? 0 : slash + 1;
    // The dot is searched after the last slash, so one in a folder name cuts nothing:
    // maps/v1.2/City.unity gives mLoadName City and mLoadPath maps/v1.2/City. Without a dot
    // neither is cut at its end.
    size_t dot = m_path.find('.', lastStart);
    mLoadName = m_path.substr(lastStart, dot == std::string::npos ? std::string::npos : dot - lastStart);
    mLoadPath = m_path.substr(0, dot);
}

void AssetResouce::startLoad() {
    if (m_isSelfDone || m_isLoading) {
        return;
    }
    switch (m_type) {
    case AssetType::SCENE_ADDITIVE:
        m_request = engine::SceneLoader::LoadSceneAsync(mLoadName, engine::LoadSceneMode::Additive);
        break;
    case AssetType::SCENE:
        m_request = engine::SceneLoader::LoadSceneAsync(mLoadName, engine::LoadSceneMode::Single);
        break;
    case AssetType::NORMAL_ASSET:
        m_object = engine::Resources::Load(std::string(AssetBundleResource::RESOURCE_FOLDER) + mLoadPath);
        break;
    }
    BaseResource::startLoad();
}

// No request counts as 1.0, both before startLoad and after Update has dropped a finished one, so
// completion has to be read from isDone.
float AssetResouce::getSelfProgress() const {
    return m_request ? m_request->progress() : 1.0f;
}

void AssetResouce::Update() {
    if (m_type == AssetType::NORMAL_ASSET) {
        if (!m_object && !m_isSelfDone) {
            m_object = blankAssetFor(m_path);
            if (!m_object) {
                LoggerHelper::Error("No AssetResouce Load : " + mLoadPath, true);
            }
        }
        m_isLoading = false;
        m_isSelfDone = true;
        Errno = 0;
        WebDownLoadSize = 0;
    } else if (m_request && m_request->isDone()) {
        // A scene leaves no object behind; done with an empty Object() is its normal end.
        m_object.reset();
        m_isLoading = false;
        Errno = 0;
        WebDownLoadSize = 0;
        m_isSelfDone = true;
        m_request.reset();
    }
    BaseResource::Update();
}

void AssetResouce::dispose(bool isAssetRelase) {
    m_object.reset();
    BaseResource::dispose(isAssetRelase);
}

} // namespace kt
