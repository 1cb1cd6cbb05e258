/*
 * Queues the effects, models and named templates of a battle, starts their loads and averages
 * their progress. Effects cached by id begin loading as they are queued, and skill sounds go
 * straight to the SoundManager and stay outside the percentage; models and templates wait in their
 * lists until startLoad. A coroutine then requests the templates one per frame, while the model
 * hook receives its whole list at once. Each start and each clear raises m_generation, and a late
 * callback compares it with the number it captured before it touches the progress.
 */
#include "core/preload/PreloadManager.h"

#include "core/Global.h"
#include "core/assets/AssetManager.h"
#include "core/log/LoggerHelper.h"
#include "core/sound/SoundManager.h"
#include "engine/Behaviour.h"

#include <algorithm>
#include <charconv>

namespace kt {

namespace {

// An effect id of a skill column: "0" (or anything that is not a number) for none.
int32_t effectIdOf(const std::string& text) {
    int32_t id = 0;
    // from_chars stops at the first character that does not fit without calling that an error, so
    // the end pointer is compared too: "12a" parses as 12 but is refused, and empty text fails
    // through ec.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (ec != std::errc() || end != text.data() + text.size()) {
        LoggerHelper::ErrorF("battle preloading: effect id \"{}\" is not a number; skipped", text);
        return 0;
    }
    return id;
}

} // namespace

PreloadManager::~PreloadManager() {
    stopPrefabRoutine();
}

// Zero or "0" means none at each step, so a skill with few columns filled queues just those. With
// "31" as both the sing and the hit effect, one effect is queued, since preloadEffectFx drops the
// second.
void PreloadManager::preLoadSkill(const PreloadSkill& skill) {
    if (skill.m_sing_fx != "0") {
        if (int32_t id = effectIdOf(skill.m_sing_fx)) {
            preloadEffectFx(id);
        }
    }
    if (skill.m_hit_fx != "0") {
        if (int32_t id = effectIdOf(skill.m_hit_fx)) {
            preloadEffectFx(id);
        }
    }
    if (skill.m_buffid != 0 && skill.m_buffDisplayId != 0) {
        preloadEffectFx(skill.m_buffDisplayId);
    }
    if (skill.m_vitro_id != 0) {
        // A projectile without its display row has nothing to preload.
        if (int32_t fx =
                PreloadHooks::callOr("projectile displays", &PreloadServices::vitroEffectId, 0, skill.m_vitro_id)) {
            preloadEffectFx(fx);
        }
    }
    if (skill.m_buffid != 0 && skill.m_buffEffectId != 0 && skill.m_buffHasEffectData) {
        const int32_t modelId = PreloadHooks::callOr("skill effect models", &PreloadServices::skillEffectModelId, 0,
                                                     skill.m_firstEffectType, skill.m_firstEffectArgs);
        if (modelId != 0) {
            preloadModel(modelId, 0, 0);
        }
    }
    // These loads start here rather than in startLoad, and getPercent does not wait for them.
    for (const std::string* sound : {&skill.m_cast_sound, &skill.m_hit_sound, &skill.m_sing_sound}) {
        if (*sound != "0") {
            Global::use<SoundManager>().preloadSkillSound(*sound);
        }
    }
}

void PreloadManager::preloadEffectFx(int32_t effectId) {
    for (const PreloadEffectPtr& e : m_effectLoadList) {
        if (e->effectId() == effectId) {
            return;
        }
    }
    // An empty result is not queued, so getPercent and clear can use each pointer in the list
    // without a test.
    if (PreloadEffectPtr effect = PreloadHooks::call("effect caching", &PreloadServices::preCacheEffect, effectId)) {
        m_effectLoadList.push_back(std::move(effect));
    }
}

void PreloadManager::preloadModel(int32_t modelId, int32_t rideProtoId, int32_t rideLevel) {
    m_loadModelList.emplace_back(modelId, rideProtoId, rideLevel);
}

void PreloadManager::addPreLoadPrefab(const std::string& name, bool /*flag*/) {
    if (std::find(m_loadList.begin(), m_loadList.end(), name) == m_loadList.end()) {
        m_loadList.push_back(name);
    }
}

// Ids are not compared here, unlike in preloadEffectFx: a second effect of the same id is queued
// as well and weighs in the average.
void PreloadManager::addPreLoadEffect(PreloadEffectPtr effect) {
    if (effect) {
        m_effectLoadList.push_back(std::move(effect));
    }
}

