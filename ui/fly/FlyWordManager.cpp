/*
 * Queues short-lived texts and icons, copies them from loaded templates onto the message layer and
 * removes them when their tweens end. Tips are made at once in the call that asks for them, while
 * attribute texts and flying icons wait in queues that update empties at a fixed spacing. Each
 * kind keeps a list of its live objects: a tween's end takes one object out and destroys it, and a
 * scene change destroys the whole list. start has to run first, since it loads the templates and
 * registers the frame job; the icon template is loaded when icons are waiting and released once
 * the queue is empty.
 */
#include "ui/fly/FlyWordManager.h"

#include "core/Guarded.h"
#include "core/SchedulerManager.h"
#include "core/assets/PathManager.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ColorDefine.h"
#include "defs/OutPostDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/Prefab.h"
#include "engine/Time.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UITools.h"
#include "ui/effects/UIParticleEffectManager.h"
#include "ui/fly/FlyWordHooks.h"
#include "ui/fly/FlyWordLabel.h"
#include "ui/root/UIManager.h"
#include "ui/tween/Bezier.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/UIServices.h"

#include <algorithm>
#include <exception>
#include <limits>

namespace kt {
namespace {

using engine::GameObject;
using Method = UIUtils::Method;

constexpr const char* TIPS_TEMPLATE = "SysgoTips";
constexpr const char* ATTRS_TEMPLATE = "FlyAttrsTips";
constexpr const char* BLOOD_TEMPLATE = "FlyBlood";
constexpr const char* RES_TEMPLATE = "FlyResTips";
constexpr const char* EFFECT_TEMPLATE = "UIEffectContainer";
constexpr const char* FLY_EFFECT = "jianzhao_chuxian_UI";
// With one launch each RES_FLY_SPACE (0.1 s) and a flight of 2 s, about twenty icons can be in the
// air at once.
constexpr float ICON_FLY_TIME = 2.0f;

// An entry whose object has already gone reads as null and is skipped. The list ends empty either
// way, so tween ends that come later find nothing to forget.
void destroyAll(std::vector<engine::Ref<GameObject>>& list) {
    for (auto& ref : list) {
        if (GameObject* go = ref.get()) {
            engine::Object::Destroy(go);
        }
    }
    list.clear();
}

// Drops the entry without destroying the object, which is the caller's next step. An object that
// is not in the list is no error.
void forget(std::vector<engine::Ref<GameObject>>& list, GameObject* go) {
    auto it = std::find_if(list.begin(), list.end(), [go](const auto& r) { return r.get() == go; });
    if (it != list.end()) {
        list.erase(it);
    }
}

float frameSeconds() {
    return static_cast<float>(engine::Time::deltaTime());
}

// A world point in the local space of a layer.
engine::Vector3 toLayer(GameObject* layer, engine::Vector3 world) {
    return layer->transform()->InverseTransformPoint(world);
}

} // namespace

// Serves both as the check on a freshly loaded asset and as the way to reach the object to copy. A
// null asset fails both casts and gives null, so callers can test one result for "not loaded" and
// "wrong kind" alike.
GameObject* flyTemplateRoot(engine::Object* asset) {
    if (auto* go = dynamic_cast<GameObject*>(asset)) {
        return go;
    }
    if (auto* p = dynamic_cast<engine::Prefab*>(asset)) {
        return p->root();
    }
    return nullptr;
}

FlyWordManager* flyWordManagerIfAny() {
    return Global::get<FlyWordManager>().get();
}

void systemTip(const std::string& key, const std::vector<std::string>& params) {
    Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr(key, params));
}

// The evaluation tips' height is three eighths of the screen height, multiplied before the
// division to keep precision: a height of 720 gives 270. Other tips use m_StartPos, which is 0.
FlyWordManager::FlyWordManager()
    : m_StartEvaluatePos(engine::ui::Screen::height() * 3 / 8), p_broadcastword(std::make_unique<FlyBroadCastWord>()) {}

