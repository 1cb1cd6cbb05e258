/*
 * Hands out loaded assets and copies of them, and keeps the books on what must be given back.
 * Requests go to the loader, whose callback records the object under its instance id before the
 * caller sees it. Each hand-out adds one to the record and matches one count on the resource, and
 * releaseRecord lowers both together. The records and the loader are static, so they are shared by
 * the whole process, while the lists of cached objects belong to the manager. Marks on a record
 * only take effect when purgeCached or purgeBaseResources runs.
 */
#include "core/assets/AssetManager.h"

#include "core/Global.h"
#include "core/ServiceCatalog.h"
#include "core/assets/ResourceManager.h"
#include "core/assets/ScriptLoad.h"
#include "core/log/LoggerHelper.h"
#include "core/util/UtilsGame.h"
#include "engine/Instantiate.h"

#include <unordered_set>

namespace kt {

namespace {
// The scene layer's loader sink is a hook like those of the hook structs.
[[maybe_unused]] const bool g_sinkListed = ServiceCatalog::addMember(
    "kt::AssetManager", "sceneAssetMgrSink", [] { return static_cast<bool>(AssetManager::sceneAssetMgrSink); },
    &AssetManager::sceneAssetMgrSink);
} // namespace

// The three limits say how many objects of each cache type pushCachedOnScene keeps before it marks
// the oldest for release.
AssetManager::AssetManager() : CACHED_SCENE_NUM(2), CACHED_WND_NUM(1), CACHED_CREATURE_NUM(5) {
    ScriptLoad::registerType();
    LoggerHelper::Debug("AssetManager new");
}

void AssetManager::_Awake() {
    LoggerHelper::Debug("AssetManager awake");
    if (engine::GameObject* go = gameObject(); go && !go->parent()) {
        engine::Object::DontDestroyOnLoad(go);
    }
    m_instance = engine::Ref<AssetManager>(this);
    // The sink runs before the loader component is added below, so on the first wake a request
    // made from inside it would find no loader.
    if (sceneAssetMgrSink) {
        sceneAssetMgrSink(this);
    }
    Global::install(this);
    Global::install<ResourceManager>();
    m_assetLoader = engine::Ref<AssetLoader>(UtilsGame::addComponent<AssetLoader>(gameObject()));
}

// The result points into the dictionary, so a caller that may erase the record copies the
// shared_ptr first.
std::shared_ptr<ObjInfo>* AssetManager::recordOf(const engine::Object* obj) {
    if (!obj) {
        return nullptr;
    }
    return m_resourceDict.find(obj->GetInstanceID());
}

const ObjInfo* AssetManager::findObjInfo(const engine::Object* obj) {
    auto* r = recordOf(obj);
    return r ? r->get() : nullptr;
}

// Only the records go: no copy is destroyed here and no resource count is given back.
void AssetManager::clearRecords() {
    m_resourceDict.clear();
}

void AssetManager::getResource(const std::string& resourceName, AssetLoaded loaded, LoadProgress progress,
                               bool isAutoRelease) {
    AssetLoader* loader = Loader();
    // Without a loader the request ends here, and loaded is not called.
    if (!loader) {
        LoggerHelper::Error("AssetManager: no loader for " + resourceName);
        return;
    }
    std::string name = resourceName;
    loader->request(
        {name},
        [this, name, isAutoRelease, loaded = std::move(loaded)](const std::vector<AssetObject>& objs) {
            AssetObject obj = objs.empty() ? AssetObject() : objs.front();
            if (obj) {
                // Recorded before loaded runs, so the callback may already release the object. The
                // lambda holds a plain this, so the manager must outlive the request.
                addObjInfo(obj, name, false, isAutoRelease);
            }
            if (loaded) {
                loaded(obj);
            }
        },
        std::move(progress), AssetType::NORMAL_ASSET, true);
}

void AssetManager::getResources(const std::vector<std::string>& resourceNames, AssetsLoaded loaded,
                                LoadProgress progress, bool isAutoRelease) {
    AssetLoader* loader = Loader();
    if (!loader) {
        LoggerHelper::Error("AssetManager: no loader");
        return;
    }
    loader->request(
        resourceNames,
        [this, names = resourceNames, isAutoRelease, loaded = std::move(loaded)](const std::vector<AssetObject>& objs) {
            for (size_t i = 0; i < objs.size() && i < names.size(); ++i) {
                if (objs[i]) {
                    // If two names yield the same object, it gets one record with count 2,
                    // matching the two times its resource was obtained, and needs two releases.
                    addObjInfo(objs[i], names[i], false, isAutoRelease);
                }
            }
            if (loaded) {
                loaded(objs);
            }
        },
        std::move(progress), AssetType::NORMAL_ASSET, true);
}

void AssetManager::getInstance(const std::string& resourceName, InstanceLoaded loaded, LoadProgress progress,
                               AssetType type) {
    AssetLoader* loader = Loader();
    if (!loader) {
        LoggerHelper::Error("AssetManager: no loader for " + resourceName);
        return;
    }
    std::string name = resourceName;
    loader->request(
        {name},
        [this, name, loaded = std::move(loaded)](const std::vector<AssetObject>& objs) {
            AssetObject obj = objs.empty() ? AssetObject() : objs.front();
            engine::GameObject* copy = obj ? engine::Instantiate(obj.get()) : nullptr;
            if (copy) {
                // The record is keyed by the copy's own id, so each copy is counted and destroyed
                // separately even when several share a name.
                addObjInfo(AssetObject(copy), name, true, false);
            } else if (obj) {
                // Loaded but not a template that can be copied: the request's count goes back.
                ResourceManager::Instance()->release(name, true);
            }
            if (loaded) {
                loaded(name, copy);
            }
        },
        std::move(progress), type, true);
}

void AssetManager::showSceneAutoRelease(const std::string& resourceName, std::function<void()> loaded,
                                        LoadProgress progress, AssetType type) {
    AssetLoader* loader = Loader();
    if (!loader) {
        LoggerHelper::Error("AssetManager: no loader for " + resourceName);
        return;
    }
    std::string name = resourceName;
    // No record is made. The callback gives the count back itself whether or not the load gave an
    // object, so releaseEmpty is false; true could give it back twice.
    loader->request(
        {name},
        [name, loaded = std::move(loaded)](const std::vector<AssetObject>&) {
            if (AssetLoader* l = Loader()) {
                l->release(name, false);
            }
            if (loaded) {
                loaded();
            }
        },
        std::move(progress), type, false);
}

// Takes back one hand-out. The caller must hold its own shared_ptr, since erasing the record drops
// the dictionary's, and the count must be above zero. With a count of 3, the first two calls lower
// the record and the resource; the third also removes the record and, for a copy, destroys it.
void AssetManager::releaseRecord(const std::shared_ptr<ObjInfo>& info) {
    info->count -= 1;
    if (info->count == 0) {
        // The pointer stays null when the object has been destroyed elsewhere, and then its
        // instance id can't be read from it.
        engine::Object* o = info->obj.get();
        if (o) {
            m_resourceDict.erase(o->GetInstanceID());
        } else {
            // The object is gone; find its record by identity.
            for (int32_t key : m_resourceDict.keys()) {
                if (auto* r = m_resourceDict.find(key); r && r->get() == info.get()) {
                    m_resourceDict.erase(key);
                    break;
                }
            }
        }
        if (info->IsInstance && o) {
            engine::Object::Destroy(o);
        }
    }
    // The loader forwards to the same ResourceManager call, so both branches have the same effect.
    if (AssetLoader* l = Loader()) {
        l->release(info->Name, true);
    } else {
        ResourceManager::Instance()->release(info->Name, true);
    }
}

void AssetManager::release(const engine::Object* obj) {
    if (auto* r = recordOf(obj)) {
        std::shared_ptr<ObjInfo> info = *r;
        // A record whose object is gone is left alone here; purgeCached can still release it if it
        // is marked.
        if (info->obj) {
            releaseRecord(info);
        }
    }
}

// Gives back one hand-out of the first matching record; other copies with the same name keep
// theirs.
void AssetManager::release(const std::string& resourceName) {
    if (engine::Object* o = getObjectByName(resourceName)) {
        release(o);
    }
}

engine::Object* AssetManager::getObjectByName(const std::string& resourceName) const {
    engine::Object* found = nullptr;
    // A matching record may hold no object, so found being null can't tell that the search is
    // over.
    bool stop = false;
    m_resourceDict.forEach([&](const int32_t&, const std::shared_ptr<ObjInfo>& info) {
        if (!stop && info->Name == resourceName) {
            found = info->obj.get();
            stop = true;
        }
    });
    return found;
}

void AssetManager::addObjInfo(const AssetObject& obj, const std::string& resourceName, bool isInstance,
                              bool isAutoRelease) {
    if (!obj) {
        return;
    }
    int32_t key = obj->GetInstanceID();
    std::shared_ptr<ObjInfo>* r = m_resourceDict.find(key);
    // Name, kind and release mark are set by the first hand-out only; later ones just raise the
    // count, which starts at zero.
    if (!r) {
        auto info = std::make_shared<ObjInfo>(resourceName, isInstance, obj);
        info->AutoReleaseOnLoad = isAutoRelease;
        r = &m_resourceDict.put(key, std::move(info));
    }
    (*r)->count += 1;
}

void AssetManager::AutoReleaseOnLoad(const engine::Object* obj) {
    if (auto* r = recordOf(obj)) {
        (*r)->AutoReleaseOnLoad = true;
    }
}

void AssetManager::ResourceGCAfterLoad(const engine::Object* obj) {
    // The record and its count stay; clearing the hold only lets purgeBaseResources pick up the
    // resource name.
    if (auto* r = recordOf(obj)) {
        (*r)->BaseResourceHold = false;
    }
}

void AssetManager::purgeBaseResources() {
    std::vector<std::string> names;
    std::unordered_set<std::string> seen;
    m_resourceDict.forEach([&](const int32_t&, const std::shared_ptr<ObjInfo>& info) {
        // One record without the hold is enough to pick its name, and three copies of one asset
        // lead to a single call.
        if (!info->BaseResourceHold && seen.insert(info->Name).second) {
            names.push_back(info->Name);
        }
    });
    for (auto& n : names) {
        if (AssetLoader* l = Loader()) {
            l->releaseBaseResource(n);
        } else {
            ResourceManager::Instance()->releaseBaseResource(n);
        }
    }
}

void AssetManager::purgeCached() {
    // Gathered first because releaseRecord erases from the dictionary, which must not change
    // during forEach. The shared pointers also keep each record alive through its last release.
    std::vector<std::shared_ptr<ObjInfo>> gathered;
    m_resourceDict.forEach([&](const int32_t&, const std::shared_ptr<ObjInfo>& info) {
        if (info->AutoReleaseOnLoad) {
            gathered.push_back(info);
        }
    });
    for (auto& info : gathered) {
        // Gives back every outstanding hand-out: a count of 3 takes three calls, so the resource
        // count falls by the same three.
        while (info->count > 0) {
            releaseRecord(info);
        }
    }
}

// Spares the newest objects of a type from purgeCached. With a limit of 2, pushing A, B and then C
// marks A for release and leaves B and C listed. Nothing is released here, and an object without a
// record is ignored.
void AssetManager::pushCachedOnScene(CacheType aType, const engine::Object* goTmp) {
    int32_t length = 0;
    switch (aType) {
    case CacheType::TYPE_WND:
        length = CACHED_WND_NUM;
        break;
    case CacheType::TYPE_SCENE:
        length = CACHED_SCENE_NUM;
        break;
    case CacheType::TYPE_CREATURE:
        length = CACHED_CREATURE_NUM;
        break;
    default:
        return;
    }
    auto* r = recordOf(goTmp);
    if (length <= 0 || !r) {
        return;
    }
    std::shared_ptr<ObjInfo> info = *r;
    std::vector<CacheAsset>& list = m_cachedGo[aType];
    info->AutoReleaseOnLoad = false;
    if (static_cast<int32_t>(list.size()) >= length) {
        list.front().objInfo->AutoReleaseOnLoad = true;
        list.erase(list.begin());
    }
    list.emplace_back(aType, std::move(info));
}

// Reports the loader's last pass, or 0, the quiet status, when there is no loader.
int32_t AssetManager::getLoadStatu() const {
    AssetLoader* l = Loader();
    return l ? l->Statu() : 0;
}

// The sums cover the requests stepped in the last pass, not everything downloaded so far; both are
// 0 without a loader.
void AssetManager::getWebLoadDetail(uint32_t& downsize, uint32_t& fullsize) const {
    AssetLoader* l = Loader();
    downsize = l ? l->WebLoadedSize() : 0;
    fullsize = l ? l->WebNeedLoadSize() : 0;
}

} // namespace kt
