/*
 * Loads the particle effects that a scene behaviour lists and gives their template holds back when
 * the behaviour goes. loadProperties fills EffectRoots, and _Awake then asks the manager for an
 * instance per entry, so the list must be filled before _Awake runs. The manager fetches the
 * template through the asset manager and calls back, possibly much later, and the callback either
 * hands the instance to onArrived or disposes of it. The static sceneEffectMgr decides which
 * manager serves all behaviours.
 */
#include "world/scene/SceneEffects.h"

#include "core/Global.h"
#include "core/assets/AssetManager.h"
#include "core/assets/PathManager.h"
#include "core/log/LoggerHelper.h"
#include "core/util/UtilsGame.h"
#include "engine/ComponentRegistry.h"
#include "engine/Instantiate.h"
#include "engine/Layers.h"
#include "engine/Particles.h"
#include "engine/Prefab.h"
#include "ui/effects/UIParticleEffectManager.h"
#include "world/WorldServices.h"
#include "world/scene/SceneJson.h"
#include "world/scene/SceneModel.h"

namespace kt {

using engine::GameObject;
using engine::JsonValue;
using engine::Vector3;

namespace {

ISceneEffectManager* effectsManager() {
    // A manager set in the static pointer wins. Otherwise Global::use makes one, and its
    // constructor registers it there for the next call.
    if (SceneEffects::sceneEffectMgr) {
        return SceneEffects::sceneEffectMgr;
    }
    return &Global::use<SceneEffectManager>();
}

} // namespace

// SceneEffectManager

SceneEffectManager::SceneEffectManager() {
    SceneEffects::sceneEffectMgr = this;
}

SceneEffectManager::~SceneEffectManager() {
    endLifetime();
    // Clears the pointer only while it names this manager, so one registered since then stays in
    // use.
    if (SceneEffects::sceneEffectMgr == this) {
        SceneEffects::sceneEffectMgr = nullptr;
    }
}

void SceneEffectManager::init(const std::string& /*fxName*/, const std::string& resourceName,
                              std::function<void(GameObject*)> call) {
    AssetManager* mgr = World::assetManager();
    const std::string path = PathManager::getEffectPath(resourceName);
    // On this path, and when the load fails below, `call` never runs, so callers must not wait for
    // it.
    if (!mgr) {
        LoggerHelper::Error("scene effects: there is no asset manager for " + path);
        return;
    }
    mgr->getResource(
        path,
        [path, call = std::move(call)](const AssetObject& obj) {
            GameObject* instance = obj ? engine::Instantiate(obj.get()) : nullptr;
            if (!instance) {
                LoggerHelper::ErrorF("scene effects: {} did not load; the effect is not shown", path);
                // The template can load and still give no instance; its hold is then released
                // here, as no caller hears of it.
                if (AssetManager* m = World::assetManager(); m && obj) {
                    m->release(obj.get());
                }
                return;
            }
            UtilsGame::SetObjectLayer(engine::LayerMask::NameToLayer("SceneEffect"), instance);
            // The hold on the template stays after a successful call and is given back through
            // dispose.
            if (call) {
                call(instance);
            }
        },
        nullptr, false);
}

void SceneEffectManager::dispose(GameObject* go, const std::string& resourceName) {
    if (go) {
        engine::Object::Destroy(go);
    }
    if (AssetManager* mgr = World::assetManager()) {
        mgr->release(PathManager::getEffectPath(resourceName));
    }
}

// SceneEffects

void SceneEffects::registerTypes() {
    if (!engine::ComponentRegistry::has("SceneEffects")) {
        engine::ComponentRegistry::registerType<SceneEffects>("SceneEffects");
    }
    if (!engine::ComponentRegistry::has("SceneModel")) {
        engine::ComponentRegistry::registerType<SceneModel>("SceneModel");
    }
}

void SceneEffects::_Awake() {
    KetravoBehaviour::_Awake();
    isDestroy = false;
    ISceneEffectManager* mgr = effectsManager();
    for (const SceneFX& fx : EffectRoots) {
        engine::Ref<SceneEffects> self(this);
        // The entry is captured by value, since the answer may come after the list has changed.
        // Its Parent is therefore the one known at this moment.
        mgr->init(fx.FxName, fx.prefabName, [self, fx](GameObject* instance) {
            SceneEffects* s = self.get();
            // The behaviour may be freed, or torn down but still reachable; both count as gone.
            // The manager is looked up again because the pointer taken in _Awake may be stale by
            // now.
            if (!s || s->isDestroy) {
                effectsManager()->dispose(instance, fx.prefabName);
                return;
            }
            s->onArrived(fx, instance);
        });
    }
}

void SceneEffects::onArrived(const SceneFX& fx, GameObject* instance) {
    // The limit reaches what hangs here already; the new instance is not attached yet.
    Services<UIEffectHooks>::call("particle cap", &UIEffectHooks::restrictParticles, gameObject());
    // An entry without a parent, or whose parent has gone, falls back to the behaviour's own
    // object.
    GameObject* parent = fx.Parent ? fx.Parent.get() : gameObject();
    instance->setParent(parent);
    // Position, rotation and scale are set after the parent because they are relative to it.
    instance->transform()->setLocalPosition(fx.fxPos);
    instance->transform()->setLocalEulerAngles(fx.fxRot);
    if (fx.fxScale != Vector3::zero()) {
        instance->transform()->setLocalScale(fx.fxScale);
    }
    if (fx.particleScale != 0.0f && fx.particleScale != 1.0f) {
        std::vector<engine::ParticleSystem*> particles;
        std::vector<engine::TrailRenderer*> trails;
        // `true` takes in inactive children too, so parts switched on later have the right size.
        instance->GetComponentsInChildren(particles, true);
        instance->GetComponentsInChildren(trails, true);
        UtilsGame::SetParticleScale(fx.particleScale, &particles, &trails);
    }
    instance->setName(fx.FxName);
    // Comes last, so an effect shown from the start appears already placed and scaled. With
    // isInitUse false it stays hidden until other code activates it.
    instance->SetActive(fx.isInitUse);
}

void SceneEffects::_OnDestroy() {
    KetravoBehaviour::_OnDestroy();
    // Set before the early return below, so that late arrivals are disposed of even when no
    // manager is found here.
    isDestroy = true;
    // Only a manager that lives: effects torn down after the restart's clean-up have none to hand
    // their roots back to, and asking for one would make it again.
    const std::shared_ptr<SceneEffectManager> registered = Global::get<SceneEffectManager>();
    ISceneEffectManager* mgr = sceneEffectMgr ? sceneEffectMgr : registered.get();
    if (!mgr) {
        return;
    }
    for (const SceneFX& fx : EffectRoots) {
        // No instance is passed: it hangs under a scene object and goes with that one, so this
        // call just releases the template.
        mgr->dispose(nullptr, fx.prefabName);
    }
}

void SceneEffects::loadProperties(const JsonValue& props) {
    // A repeated load replaces the list, and properties without "effects" leave it empty.
    EffectRoots.clear();
    const JsonValue* list = props.get("effects");
    if (!list) {
        return;
    }
    for (const JsonValue& e : list->items()) {
        SceneFX fx;
        fx.FxName = e.get("name") ? e.get("name")->asString() : std::string();
        fx.prefabName = e.get("prefab") ? e.get("prefab")->asString() : std::string();
        fx.fxPos = scenejson::vec3(e, "pos", Vector3::zero());
        fx.fxRot = scenejson::vec3(e, "rot", Vector3::zero());
        fx.fxScale = scenejson::vec3(e, "scale", Vector3::zero());
        fx.particleScale = e.get("particleScale") ? static_cast<float>(e.get("particleScale")->asDouble()) : 0.0f;
        fx.isInitUse = e.get("initUse") ? e.get("initUse")->asBool(true) : true;
        // The index is taken before the push, so the first entry gets 0. The link callback keeps
        // it instead of a pointer, because a growing vector moves its entries, and checks it
        // against the size in case the list was reloaded shorter.
        const size_t index = EffectRoots.size();
        EffectRoots.push_back(std::move(fx));
        const std::string link = e.get("parent") ? e.get("parent")->asString() : std::string();
        if (!link.empty() && engine::PrefabLinks::active()) {
            engine::Ref<SceneEffects> self(this);
            engine::PrefabLinks::resolve(link, [self, index](GameObject* target) {
                if (SceneEffects* s = self.get(); s && index < s->EffectRoots.size()) {
                    s->EffectRoots[index].Parent = target;
                }
            });
        }
    }
}

void SceneEffects::saveProperties(JsonValue& props) const {
    JsonValue list = JsonValue::array();
    for (const SceneFX& fx : EffectRoots) {
        JsonValue e = JsonValue::object();
        e.set("name", fx.FxName);
        e.set("prefab", fx.prefabName);
        e.set("pos", scenejson::vec3(fx.fxPos));
        e.set("rot", scenejson::vec3(fx.fxRot));
        e.set("scale", scenejson::vec3(fx.fxScale));
        e.set("particleScale", static_cast<double>(fx.particleScale));
        e.set("initUse", fx.isInitUse);
        // The reference is written as a template path, the form that loadProperties resolves
        // again.
        e.set("parent", engine::PrefabLinks::pathOf(fx.Parent.get()));
        list.push(std::move(e));
    }
    props.set("effects", std::move(list));
}

} // namespace kt