FlyWordManager::~FlyWordManager() = default;

void FlyWordManager::start() {
    // A job whose scheduler went (a start over) keeps its handle but runs no more: this start
    // registers it again with the current scheduler and loads the templates anew.
    if (m_handle.running()) {
        return;
    }
    m_handle.start([this](int32_t elapsed, int32_t now) { update(elapsed, now); }, 0, false, "floating texts");
    // The member pointer lets one loader fill four different fields. The callback is tied to this
    // manager's lifetime, because a load may finish after the manager has gone and would then
    // write into freed memory.
    auto load = [this](const char* name, AssetObject FlyWordManager::*field) {
        auto loaded = [this, name, field](const AssetObject& o) {
            if (flyTemplateRoot(o.get())) {
                this->*field = o;
            } else {
                LoggerHelper::ErrorF("floating texts: \"{}\" is not a template", name);
                this->*field = AssetObject();
            }
        };
        Services<UIAssets>::call("interface assets", &UIAssets::getResource, PathManager::getUIPrefabPath(name),
                                 engine::whileAlive(this, loaded));
    };
    // RES_TEMPLATE is left out here: update asks for it when the first icon is waiting.
    load(ATTRS_TEMPLATE, &FlyWordManager::m_attrPrefab);
    load(TIPS_TEMPLATE, &FlyWordManager::m_tipsPrefab);
    load(BLOOD_TEMPLATE, &FlyWordManager::m_BattleFlyPrefab);
    load(EFFECT_TEMPLATE, &FlyWordManager::m_effectPrefab);
    p_broadcastword->start();
    installFlyWordServices();
}

// Ends the frame job and nothing else: queued entries stay queued, and objects on screen are still
// removed by their own tweens.
void FlyWordManager::stop() {
    m_handle.stop();
}

void FlyWordManager::update(int32_t /*elapsed*/, int32_t /*now*/) {
    // Attribute texts come first because the icon part below returns early when no icon is waiting
    // or a load has just been requested.
    if (!m_attrsList.empty()) {
        updateAttrs();
    }
    if (m_residList.empty()) {
        return;
    }
    // The flag keeps later frames from asking again while a load is under way. It is set before
    // the request, so a callback that runs inside the call can still clear it.
    if (!m_resPrefab && !m_isloadingresPrefab) {
        m_isloadingresPrefab = true;
        engine::Ref<FlyWordManager> self(this);
        // The generation number ties the request to the present use of the template. If the
        // request leaves with 4 and removeResPrefab raises the count to 5 before the asset
        // arrives, 4 no longer matches, and the callback releases the asset without touching the
        // flag or the field.
        const int32_t generation = m_resPrefabGeneration;
        const std::string path = PathManager::getUIPrefabPath(RES_TEMPLATE);
        Services<UIAssets>::call(
            "interface assets", &UIAssets::getResource, path, [self, generation](const AssetObject& o) {
                FlyWordManager* m = self.get();
                if (!m || m->m_resPrefabGeneration != generation) {
                    // Let go while it loaded: nobody holds it any more.
                    if (o) {
                        Services<UIAssets>::call("interface assets", &UIAssets::releaseObject, o.get());
                    }
                    return;
                }
                guardedCall("flying icons", [&] {
                    m->m_isloadingresPrefab = false;
                    m->m_resPrefab = flyTemplateRoot(o.get()) ? o : AssetObject();
                    if (!m->m_resPrefab) {
                        LoggerHelper::ErrorF("floating texts: \"{}\" is not a template", RES_TEMPLATE);
                        return;
                    }
                    // Tries a launch right away instead of waiting for the next frame; the spacing
                    // check in doFlyObjectSp still applies.
                    m->doFlyObjectSp();
                });
            });
        return;
    }
    if (m_resPrefab) {
        doFlyObjectSp();
    }
}

// System and typed tips

void FlyWordManager::showSystemTips(const std::string& text) {
    if (text.empty()) {
        return;
    }
    // The text goes through the queue even when it can be shown at once, so that one arriving
    // before the template has loaded is kept for a later flyTips call.
    m_tipsList.push_back(text);
    flyTips();
}

