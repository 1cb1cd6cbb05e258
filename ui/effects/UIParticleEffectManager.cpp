/*
 * Keeps one list of effect records and takes each through load, show, hide and end. Adding lists a
 * record under a fresh key and then asks for the asset; the answer goes to onLoaded, which makes
 * the copy and hands the asset to the record. Hide, show and remove find records by key or by
 * window and tag, and also work on a record whose copy is not there yet. The job begun in start
 * counts life times down and ends effects through the same removal as callers use. The constructor
 * puts the manager where UIEffect components find it.
 */
#include "ui/effects/UIParticleEffectManager.h"

#include "core/Guarded.h"
#include "core/assets/PathManager.h"
#include "core/log/LoggerHelper.h"
#include "core/util/UtilsGame.h"
#include "engine/Instantiate.h"
#include "engine/Particles.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UISortBehaviour.h"
#include "ui/root/UIManager.h"
#include "ui/windows/UIServices.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace kt {
namespace {

// The check lets callers pass a record's asset without asking whether its load ever came.
void releaseEffectAsset(const AssetObject& asset) {
    if (asset) {
        Services<UIAssets>::call("interface assets", &UIAssets::releaseObject, asset.get());
    }
}

} // namespace

// The local scale is multiplied in place, so repeated calls add up: a factor of 2 applied twice
// leaves the object four times as large.
void UIParticleEffectManager::scaleParticles(engine::GameObject* go, float factor, bool scaleObject) {
    if (!go) {
        return;
    }
    std::vector<engine::ParticleSystem*> particles;
    std::vector<engine::TrailRenderer*> trails;
    go->GetComponentsInChildren(particles, true);
    go->GetComponentsInChildren(trails, true);
    UtilsGame::SetParticleScale(factor, &particles, &trails);
    if (scaleObject) {
        go->transform()->setLocalScale(go->transform()->localScale() * factor);
    }
}

UIParticleEffectManager::UIParticleEffectManager() {
    registerUIEffectComponents();
    UIEffect::uiEffectMgr = this;
}

UIParticleEffectManager::~UIParticleEffectManager() {
    // Cleared only while it still points here: if a successor was made before this manager went,
    // the successor's entry must stay.
    if (UIEffect::uiEffectMgr == this) {
        UIEffect::uiEffectMgr = nullptr;
    }
}

void UIParticleEffectManager::start() {
    for (const auto& fx : m_listUIEffectObj) {
        // The exchange empties the record before the asset is given back, so a record still held
        // elsewhere cannot give it back again.
        releaseEffectAsset(std::exchange(fx->p_asset, AssetObject()));
    }
    // Loads in flight are settled by this too: their record no longer locks or is no longer
    // listed, and the asset is released as it arrives.
    m_listUIEffectObj.clear();
    m_rubbish.clear();
    m_handler_index = 0;
    // A second start on the same manager replaces its job, so life times never count twice.
    m_job.start([this](int32_t elapsed, int32_t now) { onUpdate(elapsed, now); }, 0, false,
                "interface effect life times");
}

// The short form fixes isOneScale to true and modelScale to 1. Both count only when scale is not 1
// and scaleNormalised is set.
int32_t UIParticleEffectManager::addUIParticleFX(const std::string& wndName, const std::string& tagName,
                                                 const std::string& fxName, engine::GameObject* parent, int32_t lifeMs,
                                                 float x, float y, float z, bool isDup, std::function<void()> callback,
                                                 engine::ui::UIWidget* topWidget, int32_t rqAdd, float scale,
                                                 bool scaleNormalised, bool clipToPanel) {
    return addUIParticleFXWithChange(wndName, tagName, fxName, parent, lifeMs, x, y, z, isDup, std::move(callback),
                                     topWidget, rqAdd, scale, scaleNormalised, clipToPanel, true, 1.0f);
}

