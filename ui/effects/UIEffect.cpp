/*
 * Lets prefabs place particle effects and models inside the interface. UIEffect holds only a key:
 * the effect itself lives in the effect manager, and the component adds, shows, hides and removes
 * it through that key as it starts, is enabled, disabled or destroyed. UIModel requests its prefab
 * in _Awake and finishes in setUp when the asset arrives, which may be after play() or after its
 * own destruction. Its flags carry those events over to the callback, so that the asset is
 * released and a requested model is shown.
 */
#include "ui/effects/UIEffect.h"

#include "core/log/LoggerHelper.h"
#include "core/util/UtilsGame.h"
#include "engine/ComponentRegistry.h"
#include "engine/Instantiate.h"
#include "engine/Json.h"
#include "engine/ui/UIProps.h"
#include "ui/effects/Renderer.h"
#include "ui/effects/UIParticleEffectManager.h"
#include "ui/effects/UISortBehaviour.h"
#include "ui/windows/UIServices.h"

namespace kt {

// One manager for all UIEffect objects. While it is null, addEffect logs an error and the other
// methods leave effects alone.
IUIEffectManager* UIEffect::uiEffectMgr = nullptr;

void registerUIEffectComponents() {
    // Later calls return at once, so each type is registered once.
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    engine::ComponentRegistry::registerType<Renderer>("Renderer");
    engine::ComponentRegistry::registerType<UISortBehaviour>("UISortBehaviour");
    engine::ComponentRegistry::registerType<UIEffect>("UIEffect");
    engine::ComponentRegistry::registerType<UIModel>("UIModel");
}

// UIEffect

bool UIEffect::addEffect() {
    // True only when this very call made the effect. Key 0 means there is none, so after a failed
    // attempt play() can try again.
    if (FxName.empty() || effectKey != 0) {
        return false;
    }
    if (!uiEffectMgr) {
        LoggerHelper::ErrorF("interface effect {}: there is no effect manager", FxName);
        return false;
    }
    effectKey = uiEffectMgr->addUIParticleFX(WndName, TagName, FxName, gameObject(), 0, xOffset, yOffset, zOffset, true,
                                             nullptr, topWidget.get(), RQAdd, Scale, false, false);
    return effectKey != 0;
}

void UIEffect::_Start() {
    KetravoBehaviour::_Start();
    // If play() ran before _Start, addEffect returns false here and the effect already playing is
    // not hidden. A true result also means the manager is not null.
    if (addEffect() && !AwakePlay) {
        uiEffectMgr->hideByKey(effectKey);
    }
}

void UIEffect::play() {
    // Does nothing when the effect exists; after a disable that removed it, this makes a new one.
    addEffect();
    if (uiEffectMgr && effectKey != 0) {
        uiEffectMgr->showByKey(effectKey);
    }
}

void UIEffect::playEnd() {
    if (uiEffectMgr && effectKey != 0) {
        uiEffectMgr->hideByKey(effectKey);
    }
}

void UIEffect::_OnEnable() {
    KetravoBehaviour::_OnEnable();
    // On the first enable the key is normally still 0, as _Start adds the effect; this branch
    // brings back one hidden by _OnDisable.
    if (uiEffectMgr && effectKey != 0 && AwakePlay) {
        uiEffectMgr->showByKey(effectKey);
    }
}

void UIEffect::_OnDisable() {
    KetravoBehaviour::_OnDisable();
    if (!uiEffectMgr || effectKey == 0) {
        return;
    }
    // An effect that plays by itself is only hidden and returns on enabling. One started by play()
    // is removed and its key cleared, so it stays away until play() is called again.
    if (AwakePlay) {
        uiEffectMgr->hideByKey(effectKey);
    } else {
        uiEffectMgr->removeFXByKey(effectKey);
        effectKey = 0;
    }
}

void UIEffect::_OnDestroy() {
    KetravoBehaviour::_OnDestroy();
    if (uiEffectMgr && effectKey != 0) {
        // The manager owns the effect, so it has to be told to drop it when this component goes.
        uiEffectMgr->removeFXByKey(effectKey);
    }
    effectKey = 0;
}

void UIEffect::loadProperties(const engine::JsonValue& props) {
    namespace p = engine::ui::props;
    WndName = p::getString(props, "WndName", WndName);
    TagName = p::getString(props, "TagName", TagName);
    FxName = p::getString(props, "FxName", FxName);
    AwakePlay = p::getBool(props, "AwakePlay", AwakePlay);
    RQAdd = p::getInt(props, "RQAdd", RQAdd);
    xOffset = p::getFloat(props, "xOffset", xOffset);
    yOffset = p::getFloat(props, "yOffset", yOffset);
    zOffset = p::getFloat(props, "zOffset", zOffset);
    Scale = p::getFloat(props, "Scale", Scale);
    p::loadLink(props, "topWidget", [this](engine::GameObject* go) {
        topWidget = go ? go->findComponent<engine::ui::UIWidget>() : nullptr;
    });
    p::loadEnabled(*this, props);
}

void UIEffect::saveProperties(engine::JsonValue& props) const {
    namespace p = engine::ui::props;
    props.set("WndName", WndName);
    props.set("TagName", TagName);
    props.set("FxName", FxName);
    props.set("AwakePlay", AwakePlay);
    props.set("RQAdd", RQAdd);
    props.set("xOffset", static_cast<double>(xOffset));
    props.set("yOffset", static_cast<double>(yOffset));
    props.set("zOffset", static_cast<double>(zOffset));
    props.set("Scale", static_cast<double>(Scale));
    p::saveLink(props, "topWidget", topWidget ? topWidget->gameObject() : nullptr);
    p::saveEnabled(*this, props);
}

// UIModel

void UIModel::_Awake() {
    KetravoBehaviour::_Awake();
    // Pushed back 200 interface units along its own z axis, behind the widgets it sits among.
    engine::Transform* tf = transform();
    // The local position is measured in the parent's axes, so the offset is turned by the local
    // rotation first: a half turn about y makes it -200 along the parent's z.
    tf->setLocalPosition(tf->localPosition() + tf->localRotation() * engine::Vector3(0.0f, 0.0f, 200.0f));
    if (PrefabPath.empty()) {
        return;
    }
    engine::Ref<UIModel> self(this);
    // Copied because the callback needs the path for the release even when the model no longer
    // exists.
    const std::string path = PrefabPath;
    Services<UIAssets>::call("interface assets", &UIAssets::getResource, path, [self, path](const AssetObject& obj) {
        UIModel* m = self.get();
        // Destroyed while loading: m_isInit was still false, so _OnDestroy released nothing and
        // the release falls to this callback.
        if (!m || m->m_isDestroy) {
            Services<UIAssets>::call("interface assets", &UIAssets::release, path);
            return;
        }
        if (!obj) {
            LoggerHelper::ErrorF("interface model {} did not load", path);
            return;
        }
        try {
            // Set before Instantiate, so that _OnDestroy releases the asset even if instantiating
            // or setting up throws.
            m->m_isInit = true;
            m->m_go = engine::Instantiate(obj.get(), m->gameObject());
            m->setUp();
        } catch (const std::exception& e) {
            LoggerHelper::Except(e, "interface model load");
        }
    });
}

void UIModel::setUp() {
    engine::GameObject* go = m_go.get();
    if (!go) {
        return;
    }
    // Comes before the position, angles and scale below, which are relative to the parent.
    go->setParent(gameObject());
    engine::Transform* tf = go->transform();
    tf->setLocalPosition(engine::Vector3::zero());
    tf->setLocalEulerAngles(Euler);
    // Multiplies the object's own scale: 1.5 with Scale 2 gives 3. Running setUp again on the same
    // object multiplies once more.
    tf->setLocalScale(tf->localScale() * Scale);
    if (Scale != 1.0f) {
        UtilsGame::setParticelScale(go, Scale);
    }
    UISortBehaviour* sort = go->findComponent<UISortBehaviour>();
    if (!sort) {
        sort = go->AddComponent<UISortBehaviour>();
    }
    sort->init(topWidget.get(), RQAdd);
    // m_isRun keeps a play() made before the model arrived, so that the model is not hidden on
    // arrival.
    if (!AwakePlay && !m_isRun) {
        go->SetActive(false);
    }
}

void UIModel::setCustomModel(engine::GameObject* model, bool start) {
    // m_isInit is left as it was: a model handed in adds no asset to release. With AwakePlay set,
    // the model is not hidden even if start is false.
    m_go = model;
    m_isRun = start;
    setUp();
}

void UIModel::play() {
    m_isRun = true;
    if (engine::GameObject* go = m_go.get()) {
        go->SetActive(true);
    }
}

void UIModel::_OnDestroy() {
    KetravoBehaviour::_OnDestroy();
    // Tells a load still under way to release its asset; one that has arrived is released just
    // below.
    m_isDestroy = true;
    if (m_isInit && !PrefabPath.empty()) {
        Services<UIAssets>::call("interface assets", &UIAssets::release, PrefabPath);
    }
}

void UIModel::loadProperties(const engine::JsonValue& props) {
    namespace p = engine::ui::props;
    // Read by _Awake, so a path loaded after that starts no new request.
    PrefabPath = p::getString(props, "PrefabPath", PrefabPath);
    AwakePlay = p::getBool(props, "AwakePlay", AwakePlay);
    RQAdd = p::getInt(props, "RQAdd", RQAdd);
    Scale = p::getFloat(props, "Scale", Scale);
    Euler = p::getVec3(props, "Euler", Euler);
    p::loadLink(props, "topWidget", [this](engine::GameObject* go) {
        topWidget = go ? go->findComponent<engine::ui::UIWidget>() : nullptr;
    });
    p::loadEnabled(*this, props);
}

void UIModel::saveProperties(engine::JsonValue& props) const {
    namespace p = engine::ui::props;
    props.set("PrefabPath", PrefabPath);
    props.set("AwakePlay", AwakePlay);
    props.set("RQAdd", RQAdd);
    props.set("Scale", static_cast<double>(Scale));
    props.set("Euler", p::vec3(Euler));
    p::saveLink(props, "topWidget", topWidget ? topWidget->gameObject() : nullptr);
    p::saveEnabled(*this, props);
}

} // namespace kt
