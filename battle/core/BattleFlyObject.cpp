/*
 * Carries one cast's hits from launch to landing and keeps a display object in step with them. The
 * constructor fixes the landing and end times from the table row; each onUpdate() before the
 * landing moves the effect, and later ones deal the hits until the end time marks the object
 * finished. Finishing only sets a flag: dispose() ends what is shown, and the destructor merely
 * gives the result list back for reuse, so dispose() has to come before the object goes. Display
 * handles are kept as numbers, with 0 for nothing shown.
 */
#include "battle/core/BattleFlyObject.h"

#include "battle/core/BattleBag.h"
#include "battle/core/BattleBaseController.h"
#include "battle/core/BattleCore.h"
#include "battle/core/BattleNumbers.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"

#include <fmt/format.h>

namespace kt {

using N = BattleNumbers;
using engine::Vector3;

namespace {

// The bone a flight of target type 2 aims at.
constexpr const char* AIM_BONE = "Bip001 Spine1";

// Null for a missing unit as well as for a unit without a creature, so callers need a single
// check.
BattleCreature* creatureOf(BattleBaseController* unit) {
    return unit && unit->p_creature ? unit->p_creature.get() : nullptr;
}

Vector3 lerp(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}

} // namespace

BattleBaseVitro::BattleBaseVitro(BattleCore& core, int32_t affectTime, int32_t vitroId,
                                 std::vector<SpellResult> results)
    : m_core(core), p_spellResults(std::move(results)), m_vitrolId(vitroId) {
    if (const Proto::vitro_display_protoItem* row = core.context().tables().vitroDisplays().Find(vitroId)) {
        m_configItem = *row;
    } else {
        // A missing row lands the hits at the travel time, without flight, lifetime or look.
        LoggerHelper::ErrorF("BattleBaseVitro: no vitro_display_proto row {}", vitroId);
        m_configItem.vitro_type = VITRO_TYPE_STILL;
    }
    m_startTimePoint = core.BattleTime();
    // Everything after this block reads the first result. Both flags are set so that onUpdate()
    // and dispose() do nothing for an object without one.
    if (p_spellResults.empty()) {
        LoggerHelper::ErrorF("BattleBaseVitro {}: no results to carry", vitroId);
        m_affectTimePoint = m_startTimePoint;
        m_DestoryTimePoint = m_startTimePoint;
        m_isDispose = true;
        m_displayDisposed = true;
        return;
    }
    m_mainTarget = p_spellResults.front().p_target;
    // The row must be in place by now, since the scaling reads its type. A start at 1000 with a
    // scaled travel time of 300 and a lifetime of 2000 lands first at 1300 and ends at 3300.
    m_affectTimePoint = N::wrapAdd(m_startTimePoint, caclAffectTimeByDis(affectTime));
    m_lastAffectTimePoint = 0;
    m_affectInterval = m_configItem.damage_interval;
    m_DestoryTimePoint = N::wrapAdd(m_affectTimePoint, m_configItem.affect_time);
    if (m_configItem.show_type == SHOW_EFFECT && m_configItem.effect_id != 0) {
        addEffect();
    }
    if (m_configItem.show_type == SHOW_MODEL && m_configItem.modelId != 0) {
        addDisPlayCreature();
    }
}

BattleBaseVitro::~BattleBaseVitro() {
    giveResultList(std::move(p_spellResults));
}

int32_t BattleBaseVitro::caclAffectTimeByDis(int32_t affectTime) const {
    if (m_configItem.vitro_type == VITRO_TYPE_STILL) {
        return affectTime;
    }
    const SpellResult& first = p_spellResults.front();
    BattleCreature* target = creatureOf(first.p_target);
    BattleCreature* caster = creatureOf(first.p_caster);
    // Without both places the travel time is 0, and the hits land on the first update.
    if (!target || !caster || !target->getLogicLocation() || !caster->getLogicLocation()) {
        return 0;
    }
    const int32_t d = Vector3Ext::Distance(*target->getLogicLocation(), *caster->getLogicLocation());
    // Multiplying before dividing keeps the fraction: a time of 600 at distance 4000 with attack
    // distance 8000 gives 300, where 4000 / 8000 taken first would give 0.
    return N::divOrZero(N::wrapMul(affectTime, d), first.p_caster->p_moveAttackMM);
}

void BattleBaseVitro::onUpdate(int32_t /*FrameTime*/) {
    if (m_isDispose) {
        return;
    }
    const int32_t t = m_core.BattleTime();
    if (t < m_affectTimePoint) {
        updateEffectMove();
        return;
    }
    // Landing comes before the end check, so an object without a lifetime still deals its hits
    // once, in the same step that finishes it.
    if (!m_isEffecting) {
        m_isEffecting = true;
        onDispatchResult(true);
    } else {
        updateAffecting();
    }
    if (t >= m_DestoryTimePoint) {
        m_isDispose = true;
    }
}

void BattleBaseVitro::updateAffecting() {
    // At most one landing happens per step, and the next wait counts from the step that landed.
    // With an interval of 0 this test keeps passing, but the first landing has then emptied the
    // list and onDispatchResult() returns at once.
    if (N::wrapSub(m_core.BattleTime(), m_lastAffectTimePoint) >= m_affectInterval) {
        onDispatchResult(false);
    }
}

void BattleBaseVitro::onDispatchResult(bool isFirst) {
    if (p_spellResults.empty()) {
        return;
    }
    m_lastAffectTimePoint = m_core.BattleTime();
    // Repeats need both an interval and a lifetime. An interval of 1000 over a lifetime of 3000
    // gives 3000 / 1000 + 1 = 4 parts, the extra one being the landing at the start. The count is
    // passed with the first landing; later ones pass -1.
    if (m_affectInterval != 0 && m_affectTimePoint != m_DestoryTimePoint) {
        // The total is dealt in N equal parts, one per landing; the results stay for the next one.
        const int32_t multiple =
            isFirst ? N::wrapAdd(N::divOrZero(N::wrapSub(m_DestoryTimePoint, m_affectTimePoint), m_affectInterval), 1)
                    : -1;
        BattleBaseController::dispatchSpellResults(p_spellResults, multiple);
        return;
    }
    BattleBaseController::dispatchSpellResults(p_spellResults, 0);
    // Emptied so that the same hits cannot land again while the object lives on.
    p_spellResults.clear();
}

BattleBaseController* BattleBaseVitro::relativeUnit() const {
    // The caster is read from the first result, so with an empty list only the main target is left
    // to answer.
    if (p_spellResults.empty()) {
        return m_mainTarget;
    }
    return m_configItem.relative_type == 1 ? p_spellResults.front().p_caster : m_mainTarget;
}

void BattleBaseVitro::addEffect() {
    m_ishaveeffect = true;
    BattleBaseController* relative = relativeUnit();
    BattleBaseController* caster = p_spellResults.front().p_caster;
    BattleCreature* relativeCreature = creatureOf(relative);
    BattleVitroLook look;
    look.vitroId = m_vitrolId;
    look.showType = SHOW_EFFECT;
    look.displayId = m_configItem.effect_id;
    look.caster = creatureOf(caster);
    look.euler = look.caster ? look.caster->getRoation() : Vector3{};
    look.casterScale = m_configItem.effect_scale != 0;
    // Leaving here, or at an unlisted place below, keeps the handle at 0, which updateEffectMove()
    // and dispose() check before they touch the display.
    if (!relative || !relativeCreature) {
        return;
    }
    switch (m_configItem.relative_pos) {
    case 1:
        look.attachTo = relativeCreature;
        break;
    case 2:
        look.position = m_core.getCenterPos(relative->p_teamIndex, 3, 4);
        break;
    case 3:
        look.position = m_core.getRowCenter(relative->p_teamIndex, relative->p_position);
        break;
    case 4:
        look.position = m_core.getFrontBackCenter(relative->p_teamIndex, relative->p_position);
        break;
    default:
        // No place is defined for such a row: nothing is shown.
        return;
    }
    m_displayEffect = m_core.context().display().showVitro(look);
}

void BattleBaseVitro::addDisPlayCreature() {
    if (m_configItem.show_type != SHOW_MODEL || m_configItem.modelId == 0) {
        return;
    }
    m_ishavecreature = true;
    BattleBaseController* caster = p_spellResults.front().p_caster;
    BattleVitroLook look;
    look.vitroId = m_vitrolId;
    look.showType = SHOW_MODEL;
    look.displayId = m_configItem.modelId;
    // A model id of -1 shows the caster's own look, taken from its attributes.
    if (m_configItem.modelId == -1 && caster) {
        look.displayId = BattleBag::int32Of(*caster->p_creature->p_Data, AttrKeyDefine::ATTR_CLOTH_DISPLAYID);
    }
    look.action = m_configItem.action;
    look.caster = creatureOf(caster);
    look.casterScale = true;
    BattleBaseController* relative = relativeUnit();
    BattleCreature* relativeCreature = creatureOf(relative);
    if (!relative || !relativeCreature) {
        return;
    }
    // Unlike in addEffect(), an unlisted place still shows the model, with the position and
    // rotation the look starts with.
    switch (m_configItem.relative_pos) {
    case 1:
        look.standBy = relativeCreature;
        look.scatterDeg = m_configItem.euler;
        look.offset = m_configItem.s_offset;
        look.position = relativeCreature->getLocation();
        look.euler = relativeCreature->getRoation();
        break;
    case 2:
        look.position = m_core.getCenterPos(relative->p_teamIndex, 3, 4);
        look.euler = Vector3{0.0f, relativeCreature->getRoationY(), 0.0f};
        break;
    default:
        break;
    }
    m_displayModel = m_core.context().display().showVitro(look);
}

Vector3 BattleBaseVitro::getFlyTargetPosition() const {
    BattleCreature* target = creatureOf(m_mainTarget);
    if (!target) {
        return {};
    }
    const Vector3 shown = target->getLocation();
    // The height the effect is at now, or the target's own when the display has no position for
    // the effect.
    const float height = [&] {
        std::optional<Vector3> p = m_core.context().display().vitroPosition(m_displayEffect);
        return p ? p->y : shown.y;
    }();
    const int32_t team = m_mainTarget->p_teamIndex;
    const int32_t pos = m_mainTarget->p_position;
    auto atHeight = [&](Vector3 p) { return Vector3{p.x, height, p.z}; };
    // Types 6 to 8 aim at the places of 3 to 5 but level with the effect: an effect at height 1.5
    // and a row centre at (4, 0, 9) give (4, 1.5, 9). Type 2 falls back to the target's location
    // when the creature is destroyed or the bone is not found.
    switch (m_configItem.target_type) {
    case 1:
        return shown;
    case 2:
        if (!target->isDesTroyed()) {
            if (std::optional<Vector3> bone = m_core.context().display().boneWorldPosition(*target, AIM_BONE)) {
                return *bone;
            }
        }
        return shown;
    case 3:
        return m_core.getCenterPos(team, 3, 4);
    case 4:
        return m_core.getRowCenter(team, pos);
    case 5:
        return m_core.getFrontBackCenter(team, pos);
    case 6:
        return atHeight(m_core.getCenterPos(team, 3, 4));
    case 7:
        return atHeight(m_core.getRowCenter(team, pos));
    case 8:
        return atHeight(m_core.getFrontBackCenter(team, pos));
    default:
        return atHeight(shown);
    }
}

void BattleBaseVitro::updateEffectMove() {
    if (!m_ishaveeffect || m_displayEffect == 0 || m_configItem.vitro_type == VITRO_TYPE_STILL) {
        return;
    }
    IBattleDisplay& display = m_core.context().display();
    const std::optional<Vector3> at = display.vitroPosition(m_displayEffect);
    if (!at) {
        return;
    }
    BattleCreature* target = creatureOf(m_mainTarget);
    // Aims on the first pass and again whenever a target that still exists has moved. A destroyed
    // target keeps the last aim point, so the flight finishes there.
    if (!m_boolStartMove || (target && !target->isDesTroyed() && target->getLocation() != m_lastMainTargetPosition)) {
        m_lastMainTargetPosition = target ? target->getLocation() : Vector3{};
        m_targetPoint = getFlyTargetPosition();
        display.turnVitro(m_displayEffect, m_targetPoint);
        m_distance = Vector3::Distance(*at, m_targetPoint);
    }
    // The start is taken once. After a new aim the effect is placed on the line from this old
    // start to the new point, so it still arrives on time.
    if (!m_boolStartMove) {
        m_boolStartMove = true;
        m_startPoint = *at;
    }
    const int32_t t = m_core.BattleTime();
    if (t >= m_affectTimePoint) {
        return;
    }
    const int32_t span = N::wrapSub(m_affectTimePoint, m_startTimePoint);
    // The share of the travel time gone: launched at 1000 and landing at 1400, time 1100 gives
    // 0.25. A flight is then a quarter of the way, and a beam with a distance of 8 is 2 long.
    const float a = span == 0 ? 1.0f : static_cast<float>(N::wrapSub(t, m_startTimePoint)) / static_cast<float>(span);
    if (m_configItem.vitro_type == VITRO_TYPE_FLY) {
        display.moveVitro(m_displayEffect, lerp(m_startPoint, m_targetPoint, a));
    } else if (m_configItem.vitro_type == VITRO_TYPE_BEAM) {
        display.growVitroBeam(m_displayEffect, a, m_targetPoint, a * m_distance);
    }
}

void BattleBaseVitro::dispose(bool isimmidilaty) {
    if (m_displayDisposed) {
        return;
    }
    m_displayDisposed = true;
    IBattleDisplay& display = m_core.context().display();
    // The model is ended first, because the return below leaves early when there is no effect. The
    // caller's choice of an immediate end reaches the effect alone.
    if (m_displayModel != 0) {
        display.endVitro(m_displayModel, false);
        m_displayModel = 0;
    }
    if (!m_ishaveeffect || m_displayEffect == 0) {
        return;
    }
    display.endVitro(m_displayEffect, isimmidilaty);
    m_displayEffect = 0;
}

} // namespace kt
