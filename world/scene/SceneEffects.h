#pragma once
// Decorations that scene templates list on behaviours instead of carrying them: particle effects
// (SceneEffects) and models (SceneModel, in its own file). When a scene object with such a
// behaviour is made, the behaviour loads each listed item and hangs it under the scene object;
// when the object goes, every item is given back. An item that arrives after its scene object
// went is released at once and never shown.
//
// Template properties:
//   {"type": "SceneEffects", "effects": [{"name": "fire", "prefab": "fx_fire", "pos": [0, 0, 0],
//    "rot": [0, 0, 0], "scale": [0, 0, 0], "particleScale": 1, "initUse": true, "parent": "torch"}]}
// "parent" is a path in the same template ("" or absent: the behaviour's own object); a scale of
// (0, 0, 0) keeps the effect template's scale, a particle scale of 0 or 1 changes nothing.
#include "core/BaseManager.h"
#include "core/KetravoBehaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace kt {

class ISceneEffectManager {
public:
    virtual ~ISceneEffectManager() = default;
    // Loads the effect template and calls `call` with a new instance of it on the layer "SceneEffect".
    virtual void init(const std::string& fxName, const std::string& resourceName,
                      std::function<void(engine::GameObject*)> call) = 0;
    // Destroys `go` when given, then releases one hold on the effect template.
    virtual void dispose(engine::GameObject* go, const std::string& resourceName) = 0;
};

class SceneEffectManager : public BaseManager<SceneEffectManager>, public ISceneEffectManager, public engine::Anchored {
public:
    SceneEffectManager();
    ~SceneEffectManager() override;
    void init(const std::string& fxName, const std::string& resourceName,
              std::function<void(engine::GameObject*)> call) override;
    void dispose(engine::GameObject* go, const std::string& resourceName) override;
};

class SceneEffects final : public KetravoBehaviour {
public:
    struct SceneFX {
        std::string FxName;
        std::string prefabName;
        engine::Vector3 fxPos;
        engine::Vector3 fxRot;
        engine::Vector3 fxScale;
        float particleScale = 0.0f;
        bool isInitUse = true;
        engine::Ref<engine::GameObject> Parent;
    };

    // The manager that loads and releases the effects; the scene effect manager sets itself here.
    static inline ISceneEffectManager* sceneEffectMgr = nullptr;

    std::vector<SceneFX> EffectRoots;
    bool isDestroy = false;

    void _Awake() override;
    void _OnDestroy() override;

    std::string_view typeName() const override { return "SceneEffects"; }
    void loadProperties(const engine::JsonValue& props) override;
    void saveProperties(engine::JsonValue& props) const override;
    // Scene templates may name SceneEffects and SceneModel.
    static void registerTypes();

private:
    void onArrived(const SceneFX& fx, engine::GameObject* instance);
};

} // namespace kt