// A key other than 0 says that the record is listed, not that the effect is on screen. The life
// time runs from this call, so loading uses it up: with 1000 ms and a load of 400 ms, about 600 ms
// remain to be seen. A life time of 0 or less never ends by itself.
int32_t UIParticleEffectManager::addUIParticleFXWithChange(const std::string& wndName, const std::string& tagName,
                                                           const std::string& fxName, engine::GameObject* parent,
                                                           int32_t lifeMs, float x, float y, float z, bool isDup,
                                                           std::function<void()> callback,
                                                           engine::ui::UIWidget* topWidget, int32_t rqAdd, float scale,
                                                           bool scaleNormalised, bool clipToPanel, bool isOneScale,
                                                           float modelScale) {
    if (!isDup && isHasDup(wndName, tagName, fxName)) {
        return 0;
    }
    if (!topWidget && parent) {
        topWidget = parent->findComponent<engine::ui::UIWidget>();
    }
    // A missing widget is logged but does not stop the effect; the sort component then keeps
    // whatever widget it already has.
    if (!topWidget) {
        LoggerHelper::ErrorF("addUIParticleFX not uiWidget uiTopSet:{} fx:{}", parent ? parent->name() : "null",
                             fxName);
    }
    const int32_t key = gen_key();
    if (key == 0) {
        return 0;
    }
    auto record = std::make_shared<UIParticleFX>(wndName, fxName, lifeMs, key, tagName);
    // Listed before the asset is asked for, so that an answer coming at once passes isListed, and
    // so that the key can be hidden or removed during the load.
    m_listUIEffectObj.push_back(record);

    engine::Ref<UIParticleEffectManager> self(this);
    // Held weakly, so that a pending load does not keep a removed record alive.
    std::weak_ptr<UIParticleFX> weakRecord = record;
    engine::Ref<engine::GameObject> parentRef(parent);
    engine::Ref<engine::ui::UIWidget> topRef(topWidget);
    const std::string path = PathManager::getUIEffectsPath(fxName);
    Services<UIAssets>::call("interface assets", &UIAssets::getResource, path,
                             [self, weakRecord, parentRef, topRef, x, y, z, rqAdd, scale, scaleNormalised, clipToPanel,
                              isOneScale, modelScale, callback = std::move(callback)](const AssetObject& obj) {
                                 UIParticleEffectManager* m = self.get();
                                 std::shared_ptr<UIParticleFX> fx = weakRecord.lock();
                                 // Locking alone is not enough: a caller of getFXByKey may still
                                 // hold a record that was removed, so the list decides.
                                 if (!m || !fx || !m->isListed(fx)) {
                                     // The manager went with a restart, or the record was removed while the effect
                                     // loaded: the asset is nobody's any more.
                                     releaseEffectAsset(obj);
                                     return;
                                 }
                                 guardedCall("interface effect load", [&] {
                                     m->onLoaded(fx, obj, parentRef, topRef, x, y, z, rqAdd, scale, scaleNormalised,
                                                 clipToPanel, isOneScale, modelScale, callback);
                                 });
                             });
    return key;
}

