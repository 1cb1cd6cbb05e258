#pragma once
// Every 3D effect of the world and of battles: made on a bone, the head point or the body of a
// model (or of its mount), at a world place, or as a whole model that plays one action, and
// driven once per frame. Finished effects that may be reused wait in the pool, keyed by effect
// id, until the next effect of that id; battles pause and resume them all; a scene change
// disposes of everything.
#include "core/BaseManager.h"
#include "core/ObjectPool.h"
#include "core/ScheduledJob.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "world/effect/BaseEffect.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace kt {

class EffectPool final : public ObjectPool {
public:
    EffectPool() = default;
    // The oldest parked effect of the id, re-placed, else a new one (which starts loading).
    BaseEffectPtr create(int32_t effictId, engine::GameObject* parent, engine::Vector3 pos, engine::Vector3 euler,
                         bool needCache);
    BaseEffectPtr createNew(int32_t effictId, engine::GameObject* parent, engine::Vector3 pos, engine::Vector3 euler,
                            bool needCache);
    // A cacheable effect with an instance is parked; any other is released for good.
    void dispose(const BaseEffectPtr& temeffect);
};

class EffectManager : public BaseManager<EffectManager>, public engine::Anchored {
public:
    EffectManager();
    ~EffectManager() override;

    // On the character: the model's holder node's world angles; on the mount likewise.
    BaseEffectPtr createEffectByModel(int32_t effectId, World::BaseModel* model, bool needCache);
    BaseEffectPtr createRideEffectByModel(int32_t effectId, World::BaseModel* model, bool needCache);
    // The full form: the node the row names on the character or the mount, at its place or under it.
    // None (logged) when the node or the placement kind is unknown, and for id 0 (not logged).
    BaseEffectPtr createEffectByModel(int32_t effectId, World::BaseModel* model, engine::Vector3 eulerAngle,
                                      bool needCache, bool isaddtoride);
    BaseEffectPtr createWorldEffect(int32_t effectId, engine::Vector3 pos, engine::Vector3 eulerAngle, bool needCache,
                                    engine::GameObject* parent);
    ModelEffectPtr createModelEffect(int32_t modelId, int32_t action, engine::Vector3 position, engine::Vector3 euler,
                                     float scale, float speed);
    // A cacheable effect that goes into the pool as soon as it has loaded; not driven by the manager.
    BaseEffectPtr PreCacheEffect(int32_t effectId);
    int32_t getEffectCachedFinishNum(int32_t effectId) const;

    void pause();
    void resume();
    void clear();
    // 1, 2, 3, ... in the order material names are first asked for.
    int32_t getOrderInLayer(const std::string& materialname);

    // The per-frame pass (a scheduler job of every frame, paused with the game).
    void update(int32_t elapsed);

    EffectPool p_effectPool;
    const std::vector<BaseEffectPtr>& effects() const { return m_effectList; }
    const std::vector<ModelEffectPtr>& modelEffects() const { return m_modeleffectList; }

private:
    BaseEffectPtr createEffect(int32_t effectId, engine::GameObject* parent, engine::Vector3 pos, engine::Vector3 euler,
                               bool needCache);

    std::vector<BaseEffectPtr> m_effectList;
    std::vector<BaseEffectPtr> m_removeList;
    std::unordered_map<std::string, int32_t> m_particalrender;
    std::vector<ModelEffectPtr> m_modeleffectList;
    std::vector<ModelEffectPtr> m_removemodeleffectList;
    ScheduledJob m_updateJob;
};

} // namespace kt
