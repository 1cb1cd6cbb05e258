/*
 * Creates effects by table id, steps the running ones and reuses finished ones. A model-bound
 * request first resolves its table row to a node, then joins the other requests in `createEffect`,
 * which takes a parked effect from the pool or makes a new one and puts it on the running list.
 * The update job steps that list; an effect found disposed leaves it and is either parked under
 * its id or removed. Model effects run on a second list without a pool here, and preloaded effects
 * are on neither list.
 */
#include "world/effect/EffectManager.h"

#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "core/util/UtilsGame.h"
#include "defs/CreatureDefine.h"
#include "tables/RowLookup.h"

namespace kt {

using engine::GameObject;
using engine::Vector3;

// EffectPool

BaseEffectPtr EffectPool::create(int32_t effictId, GameObject* parent, Vector3 pos, Vector3 euler, bool needCache) {
    // The cast gives null both for an empty result and for a pooled object of another type, so
    // either case ends in a new effect. `needCache` has no influence on a reused one.
    if (auto parked = std::dynamic_pointer_cast<BaseEffect>(obtain(effictId))) {
        parked->ReInit(effictId, parent, pos, euler);
        return parked;
    }
    return createNew(effictId, parent, pos, euler, needCache);
}

BaseEffectPtr EffectPool::createNew(int32_t effictId, GameObject* parent, Vector3 pos, Vector3 euler, bool needCache) {
    return BaseEffect::create(effictId, parent, pos, euler, needCache);
}

void EffectPool::dispose(const BaseEffectPtr& temeffect) {
    if (!temeffect) {
        return;
    }
    // Without an instance, as after a failed load, there is nothing worth reusing, so such an
    // effect is taken out even when caching was asked for.
    if (!temeffect->p_effect || !temeffect->p_isCached) {
        temeffect->RemoveFromParent();
        return;
    }
    cache(temeffect->p_effectId, temeffect);
}

// EffectManager

EffectManager::EffectManager() {
    m_updateJob.start([this](int32_t elapsed, int32_t /*now*/) { update(elapsed); }, 0, false, "effects");
}

EffectManager::~EffectManager() {
    endLifetime();
    // The job's callback holds a bare `this`, so it must not run once the manager is gone.
    m_updateJob.stop();
}

BaseEffectPtr EffectManager::createEffectByModel(int32_t effectId, World::BaseModel* model, bool needCache) {
    GameObject* holder = model ? model->p_ModelNode() : nullptr;
    const Vector3 euler = holder ? holder->transform()->eulerAngles() : Vector3::zero();
    return createEffectByModel(effectId, model, euler, needCache, false);
}

BaseEffectPtr EffectManager::createRideEffectByModel(int32_t effectId, World::BaseModel* model, bool needCache) {
    GameObject* holder = model ? model->p_ModelNode() : nullptr;
    const Vector3 euler = holder ? holder->transform()->eulerAngles() : Vector3::zero();
    return createEffectByModel(effectId, model, euler, needCache, true);
}

// Returns null for id 0 (silently), a missing model, a missing row, an unresolved node or an
// unknown `pos_type`, so callers must check the result.
BaseEffectPtr EffectManager::createEffectByModel(int32_t effectId, World::BaseModel* model, Vector3 eulerAngle,
                                                 bool needCache, bool isaddtoride) {
    if (effectId == 0) {
        return nullptr;
    }
    if (!model) {
        LoggerHelper::ErrorF("createEffectByModel: effect {} without a model", effectId);
        return nullptr;
    }
    const auto* row = Proto::findRowF<Proto::effect_display_proto>(static_cast<int64_t>(effectId),
                                                                   "the effect is not placed on {}", model->ToString());
    if (!row) {
        return nullptr;
    }
    GameObject* body = isaddtoride ? model->p_RideNode() : model->p_Node();
    GameObject* head = isaddtoride ? model->p_RideHeadTop.get() : model->p_HeadTop.get();
    GameObject* boneRoot = isaddtoride ? model->p_RideBoneRoot.get() : model->p_BoneRoot.get();
    GameObject* node = nullptr;
    if (row->bone_name == "0") {
        node = body;
    } else if (row->bone_name == CreatureDefine::HEAD_POS_NAME) {
        node = head;
    } else if (row->root_name == "0") {
        // Here a bone that is not found leaves `node` null and the request fails, unlike the
        // named-root case below, which falls back to the root itself.
        if (boneRoot) {
            engine::Transform* t = UtilsGame::GetChild(boneRoot->transform(), row->bone_name);
            node = t ? t->gameObject() : nullptr;
        }
    } else if (body) {
        engine::Transform* rootT = body->transform()->Find(row->root_name);
        if (rootT) {
            engine::Transform* bone = UtilsGame::GetChild(rootT, row->bone_name);
            node = bone ? bone->gameObject() : rootT->gameObject();
        }
    }
    if (!node) {
        LoggerHelper::Error("createEffectByCreature Error BoneName:#" + row->bone_name +
                            "#in ModelName:" + model->ToString() + " RootName" + row->root_name);
        return nullptr;
    }
    // Type 2 takes the node's world position once and gets no parent from here, so it does not
    // follow the model; the caller's angle applies.
    if (row->pos_type == 2) {
        return createEffect(effectId, nullptr, node->transform()->position(), eulerAngle, needCache);
    }
    // Type 1 hangs under the node with zero offset and zero rotation, so it follows the node and
    // `eulerAngle` is ignored.
    if (row->pos_type == 1) {
        return createEffect(effectId, node, Vector3::zero(), Vector3::zero(), needCache);
    }
    LoggerHelper::Error("createEffectByCreature Error UIEffect:" + std::to_string(effectId));
    return nullptr;
}

BaseEffectPtr EffectManager::createWorldEffect(int32_t effectId, Vector3 pos, Vector3 eulerAngle, bool needCache,
                                               GameObject* parent) {
    return createEffect(effectId, parent, pos, eulerAngle, needCache);
}

BaseEffectPtr EffectManager::createEffect(int32_t effectId, GameObject* parent, Vector3 pos, Vector3 euler,
                                          bool needCache) {
    BaseEffectPtr e = p_effectPool.create(effectId, parent, pos, euler, needCache);
    m_effectList.push_back(e);
    return e;
}

ModelEffectPtr EffectManager::createModelEffect(int32_t modelId, int32_t action, Vector3 position, Vector3 euler,
                                                float scale, float speed) {
    ModelEffectPtr e = ModelEffect::create(modelId, action, position, euler, scale, speed);
    m_modeleffectList.push_back(e);
    return e;
}

// Bypasses both the pool lookup and the running list, so every call makes another instance and
// `update` does not step it.
BaseEffectPtr EffectManager::PreCacheEffect(int32_t effectId) {
    BaseEffectPtr e = BaseEffect::create(effectId, nullptr, Vector3::zero(), Vector3::zero(), true);
    e->directcache();
    return e;
}

int32_t EffectManager::getEffectCachedFinishNum(int32_t effectId) const {
    return p_effectPool.getCacheObjectNum(effectId);
}

// Reaches only effects on the two running lists; parked ones left theirs when they were disposed.
void EffectManager::pause() {
    for (const auto& e : m_effectList) {
        e->pause();
    }
    for (const auto& e : m_modeleffectList) {
        e->pause();
    }
}

void EffectManager::resume() {
    for (const auto& e : m_effectList) {
        e->resume();
    }
    for (const auto& e : m_modeleffectList) {
        e->resume();
    }
}

namespace {

// Steps every effect of `list` and moves the disposed ones, after `finish`, to the scratch list.
// Nothing an effect does in its step adds or removes effects, so the list is compacted as it is
// walked; the scratch list keeps its capacity between frames.
template <class Ptr, class Finish>
void stepAll(std::vector<Ptr>& list, std::vector<Ptr>& removed, int32_t elapsed, int32_t now, int32_t disposed,
             Finish finish) {
    // `kept` is the next slot to fill and never passes `i`. With A, B, C and B disposed, A stays
    // in slot 0, B goes to `removed`, C moves from slot 2 to slot 1, and the resize to 2 cuts the
    // emptied tail.
    size_t kept = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        Ptr& e = list[i];
        e->update(elapsed, now);
        if (e->state() == disposed) {
            finish(e);
            removed.push_back(std::move(e));
        } else {
            if (kept != i) {
                list[kept] = std::move(e);
            }
            ++kept;
        }
    }
    list.resize(kept);
    // Drops the list's references only after compaction, so an effect nobody else holds is
    // destroyed here and not in the middle of the walk.
    removed.clear();
}

} // namespace