// Until p_asset is set, each early return that has an asset must release it here; afterwards the
// record owns it and removeFX or start gives it back.
void UIParticleEffectManager::onLoaded(const std::shared_ptr<UIParticleFX>& fx, const AssetObject& asset,
                                       engine::Ref<engine::GameObject> parent,
                                       engine::Ref<engine::ui::UIWidget> topWidget, float x, float y, float z,
                                       int32_t rqAdd, float scale, bool scaleNormalised, bool clipToPanel,
                                       bool isOneScale, float modelScale, const std::function<void()>& callback) {
    if (!asset) {
        LoggerHelper::ErrorF("interface effect {} did not load", fx->p_fxName);
        return;
    }
    if (!parent) {
        // The parent went while the effect loaded: there is nowhere to show it. The record stays
        // until it is removed, like the records of effects whose parents go later.
        releaseEffectAsset(asset);
        return;
    }
    engine::GameObject* go = engine::Instantiate(asset.get(), parent.get());
    if (!go) {
        LoggerHelper::ErrorF("interface effect {} is not a scene object", fx->p_fxName);
        releaseEffectAsset(asset);
        return;
    }
    fx->p_asset = asset;
    Services<UIEffectHooks>::call("particle cap", &UIEffectHooks::restrictParticles, go);
    go->setName(fx->p_fxName);
    engine::Transform* tf = go->transform();
    tf->setLocalPosition({x, y, z});
    tf->setLocalEulerAngles(engine::Vector3::zero());
    // A scale of 1 resets the object and adapts only the particles to the screen. Another scale
    // with scaleNormalised sets modelScale first and then applies the factor: with modelScale 2,
    // scale 0.5 and isOneScale true, the object ends at 1 and its particles are scaled by 0.5.
    // Without scaleNormalised the template's own scale stays.
    if (scale == 1.0f) {
        tf->setLocalScale(engine::Vector3::one());
        Services<UIEffectHooks>::call("particle scale", &UIEffectHooks::setParticleScale, go,
                                      UIScreen::Instance().GetChangeScale(), false);
    } else if (scaleNormalised) {
        tf->setLocalScale({modelScale, modelScale, modelScale});
        Services<UIEffectHooks>::call("particle scale", &UIEffectHooks::setParticleScale, go, scale, isOneScale);
    }
    // From here on hide, show and remove reach the copy; before this they change only the record.
    fx->p_go = go;
    UISortBehaviour* sort = go->findComponent<UISortBehaviour>();
    if (!sort) {
        sort = go->AddComponent<UISortBehaviour>();
    }
    if (clipToPanel && topWidget) {
        // Must be set before init, which chooses the shader of the material copies by it.
        sort->isRect = true;
        sort->init(topWidget.get(), rqAdd);
    } else {
        sort->init(topWidget.get(), rqAdd);
    }
    // A hide during the load found no copy and only lowered the count, so it takes effect here.
    if (fx->p_useAble < 1) {
        go->SetActive(false);
    }
    // Runs last, so the callback finds the copy placed, sorted and in its right visibility.
    if (callback) {
        guardedCall("interface effect callback", callback);
    }
}

bool UIParticleEffectManager::isListed(const std::shared_ptr<UIParticleFX>& fx) const {
    return std::find(m_listUIEffectObj.begin(), m_listUIEffectObj.end(), fx) != m_listUIEffectObj.end();
}

// Keys run on from the last one given and wrap from 1,000,000 to 1; 0 is never given, as it means
// no effect. Keys still listed are skipped: after a wrap with 1 and 2 in use, the next is 3.
// Running on, instead of taking the lowest free key, keeps an old key from soon meaning another
// effect.
int32_t UIParticleEffectManager::gen_key() {
    for (int32_t tries = 0; tries < MAX_HANDLER_INDEX; ++tries) {
        m_handler_index = m_handler_index > MAX_HANDLER_INDEX - 1 ? 1 : m_handler_index + 1;
        if (!getFXByKey(m_handler_index)) {
            return m_handler_index;
        }
    }
    LoggerHelper::Error("interface effects: every key is in use");
    return 0;
}

// Also serves a record whose copy went with its parent or never came: p_go is then empty, but the
// asset and the list entry still have to go.
void UIParticleEffectManager::removeFX(const std::shared_ptr<UIParticleFX>& fx) {
    if (engine::GameObject* go = fx->p_go.get()) {
        engine::Object::Destroy(go);
    }
    // Only a load the record still holds is let go here; one in flight is let go as it arrives.
    releaseEffectAsset(std::exchange(fx->p_asset, AssetObject()));
    auto it = std::find(m_listUIEffectObj.begin(), m_listUIEffectObj.end(), fx);
    if (it != m_listUIEffectObj.end()) {
        m_listUIEffectObj.erase(it);
    }
}

void UIParticleEffectManager::removeFXByKey(int32_t key) {
    if (auto fx = getFXByKey(key)) {
        removeFX(fx);
    }
}

void UIParticleEffectManager::removeAllByWndName(const std::string& wndName, const std::string& tagName) {
    // The loop runs over a separate vector of matches, because removeFX erases from
    // m_listUIEffectObj.
    for (auto& fx : getUIParticlesByWndName(wndName, tagName)) {
        removeFX(fx);
    }
}

