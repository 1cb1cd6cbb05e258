#pragma once
// Gathers what a battle needs before it starts (the particle effects of its skills, the battle
// models of its units and of the creatures its skills summon or turn units into, the skills'
// sounds, and optionally named object templates), loads them while the battle's loading screen
// shows, and reports one combined percentage. The battle flow queues while it prepares the battle,
// calls startLoad, starts the battle once the percentage is 100, and clears when the battle starts
// and when it is left.
//
// Effects, models, projectile rows and the creatures of skill effects belong to the layers above;
// they reach this manager through Services<PreloadServices>, installed at set-up.
#include "core/BaseManager.h"
#include "core/Services.h"
#include "core/preload/ModelPreLoadWithRide.h"
#include "engine/Coroutine.h"
#include "engine/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kt {

namespace engine {
class Behaviour;
}

// An effect being cached for a battle.
class IPreloadEffect {
public:
    virtual ~IPreloadEffect() = default;
    virtual int32_t effectId() const = 0;
    // 0 to 100; 100 once its template is in.
    virtual int32_t loadPercent() const = 0;
    // Lets the asset manager collect the effect's template once it has loaded.
    virtual void setEffectBaseResourceGC() = 0;
};
using PreloadEffectPtr = std::shared_ptr<IPreloadEffect>;

// What preloading reads of an active skill: effect ids and sound names as decimal text ("0" for
// none), its buff (0 for none) with the buff's display effect, effect record and that record's
// first effect, and its projectile display (0 for none).
struct PreloadSkill {
    std::string m_sing_fx = "0";
    std::string m_hit_fx = "0";
    int32_t m_buffid = 0;
    int32_t m_buffDisplayId = 0;
    int32_t m_buffEffectId = 0;
    bool m_buffHasEffectData = false;
    int32_t m_firstEffectType = 0;
    std::vector<int32_t> m_firstEffectArgs;
    int32_t m_vitro_id = 0;
    std::string m_cast_sound = "0";
    std::string m_hit_sound = "0";
    std::string m_sing_sound = "0";
};

// Filled by the core wiring.
struct PreloadServices {
    using FinCall = std::function<void()>;
    using ProcessCall = std::function<void(int32_t percent)>;

    // A cached effect of the id that starts loading at once; none when it cannot be made.
    Hook<PreloadEffectPtr(int32_t effectId)> preCacheEffect;
    // Builds the models (battle type) in the model cache, reporting progress, then finishing.
    Hook<void(const std::vector<ModelPreLoadWithRide>& models, FinCall finish, ProcessCall progress)>
        preLoadModelsWithRide;
    // The effect of a projectile display row; 0 without the row.
    Hook<int32_t(int32_t vitroId)> vitroEffectId;
    // The model a skill effect summons or turns a unit into (types 6, 26 and 102), else 0.
    Hook<int32_t(int32_t effectType, const std::vector<int32_t>& args)> skillEffectModelId;
    // The behaviour on which the template routine runs (the game start's).
    Hook<engine::Behaviour*()> routineHost;
};

using PreloadHooks = Services<PreloadServices>;

class PreloadManager : public BaseManager<PreloadManager>, public engine::Anchored {
public:
    PreloadManager() = default;
    ~PreloadManager() override;

    void preLoadSkill(const PreloadSkill& skill);
    // Queues a cached effect of the id unless one of that id is queued already.
    void preloadEffectFx(int32_t effectId);
    // Queues one model entry; the same model twice gives two entries.
    void preloadModel(int32_t modelId, int32_t rideProtoId, int32_t rideLevel);
    // Queues a template by name unless it is queued already; the flag has no effect.
    void addPreLoadPrefab(const std::string& name, bool flag = false);
    void addPreLoadEffect(PreloadEffectPtr effect);
    void startLoad();
    // The combined progress, 0 to 100.
    int32_t getPercent() const;
    // Releases the queued templates and effects, empties every queue and resets the progress.
    void clear();

    // Read back (tests and tools).
    const std::vector<std::string>& loadList() const { return m_loadList; }
    const std::vector<PreloadEffectPtr>& effectLoadList() const { return m_effectLoadList; }
    const std::vector<ModelPreLoadWithRide>& loadModelList() const { return m_loadModelList; }
    int32_t prefabPercent() const { return m_loadPrefabPercent; }
    int32_t modelPercent() const { return m_LoadModelPercent; }

private:
    void stopPrefabRoutine();

    std::vector<std::string> m_loadList;
    std::vector<PreloadEffectPtr> m_effectLoadList;
    std::vector<ModelPreLoadWithRide> m_loadModelList;
    int32_t m_loadPrefabPercent = 0;
    int32_t m_LoadModelPercent = 0;
    // Completions of an earlier load (before a clear or a new start) change nothing.
    uint64_t m_generation = 0;
    size_t m_loadedPrefabs = 0;
    engine::Coroutine m_prefabRoutine;
    engine::Ref<engine::Behaviour> m_routineHost;
};

} // namespace kt