void FlyWordManager::showSystemTipsWithLanguageKey(const std::string& key) {
    if (key.empty()) {
        return;
    }
    if (auto text = Services<UIServices>::call("language texts", &UIServices::getLanStr, key, {})) {
        showSystemTips(*text);
    }
}

// Shared by system and evaluation tips. The remove argument must be the method that works on the
// list the caller stores the copy in, or the end of the tween would leave a stale entry there.
// Returns null when the layer or the template is missing, and the caller then stores nothing.
GameObject* FlyWordManager::makeTip(const std::string& text, int32_t y, void (FlyWordManager::*remove)(GameObject*)) {
    GameObject* layer = Global::use<UIManager>().msgLayer.get();
    GameObject* tmpl = flyTemplateRoot(m_tipsPrefab.get());
    if (!layer || !tmpl) {
        LoggerHelper::Error("floating texts: there is no message layer for tips");
        return nullptr;
    }
    GameObject* go = engine::ui::UITools::addChild(layer, tmpl);
    auto* last = UIUtils::addPopInOutTweens(go);
    // The callback holds a reference instead of the raw pointer. If destroyAll removed the tip
    // first, the reference reads as null and the remove method returns at once.
    engine::Ref<GameObject> ref(go);
    last->setOnFinished(engine::whileAlive(this, [this, ref, remove] { (this->*remove)(ref.get()); }));
    go->transform()->setLocalPosition({0.0f, static_cast<float>(y), 0.0f});
    // The text may be set before or after the label has found its children; FlyWordLabel lays out
    // the row in both cases.
    go->AddComponent<FlyWordLabel>()->setString(text, 0);
    return go;
}

void FlyWordManager::flyTips() {
    if (m_tipsList.empty() || !m_tipsPrefab) {
        return;
    }
    // New tips replace those on screen, as they all start at the same height. The check above
    // comes first, so that a call with nothing to show leaves the current tips alone.
    destroyAll(m_tipsObjects);
    while (!m_tipsList.empty()) {
        // The text leaves the queue before the copy is attempted, so a failed makeTip drops it and
        // the loop still ends.
        std::string text = std::move(m_tipsList.front());
        m_tipsList.pop_front();
        if (GameObject* go = makeTip(text, m_StartPos, &FlyWordManager::destoryObj)) {
            m_tipsObjects.emplace_back(go);
        }
    }
}

void FlyWordManager::showEvaluateTip(const std::string& text) {
    if (text.empty()) {
        return;
    }
    // Queued before the scene is checked: a tip that arrives during a battle or a load stays here
    // until addOnChangeSceneFin or a later evaluation tip outside both shows it.
    m_tipsFlyList.emplace_back(TipsFly::TipsFlyType::EVALUATE, text);
    if (!Services<FlyWordHooks>::call("battle scene", &FlyWordHooks::isInbattleScene) &&
        !Services<FlyWordHooks>::call("scene loading", &FlyWordHooks::isInSceneLoading)) {
        flyTypeTips();
    }
}

void FlyWordManager::flyTypeTips() {
    if (m_tipsFlyList.empty() || !m_tipsPrefab) {
        return;
    }
    destroyAll(m_tipsFlyObjects);
    while (!m_tipsFlyList.empty()) {
        TipsFly tip = std::move(m_tipsFlyList.front());
        m_tipsFlyList.pop_front();
        // The type picks the height, so evaluation tips stand apart from system tips.
        const int32_t y = tip.p_type == TipsFly::TipsFlyType::EVALUATE ? m_StartEvaluatePos : m_StartPos;
        if (GameObject* go = makeTip(tip.p_tips, y, &FlyWordManager::destoryFlyTipObj)) {
            m_tipsFlyObjects.emplace_back(go);
        }
    }
}

