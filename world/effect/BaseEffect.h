#pragma once
// One particle effect of the world or of a battle, described by its row of the effect table. It
// loads its template asynchronously, makes one instance of it, places it, plays its sound and
// runs for the row's duration (0: until it is ended). An instance may have two direct parts,
// "play" (shown while it runs) and "end" (shown for two seconds once it was asked to end). A
// finished effect is parked in the effect pool by its manager and reused for the next effect of
// the same id: the instance, its collected parts and its template stay with it.
//
// Life states, driven by the manager's per-frame pass: loading, loaded, play-on-load, playing,
// ending, disposed, cached, reused, cache-on-load. An effect whose row is missing or whose
// template does not load is disposed (and counts as loaded for loading screens); it never plays,
// and a play that waited for it has its show callback told once, so nothing waits for good.
//
// Held by std::shared_ptr (the pool and the models hold it), so a load that arrives after the
// effect was dropped still gives its template back.
#include "core/ObjectPool.h"
#include "engine/Animator.h"
#include "engine/Asset.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Particles.h"
#include "tables/buff_effect.h"
#include "world/action/ActionController.h"
#include "world/model/BaseModel.h"
#include "world/model/IBaseEffect.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kt {

namespace World {
// The objects an object pool keeps (the core's pool base).
using BaseObjectNeedPool = kt::BaseObjectNeedPool;
} // namespace World

