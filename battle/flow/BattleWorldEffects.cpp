// The battle's effects in the world, by the handles the battle keeps: effects on units' models
// (hits, casts, feedback), the lasting displays of buffs and passive skills and the AP aura, and
// the flying and area spell objects with their flight, turn and beam.
#include "battle/core/BattleCreature.h"
#include "battle/flow/BattleWorldDisplay.h"
#include "battle/flow/BattleWorldDisplaySlots.h"
#include "core/Global.h"
#include "engine/Mesh.h"
#include "engine/Random.h"
#include "world/effect/EffectManager.h"

#include <algorithm>
#include <cmath>

namespace kt {

namespace {

using engine::Vector3;

// An effect counts as the one a handle names while the pool has not handed it out again and it
// has not finished.
bool effectLive(const BaseEffect* e, uint32_t use) {
    // The pointer stays valid after the pool has handed the object to someone else, so a non-null
    // effect proves nothing by itself: the count noted in the slot must still match. A null
    // effect, as in a slot still waiting for its model, counts as not live.
    return e && e->reuseCount() == use && e->state() != BaseEffect::STATE_DISPOSED &&
           e->state() != BaseEffect::STATE_CACHED;
}

// The angles that turn the forward axis from `from` towards `to`.
Vector3 lookAngles(Vector3 from, Vector3 to) {
    // Pitch is negated because a positive turn about x tips the forward axis down. From the origin
    // to (0, 1, 1) the flat distance is 1, giving pitch -45 and yaw 0; to (1, 0, 0) it gives pitch
    // 0 and yaw 90. Straight up or down still works, as atan2 accepts a flat distance of 0.
    const Vector3 d = to - from;
    const float flat = std::sqrt(d.x * d.x + d.z * d.z);
    return {-std::atan2(d.y, flat) * engine::Mathf::Rad2Deg, std::atan2(d.x, d.z) * engine::Mathf::Rad2Deg, 0.0f};
}

// Depth first: the node's own filter wins, then each child's whole subtree in child order. Null
// when nothing below carries one.
const engine::MeshFilter* firstMeshFilter(const engine::GameObject* node) {
    if (!node) {
        return nullptr;
    }
    if (const auto* f = node->findComponent<engine::MeshFilter>()) {
        return f;
    }
    for (size_t i = 0; i < node->transform()->childCount(); ++i) {
        if (const auto* f = firstMeshFilter(node->transform()->GetChild(i)->gameObject())) {
            return f;
        }
    }
    return nullptr;
}

// The depth of the beam's mesh along z (the beam's own mesh, else the first below it); 1 without one.
float meshDepth(const engine::GameObject* beam) {
    const engine::MeshFilter* filter = firstMeshFilter(beam);
    const engine::Mesh* mesh = filter ? filter->sharedMesh() : nullptr;
    if (!mesh || mesh->vertices().empty()) {
        return 1.0f;
    }
    auto [lo, hi] = std::minmax_element(mesh->vertices().begin(), mesh->vertices().end(),
                                        [](const Vector3& a, const Vector3& b) { return a.z < b.z; });
    const float depth = hi->z - lo->z;
    // growVitroBeam divides by this depth, so a flat mesh must not yield 0. Vertices from z -0.5
    // to 1.5 give 2.
    return depth > 0.0f ? depth : 1.0f;
}

// May be null, and each caller here tests it before use.
EffectManager* effectManagerOrNone() {
    return Global::get<EffectManager>().get();
}

} // namespace

// Effects on units' models.

int64_t BattleWorldDisplay::keepEffect(const std::shared_ptr<BaseEffect>& effect, int64_t unitId) {
    // 0 is the handle for "nothing shown". Real handles start at 1, so every later call with 0
    // finds no slot and does nothing.
    if (!effect) {
        return 0;
    }
    // Effects that run out by themselves leave their slots behind, so they are swept before the
    // map grows further. The limit then becomes twice what survived, at least 32, which keeps
    // sweeps rare: 20 survivors put the next one at 40 slots. The starting limit of 0 makes the
    // first call set it.
    if (m_effects.size() >= m_sweepAt) {
        sweepEffects();
        m_sweepAt = std::max<size_t>(32, 2 * m_effects.size());
    }
    auto slot = std::make_unique<EffectSlot>();
    slot->effect = effect;
    slot->use = effect->reuseCount();
    slot->unit = unitId;
    const int64_t handle = ++m_lastHandle;
    m_effects[handle] = std::move(slot);
    return handle;
}

// Null for an unknown handle, an effect not yet made, one that has finished and one the pool has
// handed out again. Callers can therefore act on the result without further checks.
BaseEffect* BattleWorldDisplay::liveEffect(int64_t handle) const {
    auto it = m_effects.find(handle);
    if (it == m_effects.end()) {
        return nullptr;
    }
    const EffectSlot& slot = *it->second;
    return effectLive(slot.effect.get(), slot.use) ? slot.effect.get() : nullptr;
}

void BattleWorldDisplay::sweepEffects() {
    std::erase_if(m_effects, [](const auto& entry) {
        const EffectSlot& slot = *entry.second;
        // A pending slot has no effect yet and would look finished; dropping it would lose a
        // display whose unit's model is still to come.
        return !slot.pending && !effectLive(slot.effect.get(), slot.use);
    });
}

void BattleWorldDisplay::endAllEffects() {
    for (auto& [handle, slot] : m_effects) {
        // The live test matters here too: ending an effect the pool has reused would cut off its
        // new owner's.
        if (effectLive(slot->effect.get(), slot->use)) {
            slot->effect->endAndDispose();
        }
    }
    m_effects.clear();
    for (auto& [handle, slot] : m_vitros) {
        if (effectLive(slot->effect.get(), slot->use)) {
            slot->effect->directDispose();
        }
        if (slot->model) {
            slot->model->dispose();
        }
    }
    m_vitros.clear();
    // Lets the next kept effect work out a fresh limit instead of using one grown by a large
    // battle.
    m_sweepAt = 0;
}

std::shared_ptr<BaseEffect> BattleWorldDisplay::playOnModel(BattleCreature& creature, int32_t effectId, float speed,
                                                            bool unitScale, bool cached) {
    // Without a model the effect is dropped, not queued: unlike keepLasting, nothing here
    // remembers it for later.
    World::GOBaseCreature* o = ready(creature);
    if (!o || !o->p_Model || effectId == 0) {
        return nullptr;
    }
    EffectManager* effects = effectManagerOrNone();
    if (!effects) {
        cannotShow("no effect manager: the battle's effects are not shown");
        return nullptr;
    }
    BaseEffectPtr e = effects->createEffectByModel(effectId, o->p_Model.get(), cached);
    if (e) {
        e->play(nullptr, unitScale ? o->getFxScale() : 1.0f, speed);
        ++m_showed.effects;
    }
    return e;
}

void BattleWorldDisplay::createEffect(BattleCreature& creature, int32_t effectId, float speed, bool unitScale) {
    // Nobody ends it: it runs out by itself.
    playOnModel(creature, effectId, speed, unitScale, true);
}

int64_t BattleWorldDisplay::createCastEffect(BattleCreature& creature, int32_t effectId, float speed, bool unitScale) {
    return keepEffect(playOnModel(creature, effectId, speed, unitScale, true), creature.Id);
}

void BattleWorldDisplay::endCastEffect(int64_t handle, bool interrupted) {
    // Null here means the effect already ran out. The slot is erased in every case, so a short
    // effect left to finish can no longer be reached by its handle.
    if (BaseEffect* e = liveEffect(handle)) {
        // A cast that ran its course leaves a short effect to finish; a looping one ends with it.
        if (interrupted || e->p_isLoop) {
            e->endAndDispose();
        }
    }
    m_effects.erase(handle);
}

int64_t BattleWorldDisplay::showEffectFeedback(BattleCreature& creature, int32_t effectId) {
    return keepEffect(playOnModel(creature, effectId, 1.0f, false, false), creature.Id);
}

void BattleWorldDisplay::disposeEffectFeedback(int64_t handle) {
    if (BaseEffect* e = liveEffect(handle)) {
        e->directDispose();
    }
    m_effects.erase(handle);
}

void BattleWorldDisplay::pauseEffects() {
    if (EffectManager* effects = effectManagerOrNone()) {
        // Pauses through the manager and not slot by slot, since effects from createEffect have no
        // slot.
        effects->pause();
    }
}

void BattleWorldDisplay::resumeEffects() {
    if (EffectManager* effects = effectManagerOrNone()) {
        effects->resume();
    }
}

// Display effects of buffs and passive skills, and the AP aura.

int64_t BattleWorldDisplay::keepLasting(BattleCreature& creature, const BattleDisplayLook& look, bool aura) {
    // 0 for a unit the display does not show or a look without an id. Otherwise a handle comes
    // back even if the effect cannot be made yet, so hides and colours given early have a slot to
    // be kept in.
    Shown* s = find(creature.Id);
    if (!s || look.displayId == 0) {
        return 0;
    }
    if (m_effects.size() >= m_sweepAt) {
        sweepEffects();
        m_sweepAt = std::max<size_t>(32, 2 * m_effects.size());
    }
    auto slot = std::make_unique<EffectSlot>();
    slot->unit = creature.Id;
    // Every lasting effect starts as pending, also when the model is there; makeLasting is then
    // the one way to make it, now or later.
    slot->pending = look;
    slot->aura = aura;
    const int64_t handle = ++m_lastHandle;
    // Taken before the move, which empties `slot`. The slot itself stays in place on the heap, so
    // the reference holds.
    EffectSlot& kept = *slot;
    // Must be in the map before makeLasting runs, because holdLook finds the slot by its handle.
    m_effects[handle] = std::move(slot);
    if (World::GOBaseCreature* o = ready(*s)) {
        makeLasting(handle, kept, *o);
    }
    return handle;
}

int64_t BattleWorldDisplay::createDisplayEffect(BattleCreature& creature, const BattleDisplayLook& look) {
    return keepLasting(creature, look, false);
}

int64_t BattleWorldDisplay::createApAura(BattleCreature& creature, int32_t effectId) {
    BattleDisplayLook look;
    look.displayId = effectId;
    return keepLasting(creature, look, true);
}

void BattleWorldDisplay::makeLasting(int64_t handle, EffectSlot& slot, World::GOBaseCreature& o) {
    // Needs a pending look, copied before the reset destroys it. As pending is cleared first, a
    // failure below is not tried again: the slot stays empty and the next sweep drops it.
    const BattleDisplayLook look = *slot.pending;
    slot.pending.reset();
    EffectManager* effects = effectManagerOrNone();
    if (!effects) {
        cannotShow("no effect manager: the battle's effects are not shown");
        return;
    }
    if (!o.p_Model) {
        return;
    }
    BaseEffectPtr e;
    // Type 0 is made on the model itself. The others are world effects at the look's own position
    // and angles, given the parent of the model's node, or none without a node.
    if (look.displayType == 0) {
        e = effects->createEffectByModel(look.displayId, o.p_Model.get(), false);
    } else {
        engine::GameObject* holder = o.p_Model->p_ModelNode();
        e = effects->createWorldEffect(look.displayId, look.position, look.euler, true,
                                       holder ? holder->parent() : nullptr);
    }
    if (!e) {
        return;
    }
    slot.effect = e;
    // Has to be set before play: its callback reaches the effect through liveEffect, which
    // compares this count.
    slot.use = e->reuseCount();
    // A colour set while the slot was pending was only stored, so it goes on here.
    if (slot.color) {
        e->setColor(*slot.color);
    }
    // The template may still be loading: an effect shows itself once it is in, so the look the
    // battle gave meanwhile is put on again then.
    e->play(engine::whileAlive(this, [this, handle] { holdLook(handle); }), slot.aura ? 1.0f : o.getFxScale(), 1.0f);
    ++m_showed.effects;
    // Hides the effect now if its template is already in. If not, p_effect is still empty, this
    // does nothing and the callback above does the hiding.
    holdLook(handle);
}

void BattleWorldDisplay::holdLook(int64_t handle) {
    auto it = m_effects.find(handle);
    // Only a hide needs putting on again, since an effect shows itself once loaded. A slot ended
    // in the meantime is simply not found.
    if (it == m_effects.end() || it->second->shown) {
        return;
    }
    if (BaseEffect* e = liveEffect(handle); e && e->p_effect) {
        e->setDisplay(false);
    }
}

void BattleWorldDisplay::setDisplayEffectShown(int64_t handle, bool shown) {
    auto it = m_effects.find(handle);
    if (it == m_effects.end()) {
        return;
    }
    // Recorded before the live test, so a call on a pending or loading effect is not lost:
    // makeLasting and holdLook read it later.
    it->second->shown = shown;
    if (BaseEffect* e = liveEffect(handle)) {
        e->setDisplay(shown);
    }
}

void BattleWorldDisplay::setApAuraShown(int64_t handle, bool shown) {
    setDisplayEffectShown(handle, shown);
}

void BattleWorldDisplay::setApAuraColor(int64_t handle, engine::Color color) {
    auto it = m_effects.find(handle);
    if (it == m_effects.end()) {
        return;
    }
    it->second->color = color;
    // An effect keeps its colour for the particles its template brings.
    if (BaseEffect* e = liveEffect(handle)) {
        e->setColor(color);
    }
}

void BattleWorldDisplay::playDisplayEffectAction(int64_t handle) {
    if (BaseEffect* e = liveEffect(handle)) {
        e->playAction();
    }
}

bool BattleWorldDisplay::displayEffectLoops(int64_t handle) const {
    // Also false while the effect still waits for its unit's model, so the answer can change once
    // the model comes.
    const BaseEffect* e = liveEffect(handle);
    return e && e->p_isLoop;
}

void BattleWorldDisplay::endDisplayEffect(int64_t handle) {
    if (BaseEffect* e = liveEffect(handle)) {
        e->endAndDispose();
    }
    // For a pending slot this withdraws the request, and a model that comes later gets no such
    // display.
    m_effects.erase(handle);
}

// Flying and area spell objects.

const BattleWorldDisplay::VitroSlot* BattleWorldDisplay::vitro(int64_t handle) const {
    auto it = m_vitros.find(handle);
    return it == m_vitros.end() ? nullptr : it->second.get();
}

BattleWorldDisplay::VitroSlot* BattleWorldDisplay::vitro(int64_t handle) {
    auto it = m_vitros.find(handle);
    return it == m_vitros.end() ? nullptr : it->second.get();
}

int64_t BattleWorldDisplay::showVitro(const BattleVitroLook& look) {
    EffectManager* effects = effectManagerOrNone();
    if (!effects) {
        cannotShow("no effect manager: the battle's effects are not shown");
        return 0;
    }
    auto slot = std::make_unique<VitroSlot>();
    // Only used for scale; without a caster, or before its model is there, the object is shown at
    // scale 1.
    World::GOBaseCreature* caster = look.caster ? ready(*look.caster) : nullptr;
    if (look.showType == 1) {
        BaseEffectPtr e;
        if (look.attachTo) {
            World::GOBaseCreature* on = ready(*look.attachTo);
            // An object meant to sit on a unit is not shown elsewhere instead: without that unit's
            // model the result is 0.
            if (!on || !on->p_Model) {
                return 0;
            }
            e = effects->createEffectByModel(look.displayId, on->p_Model.get(), look.euler, true, false);
        } else {
            e = effects->createWorldEffect(look.displayId, look.position, look.euler, true, nullptr);
        }
        if (!e) {
            return 0;
        }
        e->play(nullptr, look.casterScale && caster ? caster->getFxScale() : 1.0f, 1.0f);
        slot->effect = e;
        slot->use = e->reuseCount();
    } else if (look.showType == 2) {
        Vector3 position = look.position;
        Vector3 euler = look.euler;
        if (look.standBy) {
            // Beside the unit, off its heading by a scatter of the display's own random source,
            // facing it.
            const float scatter = static_cast<float>(look.scatterDeg);
            // With a heading of 90 and a scatter of 30 the yaw falls between 60 and 120. At
            // exactly 90 and an offset of 2 the model stands at +2 on x and faces back with yaw
            // -90. Only the yaw of that look is kept, so the model stays upright.
            const float yaw = look.euler.y + engine::Random::Range(-scatter, scatter);
            position = look.position + engine::Quaternion::Euler({0.0f, yaw, 0.0f}) * Vector3::forward() * look.offset;
            euler = {0.0f, lookAngles(position, look.position).y, 0.0f};
        }
        float scale = 1.0f;
        // A NaN scale would pass straight into the new model, so 1 is used then.
        if (caster && caster->p_Model && !std::isnan(caster->p_Model->getScale())) {
            scale = caster->p_Model->getScale();
        }
        slot->model = effects->createModelEffect(look.displayId, look.action, position, euler, scale, 1.0f);
        if (!slot->model) {
            return 0;
        }
    } else {
        return 0;
    }
    // Drawn from the same counter as effect handles, so no number names both an effect and a spell
    // object.
    const int64_t handle = ++m_lastHandle;
    m_vitros[handle] = std::move(slot);
    ++m_showed.spellObjects;
    return handle;
}

std::optional<Vector3> BattleWorldDisplay::vitroPosition(int64_t handle) const {
    const VitroSlot* v = vitro(handle);
    // p_effect is read below without a test of its own and relies on the running test here.
    // Objects shown as models have no effect, so they report no position, and turning, moving or
    // growing them does nothing.
    if (!v || !effectLive(v->effect.get(), v->use) || !v->effect->getIsRunning()) {
        return std::nullopt;
    }
    return v->effect->p_effect->transform()->position();
}

void BattleWorldDisplay::turnVitro(int64_t handle, Vector3 lookAt) {
    VitroSlot* v = vitro(handle);
    if (!v || !effectLive(v->effect.get(), v->use) || !v->effect->getIsRunning()) {
        return;
    }
    v->effect->setLocalEulerAngle(lookAngles(v->effect->p_effect->transform()->position(), lookAt));
}

void BattleWorldDisplay::moveVitro(int64_t handle, Vector3 position) {
    VitroSlot* v = vitro(handle);
    if (!v || !effectLive(v->effect.get(), v->use) || !v->effect->getIsRunning()) {
        return;
    }
    v->effect->p_effect->transform()->setPosition(position);
}

void BattleWorldDisplay::growVitroBeam(int64_t handle, float progress, Vector3 aim, float length) {
    VitroSlot* v = vitro(handle);
    if (!v || !effectLive(v->effect.get(), v->use) || !v->effect->getIsRunning()) {
        return;
    }
    // Saved once, at the first growth, since later calls overwrite these values. The start must
    // stay fixed for the Lerp: from z 0 to an aim at 10, progress 0.5 gives 5 and 0.6 gives 6,
    // while starting from the current place would give 8. endVitro puts the local place and the
    // scale back.
    if (!v->beamSaved) {
        v->beamSaved = true;
        engine::GameObject* root = v->effect->p_effect.get();
        v->point = engine::Ref<engine::GameObject>(battleNodeNamed(root, "code_tag_laser_point"));
        v->beam = engine::Ref<engine::GameObject>(battleNodeNamed(root, "code_tag_laser"));
        if (engine::GameObject* p = v->point.get()) {
            v->pointLocal = p->transform()->localPosition();
            v->pointStart = p->transform()->position();
        }
        if (engine::GameObject* b = v->beam.get()) {
            v->beamScaleZ = b->transform()->localScale().z;
            v->meshZ = meshDepth(b);
        }
    }
    if (engine::GameObject* p = v->point.get()) {
        p->transform()->setPosition(Vector3::Lerp(v->pointStart, aim, progress));
    }
    if (engine::GameObject* b = v->beam.get()) {
        const Vector3 s = b->transform()->localScale();
        // Scale is the wanted length over the mesh's depth: length 10 with a mesh 2 deep gives 5.
        // The beam's width and height stay as they are.
        b->transform()->setLocalScale({s.x, s.y, length / v->meshZ});
    }
}

void BattleWorldDisplay::endVitro(int64_t handle, bool immediately) {
    auto it = m_vitros.find(handle);
    if (it == m_vitros.end()) {
        return;
    }
    // Taken out of the map first, so the handle is dead before anything ends; `v` keeps the slot
    // alive until the function returns.
    std::unique_ptr<VitroSlot> v = std::move(it->second);
    m_vitros.erase(it);
    if (v->model) {
        v->model->endAndDispose();
    }
    // If the pool has reused the effect, the saved point and beam nodes now belong to its new
    // owner and must not be touched.
    if (!effectLive(v->effect.get(), v->use)) {
        return;
    }
    // The pool hands this effect out again, so the beam is put back before disposal; otherwise the
    // next one would start out stretched, with its point at the old aim.
    if (v->beamSaved) {
        if (engine::GameObject* p = v->point.get()) {
            p->transform()->setLocalPosition(v->pointLocal);
        }
        if (engine::GameObject* b = v->beam.get()) {
            const Vector3 s = b->transform()->localScale();
            b->transform()->setLocalScale({s.x, s.y, v->beamScaleZ});
        }
    }
    // An effect neither ended at once nor looping is left to run out by itself, with no handle to
    // it any more.
    if (immediately) {
        v->effect->directDispose();
    } else if (v->effect->p_isLoop) {
        v->effect->endAndDispose();
    }
}

} // namespace kt