void FlyWordManager::destoryObj(GameObject* go) {
    if (!go) {
        return;
    }
    // The entry is removed while the pointer still identifies a live object, since the search
    // compares pointers.
    forget(m_tipsObjects, go);
    engine::Object::Destroy(go);
}

void FlyWordManager::destoryFlyTipObj(GameObject* go) {
    if (!go) {
        return;
    }
    forget(m_tipsFlyObjects, go);
    engine::Object::Destroy(go);
}

void FlyWordManager::destoryAllTips() {
    destroyAll(m_tipsObjects);
    m_tipsList.clear();
}

void FlyWordManager::destoryAllFlyTipsWithOutUnAdd() {
    // The waiting list m_tipsFlyList is kept on purpose, unlike in destoryAllTips: tips held back
    // during the old scene are shown once the new one is ready.
    destroyAll(m_tipsFlyObjects);
}

// Server errors

void FlyWordManager::showSystemError(int32_t code) {
    // A shortage code opens the matching window instead of a tip. Other codes look up a text by
    // number, so 1001 uses the key "Error_1001", and nothing is shown when there is no such text.
    // The guide is stopped in both cases.
    switch (code) {
    case ResourceTypeDefine::MONEY_NOT_ENOUGH:
        Services<FlyWordHooks>::call("money purchase", &FlyWordHooks::openBuyMoneyWnd, true);
        break;
    case ResourceTypeDefine::GOLD_NOT_ENOUGH:
        Services<FlyWordHooks>::call("gold purchase", &FlyWordHooks::openBuyGoldWnd, false);
        break;
    case ResourceTypeDefine::PHYSICAL_NOT_ENOUGH:
        Services<FlyWordHooks>::call("stamina purchase", &FlyWordHooks::openBuyPhysicalWnd, false);
        break;
    case ResourceTypeDefine::STONE_NOT_ENOUGH:
        Services<FlyWordHooks>::call("stone purchase", &FlyWordHooks::openBuyStoneWnd, false);
        break;
    case ResourceTypeDefine::SCORE_NOT_ENOUGH:
        Services<FlyWordHooks>::call("score", &FlyWordHooks::openGetScoreTipWnd, false);
        break;
    case ResourceTypeDefine::CHALLENGE_TIMES_NOT_ENOUGH:
        Services<FlyWordHooks>::call("challenge purchase", &FlyWordHooks::openBuyChallengeWnd,
                                     static_cast<int32_t>(OutPostDefine::OutPostBuyLeftType::BEAUTO));
        break;
    default:
        if (auto text = Services<UIServices>::call("language texts", &UIServices::getLanStr,
                                                   "Error_" + std::to_string(code), {})) {
            showSystemTips(*text);
        }
        break;
    }
    Services<UIServices>::call("tutorial", &UIServices::stopGuide);
}

// Attribute-change texts

void FlyWordManager::showAttrTips(int32_t key, int64_t value, int32_t x, int32_t y, bool attrkey) {
    // During a scene load the change is dropped, not queued as an evaluation tip would be.
    if (Services<FlyWordHooks>::call("scene loading", &FlyWordHooks::isInSceneLoading)) {
        return;
    }
    // The key is compared only for attribute values, because with attrkey false the number is an
    // effect key, which may have the same value and another meaning.
    if (attrkey && key == AttrKeyDefine::ATTR_ATTACK_INITCD) {
        return;
    }
    m_attrsList.push_back(FlyAttr{key, value, x, y, attrkey});
    // The next frame starts the first waiting text at once, whatever the spacing.
    m_lastAttrFlyTime = std::numeric_limits<float>::max();
}

