/*
 * Runs visual effects made from a loaded template, and skill animations played by a model. Both
 * kinds are made through create, which starts an asynchronous load; the callbacks hold only weak
 * references, so a load does not keep its effect alive. For a template effect the state links the
 * calls: play or directcache during loading only records the wish, and onLoaded carries it out.
 * Its update ends it by time, but the disposed state is a mark only: the instance and the template
 * are given back by Remove or the destructor.
 */
#include "world/effect/BaseEffect.h"

#include "core/Global.h"
#include "core/assets/AssetManager.h"
#include "core/assets/PathManager.h"
#include "core/log/LoggerHelper.h"
#include "core/sound/SoundManager.h"
#include "core/util/TimeUtils.h"
#include "core/util/UtilsGame.h"
#include "defs/ActionNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/Layers.h"
#include "engine/Prefab.h"
#include "tables/RowLookup.h"
#include "ui/effects/UIParticleEffectManager.h"
#include "world/WorldServices.h"
#include "world/effect/EffectManager.h"
#include "world/model/ModelCacheManager.h"

#include <cmath>
#include <fmt/format.h>

namespace kt {

using engine::GameObject;
using engine::Vector3;

namespace {

bool isZero(Vector3 v) {
    return v == Vector3::zero();
}

void releaseAsset(const engine::Object* obj) {
    if (!obj) {
        return;
    }
    if (AssetManager* mgr = World::assetManager()) {
        mgr->release(obj);
    }
}

template <class T> std::vector<engine::Ref<T>> collect(GameObject* root) {
    std::vector<T*> raw;
    root->GetComponentsInChildren(raw, true);
    return {raw.begin(), raw.end()};
}

template <class T> std::vector<T*> live(const std::vector<engine::Ref<T>>& refs) {
    std::vector<T*> out;
    out.reserve(refs.size());
    for (const auto& r : refs) {
        if (T* p = r.get()) {
            out.push_back(p);
        }
    }
    return out;
}

} // namespace

// BaseEffect

BaseEffect::BaseEffect(int32_t effectID, GameObject* parent, Vector3 position, Vector3 euler, bool isneedCache) {
    baseInit(effectID, parent, position, euler);
    p_isCached = isneedCache;
    if (m_configItem) {
        m_path = PathManager::getEffectPath(m_configItem->model_res);
    }
    p_loadPercent = 0;
    m_state = STATE_LOADING;
}

BaseEffect::BaseEffect(int32_t effectID, GameObject* parent, Vector3 position)
    : BaseEffect(effectID, parent, position, Vector3::zero(), false) {}

std::shared_ptr<BaseEffect> BaseEffect::create(int32_t effectID, GameObject* parent, Vector3 position, Vector3 euler,
                                               bool isneedCache) {
    // Loading cannot start in the constructor: weak_from_this gives an empty pointer until a
    // shared_ptr owns the object.
    auto e = std::make_shared<BaseEffect>(effectID, parent, position, euler, isneedCache);
    e->startLoad();
    return e;
}

BaseEffect::~BaseEffect() {
    // An effect dropped without Remove still gives back its instance and template.
    if (p_effect) {
        engine::Object::Destroy(p_effect.get());
    }
    releaseAsset(m_effectPrefab.get());
}

int32_t BaseEffect::clock() {
    return TimeUtils::GetTimeStampMS(false);
}

bool BaseEffect::baseInit(int32_t effectID, GameObject* parent, Vector3 position, Vector3 euler) {
    p_effectId = effectID;
    const auto* row = Proto::findRow<Proto::effect_display_proto>(effectID, "the effect is not made");
    // On a missing row only the id changes and the row is cleared; parent, position and duration
    // keep their earlier values.
    if (!row) {
        m_configItem.reset();
        return false;
    }
    m_configItem = *row;
    m_soundFile = row->music;
    m_parent = parent;
    m_position = position;
    m_euler = euler;
    m_duration = row->duration;
    // A duration of 0 in the table means the effect loops and update does not end it by time.
    p_isLoop = row->duration == 0;
    m_localOffset = {row->offsetx, row->offsety, row->offsetz};
    return true;
}

void BaseEffect::startLoad() {
    if (!m_configItem) {
        failLoad(fmt::format("effect {} has no effect_display_proto row; it is not shown", p_effectId));
        return;
    }
    AssetManager* mgr = World::assetManager();
    if (!mgr) {
        failLoad(fmt::format("effect {}: there is no asset manager to load {}", p_effectId, m_path));
        return;
    }
    m_loadRequested = true;
    std::weak_ptr<BaseEffect> weak = weak_from_this();
    mgr->getResource(
        m_path,
        [weak](const engine::AssetRef<engine::Object>& obj) {
            auto self = weak.lock();
            if (!self) {
                // The effect went while its template was loading, so nobody else would give the
                // template back.
                releaseAsset(obj.get());
                return;
            }
            self->onLoaded(obj);
        },
        [weak](float x) {
            auto self = weak.lock();
            // Progress that comes after the load has ended must not pull the percentage back from
            // 100. A value that is not a number would survive the clamp and make the cast
            // undefined.
            if (self && self->m_loadRequested && std::isfinite(x)) {
                // Loading fills the first 90 percent, so 0.5 gives 45; initPrefab or failLoad sets
                // the full 100.
                self->p_loadPercent = static_cast<int32_t>(std::clamp(x, 0.0f, 1.0f) * 90.0f);
            }
        },
        false);
}

void BaseEffect::failLoad(const std::string& why) {
    LoggerHelper::Error(why);
    // Read before the state is overwritten below; only a play that is waiting for the load gets
    // its callback from here.
    const bool playWanted = m_state == STATE_PLAY_ON_LOAD;
    stopSound();
    m_state = STATE_DISPOSED;
    // Nothing more will come: a loading screen, or a model that waits for its effects to show,
    // goes on without this one (it stays disposed and never plays).
    p_loadPercent = 100;
    if (playWanted && m_showCall) {
        // Moved out first, so the callback may set or clear m_showCall without destroying the
        // function that is running.
        auto call = std::move(m_showCall);
        m_showCall = nullptr;
        call();
    }
}

void BaseEffect::onLoaded(const engine::AssetRef<engine::Object>& obj) {
    m_loadRequested = false;
    const bool isTemplate =
        obj && (dynamic_cast<engine::Prefab*>(obj.get()) || dynamic_cast<engine::GameObject*>(obj.get()));
    // Disposed while loading. The template is released without being stored, so the destructor
    // will not release it a second time.
    if (m_state == STATE_DISPOSED) {
        releaseAsset(obj.get());
        return;
    }
    if (!isTemplate) {
        releaseAsset(obj.get());
        failLoad(fmt::format("effect {}: template {} did not load", p_effectId, m_path));
        return;
    }
    m_effectPrefab = obj;
    switch (m_state) {
    case STATE_CACHE_ON_LOAD:
        if (initPrefab()) {
            parkInPool();
        }
        break;
    case STATE_PLAY_ON_LOAD:
        loadToPlay();
        break;
    default:
        m_state = STATE_LOADED;
        break;
    }
}

bool BaseEffect::initPrefab() {
    p_loadPercent = 100;
    GameObject* instance = m_effectPrefab ? engine::Instantiate(m_effectPrefab.get()) : nullptr;
    if (!instance) {
        failLoad(fmt::format("effect {}: template {} is not a prefab", p_effectId, m_path));
        return false;
    }
    p_effect = instance;
    m_audioSource = instance->AddComponent<engine::AudioSource>();
    UtilsGame::SetObjectLayer(engine::LayerMask::NameToLayer("Character"), instance);
    // Gathered once per instance; speed, colour, pausing and scaling all work on these lists, so
    // components added to the instance later are not touched.
    m_animators = collect<engine::Animator>(instance);
    m_particles = collect<engine::ParticleSystem>(instance);
    Services<UIEffectHooks>::call("particle cap", &UIEffectHooks::restrictParticles, instance);
    return true;
}

void BaseEffect::loadToPlay() {
    if (initPrefab()) {
        procPlayEffect();
    }
}

// The arguments are stored before the state is looked at, because a play during loading runs only
// later, from onLoaded. In the playing, ending, cached and disposed states nothing starts and the
// callback is not called here.
void BaseEffect::play(std::function<void()> showCall, float scale, float speed) {
    m_showCall = std::move(showCall);
    m_scale = scale;
    m_speed = speed;
    switch (m_state) {
    case STATE_REUSED:
        if (p_effect) {
            procPlayEffect();
            // Only now is the parked instance shown again, already placed and scaled; this also
            // restarts its animations.
            setCachedOrReuse(true);
        } else {
            dispose();
        }
        break;
    case STATE_LOADED:
        loadToPlay();
        break;
    case STATE_LOADING:
        m_state = STATE_PLAY_ON_LOAD;
        break;
    default:
        break;
    }
}

void BaseEffect::procPlayEffect() {
    m_state = STATE_PLAYING;
    m_starttime = clock();
    GameObject* go = p_effect.get();
    // The state is already PLAYING, so the next update finds the instance missing and disposes the
    // effect.
    if (!go) {
        return;
    }
    GameObject* parent = m_parent.get();
    if (p_effectId == GAME_START_EFFECT_ID) {
        KetravoBehaviour* host = World::gameStartBehaviour();
        parent = host ? host->gameObject() : parent;
    }
    // Set before placing, because the local angles and positions below are relative to it.
    if (parent) {
        go->setParent(parent);
    }
    engine::Transform* t = go->transform();
    if (!isZero(m_euler)) {
        t->setEulerAngles(m_euler);
    } else {
        t->setLocalEulerAngles(Vector3::zero());
    }
    // A non-zero position is a point in the world, a zero one means the parent's own place. Both
    // branches set the position afresh, so the offset added below does not pile up when a pooled
    // instance is played again.
    if (!isZero(m_position)) {
        t->setPosition(m_position);
    } else {
        t->setLocalPosition(Vector3::zero());
    }
    applySpeed();
    t->setLocalPosition(t->localPosition() + m_localOffset);
    p_play = go->findChildExact("play");
    p_end = go->findChildExact("end");
    // Both children are set each time, since a reused instance may have been left with "play" off
    // and "end" on by endAndDispose.
    if (p_play) {
        p_play->SetActive(true);
    }
    if (p_end) {
        p_end->SetActive(false);
    }
    if (m_scale != m_lastScale) {
        procSetParticleScale(false);
    }
    if (!m_soundFile.empty() && m_soundFile != "0" && m_audioSource) {
        m_audioSource->setEnabled(true);
        if (SoundManager* sound = World::soundManager()) {
            sound->playSkillSound(m_audioSource.get(), m_soundFile, p_isLoop);
        }
    }
    // Alpha 0 stands for "no colour set"; the particles then keep the colours they have.
    if (m_color.a != 0.0f) {
        setColor(m_color);
    }
    if (m_showCall) {
        // The copy keeps the function alive if the callback calls Remove or play, which replace
        // m_showCall.
        auto call = m_showCall;
        call();
    }
}

void BaseEffect::applySpeed() {
    // Up to this version code the speed is ignored, and particles and animators run at their own
    // pace.
    if (World::androidVersionCode() <= 26) {
        return;
    }
    for (engine::ParticleSystem* p : live(m_particles)) {
        p->simulationSpeed = m_speed;
    }
    for (engine::Animator* a : live(m_animators)) {
        a->setSpeed(m_speed);
    }
}

void BaseEffect::procSetParticleScale(bool isOnlyParticle) {
    if (m_scale == m_lastScale) {
        return;
    }
    if (!(m_scale > 0.0f) || !std::isfinite(m_scale)) {
        // A scale of 0 could never be undone by the ratio rule; the applied one stays.
        LoggerHelper::ErrorF("effect {}: scale {} refused", p_effectId, m_scale);
        m_scale = m_lastScale;
        return;
    }
    GameObject* go = p_effect.get();
    if (!go) {
        return;
    }
    if (!m_isScaleInit) {
        m_trailRenders = collect<engine::TrailRenderer>(go);
        m_isScaleInit = true;
    }
    // Scaling multiplies what is there, so only the ratio to the applied scale is used: going from
    // 2 to 3 multiplies by 1.5.
    const float factor = m_scale / m_lastScale;
    if (!isOnlyParticle) {
        go->transform()->setLocalScale(go->transform()->localScale() * factor);
    }
    const auto particles = live(m_particles);
    const auto trails = live(m_trailRenders);
    UtilsGame::SetParticleScale(factor, &particles, &trails);
    m_lastScale = m_scale;
}

void BaseEffect::update(int32_t /*duration*/, int32_t curTime) {
    if (m_state == STATE_PLAYING) {
        // curTime has to come from the same millisecond clock as clock(). The subtraction is done
        // in 64 bits so that it cannot overflow. With a start at 10000 and a duration of 2000,
        // 12000 still plays and 12001 ends it.
        const int64_t ran = static_cast<int64_t>(curTime) - m_starttime;
        if (!p_effect || (!p_isLoop && ran > m_duration)) {
            dispose();
        }
    } else if (m_state == STATE_ENDING) {
        if (static_cast<int64_t>(curTime) - m_endTime > END_2_DISPOSE_TIMEMS) {
            dispose();
        }
    }
}

void BaseEffect::endAndDispose() {
    if (m_state == STATE_ENDING || m_state == STATE_DISPOSED) {
        return;
    }
    if (p_play) {
        p_play->SetActive(false);
    }
    // With an "end" child the effect shows it for END_2_DISPOSE_TIMEMS before update disposes it;
    // without one it is disposed at once. That also covers a call during the first load, where
    // onLoaded then releases the template.
    if (p_end) {
        m_state = STATE_ENDING;
        m_endTime = clock();
        p_end->SetActive(true);
    } else {
        dispose();
    }
}

// Keeps the instance and the template, so it may be called repeatedly; Remove frees them.
void BaseEffect::dispose() {
    stopSound();
    m_state = STATE_DISPOSED;
}

void BaseEffect::directDispose() {
    dispose();
}

void BaseEffect::directcache() {
    if (m_state == STATE_LOADED) {
        if (initPrefab()) {
            parkInPool();
        }
    } else {
        m_state = STATE_CACHE_ON_LOAD;
    }
}

void BaseEffect::parkInPool() {
    Global::use<EffectManager>().p_effectPool.cache(p_effectId, shared_from_this());
}

bool BaseEffect::getIsRunning() const {
    return m_state == STATE_PLAYING && p_effect;
}

void BaseEffect::setDisplay(bool display) {
    if (!p_effect) {
        return;
    }
    p_effect->SetActive(display);
    if (display) {
        resume();
    } else {
        pause();
    }
}

void BaseEffect::pause() {
    if (!p_effect) {
        return;
    }
    for (engine::ParticleSystem* p : live(m_particles)) {
        p->Stop();
    }
    for (engine::Animator* a : live(m_animators)) {
        a->setEnabled(false);
    }
}

void BaseEffect::resume() {
    if (!p_effect) {
        return;
    }
    for (engine::Animator* a : live(m_animators)) {
        // An animator without a controller has no state to play and is left as it is. The others
        // restart their current state from its beginning; the point reached at the pause is not
        // kept.
        if (a->runtimeAnimatorController()) {
            a->setEnabled(true);
            a->Play(a->GetCurrentAnimatorStateInfo(0).name, 0, 0.0f);
        }
    }
    for (engine::ParticleSystem* p : live(m_particles)) {
        p->Play();
    }
}

void BaseEffect::playAction() {
    if (m_state != STATE_PLAYING) {
        return;
    }
    for (engine::Animator* a : live(m_animators)) {
        a->Play("play", 0, 0.0f);
    }
}

void BaseEffect::setColor(engine::Color color) {
    // Kept so that a colour set before the instance exists is applied by procPlayEffect.
    m_color = color;
    for (engine::ParticleSystem* p : live(m_particles)) {
        p->startColor = color;
    }
}

void BaseEffect::setLocalEulerAngle(Vector3 angle) {
    m_euler = angle;
    if (p_effect) {
        p_effect->transform()->setEulerAngles(angle);
    }
}

void BaseEffect::resetScale(float scale, bool isOnlyParticle) {
    // Without an instance the new scale is dropped, not kept for later.
    if (!p_effect) {
        return;
    }
    m_scale = scale;
    procSetParticleScale(isOnlyParticle);
    for (engine::ParticleSystem* p : live(m_particles)) {
        p->Stop();
        p->Play();
    }
}

void BaseEffect::SetParticleScale(GameObject* node, float scale, bool scaleWithObj) {
    if (!node) {
        return;
    }
    if (scaleWithObj) {
        // Relative to the present scale and not recorded: two calls with 2 give 4.
        node->transform()->setLocalScale(node->transform()->localScale() * scale);
    }
    std::vector<engine::ParticleSystem*> particles;
    std::vector<engine::TrailRenderer*> trails;
    node->GetComponentsInChildren(particles, true);
    node->GetComponentsInChildren(trails, true);
    UtilsGame::SetParticleScale(scale, &particles, &trails);
}

void BaseEffect::stopSound() {
    if (m_audioSource) {
        m_audioSource->Stop();
    }
}

void BaseEffect::Remove() {
    // Comes first, while the audio source still exists to be stopped.
    dispose();
    RemoveFromParent();
}

void BaseEffect::RemoveFromParent() {
    if (p_effect) {
        engine::Object::Destroy(p_effect.get());
    }
    // The references are cleared so that a second Remove or the destructor finds nothing to free
    // again.
    p_effect.reset();
    p_play.reset();
    p_end.reset();
    releaseAsset(m_effectPrefab.get());
    m_effectPrefab.reset();
    m_showCall = nullptr;
}

void BaseEffect::setCachedOrReuse(bool isReuse) {
    setDisplay(isReuse);
    if (!isReuse && p_effect) {
        m_state = STATE_CACHED;
        // Taken off its parent, so that a parked instance does not go when that parent is
        // destroyed.
        p_effect->setParent(nullptr);
    }
}

void BaseEffect::ReInit(int32_t effectID, GameObject* parent, Vector3 position, Vector3 euler) {
    ++m_reuseCount;
    // The path, template, instance and applied scale are kept, so effectID has to name the same
    // model as before. play then starts it from the REUSED state.
    baseInit(effectID, parent, position, euler);
    m_state = STATE_REUSED;
}

void BaseEffect::setEffectBaseResourceGC() {
    if (m_effectPrefab) {
        if (AssetManager* mgr = World::assetManager()) {
            mgr->ResourceGCAfterLoad(m_effectPrefab.get());
        }
    }
}

// ModelEffect

ModelEffect::ModelEffect(int32_t modelId, int32_t action, Vector3 position, Vector3 euler, float scale, float speed)
    : m_modelId(modelId), m_action(action), m_position(position), m_euler(euler), m_scale(scale), m_speed(speed) {}

std::shared_ptr<ModelEffect> ModelEffect::create(int32_t modelId, int32_t action, Vector3 position, Vector3 euler,
                                                 float scale, float speed) {
    auto e = std::make_shared<ModelEffect>(modelId, action, position, euler, scale, speed);
    e->start();
    return e;
}

ModelEffect::~ModelEffect() {
    // Dropped without Remove (its manager went): the model goes with it rather than to a cache
    // that may be gone too.
    if (m_model && !m_model->IsDestroyed) {
        m_model->onDestroy();
    }
}

void ModelEffect::start() {
    // Set before the request, so that a state written by a callback that runs within it is not
    // overwritten.
    m_state = STATE_LOADING;
    m_model = Global::use<ModelCacheManager>().loadFromCacheOrCreate(m_modelId, m_scale,
                                                                     World::BaseModel::ModelType::BATTLE, 0, 0);
    std::weak_ptr<ModelEffect> weak = weak_from_this();
    // A model that cannot be built ends the effect; it never waits for good.
    m_model->asyncCreateModel([weak](bool built) {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        if (built) {
            self->onModelCreated();
        } else if (self->m_model) {
            // A model that was never built is not worth parking in the cache.
            self->m_state = STATE_DISPOSED;
            self->m_model->onDestroy();
            self->m_model.reset();
        }
    });
}

void ModelEffect::onModelCreated() {
    if (!m_model) {
        return;
    }
    // Ended while the model was being built; the finished model can still go to the cache.
    if (m_state == STATE_DISPOSED) {
        Global::use<ModelCacheManager>().release(m_model);
        m_model.reset();
        return;
    }
    m_state = STATE_PLAYING;
    GameObject* holder = m_model->p_ModelNode();
    if (!holder) {
        m_state = STATE_DISPOSED;
        return;
    }
    holder->transform()->setPosition(m_position);
    holder->transform()->setLocalEulerAngles(m_euler);
    m_model->setScale(m_scale);
    ActionController* controller = holder->AddComponent<ActionController>();
    m_actionController = controller;
    controller->init(m_model->p_animator.get(), nullptr);
    std::weak_ptr<ModelEffect> weak = weak_from_this();
    // The action number is written with at least two digits, so 3 gives the suffix 03. The end of
    // the action is what normally ends this effect; it has no duration of its own.
    controller->setAction(
        fmt::format("{}{:02}", ActionNameDefine::ACTION_SKILL_INDEX, m_action),
        [weak](const std::string&) {
            if (auto self = weak.lock()) {
                self->m_isactionend = true;
                self->m_state = STATE_DISPOSED;
            }
        },
        1.0f, false, ActionController::NO_DURATION, 1.0f);
}

void ModelEffect::update(int32_t /*duration*/, int32_t /*curTime*/) {
    // Time plays no part here; this only catches a model that was destroyed elsewhere.
    if (m_state == STATE_PLAYING && (!m_model || m_model->IsDestroyed)) {
        m_state = STATE_DISPOSED;
    }
}

void ModelEffect::endAndDispose() {
    // A running action is not cut short; Remove ends the effect at once.
    if (m_isactionend) {
        m_state = STATE_DISPOSED;
    }
}

void ModelEffect::Remove() {
    m_state = STATE_DISPOSED;
    // A destroyed model is kept out of the cache. Clearing m_model afterwards makes a late
    // onModelCreated return at once.
    if (m_model && !m_model->IsDestroyed) {
        Global::use<ModelCacheManager>().release(m_model);
    }
    m_model.reset();
}

bool ModelEffect::getIsRunning() const {
    return m_state == STATE_PLAYING && m_model && !m_model->IsDestroyed;
}

void ModelEffect::pause() {
    if (m_model) {
        m_model->pauseAction();
    }
}

void ModelEffect::resume() {
    if (m_model) {
        m_model->resumeAction();
    }
}

} // namespace kt