class BaseEffect final : public World::BaseObjectNeedPool,
                         public World::IBaseEffect,
                         public std::enable_shared_from_this<BaseEffect> {
public:
    static constexpr int32_t END_2_DISPOSE_TIMEMS = 2000;
    // Always placed under the game-start node, whatever parent it is given.
    static constexpr int32_t GAME_START_EFFECT_ID = 9020;

    static constexpr int32_t STATE_LOADING = 1;
    static constexpr int32_t STATE_LOADED = 2;
    static constexpr int32_t STATE_PLAY_ON_LOAD = 3;
    static constexpr int32_t STATE_PLAYING = 5;
    static constexpr int32_t STATE_ENDING = 6;
    static constexpr int32_t STATE_DISPOSED = 7;
    static constexpr int32_t STATE_CACHED = 9;
    static constexpr int32_t STATE_REUSED = 10;
    static constexpr int32_t STATE_CACHE_ON_LOAD = 103;

    // Starts loading the template at once (not automatically released).
    BaseEffect(int32_t effectID, engine::GameObject* parent, engine::Vector3 position, engine::Vector3 euler,
               bool isneedCache);
    BaseEffect(int32_t effectID, engine::GameObject* parent, engine::Vector3 position);
    static std::shared_ptr<BaseEffect> create(int32_t effectID, engine::GameObject* parent, engine::Vector3 position,
                                              engine::Vector3 euler, bool isneedCache);
    ~BaseEffect() override;
    BaseEffect(const BaseEffect&) = delete;
    BaseEffect& operator=(const BaseEffect&) = delete;

    // The pool's re-initialisation for a new place; then it waits for play.
    void ReInit(int32_t effectID, engine::GameObject* parent, engine::Vector3 position, engine::Vector3 euler);
    int32_t state() const { return m_state; }
    // How often the pool handed this effect out again: a holder of an earlier use sees it changed.
    uint32_t reuseCount() const { return m_reuseCount; }

    // IBaseEffect.
    int32_t effectId() const override { return p_effectId; }
    int32_t loadPercent() const override { return p_loadPercent; }
    void play(std::function<void()> showCall, float scale, float speed) override;
    void setDisplay(bool display) override;
    void resetScale(float scale, bool isOnlyParticle) override;
    void endAndDispose() override;

    // Called by the manager each frame with the elapsed milliseconds and the game clock.
    void update(int32_t duration, int32_t curTime);
    void directDispose();
    // Goes into the manager's pool as soon as its template is in.
    void directcache();
    bool getIsRunning() const;
    void pause();
    void resume();
    void playAction();
    void setColor(engine::Color color);
    void setLocalEulerAngle(engine::Vector3 angle);
    static void SetParticleScale(engine::GameObject* node, float scale, bool scaleWithObj);
    void stopSound();
    void RemoveFromParent();
    void setEffectBaseResourceGC();

    // BaseObjectNeedPool.
    void Remove() override;
    void setCachedOrReuse(bool isReuse) override;

    // Fields read by the manager, the preloader and tests.
    engine::Ref<engine::GameObject> p_effect;
    engine::Ref<engine::GameObject> p_play;
    engine::Ref<engine::GameObject> p_end;
    int32_t p_loadPercent = 0;
    int32_t p_effectId = 0;
    bool p_isCached = false;
    bool p_isLoop = false;
    engine::AssetRef<engine::Object> templateAsset() const { return m_effectPrefab; }
    const std::string& path() const { return m_path; }
    float appliedScale() const { return m_lastScale; }
    engine::AudioSource* audioSource() const { return m_audioSource.get(); }
    size_t trailCount() const { return m_trailRenders.size(); }

private:
    bool baseInit(int32_t effectID, engine::GameObject* parent, engine::Vector3 position, engine::Vector3 euler);
    void startLoad();
    void onLoaded(const engine::AssetRef<engine::Object>& obj);
    void failLoad(const std::string& why);
    void dispose();
    void loadToPlay();
    bool initPrefab();
    void procPlayEffect();
    void applySpeed();
    void procSetParticleScale(bool isOnlyParticle);
    void parkInPool();
    static int32_t clock();

    std::optional<Proto::effect_display_protoItem> m_configItem;
    engine::AssetRef<engine::Object> m_effectPrefab;
    std::vector<engine::Ref<engine::Animator>> m_animators;
    std::vector<engine::Ref<engine::ParticleSystem>> m_particles;
    bool m_isScaleInit = false;
    std::vector<engine::Ref<engine::TrailRenderer>> m_trailRenders;
    float m_scale = 1.0f;
    float m_speed = 1.0f;
    float m_lastScale = 1.0f;
    engine::Color m_color{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Ref<engine::GameObject> m_parent;
    engine::Vector3 m_position;
    engine::Vector3 m_euler;
    engine::Vector3 m_localOffset;
    std::string m_path;
    int32_t m_state = STATE_LOADING;
    int32_t m_duration = 0;
    int32_t m_starttime = 0;
    int32_t m_endTime = 0;
    std::function<void()> m_showCall;
    std::string m_soundFile = "0";
    engine::Ref<engine::AudioSource> m_audioSource;
    // Whether a template request is out, so that one load is asked for at a time.
    bool m_loadRequested = false;
    uint32_t m_reuseCount = 0;
};

using BaseEffectPtr = std::shared_ptr<BaseEffect>;

// A whole model shown at a place that plays one skill action once (a figure a flying spell
// shows); it ends when the action ends and gives its model back to the model cache.
class ModelEffect final : public std::enable_shared_from_this<ModelEffect> {
public:
    static constexpr int32_t STATE_LOADING = 1;
    static constexpr int32_t STATE_PLAYING = 5;
    static constexpr int32_t STATE_DISPOSED = 7;

    ModelEffect(int32_t modelId, int32_t action, engine::Vector3 position, engine::Vector3 euler, float scale,
                float speed);
    // Made and started (the model's creation needs the effect's shared handle).
    static std::shared_ptr<ModelEffect> create(int32_t modelId, int32_t action, engine::Vector3 position,
                                               engine::Vector3 euler, float scale, float speed);
    ~ModelEffect();

    int32_t state() const { return m_state; }
    void update(int32_t duration, int32_t curTime);
    void dispose() { m_state = STATE_DISPOSED; }
    void endAndDispose();
    void Remove();
    bool getIsRunning() const;
    void pause();
    void resume();

    World::BaseModelPtr model() const { return m_model; }
    bool isActionEnd() const { return m_isactionend; }

private:
    void start();
    void onModelCreated();

    World::BaseModelPtr m_model;
    engine::Ref<ActionController> m_actionController;
    int32_t m_modelId;
    int32_t m_action;
    engine::Vector3 m_position;
    engine::Vector3 m_euler;
    float m_scale;
    float m_speed;
    int32_t m_state = STATE_LOADING;
    bool m_isactionend = false;
};

using ModelEffectPtr = std::shared_ptr<ModelEffect>;

// A world effect's handle; it holds nothing.
class WorldEffect {
public:
    void dispose() {}
};

} // namespace kt