void FlyWordManager::updateAttrs() {
    GameObject* tmpl = flyTemplateRoot(m_attrPrefab.get());
    if (!tmpl) {
        return;
    }
    // After showAttrTips the timer holds the largest float. A frame's seconds are far too small to
    // change it, so the sum does not overflow and passes the spacing test.
    m_lastAttrFlyTime += frameSeconds();
    if (m_lastAttrFlyTime < ATTR_FLY_SPACE) {
        return;
    }
    // Reset before the exits below, so an entry that is dropped without a text uses up its 0.4 s
    // slot as well.
    m_lastAttrFlyTime = 0.0f;
    FlyAttr attr = m_attrsList.front();
    m_attrsList.pop_front();
    // A fighting-force change of zero or less is taken off the queue and shows nothing.
    if (attr.key == AttrKeyDefine::ATTR_FIGHTFORCE && attr.value < 1) {
        return;
    }
    GameObject* layer = Global::use<UIManager>().msgLayer.get();
    if (!layer) {
        LoggerHelper::Error("floating texts: there is no message layer for attribute texts");
        return;
    }
    GameObject* go = engine::ui::UITools::addChild(layer, tmpl);
    go->transform()->setLocalPosition({static_cast<float>(attr.x), static_cast<float>(attr.y), 0.0f});
    auto* label = go->findComponent<engine::ui::UILabel>();
    // Fighting force is drawn by the child "BmpLabel" in place of the normal label. The timer
    // starts at -0.15 instead of 0, so the next text is due after 0.55 s, not 0.4 s.
    if (attr.key == AttrKeyDefine::ATTR_FIGHTFORCE) {
        // A fighting-force text holds the next one back a little longer.
        m_lastAttrFlyTime -= 0.15f;
        if (label) {
            label->setEnabled(false);
        }
        if (GameObject* bmp = go->findChild("BmpLabel")) {
            bmp->SetActive(true);
            if (auto* bl = bmp->findComponent<engine::ui::UILabel>()) {
                bl->setText("!+" + std::to_string(attr.value));
            }
        }
    } else if (label) {
        label->setText(attr.attrkey ? Services<FlyWordHooks>::call("attribute texts", &FlyWordHooks::getAttrChangeStr,
                                                                   attr.key, attr.value)
                                    : Services<FlyWordHooks>::call("attribute texts", &FlyWordHooks::getAttrEffectStr,
                                                                   attr.key, attr.value));
        // A loss gets the warning colour, except for time attributes, which keep the template's
        // colour when negative.
        if (attr.value < 0 && !Services<FlyWordHooks>::call("attribute keys", &FlyWordHooks::isTimeAttrKey, attr.key)) {
            label->setColor(ColorDefine::UnFinishConditionColor);
        }
    }
    UIUtils::addScaleTween(go, 0, 0.1f, 0.0f, 0.5f, 1.4f, Method::Linear);
    // Starts from the 1.4 that the first scale tween ends on, so the text swells and then settles
    // at its normal size without a jump.
    UIUtils::addScaleTween(go, 1, 0.1f, 0.1f, 1.4f, 1.0f, Method::Linear);
    UIUtils::addpositionTween(go, 0, 0.1f, Method::EaseOut, 5.6f, 400.0f, 0.0f);
    auto* fade = UIUtils::addAlphaTween(go, 0, 1.2f, 1.0f, 1.0f, 0.0f);
    // The end of the fade removes the text, through a reference that reads as null if
    // destoryAllattrFly was quicker.
    engine::Ref<GameObject> ref(go);
    fade->setOnFinished(engine::whileAlive(this, [this, ref] { destoryAttrObj(ref.get()); }));
    m_attrsObjects.emplace_back(go);
}

void FlyWordManager::destoryAttrObj(GameObject* go) {
    if (!go) {
        return;
    }
    forget(m_attrsObjects, go);
    engine::Object::Destroy(go);
}

void FlyWordManager::destoryAllattrFly() {
    destroyAll(m_attrsObjects);
    m_attrsList.clear();
}

// Icons flying to the main interface

void FlyWordManager::FlyitemSp(const ItemFlyVo& vo) {
    CloneResAndAddVo(vo);
}

void FlyWordManager::FlyitemSp(const std::vector<ItemFlyVo>& list) {
    // The list must have an entry before front() is read for the effect's position.
    if (list.empty()) {
        return;
    }
    AddFlyEffect(list.front().p_startPos);
    for (const ItemFlyVo& vo : list) {
        CloneResAndAddVo(vo);
    }
}

