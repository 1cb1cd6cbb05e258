// What a battle unit applies in its step after the hits: the reactions they queued (life steal,
// reflection, buffs from enemies), the attribute changes of effects, and the changes a server
// battle message orders.
#include "battle/core/BattleBaseController.h"
#include "battle/core/BattleCore.h"
#include "battle/core/BattleEffectHooks.h"
#include "battle/core/BattleNumbers.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/SpellEffectDefine.h"

#include <algorithm>

namespace kt {

using A = AttrKeyDefine;
using N = BattleNumbers;
using World::AttrValue;
using SE = SpellEffectDefine;

// Reactions and server-driven changes.

void BattleBaseController::useAllReflect() {
    if (m_reflectList.empty()) {
        return;
    }
    size_t n = m_reflectList.size();
    // Life steal and HP changes are only summed in the loop and applied once after it, giving one
    // number over the unit for each sum. Reflected damage, AP, buffs and attributes take effect at
    // their turn in the queue.
    int64_t suck = 0;
    int64_t plus = 0;
    int64_t minus = 0;
    BattleBaseController* plusUnit = nullptr;
    BattleBaseController* minusUnit = nullptr;
    size_t taken = 0;
    bool diedOnTake = false;
    // Reactions queued while these are applied wait for the next step: at most n are taken.
    while (taken < m_reflectList.size() && n > 0) {
        // Copied because applying a reaction can queue another on this unit, which may reallocate
        // the vector.
        const SpellReflect r = m_reflectList[taken];
        ++taken;
        // A reflected hit earlier in the loop can kill the unit. The remaining reactions are then
        // dropped, including those queued during the loop.
        if (m_isDead) {
            diedOnTake = true;
            break;
        }
        --n;
        switch (r.p_type) {
        case SpellReflectType::SUCK_HP:
            suck = N::wrapAdd64(suck, r.p_value);
            break;
        case SpellReflectType::DAMAGE_REFLECT:
            // Reflected damage goes through procHpChange alone, not useSpellResult, so it triggers
            // no after-hit hook here and cannot itself be reflected by that path.
            procHpChange(BattleDefine::HP_EFFECT_TYPE_REFLECT, r.p_value, r.p_unit, false);
            break;
        case SpellReflectType::SUCK_AP:
            procApChange(static_cast<int32_t>(r.p_value));
            break;
        case SpellReflectType::ADD_BUFF:
        case SpellReflectType::ADD_BUFF_WITH_DURATION:
            useBuffReflect(r);
            break;
        case SpellReflectType::HP_CHANGE:
            // Gains and losses are kept apart rather than netted. The last reaction of each sign
            // that names a unit becomes the one credited with that sum; a zero counts as a loss
            // and adds nothing.
            if (r.p_value <= 0) {
                minus = N::wrapAdd64(minus, r.p_value);
                if (r.p_unit) {
                    minusUnit = r.p_unit;
                }
            } else {
                plus = N::wrapAdd64(plus, r.p_value);
                if (r.p_unit) {
                    plusUnit = r.p_unit;
                }
            }
            break;
        case SpellReflectType::ATTR_CHANGE:
            procAttrChangeByBattleEffect(r.p_number, r.p_value, r.p_effect);
            break;
        }
    }
    if (diedOnTake) {
        m_reflectList.clear();
    } else {
        m_reflectList.erase(m_reflectList.begin(), m_reflectList.begin() + static_cast<std::ptrdiff_t>(taken));
    }
    // Healing comes before the loss, and the cap makes that order matter. At 90 of 100 HP with
    // plus 30 and minus -20, the unit rises to 100 and falls to 80; the reverse order would end at
    // 100. After a death in the loop, procHpChange ignores all three.
    if (suck > 0) {
        procHpChange(BattleDefine::HP_EFFECT_TYPE_BUFF_SUCKHP, suck, this, false);
    }
    if (plus > 0) {
        procHpChange(BattleDefine::HP_EFFECT_TYPE_BUFF_RECOVER, plus, plusUnit, false);
    }
    if (minus < 0) {
        procHpChange(BattleDefine::HP_EFFECT_TYPE_NORMAL, -minus, minusUnit, false);
    }
}

// Queues the buff instead of adding it, so it lands when the receiver next works through its
// reactions. A duration of -1 keeps the buff's own duration; any other value, 0 included, replaces
// it. The buff id travels in p_value and the duration in p_number.
void queueAddBuff(BattleBaseController& receiver, int32_t buffId, BattleBaseController* from, int32_t duration) {
    SpellReflect r;
    r.p_type = duration == -1 ? SpellReflectType::ADD_BUFF : SpellReflectType::ADD_BUFF_WITH_DURATION;
    r.p_value = buffId;
    r.p_unit = from;
    r.p_number = duration == -1 ? 0 : duration;
    receiver.addSpellReflectEffect(r);
}

void BattleBaseController::useBuffReflect(const SpellReflect& reflect) {
    const int32_t buffId = static_cast<int32_t>(reflect.p_value);
    const std::shared_ptr<const SkillBuffData>& record = m_core.context().buffRecord(buffId);
    const SkillBuffData& data = *record;
    // A row with id 0 stands for an unknown buff; it is logged and the rest of the queue goes on.
    if (data.m_buffId == 0) {
        LoggerHelper::ErrorF("battle: a reaction names buff {}, which has no row", buffId);
        return;
    }
    BattleBaseController* caster = reflect.p_unit;
    // A harmful buff meets the shields first.
    const bool stopped = data.m_type == 2 && BattleEffectHooks::shieldStopsHarmfulBuff(*this, caster, record);
    if (!stopped) {
        auto buff = battlepool::makeShared<BattleBuff>(*this, caster, record, true);
        // The duration is set before addBuff, so the manager receives the buff with its final
        // length.
        if (reflect.p_type == SpellReflectType::ADD_BUFF_WITH_DURATION) {
            buff->p_durationTime = reflect.p_number;
        }
        p_buffMgr.addBuff(buff, caster);
    }
    // The texts depend only on the row's names, so they appear even when a shield stopped the
    // buff. The caster may be null here.
    if (!data.caster_fly_name.empty() && caster) {
        caster->showFly(BattleFly::BattleFlyType::Buff, buffId);
    }
    if (!data.fly_name.empty()) {
        showFly(BattleFly::BattleFlyType::Buff, buffId, 1);
    }
}

// True means the buff was queued, not that it is on the unit yet: a shield can still stop it in
// useBuffReflect.
bool BattleBaseController::addSpellReflectBuffFromEnemy(int32_t buffid, BattleBaseController* caster, int32_t buffrate,
                                                        int32_t duration) {
    if (!landsBuffFromEnemy(buffid, caster, buffrate, DrawSite::ENEMY_BUFF)) {
        return false;
    }
    queueAddBuff(*this, buffid, caster, duration);
    return true;
}

// Decides without changing the unit. The cheaper refusals come first, and the random draw is made
// only when a chance is given and neither sparing nor immunity has settled the matter. Moving the
// draw earlier would use up random numbers in other cases and change the course of a replayed
// battle.
BuffLanding BattleBaseController::buffLanding(const SkillBuffData& data, const BattleBaseController* sparedBy,
                                              std::optional<BuffChance> chance, Faction sparedSide) {
    using O = BuffLanding::Outcome;
    if (m_core.sparesHarmfulBuff(data, sparedBy, sparedSide)) {
        return {O::SPARED, 0, 0};
    }
    const int32_t state = data.m_skilleffectData.type(1);
    if (immuneToState(state)) {
        // The 10000 is above zero so that showResistFly, which ignores a rate of 0, displays the
        // immunity.
        return {O::IMMUNE, state, 10000};
    }
    if (!chance) {
        return {O::LANDS, state, 0};
    }
    const int32_t resistance = resistanceToState(state);
    // Chance and resistance are both per mille. A chance of 800 against a resistance of 300 leaves
    // 500, so the buff lands on draws up to 500.
    const bool lands = N::wrapSub(chance->perMille, resistance) >= random().uniform(1000, chance->site);
    return {lands ? O::LANDS : O::RESISTED, state, resistance};
}

// Adds the display to buffLanding: a refusal is shown at once, and the caller learns only whether
// the buff lands.
bool BattleBaseController::landsBuffFromEnemy(int32_t buffId, const BattleBaseController* caster, int32_t chance,
                                              DrawSite site) {
    const BuffLanding landing = buffLanding(*m_core.context().buffRecord(buffId), caster, BuffChance{chance, site});
    showRefusal(landing);
    return landing.lands();
}

// A spared unit shows nothing. Neither does one that escaped by the draw alone, since its
// resistance is 0.
void BattleBaseController::showRefusal(const BuffLanding& landing) {
    if (landing.outcome == BuffLanding::Outcome::IMMUNE || landing.outcome == BuffLanding::Outcome::RESISTED) {
        showResistFly(landing.state, landing.resistance);
    }
}

// Immunity exists only for states that isAnormalEffect accepts; for the others, matching effects
// on the unit are not even summed.
bool BattleBaseController::immuneToState(int32_t state) const {
    return isAnormalEffect(state) && effectSum(SE::SPELL_EFFECT_DEACTIVE_IMMUNIZATION, nullptr, state) > 0;
}

int32_t BattleBaseController::resistanceToState(int32_t state) const {
    return isAnormalEffect(state) ? effectSum(SE::SPELL_EFFECT_DEACTIVE_EFFECT_RESIST, nullptr, state) : 0;
}

void BattleBaseController::showResistFly(int32_t buffResistType, int32_t rateDec) {
    BattleContext& ctx = m_core.context();
    if (rateDec > 0 && ctx.watched()) {
        ctx.display().showBattleResistFly(*p_creature, buffResistType, rateDec);
    }
}

// Counts buffs still waiting in the queue as if they were on the unit, so a caller does not miss
// one queued earlier in the same step.
bool BattleBaseController::hadEffectWithReflect(int32_t effecttype) const {
    if (hasEffectType(effecttype)) {
        return true;
    }
    for (const SpellReflect& r : m_reflectList) {
        if (r.p_type == SpellReflectType::ADD_BUFF || r.p_type == SpellReflectType::ADD_BUFF_WITH_DURATION) {
            const SkillBuffData& data = *m_core.context().buffRecord(static_cast<int32_t>(r.p_value));
            if (data.m_skilleffectData.checkType(effecttype)) {
                return true;
            }
        }
    }
    return false;
}

// Removes the buffs already on the unit and also those queued, which would otherwise land later
// and bring the effect back. A queued buff is dropped when its first effect type matches;
// reactions of other kinds stay, in their order.
void BattleBaseController::removeBuffByEffectWithReflect(int32_t effecttype) {
    p_buffMgr.removeBuffByEffectType(effecttype);
    const BattleContext& context = m_core.context();
    std::erase_if(m_reflectList, [&](const SpellReflect& r) {
        if (r.p_type != SpellReflectType::ADD_BUFF && r.p_type != SpellReflectType::ADD_BUFF_WITH_DURATION) {
            return false;
        }
        return context.buffRecord(static_cast<int32_t>(r.p_value))->m_skilleffectData.type(1) == effecttype;
    });
}

// The value is filed under the key of the effect's carrier, or under an empty key without an
// effect, and then the changed attributes are applied.
void BattleBaseController::procAttrChangeByBattleEffect(int32_t attreffecttype, int64_t attrchangevelue,
                                                        const BattleBaseEffect* battleeffect) {
    const std::string_view key = battleeffect ? battleeffect->carrierKey() : std::string_view();
    p_battleAttrsMgr.set_effect_attr(key,
                                     Attr{static_cast<uint32_t>(attreffecttype), static_cast<double>(attrchangevelue)});
    p_battleAttrsMgr.apply_changed(false);
}

void BattleBaseController::procAttrChangeByBattleEffect(int32_t attreffecttype, int64_t attrchangevelue,
                                                        const BattleBaseEffect* battleeffect,
                                                        BattleAttrsManager::EffectAttrMemo& memo) {
    const Attr attr{static_cast<uint32_t>(attreffecttype), static_cast<double>(attrchangevelue)};
    // The memo spares a repeated filing of the same value, and the carrier key is not even asked
    // for then. Changes are still applied below, as others may be pending.
    if (!p_battleAttrsMgr.stillFiled(memo, attr)) {
        p_battleAttrsMgr.set_effect_attr(battleeffect ? battleeffect->carrierKey() : std::string_view(), attr, memo);
    }
    p_battleAttrsMgr.apply_changed(false);
}

void BattleBaseController::procFlyFromServer(uint8_t flytype, const std::vector<int64_t>& args) {
    // Missing arguments read as 0, so a short message does not index past the end.
    auto at = [&args](size_t i) { return i < args.size() ? args[i] : 0; };
    showFly(flytype == 1 ? BattleFly::BattleFlyType::Damage : BattleFly::BattleFlyType::Buff, at(0), at(1), at(2));
}

// The buff comes from the caster's own skill, so the caster must be in the battle and hold that
// skill with a buff row; otherwise it is logged and nothing is added. No immunity, resistance or
// shield is checked here, as the server has decided.
void BattleBaseController::procAddBuffFromServer(int64_t casterId, int32_t skillid, int32_t) {
    BattleUnitPtr caster = m_core.getCreatureById(casterId);
    std::shared_ptr<BattleActiveSkillData> skill = caster ? caster->getSkill(skillid) : nullptr;
    if (!skill || skill->m_skillbuffData.m_buffId == 0) {
        LoggerHelper::ErrorF("battle: a server buff names caster {} and skill {}, which carry none", casterId, skillid);
        return;
    }
    p_buffMgr.addBuffFromServer(battlepool::makeShared<BattleBuff>(*this, caster.get(), skill->m_skillbuffData, true),
                                caster.get());
}

// A buff is found by caster and buff id together, so the same buff from another caster stays. An
// unknown key does nothing.
void BattleBaseController::procRemoveBuffFromServer(int64_t casterId, int32_t, int32_t buffid) {
    if (BattleBuffPtr b = p_buffMgr.getBuffByKey(BattleBuff::makeBuffKey(casterId, buffid))) {
        p_buffMgr.removeBuff(b, true);
    }
}

void BattleBaseController::interruptFromServer(int32_t skillid, uint8_t isCD) {
    if (m_skill) {
        procSkillStop(true);
    }
    // Only a player-controlled unit gets the cooldown. The canUse test keeps a skill already
    // cooling down from being restarted, and normal attacks have no cooldown to show.
    if (isCD == 1 && p_isPlayerControll) {
        auto skill = getSkill(skillid);
        if (skill && skill->canUse() && !skill->isNormalAttack()) {
            skill->setUsed();
            m_core.context().display().playSkillCd(skillid, attrInt32(A::ATTR_MAGIC_CD));
        }
    }
}

// Values go straight into the bag in the order given, past the limits and death check of
// procHpChange: an HP of 0 set here does not by itself kill the unit.
void BattleBaseController::updateCreatureAttrs(const std::vector<qz_net::kvobject>& attrs) {
    for (const auto& kv : attrs) {
        p_creature->p_Data->update(static_cast<int32_t>(kv.key), AttrValue::fromKv(kv.value));
    }
}

// Does not pass through procHpChange, so its rescue check is not made and the ordered death
// stands.
void BattleBaseController::procDeadFromServer() {
    procDead(false, false);
    m_core.deadTrigger(*this);
}

// Drops both queues, reactions and delayed hits, so nothing queued before this call is applied
// after it.
void BattleBaseController::clearReflect() {
    m_reflectList.clear();
    m_delaySpellResult.clear();
}

} // namespace kt