// The count starts at 1 and has no floor: two hides take it to 0 and then -1, and two shows are
// needed before the effect is visible again.
void UIParticleEffectManager::hideItem(UIParticleFX& fx) {
    --fx.p_useAble;
    if (fx.p_useAble <= 0) {
        if (engine::GameObject* go = fx.p_go.get()) {
            go->SetActive(false);
        }
    }
}

// There is no ceiling either: showing a visible effect raises 1 to 2, and a single hide then
// leaves it visible.
void UIParticleEffectManager::showItem(UIParticleFX& fx) {
    ++fx.p_useAble;
    if (fx.p_useAble >= 1) {
        if (engine::GameObject* go = fx.p_go.get()) {
            // Off and on again restarts the particles.
            go->SetActive(false);
            go->SetActive(true);
        }
    }
}

void UIParticleEffectManager::hideByKey(int32_t key) {
    if (auto fx = getFXByKey(key)) {
        hideItem(*fx);
    }
}

void UIParticleEffectManager::showByKey(int32_t key) {
    if (auto fx = getFXByKey(key)) {
        showItem(*fx);
    }
}

void UIParticleEffectManager::hideAllByWndName(const std::string& wndName, const std::string& tagName) {
    for (auto& fx : getUIParticlesByWndName(wndName, tagName)) {
        hideItem(*fx);
    }
}

void UIParticleEffectManager::showAllByWndName(const std::string& wndName, const std::string& tagName) {
    for (auto& fx : getUIParticlesByWndName(wndName, tagName)) {
        showItem(*fx);
    }
}

// An unknown key counts as not hidden, so false does not prove that the effect exists.
bool UIParticleEffectManager::isHide(int32_t key) {
    auto fx = getFXByKey(key);
    return fx && fx->isHide();
}

// A linear search, which gen_key repeats for each key it tries.
std::shared_ptr<UIParticleEffectManager::UIParticleFX> UIParticleEffectManager::getFXByKey(int32_t key) const {
    for (const auto& fx : m_listUIEffectObj) {
        if (fx->p_key == key) {
            return fx;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<UIParticleEffectManager::UIParticleFX>>
UIParticleEffectManager::getUIParticlesByWndName(const std::string& wndName, const std::string& tagName) const {
    std::vector<std::shared_ptr<UIParticleFX>> out;
    for (const auto& fx : m_listUIEffectObj) {
        if (fx->p_wndName == wndName && (tagName.empty() || fx->p_tagName == tagName)) {
            out.push_back(fx);
        }
    }
    return out;
}

// The tag must match exactly here, whereas an empty tag in getUIParticlesByWndName matches every
// tag. Records still loading count as duplicates too.
bool UIParticleEffectManager::isHasDup(const std::string& wndName, const std::string& tagName,
                                       const std::string& fxName) const {
    return std::any_of(m_listUIEffectObj.begin(), m_listUIEffectObj.end(), [&](const auto& fx) {
        return fx->p_wndName == wndName && fx->p_tagName == tagName && fx->p_fxName == fxName;
    });
}

// Closing a window removes nothing here; its effects end by key, by removeAllByWndName or by their
// life time.
void UIParticleEffectManager::onCloseWnd(const std::string& /*wndName*/) {}

void UIParticleEffectManager::onUpdate(int32_t elapsed, int32_t /*now*/) {
    if (m_listUIEffectObj.empty()) {
        return;
    }
    for (const auto& fx : m_listUIEffectObj) {
        // Records with 0 or less are without end and are passed over. With 50 left and a frame of
        // 80, left is -30, -1 is stored and the key is queued; exactly 0 ends the effect as well.
        if (fx->p_duration >= 1) {
            // Widened so that a long frame cannot wrap the count.
            int64_t left = static_cast<int64_t>(fx->p_duration) - elapsed;
            fx->p_duration = static_cast<int32_t>(std::max<int64_t>(left, -1));
            if (left <= 0) {
                m_rubbish.push_back(fx->p_key);
            }
        }
    }
    // Removal waits until the loop is done, since it erases from the list being walked. The clear
    // gives the moved-from vector a definite empty state.
    auto rubbish = std::move(m_rubbish);
    m_rubbish.clear();
    for (int32_t key : rubbish) {
        removeFXByKey(key);
    }
}

} // namespace kt