void FlyWordManager::CloneResAndAddVo(const ItemFlyVo& vo) {
    AddFlyEffect(vo.p_startPos);
    if (Services<FlyWordHooks>::call("item rules", &FlyWordHooks::getIsResProto, vo.p_itemid)) {
        // A resource is shown as four icons, an item as one, so one of each queues five entries.
        // The four copies carry no callback, so the caller's p_callBack runs for items alone.
        for (int i = 0; i < 4; ++i) {
            m_residList.emplace_back(vo.p_itemid, vo.p_startPos, nullptr);
        }
    } else {
        m_residList.push_back(vo);
    }
}

void FlyWordManager::AddFlyEffect(engine::Vector3 startPos) {
    GameObject* tmpl = flyTemplateRoot(m_effectPrefab.get());
    // One effect serves a whole batch: a key other than 0 means it is already running, and further
    // calls do nothing until RemoveFlyEffect sets the key back to 0.
    if (m_uiffectKey != 0 || !tmpl) {
        return;
    }
    GameObject* layer = Global::use<UIManager>().msgLayer.get();
    if (!layer) {
        return;
    }
    GameObject* go = engine::ui::UITools::addChild(layer, tmpl);
    m_effectGo = go;
    // The zero vector stands for "no start position", so it is not converted and the copy stays
    // where addChild put it.
    if (!(startPos == engine::Vector3::zero())) {
        go->transform()->setLocalPosition(toLayer(layer, startPos));
    }
    GameObject* container = go->findChild("container");
    m_uiffectKey = Global::use<UIParticleEffectManager>().addUIParticleFXWithChange(
        tmpl->name(), "", FLY_EFFECT, container, 3000, 0.0f, 0.0f, 0.0f, true, nullptr, nullptr, 1, 1.0f, false, false,
        true, 1.0f);
}

void FlyWordManager::RemoveFlyEffect() {
    if (GameObject* go = m_effectGo.get()) {
        engine::Object::Destroy(go);
    }
    // Both the reference and the key are cleared, and the key's return to 0 is what lets
    // AddFlyEffect start a new effect.
    m_effectGo.reset();
    if (m_uiffectKey != 0) {
        Global::use<UIParticleEffectManager>().removeFXByKey(m_uiffectKey);
        m_uiffectKey = 0;
    }
}

void FlyWordManager::removeResPrefab() {
    m_resPrefab.reset();
    // Clearing the flag lets update request the template again at once, even if an older load is
    // still under way. The raised generation makes that older load's callback give its asset back.
    m_isloadingresPrefab = false;
    ++m_resPrefabGeneration;
    Services<UIAssets>::call("interface assets", &UIAssets::release, PathManager::getUIPrefabPath(RES_TEMPLATE));
}