void PreloadManager::startLoad() {
    stopPrefabRoutine();
    // Callbacks of the previous load hold the old number, say 1 while this start makes it 2, and
    // so leave the counters reset below alone.
    const uint64_t generation = ++m_generation;
    m_loadPrefabPercent = 0;
    m_LoadModelPercent = 0;
    m_loadedPrefabs = 0;
    // A queue that holds effects alone leaves here: they are already loading, and getPercent asks
    // them directly.
    if (m_loadList.empty() && m_loadModelList.empty()) {
        return;
    }
    if (!m_loadList.empty()) {
        engine::Behaviour* host = PreloadHooks::call("preloading routines", &PreloadServices::routineHost);
        if (!host) {
            LoggerHelper::Error("battle preloading: no behaviour to load the templates on");
        } else {
            // Kept so that stopPrefabRoutine can stop the routine on the behaviour that started
            // it.
            m_routineHost = engine::Ref<engine::Behaviour>(host);
            // One template per frame; the progress counts the templates that have come (loaded or
            // not), so it reaches 100 once every one of them has, whichever order they come in.
            m_prefabRoutine = host->StartCoroutine(
                [this, self = engine::weakSelf(this), generation, position = size_t{0}]() mutable -> engine::Yield {
                    // self is tested first, because m_generation belongs to the manager and cannot
                    // be read once that is gone.
                    if (!self || generation != m_generation) {
                        return engine::Yield::done();
                    }
                    if (position >= m_loadList.size()) {
                        // One more frame passes after the last request. With two names, the runs
                        // at positions 0 and 1 request them, the run at 2 waits and the run at 3
                        // ends.
                        if (position == m_loadList.size()) {
                            ++position;
                            return engine::Yield::nextFrame();
                        }
                        // Dropping the handle keeps stopPrefabRoutine from stopping a routine that
                        // has already ended.
                        m_prefabRoutine = {};
                        return engine::Yield::done();
                    }
                    AssetManager* am = AssetManager::Instance();
                    if (!am) {
                        LoggerHelper::Error("battle preloading: no asset manager for the templates");
                        m_prefabRoutine = {};
                        return engine::Yield::done();
                    }
                    am->getResource(
                        m_loadList[position],
                        [this, self, generation](const AssetObject&) {
                            if (!self || generation != m_generation) {
                                return;
                            }
                            ++m_loadedPrefabs;
                            // With three templates the percentage goes 33, 66, 100. The lower
                            // bound of 1 keeps the divisor from being zero, and the min below
                            // keeps the result from passing 100.
                            const size_t total = std::max<size_t>(m_loadList.size(), 1);
                            m_loadPrefabPercent =
                                static_cast<int32_t>(std::min<size_t>(m_loadedPrefabs, total) * 100 / total);
                        },
                        nullptr, false);
                    ++position;
                    return engine::Yield::nextFrame();
                });
        }
    }
    if (!m_loadModelList.empty()) {
        auto self = engine::weakSelf(this);
        // Finishing sets 100 outright, so the end of the load does not hang on a last progress
        // call. Both callbacks test self and the generation as the template callback does.
        PreloadHooks::call(
            "model preloading", &PreloadServices::preLoadModelsWithRide, m_loadModelList,
            [this, self, generation] {
                if (self && generation == m_generation) {
                    m_LoadModelPercent = 100;
                }
            },
            [this, self, generation](int32_t percent) {
                if (self && generation == m_generation) {
                    m_LoadModelPercent = percent;
                }
            });
    }
}

// Averages over the kinds that have something queued, each kind weighing the same whatever its
// count. Two effects at 50 and 100 give 75; with templates at 40 and no models the result is (75 +
// 40 + 0) / 2 = 57. Division rounds down, so one effect at 99 still holds the total below 100.
int32_t PreloadManager::getPercent() const {
    const int32_t k =
        (m_loadList.empty() ? 0 : 1) + (m_effectLoadList.empty() ? 0 : 1) + (m_loadModelList.empty() ? 0 : 1);
    if (k == 0) {
        return 100;
    }
    int32_t e = 0;
    for (const PreloadEffectPtr& effect : m_effectLoadList) {
        e += effect->loadPercent();
    }
    // A sum of 0 also covers the empty list, whose size would divide by zero.
    if (e != 0) {
        e /= static_cast<int32_t>(m_effectLoadList.size());
    }
    return (e + m_loadPrefabPercent + m_LoadModelPercent) / k;
}

void PreloadManager::clear() {
    // The routine is stopped and the generation raised before anything is released, so no later
    // step or callback of the old load counts towards the next one. The lists are emptied after
    // the loops that read them.
    stopPrefabRoutine();
    ++m_generation;
    if (AssetManager* am = AssetManager::Instance()) {
        for (const std::string& name : m_loadList) {
            am->release(name);
        }
    }
    m_loadList.clear();
    for (const PreloadEffectPtr& effect : m_effectLoadList) {
        effect->setEffectBaseResourceGC();
    }
    m_effectLoadList.clear();
    m_loadModelList.clear();
    m_loadPrefabPercent = 0;
    m_LoadModelPercent = 0;
    m_loadedPrefabs = 0;
}

// May be called with no routine running. When the host has gone there is nothing left to stop, and
// the handle is just dropped.
void PreloadManager::stopPrefabRoutine() {
    if (m_prefabRoutine) {
        if (engine::Behaviour* host = m_routineHost.get()) {
            host->StopCoroutine(m_prefabRoutine);
        }
    }
    m_prefabRoutine = {};
}

} // namespace kt
