/*
 * Fills a scene object with the models listed in its saved properties and gives them back when the
 * component is destroyed. Waking requests each entry either from the model cache by id or from an
 * asset manager by path, and the completions place the result under this object. Both routes
 * record their outcome, failed ones included, in one map keyed by entry index, and the load counts
 * as finished once that map is as large as the list. The list therefore has to be filled before
 * the component wakes.
 */
#include "world/scene/SceneModel.h"

#include "core/assets/AssetManager.h"
#include "core/log/LoggerHelper.h"
#include "engine/Instantiate.h"
#include "engine/Prefab.h"
#include "world/WorldServices.h"
#include "world/model/ModelCacheManager.h"
#include "world/scene/SceneJson.h"

#include <charconv>

namespace kt {

using engine::GameObject;
using engine::JsonValue;
using engine::Vector3;

// The scene's own asset manager is preferred when one is set; otherwise the world's is used, which
// callers still check for null.
IAssetLoaderManager* SceneModel::assets() {
    if (AssetManager* m = sceneAssetMgr.get()) {
        return m;
    }
    return World::assetManager();
}

IModelCacheManager* SceneModel::models() {
    return ModelCacheManager::sceneModelMgr();
}

// Takes the second-to-last piece after splitting at dots and slashes: "map/tree/Oak.prefab" gives
// map, tree, Oak, prefab, so the name is "Oak". A path with neither separator is returned whole.
std::string SceneModel::instanceName(const std::string& prefabPath) {
    std::vector<std::string> pieces;
    size_t start = 0;
    // Runs one step past the last character so that the final piece is closed too.
    for (size_t i = 0; i <= prefabPath.size(); ++i) {
        if (i == prefabPath.size() || prefabPath[i] == '.' || prefabPath[i] == '/') {
            pieces.push_back(prefabPath.substr(start, i - start));
            start = i + 1;
        }
    }
    return pieces.size() >= 2 ? pieces[pieces.size() - 2] : prefabPath;
}

void SceneModel::_Awake() {
    KetravoBehaviour::_Awake();
    isDestroy = false;
    // With no entries nothing will ever arrive to set this later, so an empty list is finished at
    // once.
    isLoadFin = modelRoots.empty();
    m_gameObjs.clear();
    for (size_t i = 0; i < modelRoots.size(); ++i) {
        const auto index = static_cast<int32_t>(i);
        const ModelLoad& entry = modelRoots[i];
        // The completions hold this reference rather than a bare pointer, so one that runs after
        // the component is gone can notice it.
        engine::Ref<SceneModel> self(this);
        if (entry.useModelProto) {
            int32_t modelId = 0;
            const char* b = entry.prefabPath.data();
            const char* e = b + entry.prefabPath.size();
            auto [end, ec] = std::from_chars(b, e, modelId);
            // The whole text must be a number: "12" passes, while "12a" stops early at the letter
            // and an empty path yields an error.
            if (ec != std::errc() || end != e) {
                LoggerHelper::ErrorF("scene model: \"{}\" is not a model id; it is left out", entry.prefabPath);
                countArrival(index, nullptr);
                continue;
            }
            models()->createForSceneModel(
                modelId,
                [self, index](GameObject* node) {
                    // A model that arrives too late has no owner left, so it goes straight back to
                    // the cache.
                    SceneModel* s = self.get();
                    if (!s || s->isDestroy) {
                        models()->releaseForSceneModel(node);
                        return;
                    }
                    // Only the x scale is passed to the cache, so y and z have no effect for table
                    // models.
                    s->onTableModel(index, node);
                },
                entry.fxScale.x, true);
        } else if (IAssetLoaderManager* mgr = assets()) {
            // Copied because the completion may need the path for its release after the entry
            // itself is gone.
            const std::string path = entry.prefabPath;
            mgr->getResource(
                path,
                [self, index, path](const AssetObject& obj) {
                    SceneModel* s = self.get();
                    if (!s || s->isDestroy) {
                        if (IAssetLoaderManager* m = assets()) {
                            m->release(path);
                        }
                        return;
                    }
                    s->onTemplate(index, obj.get());
                },
                nullptr, false);
        } else {
            LoggerHelper::ErrorF("scene model: there is no asset manager for {}", entry.prefabPath);
            countArrival(index, nullptr);
        }
    }
}

// Attaches first, since the position and angles are relative to this object. Table models skip the
// scale, which was already passed to the cache when they were requested.
void SceneModel::place(int32_t index, GameObject* node, bool withScale) {
    const ModelLoad& entry = modelRoots[static_cast<size_t>(index)];
    node->setParent(gameObject());
    node->transform()->setLocalPosition(entry.fxPos);
    node->transform()->setLocalEulerAngles(entry.fxRot);
    if (withScale) {
        node->transform()->setLocalScale(entry.fxScale);
    }
    countArrival(index, node);
    // Models can arrive while this object is switched off, so they are switched off as well.
    if (!gameObject()->activeSelf()) {
        node->SetActive(false);
    }
}

// A null node marks an entry that failed, so one bad model can't keep the load from finishing.
// Recording the same index twice replaces the entry and doesn't raise the count.
void SceneModel::countArrival(int32_t index, GameObject* node) {
    m_gameObjs[index] = node;
    if (m_gameObjs.size() == modelRoots.size()) {
        isLoadFin = true;
    }
}

void SceneModel::onTableModel(int32_t index, GameObject* node) {
    // The list can be replaced by loadProperties between request and arrival, so the index is
    // checked again.
    if (static_cast<size_t>(index) >= modelRoots.size()) {
        return;
    }
    if (!node) {
        // The model could not be built (the cache said which): it counts as arrived.
        countArrival(index, nullptr);
        return;
    }
    place(index, node, false);
}

void SceneModel::onTemplate(int32_t index, const engine::Object* tpl) {
    if (static_cast<size_t>(index) >= modelRoots.size()) {
        return;
    }
    const ModelLoad& entry = modelRoots[static_cast<size_t>(index)];
    GameObject* instance = tpl ? engine::Instantiate(tpl) : nullptr;
    if (!instance) {
        LoggerHelper::ErrorF("scene model: {} did not load; it is left out", entry.prefabPath);
        countArrival(index, nullptr);
        return;
    }
    instance->setName(instanceName(entry.prefabPath));
    place(index, instance, true);
}

void SceneModel::_OnDestroy() {
    KetravoBehaviour::_OnDestroy();
    // Set before anything is returned, so that completions still to come hand back what they
    // receive instead of placing it.
    isDestroy = true;
    for (size_t i = 0; i < modelRoots.size(); ++i) {
        const ModelLoad& entry = modelRoots[i];
        auto it = m_gameObjs.find(static_cast<int32_t>(i));
        GameObject* node = it != m_gameObjs.end() ? it->second.get() : nullptr;
        // Cached models are returned for the cache to deal with, whereas instances made here are
        // destroyed and their template is released by path.
        if (entry.useModelProto) {
            if (node) {
                models()->releaseForSceneModel(node);
            }
        } else {
            if (node) {
                engine::Object::Destroy(node);
            }
            if (IAssetLoaderManager* mgr = assets()) {
                mgr->release(entry.prefabPath);
            }
        }
    }
}

void SceneModel::loadProperties(const JsonValue& props) {
    // Cleared first, so properties without "models" leave an empty list rather than the previous
    // one.
    modelRoots.clear();
    const JsonValue* list = props.get("models");
    if (!list) {
        return;
    }
    for (const JsonValue& e : list->items()) {
        ModelLoad m;
        m.prefabPath = e.get("path") ? e.get("path")->asString() : std::string();
        m.fxPos = scenejson::vec3(e, "pos", Vector3::zero());
        m.fxRot = scenejson::vec3(e, "rot", Vector3::zero());
        // A missing scale falls back to one, not zero, which keeps the model at its normal size.
        m.fxScale = scenejson::vec3(e, "scale", Vector3::one());
        m.useModelProto = e.get("useModelProto") ? e.get("useModelProto")->asBool(false) : false;
        modelRoots.push_back(std::move(m));
    }
}

// Writes the same keys that loadProperties reads, so the two must be changed together.
void SceneModel::saveProperties(JsonValue& props) const {
    JsonValue list = JsonValue::array();
    for (const ModelLoad& m : modelRoots) {
        JsonValue e = JsonValue::object();
        e.set("path", m.prefabPath);
        e.set("pos", scenejson::vec3(m.fxPos));
        e.set("rot", scenejson::vec3(m.fxRot));
        e.set("scale", scenejson::vec3(m.fxScale));
        e.set("useModelProto", m.useModelProto);
        list.push(std::move(e));
    }
    props.set("models", std::move(list));
}

} // namespace kt