void EffectManager::update(int32_t elapsed) {
    // Read once, so all effects of a pass see the same time.
    const int32_t now = TimeUtils::GetTimeStampMS(false);
    stepAll(m_effectList, m_removeList, elapsed, now, BaseEffect::STATE_DISPOSED,
            [this](const BaseEffectPtr& e) { p_effectPool.dispose(e); });
    if (!m_modeleffectList.empty()) {
        stepAll(m_modeleffectList, m_removemodeleffectList, elapsed, now, ModelEffect::STATE_DISPOSED,
                [](const ModelEffectPtr& e) { e->Remove(); });
    }
}

void EffectManager::clear() {
    // The list is moved out first, so the loop walks a local copy that `Remove` cannot change
    // through the member.
    auto effects = std::move(m_effectList);
    m_effectList.clear();
    for (const auto& e : effects) {
        e->Remove();
    }
    p_effectPool.purgeCached();
    m_removeList.clear();
    auto models = std::move(m_modeleffectList);
    m_modeleffectList.clear();
    for (const auto& e : models) {
        e->Remove();
    }
    m_removemodeleffectList.clear();
}

int32_t EffectManager::getOrderInLayer(const std::string& materialname) {
    auto it = m_particalrender.find(materialname);
    if (it != m_particalrender.end()) {
        return it->second;
    }
    // Numbers follow first request: the first name gets 1, the second 2, and asking for the first
    // again still gives 1. This stays unique only while entries are never erased, since the number
    // comes from the map's size.
    const auto order = static_cast<int32_t>(m_particalrender.size()) + 1;
    m_particalrender.emplace(materialname, order);
    return order;
}

} // namespace kt
