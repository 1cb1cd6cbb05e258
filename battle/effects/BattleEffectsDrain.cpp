/*
 * Answers what a unit asks when it hits or is about to die: how much HP to steal, how much damage
 * to send back, and whether something saves it at 0 HP. BattleEffectHooks passes the unit's calls
 * to BattleDrainRules, which finds the effects on the caster or the target and asks them. Life
 * steal and reflection are only queued as reactions on the caster, while the saves restore HP
 * within the call. Near death is counted on the unit; the other two saves count their uses in the
 * effect itself.
 */
#include "battle/effects/BattleEffectsDrain.h"

#include "battle/core/BattleBaseController.h"
#include "battle/core/BattleCore.h"
#include "battle/core/BattleEffectHooks.h"
#include "battle/core/BattleNumbers.h"
#include "battle/core/BattleSkillData.h"
#include "battle/effects/BattleEffectsDamage.h"
#include "core/util/Vector3Ext.h"
#include "defs/AttrKeyDefine.h"
#include "defs/GameValueDefine.h"
#include "defs/SpellEffectDefine.h"

#include <array>
#include <iterator>

namespace kt {

using A = AttrKeyDefine;
using N = BattleNumbers;
using SE = SpellEffectDefine;

namespace {

// Borrows the effect without taking a reference, which does for callers that ask for a number or
// queue work. Null when the unit has no effect of the type or when its class is not T.
template <class T> T* firstEffect(const BattleBaseController& unit, int32_t type) {
    return dynamic_cast<T*>(unit.effectList().findEffect(type));
}

// The first effect of a type, held: a save heals, and the heal may change the holder's list.
template <class T> std::shared_ptr<T> heldEffect(const BattleBaseController& unit, int32_t type) {
    return std::dynamic_pointer_cast<T>(unit.effectList().getEffect(type));
}

// The reaction is stored on `receiver`, not carried out here. `unit` names where it comes from:
// the caster itself for life steal, the reflecting target for a reflection.
void queueReaction(BattleBaseController& receiver, SpellReflectType type, int64_t value, BattleBaseController* unit) {
    SpellReflect r;
    r.p_type = type;
    r.p_value = value;
    r.p_unit = unit;
    receiver.addSpellReflectEffect(r);
}

} // namespace

// With 120 per mille, 2500 damage gives 2500 x 120 / 1000 = 300. The division cuts the fraction
// off, so 5 damage gives 0, which the caller still queues: only -1 means no drain.
int64_t BattleEffectSuckHp::getHpSuck(int32_t damageType, int64_t damage) const {
    if (damageType == BattleDefine::HP_EFFECT_TYPE_CRITICAL || arg(0) != 1) {
        return N::wrapMul64(damage, arg(1)) / 1000;
    }
    return -1;
}

// Kinds 2 and 4 ignore the damage and pay on the first dispatch only, so a skill with several
// dispatches does not pay several times. For kind 2, power 400 and defences 100 and 60 give a base
// of (400 + 160) / 2 = 280; at 500 per mille, 140 goes back. Kind 4 would start from 160 / 4 = 40.
int64_t BattleEffectRefelect::getRefelectDamage(int64_t damage, int32_t dispatchTimes) const {
    const BattleBaseController& u = *p_creature;
    int64_t base = damage;
    const int32_t defences = N::wrapAdd(attrOf(u, A::ATTR_FORCE_DEFENSE), attrOf(u, A::ATTR_MAGIC_DEFENSE));
    if (arg(0) == TYPE_DYNAMIC_1) {
        base = dispatchTimes == 1 ? defences / 4 : 0;
    } else if (arg(0) == TYPE_DYNAMIC) {
        base = dispatchTimes == 1 ? N::wrapAdd(u.getPower(), defences) / 2 : 0;
    }
    return N::wrapMul64(base, arg(1)) / 1000;
}

// A hit without skill data counts as skill type 0 and so matches scope 1 only.
int64_t BattleEffectSuperSuckHp::getHpSuck(const SpellResult& result, int64_t damage) const {
    const int32_t skillType = result.p_skillData ? result.p_skillData->m_skilltype : 0;
    const bool matches = arg(0) == 1 || (arg(0) == 2 && skillType == 2) || (arg(0) == 3 && skillType == 1);
    if (!matches) {
        return -1;
    }
    // Reached only for a hit in scope, so other hits use up no draw here.
    const int32_t draw = p_creature->core().random().uniform(1000, DrawSite::SUPER_SUCK_HP);
    return arg(1) >= draw ? N::wrapMul64(damage, arg(2)) / 1000 : -1;
}

// The count sits on the unit, not in the effect, so a second effect of this type, or the same buff
// given again, cannot save the unit while the count is above 0.
bool BattleEffectNearDeath::apply() {
    BattleBaseController& u = *p_creature;
    if (u.near_death_times > 0) {
        return false;
    }
    ++u.near_death_times;
    // Straight to full: the healing rate does not apply.
    const int64_t max = hpMaxOf(u);
    // Written straight into the bag, not through procHpChange as in the other two saves; the
    // number shown is asked for separately on the next line.
    u.p_creature->p_Data->update(A::ATTR_HP, World::AttrValue(max));
    u.showFly(BattleFly::BattleFlyType::Damage, BattleDefine::HP_EFFECT_TYPE_BUFF_RECOVER, max, 0);
    // The respawn visual: made anew on the holder's model (never taken from the effect pool) at the
    // holder's effect scale, as the display makes the effects of a unit's buffs and passive skills;
    // nobody ends it, it runs out by itself.
    BattleDisplayLook respawn;
    respawn.displayId = GameValueDefine::EFFECT_ID_RESPAWN;
    u.core().context().display().createDisplayEffect(*u.p_creature, respawn);
    queueAddBuff(u, arg(0), &u);
    return true;
}

// With a threshold of 100 and 70 in store, a drain of 150 makes 220: two buffs are queued and 20
// stays for the next drain. The early return also keeps the division and the remainder below away
// from a zero threshold.
void BattleEffectAccSuckApAddBuff::onSuckAp(int32_t suckapvalue) {
    m_suckapvalue = N::wrapAdd(m_suckapvalue, suckapvalue);
    if (m_suckapvalue < arg(0) || arg(0) <= 0) {
        // A threshold of 0 or less would give a buff for nothing: the store only grows.
        return;
    }
    const int32_t times = m_suckapvalue / arg(0);
    for (int32_t i = 0; i < times; ++i) {
        queueAddBuff(*p_creature, arg(1), p_creature);
    }
    m_suckapvalue %= arg(0);
}

// The rate is arg(0) + AP x arg(1) per mille of maximum HP. With 200, 10 and 30 AP it is 500 per
// mille, and all 30 AP are paid. With 100 AP it would be 1200, so the heal stops at the maximum
// and only (1000 - 200) / 10 = 80 AP are paid.
bool BattleEffectNearDeathAPToHP::apply() {
    if (m_applytimes >= arg(2)) {
        return false;
    }
    ++m_applytimes;
    BattleBaseController& u = *p_creature;
    const int32_t ap = u.ap();
    const int64_t max = hpMaxOf(u);
    int64_t heal = MathUtil::GetCalFinalValue(max, N::wrapAdd(arg(0), N::wrapMul(ap, arg(1))), 1000);
    int32_t spent = ap;
    if (heal > max) {
        heal = max;
        // The AP needed to reach 1000 per mille, rounded down. divOrZero makes it 0 when arg(1) is
        // 0, as AP then adds nothing to the heal.
        spent = N::divOrZero(N::wrapSub(1000, arg(0)), arg(1));
    }
    u.procHpChange(BattleDefine::HP_EFFECT_TYPE_BUFF_RECOVER, heal, &u, false);
    u.procApChange(-spent);
    return true;
}

BattleEffectDeathInheritAttrToRevive::BattleEffectDeathInheritAttrToRevive(int32_t type,
                                                                           const std::vector<int32_t>& values,
                                                                           BattleBaseController* caster,
                                                                           BattleBaseController& holder)
    : BattleBaseEffect(type, values, caster, holder) {
    // The revive raises attributes a unit's bag may lack (endurance, often): their keys are made
    // now, at 0 as an absent key reads, so that the revive in the middle of a fight stores into
    // them in place.
    World::BaseData& bag = *holder.p_creature->p_Data;
    // Only missing keys are written; a value already in the bag stays as it is.
    for (int32_t id : {A::ATTR_FORCE_POWER, A::ATTR_MAGIC_POWER, A::ATTR_FORCE_DEFENSE, A::ATTR_MAGIC_DEFENSE,
                       A::ATTR_ENDURANCE, A::ATTR_HPMAX}) {
        if (!bag.find(id)) {
            // HP values are 64-bit in the bag, every other attribute 32-bit, as the recomputation writes them.
            BattleBag::write(bag, id,
                             id == A::ATTR_HPMAX ? World::AttrValue(int64_t{0}) : World::AttrValue(int32_t{0}));
        }
    }
}

// The bonus is computed from the attributes as they stand at this death: arg(0) = 1200 gives a
// factor of 200, so a power of 500 adds 500 x 200 / 1000 = 100. An arg(0) below 1000 makes the
// changes negative.
bool BattleEffectDeathInheritAttrToRevive::apply() {
    if (m_applytimes >= arg(3)) {
        return false;
    }
    ++m_applytimes;
    BattleBaseController& u = *p_creature;
    const int64_t factor = int64_t{arg(0)} - 1000;
    // Left is the key that attribute changes use, right the id under which the bag holds the
    // value.
    const std::pair<uint32_t, int32_t> keys[] = {{1, A::ATTR_FORCE_POWER},
                                                 {2, A::ATTR_MAGIC_POWER},
                                                 {3, A::ATTR_FORCE_DEFENSE},
                                                 {4, A::ATTR_MAGIC_DEFENSE},
                                                 {8, A::ATTR_ENDURANCE}};
    std::array<Attr, std::size(keys)> attrs{};
    for (size_t i = 0; i < attrs.size(); ++i) {
        const auto& [key, attr] = keys[i];
        attrs[i] = Attr{key, static_cast<double>(N::wrapMul64(attr64Of(u, attr), factor) / 1000)};
    }
    // Revives compound: an earlier revive's changes add onto this one's.
    if (const auto* earlier = u.attrsMgr().get_effect_attr(carrierKey())) {
        // If the first revive added 100 and power then reads 600, the second computes 120 and
        // hands over 120 + 100 = 220 under the same carrier key.
        for (Attr& a : attrs) {
            for (const Attr& e : *earlier) {
                if (e.key == a.key) {
                    a.value += e.value;
                }
            }
        }
    }
    u.attrsMgr().add_effect_attr(carrierKey(), attrs.data(), attrs.size());
    // Applied before the heal, so that hpMaxOf below reads the maximum that holds with the new
    // attributes.
    u.attrsMgr().apply_changed(false);
    u.procHpChange(BattleDefine::HP_EFFECT_TYPE_BUFF_RELIVE, hpMaxOf(u), &u, false);
    if (arg(2) == 1) {
        u.core().teamMembersForeach(
            [&](BattleBaseController& enemy) {
                if (!enemy.isDead() && enemy.p_position != BattleDefine::TEAM_POSITION_CALL_BACK) {
                    queueAddBuff(enemy, arg(1), &u);
                }
            },
            u.p_enemyTeamIndex);
    }
    onEffectTrigger();
    onEffectShowTargetTrigger();
    return true;
}

// Of each life steal type only the caster's first effect counts, while all reflect effects of the
// target are added up. Both steals can answer the same hit: 1000 damage at 100 and 200 per mille
// queues 100 and 200 as separate reactions. The target's immunity is asked for each steal type on
// its own.
void BattleDrainRules::afterRealHit(const SpellResult& r, int64_t dealt) {
    BattleBaseController& caster = *r.p_caster;
    BattleBaseController& target = *r.p_target;
    if (auto* e = firstEffect<BattleEffectSuckHp>(caster, SE::SPELL_EFFECT_DEACTIVE_SUCKHP);
        e && target.effectSum(SE::SPELL_EFFECT_DEACTIVE_IMMUNEFFECT, nullptr, SE::SPELL_EFFECT_DEACTIVE_SUCKHP) < 1) {
        if (const int64_t v = e->getHpSuck(r.p_damageType, dealt); v != -1) {
            queueReaction(caster, SpellReflectType::SUCK_HP, v, &caster);
        }
    }
    if (caster.p_position != BattleDefine::TEAM_POSITION_CALL_BACK) {
        int64_t sum = 0;
        target.effectList().forEachEffect(SE::SPELL_EFFECT_DEACTIVE_REFLECT, [&](const BattleBaseEffect& e) {
            if (auto* reflect = dynamic_cast<const BattleEffectRefelect*>(&e)) {
                sum = N::wrapAdd64(sum, reflect->getRefelectDamage(dealt, r.p_DispatchTimes));
            }
        });
        if (sum != 0) {
            queueReaction(caster, SpellReflectType::DAMAGE_REFLECT, sum, &target);
            target.showFly(BattleFly::BattleFlyType::Damage, BattleDefine::HP_EFFECT_TYPE_BUFF_REFLECT);
        }
    }
    if (auto* e = firstEffect<BattleEffectSuperSuckHp>(caster, SE::SPELL_EFFECT_DEACTIVE_SUPER_SUCKHP);
        e &&
        target.effectSum(SE::SPELL_EFFECT_DEACTIVE_IMMUNEFFECT, nullptr, SE::SPELL_EFFECT_DEACTIVE_SUPER_SUCKHP) <= 0) {
        if (const int64_t v = e->getHpSuck(r, dealt); v != -1) {
            queueReaction(caster, SpellReflectType::SUCK_HP, v, &caster);
        }
    }
}

// The order decides what is used up: a later save is tried only when the earlier ones are absent
// or their apply() returns false, so one death costs at most one use.
bool BattleDrainRules::saveFromDeath(BattleBaseController& unit, BattleBaseController* attacker) {
    if (auto e = heldEffect<BattleEffectNearDeath>(unit, SE::SPELL_EFFECT_NEAR_DEATH); e && e->apply()) {
        return true;
    }
    if (auto e = heldEffect<BattleEffectNearDeathAPToHP>(unit, SE::SPELL_EFFECT_DEACTIVE_NEAR_DEATH_APTOHP);
        e && e->apply()) {
        return true;
    }
    if (attacker && !attacker->hasEffectType(SE::SPELL_EFFECT_DEACTIVE_KILL_DEAD_SPUTTER_SPELL)) {
        if (auto e = heldEffect<BattleEffectDeathInheritAttrToRevive>(
                unit, SE::SPELL_EFFECT_DEACTIVE_DEATH_INHERIT_ATTR_TO_REVIVE);
            e && e->apply()) {
            return true;
        }
    }
    return false;
}

void BattleDrainRules::onSuckAp(BattleBaseController& drainer, int32_t amount) {
    if (auto* e = firstEffect<BattleEffectAccSuckApAddBuff>(drainer, SE::SPELL_EFFECT_DEACTIVE_ACCSUCKAP_ADDBUFF)) {
        e->onSuckAp(amount);
    }
}

// The unit's calls.

void BattleEffectHooks::afterRealHit(const SpellResult& r, int64_t dealt) {
    BattleDrainRules::afterRealHit(r, dealt);
}

bool BattleEffectHooks::saveFromDeath(BattleBaseController& unit, BattleBaseController* attacker) {
    return BattleDrainRules::saveFromDeath(unit, attacker);
}

} // namespace kt
