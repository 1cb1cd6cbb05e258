#pragma once
// Models that a scene template lists on a behaviour: each is a model template by asset path, or a
// model of the model table built through the model cache. They are loaded when the scene object
// is made and hung under it; `isLoadFin` turns true once every listed model has arrived (the city
// waits for it). A list without models counts as loaded at once, and a template that fails to
// load or a table model that cannot be built counts as arrived (logged), so the city never waits
// for good on one.
//
// Template properties:
//   {"type": "SceneModel", "models": [{"path": "Prefabs/Scenes/NewCity/tree.prefab", "pos": [0, 0, 0],
//    "rot": [0, 0, 0], "scale": [1, 1, 1], "useModelProto": false}]}
// With "useModelProto" the path is a decimal model id and the first scale component is the
// model's fixed scale.
#include "core/KetravoBehaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace kt {

class AssetManager;
class IAssetLoaderManager;
class IModelCacheManager;

class SceneModel final : public KetravoBehaviour {
public:
    struct ModelLoad {
        std::string prefabPath;
        engine::Vector3 fxPos;
        engine::Vector3 fxRot;
        engine::Vector3 fxScale{1.0f, 1.0f, 1.0f};
        bool useModelProto = false;
    };

    // The asset manager, stored here when it wakes (a weak handle: it may go before the scene
    // objects do); until then the registry's. The model cache is reached through its own
    // scene-model entry (ModelCacheManager::sceneModelMgr).
    static inline engine::Ref<AssetManager> sceneAssetMgr;

    std::vector<ModelLoad> modelRoots;
    std::map<int32_t, engine::Ref<engine::GameObject>> m_gameObjs;
    bool isDestroy = false;
    bool isLoadFin = false;

    void _Awake() override;
    void _OnDestroy() override;

    std::string_view typeName() const override { return "SceneModel"; }
    void loadProperties(const engine::JsonValue& props) override;
    void saveProperties(engine::JsonValue& props) const override;

    // The name a template's instance gets: the path's piece before its extension.
    static std::string instanceName(const std::string& prefabPath);

private:
    static IAssetLoaderManager* assets();
    static IModelCacheManager* models();
    void onTableModel(int32_t index, engine::GameObject* node);
    void onTemplate(int32_t index, const engine::Object* tpl);
    void place(int32_t index, engine::GameObject* node, bool withScale);
    void countArrival(int32_t index, engine::GameObject* node);
};

} // namespace kt