void FlyWordManager::doFlyObjectSp() {
    GameObject* tmpl = flyTemplateRoot(m_resPrefab.get());
    if (m_residList.empty() || !tmpl) {
        return;
    }
    // Time counts here only while icons are waiting and the template is ready, so at most one icon
    // leaves per 0.1 s.
    m_lastFlyResTime += frameSeconds();
    if (m_lastFlyResTime < RES_FLY_SPACE) {
        return;
    }
    m_lastFlyResTime = 0.0f;
    // The entry is read but left in the queue until the target and the layer are both known, so an
    // early return does not lose the icon.
    const int32_t id = m_residList.front().p_itemid;
    engine::Transform* target =
        Services<FlyWordHooks>::call("icon targets", &FlyWordHooks::getTargetTransformByItemid, id);
    if (!target) {
        // Tried again 0.1 s later; the icons behind it wait.
        return;
    }
    GameObject* layer = Global::use<UIManager>().msgLayer.get();
    if (!layer) {
        LoggerHelper::Error("floating texts: there is no message layer for flying icons");
        return;
    }
    ItemFlyVo vo = std::move(m_residList.front());
    m_residList.pop_front();
    GameObject* icon = engine::ui::UITools::addChild(layer, tmpl);
    m_resObjects.emplace_back(icon);
    if (!(vo.p_startPos == engine::Vector3::zero())) {
        // The icon must stand at its start before the flight is built, because the tween below
        // takes the icon's current world position as its first point.
        icon->transform()->setLocalPosition(toLayer(layer, vo.p_startPos));
    }
    const bool isRes = Services<FlyWordHooks>::call("item rules", &FlyWordHooks::getIsResProto, id);
    if (GameObject* sp = icon->findChild(isRes ? "resSp" : "itemSp")) {
        sp->SetActive(true);
        if (auto* sprite = sp->findComponent<engine::ui::UISprite>()) {
            sprite->setSpriteName(isRes ? ResourceTypeDefine::getRespath(id)
                                        : Services<FlyWordHooks>::call("item icons", &FlyWordHooks::getIconPath, id));
        }
    }
    // The arrival callback runs about two seconds later, so it keeps a reference to the icon and
    // its own copy of the entry; the local variables are gone by then.
    engine::Ref<GameObject> iconRef(icon);
    auto tween = std::make_shared<BezierTween>(
        icon->transform(), icon->transform()->position(), engine::Vector3::zero(), engine::Vector3::zero(),
        target->position(), ICON_FLY_TIME,
        engine::whileAlive(this,
                           [this, iconRef, vo](engine::Transform*) {
                               guardedCall("flying icon arrival", [&] { onIconArrived(iconRef.get(), vo); });
                           }),
        nullptr);
    // On the behaviour that lives for the whole run, so that a flight outlives its window.
    if (KetravoBehaviour* host = persistentBehaviour()) {
        host->StartTween(tween);
    }
}

void FlyWordManager::onIconArrived(GameObject* icon, const ItemFlyVo& vo) {
    // The callback and the hook below run even when the icon object has already been destroyed;
    // only the removal depends on it.
    if (vo.p_callBack) {
        guardedCall("flying icon callback", [&] { vo.p_callBack(vo.p_itemid); });
    }
    Services<FlyWordHooks>::call("icon targets", &FlyWordHooks::flyResCallBack, vo.p_itemid);
    if (icon) {
        forget(m_resObjects, icon);
        engine::Object::Destroy(icon);
    }
    // The test covers waiting icons, not those in flight. Icons still in the air are separate
    // copies held in m_resObjects, and each is destroyed on its own arrival.
    if (m_residList.empty()) {
        removeResPrefab();
        RemoveFlyEffect();
    }
}

void FlyWordManager::StopFlyObjectEffect() {
    // Icons in flight are destroyed and waiting ones dropped before the template is released, so
    // update sees an empty queue and does not load it again.
    destroyAll(m_resObjects);
    m_residList.clear();
    removeResPrefab();
}

// Scene changes

void FlyWordManager::clearOnChangeScene() {
    // Evaluation tips are the exception in this clean-up: their objects go, but their waiting
    // texts stay for addOnChangeSceneFin.
    destoryAllTips();
    destoryAllattrFly();
    destoryBattleflys();
    destoryAllFlyTipsWithOutUnAdd();
    StopFlyObjectEffect();
    p_broadcastword->destoryAll();
}

void FlyWordManager::addOnChangeSceneFin() {
    flyTypeTips();
    // A broadcast that is already running is left to go on; otherwise the channel is told that the
    // scene is ready.
    if (!p_broadcastword->getIsBroadCastIng()) {
        p_broadcastword->addOnChangeSceneFin();
    }
}

void installFlyWordServices() {
    // The hook captures nothing and looks the manager up on each call, so it follows a replaced
    // manager and does nothing when there is none.
    Services<UIServices>::get().StopFlyObjectEffect = [] {
        if (FlyWordManager* m = flyWordManagerIfAny()) {
            m->StopFlyObjectEffect();
        }
    };
}

} // namespace kt
