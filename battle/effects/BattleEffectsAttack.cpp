/*
 * Carries out effects that react to a hit through the `SpellResult` it passes along.
 * `apply_damage_effect` serves the attacking side and `suffer_damage_effect` the side being hit;
 * they land buffs, heal the team, steal attributes or rewrite the hit's damage in place, so an
 * effect that runs later sees what an earlier one left in the result. Chances are per mille and
 * drawn from the battle's random source, mostly after the cheaper conditions. Flags, start times
 * and lists of robbed units live in the effect objects between hits. The two theft effects file
 * their changes under the effect's carrier key, which `off_passtive_attrs` uses to take them back.
 */
#include "battle/effects/BattleEffectsAttack.h"

#include "battle/core/BattleAttrsManager.h"
#include "battle/core/BattleBaseController.h"
#include "battle/core/BattleCore.h"
#include "battle/core/BattleEffectList.h"
#include "battle/core/BattleNumbers.h"
#include "battle/effects/BattleEffectsActive.h"
#include "battle/effects/BattleEffectsDamage.h"
#include "battle/effects/BattleEffectsShield.h"
#include "defs/AttrKeyDefine.h"
#include "defs/BattleDefine.h"
#include "defs/SpellEffectDefine.h"

#include <algorithm>

namespace kt {

using N = BattleNumbers;
using A = AttrKeyDefine;
using D = BattleDefine;
using R = EffectRules;
using SE = SpellEffectDefine;

namespace {

// The attribute key type 80 changes on both sides: lowered on each robbed target, raised on the
// holder.
constexpr uint32_t KEY_ATTACK_CD_SHARE = 106;
// Passed as the duration where an effect has none among its arguments; only type 92 passes one of
// its own.
constexpr int32_t NO_DURATION = -1;

// Callers succeed when their chance is at least the draw, so 1000 or more is certain with a draw
// of 1 to 1000. Each call advances the battle's shared random source: adding, dropping or moving
// one changes the results of later draws.
int32_t roll(BattleBaseController& anyone, DrawSite site) {
    return anyone.core().random().uniform(1000, site);
}

} // namespace

// 30 and 304: a buff on the target.

bool BattleEffectAttackWithBuff::landFirstBuff(SpellResult& r) {
    // A hit without a target or outside the mode leaves before any draw is made.
    if (!r.p_target || !R::passesMode(arg(0), r)) {
        return false;
    }
    // The holder's own effect of type `arg(3)` can raise the base chance: 200 with a bonus of 50
    // gives 250. With `arg(3)` at 0 the bonus is 0.
    const int32_t chance = N::wrapAdd(arg(1), R::chanceBonus(*p_creature, arg(3)));
    if (!r.p_target->landsBuffFromEnemy(arg(2), r.p_caster, chance, DrawSite::ATTACK_EFFECT)) {
        return false;
    }
    // True tells the two-buff variant that the first buff passed its chance and was queued, which
    // is its condition for the second one.
    queueAddBuff(*r.p_target, arg(2), r.p_caster);
    return true;
}

void BattleEffectAttackWithBuff::apply_damage_effect(SpellResult& r) {
    landFirstBuff(r);
}

void BattleEffectAttackWithBuff::values_add(std::vector<int32_t>& values, const std::vector<int32_t>& addValues) {
    // Only the chance at position 1 adds up; the mode, buff and effect type are selectors, and a
    // sum of them would name something else.
    addArgPositions(values, addValues, {1});
}

std::string BattleEffectAttackWithBuff::getEffectDesc(const std::vector<int32_t>& args, int32_t) {
    return tenthsPercent(R::argOf(args, 1));
}

void BattleEffectDeactiveAttackWithTwoBuff::apply_damage_effect(SpellResult& r) {
    // The second buff depends on the first and needs no luck of its own (1000 per mille). `arg(4)`
    // names an effect type that blocks it on the target; 0 there switches the second buff off
    // altogether. `landFirstBuff` must be tested first, as it also proves that `p_target` is set.
    if (landFirstBuff(r) && arg(4) != 0 && !r.p_target->hasEffectType(arg(4))) {
        r.p_target->addSpellReflectBuffFromEnemy(arg(5), r.p_caster, 1000, NO_DURATION);
    }
}

// 85: a buff by the target's HP.

int64_t BattleEffectAddBuffToTargetByHp::getRand(int32_t least, int32_t full, int32_t perPercent, int64_t lostPercent) {
    // The chance falls as the target loses HP, down to a floor. With least 200, full 1000 and 10
    // per percent, a target that lost 50% gives 1000 - 500 = 500, and one that lost 90% gives 100,
    // raised to 200.
    return std::max<int64_t>(least, N::wrapSub64(full, N::wrapMul64(lostPercent, perPercent)));
}

void BattleEffectAddBuffToTargetByHp::apply_damage_effect(SpellResult& r) {
    if (!r.p_target) {
        return;
    }
    const int64_t max = attr64Of(*r.p_target, A::ATTR_HPMAX);
    // Whole percent of HP lost, rounded down: 1010 of 3000 left is 199000 / 3000 = 66. A maximum
    // of 0 counts as nothing lost and so gives the full chance.
    const int64_t lost = N::divOrZero(N::wrapMul64(N::wrapSub64(max, attr64Of(*r.p_target, A::ATTR_HP)), 100), max);
    const auto chance = static_cast<int32_t>(getRand(arg(0), arg(1), arg(2), lost));
    if (r.p_target->landsBuffFromEnemy(arg(3), p_creature, chance, DrawSite::ATTACK_EFFECT)) {
        queueAddBuff(*r.p_target, arg(3), p_creature);
    }
}

// 40: a buff on the holder from its first hit on the main target.

void BattleEffectAttackMainTargetAddSelfBuff::apply_damage_effect(SpellResult& r) {
    // The draw comes after all these tests, so further hits of the same skill and hits on side
    // targets use up no random number.
    if (r.p_damage == 0 || !r.isFirstHit() || !r.p_isMainTarget || !r.p_caster || !R::passesMode(arg(0), r)) {
        return;
    }
    if (arg(1) >= roll(*p_creature, DrawSite::ATTACK_EFFECT)) {
        queueAddBuff(*r.p_caster, arg(2), r.p_caster);
    }
}

void BattleEffectAttackMainTargetAddSelfBuff::values_add(std::vector<int32_t>& values,
                                                         const std::vector<int32_t>& addValues) {
    addArgPositions(values, addValues, {1});
}

std::string BattleEffectAttackMainTargetAddSelfBuff::getEffectDesc(const std::vector<int32_t>& args, int32_t) {
    return tenthsPercent(R::argOf(args, 1));
}

// 54: a buff on the holder from its first critical hit.

void BattleEffectAddBuffAfterCrt::apply_damage_effect(SpellResult& r) {
    // There is no chance here: the first hit being critical is enough.
    if (r.p_damageType == D::HP_EFFECT_TYPE_CRITICAL && r.isFirstHit()) {
        queueAddBuff(*p_creature, arg(0), p_creature);
    }
}

// 303: a buff on the holder's team.

BattleEffectDeActiveAttackAddBuff::BattleEffectDeActiveAttackAddBuff(int32_t type, const std::vector<int32_t>& values,
                                                                     BattleBaseController* caster,
                                                                     BattleBaseController& holder)
    : BattleBaseEffect(type, values, caster, holder), m_applytype(arg(0)), m_buffrate(arg(1)), m_targettype(arg(2)),
      m_buffid(arg(3)) {}

void BattleEffectDeActiveAttackAddBuff::apply_damage_effect(SpellResult& r) {
    // Target type 1 is the only one that does anything; others leave before the draw.
    if (!R::passesMode(m_applytype, r) || m_targettype != 1) {
        return;
    }
    if (m_buffrate < roll(*p_creature, DrawSite::ATTACK_EFFECT)) {
        return;
    }
    BattleBaseController& holder = *p_creature;
    // One draw decides for the whole team: either all living members get the buff, the holder
    // included, or none does.
    holder.core().teamMembersForeach(
        [&](BattleBaseController& u) {
            if (!u.isDead()) {
                queueAddBuff(u, m_buffid, &holder);
            }
        },
        holder.p_teamIndex);
}

// 37: the leader's team buff.

void BattleEffectLordAddBuffAfterAttack::apply_damage_effect(SpellResult& r) {
    // Only the leader's skill hit of type 2 on the main target counts, and only its first hit, so
    // a skill with several hits gives the team buff at most once per main target.
    if (r.p_damage == 0 || !r.isFirstHit() || !r.p_skillData || r.p_skillData->m_skilltype != 2 || !r.p_caster ||
        !r.p_caster->p_isLeader || !r.p_isMainTarget) {
        return;
    }
    if (arg(0) < roll(*p_creature, DrawSite::ATTACK_EFFECT)) {
        return;
    }
    BattleBaseController& caster = *r.p_caster;
    // Dead members' slots get it too.
    caster.core().teamMembersForeach([&](BattleBaseController& u) { queueAddBuff(u, arg(1), &caster); },
                                     caster.p_teamIndex);
}

void BattleEffectLordAddBuffAfterAttack::values_add(std::vector<int32_t>& values,
                                                    const std::vector<int32_t>& addValues) {
    addArgPositions(values, addValues, {0});
}

std::string BattleEffectLordAddBuffAfterAttack::getEffectDesc(const std::vector<int32_t>& args, int32_t) {
    return wholePercent(R::argOf(args, 0));
}

// 78: stacking buffs on the target.

void BattleEffectAttackAddBuffAndTriggerEffect::apply_damage_effect(SpellResult& r) {
    if (r.p_damage == 0 || !r.p_target) {
        return;
    }
    BattleEffectList& list = r.p_target->effectList();
    // The counter sits on the target, not on this effect, so effects of this kind from several
    // attackers fill it together and share its cap.
    if (list.getLoseEffectAddLevel() >= arg(3)) {
        return;
    }
    queueAddBuff(*r.p_target, arg(0), p_creature);
    list.addLoseEffectAddLevel();
    // The equality makes the extra buff land on one step only. Counting from 0 with `arg(1)` 3 and
    // `arg(3)` 5, hits one to five queue `arg(0)`, the third also queues `arg(2)`, and the sixth
    // does nothing. The counter must be raised before this test.
    if (list.getLoseEffectAddLevel() == arg(1)) {
        queueAddBuff(*r.p_target, arg(2), p_creature);
    }
}

// 74: the enemy team's buffs from an active skill.

BattleEffectDeActiveTriggerOtherSkillEffect::BattleEffectDeActiveTriggerOtherSkillEffect(
    int32_t type, const std::vector<int32_t>& values, BattleBaseController* caster, BattleBaseController& holder)
    : BattleBaseEffect(type, values, caster, holder), m_addpercent(arg(0)), m_beaffectid(arg(1)), m_buffaddtype(arg(2)),
      m_fixbuffid(arg(3)) {
    // All values from position 4 on are candidates for the random buff; with four values or fewer
    // the list stays empty.
    if (values.size() > 4) {
        m_rondombuffid.assign(values.begin() + 4, values.end());
    }
}

void BattleEffectDeActiveTriggerOtherSkillEffect::apply_damage_effect(SpellResult& r) {
    if (!r.p_skillData || r.p_skillData->m_skilltype != 2 || r.p_damage <= 0 || !r.p_isMainTarget || !r.isFirstHit()) {
        return;
    }
    BattleBaseController& holder = *p_creature;
    const int32_t chance = N::wrapAdd(m_addpercent, R::chanceBonus(holder, m_beaffectid));
    if (chance < roll(holder, DrawSite::ATTACK_EFFECT)) {
        return;
    }
    BattleCore& core = holder.core();
    // The draw is 1-based and turned into an index. It is made once, so all enemies get the same
    // random buff, and before the type check below, so it is used up even when that check ends the
    // effect.
    const int32_t index =
        core.random().uniform(static_cast<int32_t>(m_rondombuffid.size()), DrawSite::ATTACK_BUFF_INDEX) - 1;
    if (m_buffaddtype != 1) {
        return;
    }
    core.teamMembersForeach(
        [&](BattleBaseController& u) {
            // Dead units and the call-back slot are passed over before either buff is tried.
            if (u.isDead() || u.p_position == D::TEAM_POSITION_CALL_BACK) {
                return;
            }
            u.addSpellReflectBuffFromEnemy(m_fixbuffid, &holder, 1000, NO_DURATION);
            // Without candidates there is no drawn buff to land.
            if (static_cast<size_t>(index) < m_rondombuffid.size()) {
                u.addSpellReflectBuffFromEnemy(m_rondombuffid[static_cast<size_t>(index)], &holder, 1000, NO_DURATION);
            }
        },
        holder.p_enemyTeamIndex);
}

// 92: bewitch on hit.

void BattleEffectDeActiveBewitchTrigger::apply_damage_effect(SpellResult& r) {
    if (r.p_damage < 1 || !r.p_target) {
        return;
    }
    BattleBaseController& target = *r.p_target;
    const bool control = arg(3) == 1;
    int32_t duration = arg(2);
    // Must be looked up before the buff is landed, because the same controls are removed
    // afterwards. One or several of them lengthen the duration once: 3000 with an `arg(4)` of 1500
    // becomes 4500.
    if (control && (target.hasEffectType(SE::SPELL_EFFECT_DEACTIVE_STUN) ||
                    target.hasEffectType(SE::SPELL_EFFECT_DEACTIVE_PARALYSIS) ||
                    target.hasEffectType(SE::SPELL_EFFECT_DEACTIVE_KICKDOWN))) {
        duration = N::wrapAdd(duration, arg(4));
    }
    const int32_t chance = N::wrapAdd(arg(0), R::chanceBonus(*p_creature, arg(5)));
    // The old controls go only when the new buff was accepted; a failed chance leaves the target
    // as it was.
    if (target.addSpellReflectBuffFromEnemy(arg(1), p_creature, chance, duration) && control) {
        target.removeBuffByEffectWithReflect(SE::SPELL_EFFECT_DEACTIVE_STUN);
        target.removeBuffByEffectWithReflect(SE::SPELL_EFFECT_DEACTIVE_PARALYSIS);
        target.removeBuffByEffectWithReflect(SE::SPELL_EFFECT_DEACTIVE_KICKDOWN);
    }
}

// 71: a trigger buff on attacking or being hit.

void BattleEffectAttackOrBeDmgAddBuffCanBeEffect::apply_damage_effect(SpellResult& r) {
    // The faction test keeps hits on the holder's own side from triggering the buff.
    if (r.isFirstHit() && r.p_caster && r.p_target && r.p_caster->p_teamFaction != r.p_target->p_teamFaction) {
        addTriggerBuff(*r.p_target);
    }
}

// The mirror of the attacking case: the buff goes to the unit that hit the holder, except one in
// the call-back slot.
void BattleEffectAttackOrBeDmgAddBuffCanBeEffect::suffer_damage_effect(SpellResult& r) {
    if (r.isFirstHit() && r.p_caster && r.p_target && r.p_caster->p_teamFaction != r.p_target->p_teamFaction &&
        r.p_caster->p_position != D::TEAM_POSITION_CALL_BACK) {
        addTriggerBuff(*r.p_caster);
    }
}

// Repeated calls add up, and a negative value lowers the chance that `addTriggerBuff` tests.
void BattleEffectAttackOrBeDmgAddBuffCanBeEffect::add_be_effect_value(int32_t value) {
    m_triggerrate = N::wrapAdd(m_triggerrate, value);
}

void BattleEffectAttackOrBeDmgAddBuffCanBeEffect::addTriggerBuff(BattleBaseController& unit) {
    if (m_triggerrate >= roll(*p_creature, DrawSite::ATTACK_EFFECT)) {
        unit.addSpellReflectBuffFromEnemy(arg(1), p_creature, 1000, NO_DURATION);
    }
}

// 36: team healing on a critical hit.

void BattleEffectCrtRecoverTeamHp::apply_damage_effect(SpellResult& r) {
    if (r.p_damageType != D::HP_EFFECT_TYPE_CRITICAL || !r.p_caster) {
        return;
    }
    BattleBaseController& caster = *r.p_caster;
    BattleCore& core = caster.core();
    int64_t living = 0;
    core.teamMembersForeach([&](BattleBaseController& u) { living += u.isDead() ? 0 : 1; }, caster.p_teamIndex);
    int32_t heal = 1;
    // The share is split among living members, while the loop below queues it for each member's
    // slot. A critical hit of 10000 with `arg(0)` 300 gives 3000, or 750 each for four living
    // members. Rounding down never takes it below 1, and the test avoids a division by zero.
    if (living != 0) {
        heal = static_cast<int32_t>(std::max<int64_t>(1, N::wrapMul64(r.p_damage, arg(0)) / 1000 / living));
    }
    core.teamMembersForeach([&](BattleBaseController& u) { queueHpChange(u, heal, &caster); }, caster.p_teamIndex);
}

void BattleEffectCrtRecoverTeamHp::values_add(std::vector<int32_t>& values, const std::vector<int32_t>& addValues) {
    addArgPositions(values, addValues, {0});
}

// 51 and 52: more damage after a miss or an immunity.

BattleEffectAddDmgAdfterMiss::BattleEffectAddDmgAdfterMiss(int32_t type, const std::vector<int32_t>& values,
                                                           BattleBaseController* caster, BattleBaseController& holder)
    : BattleEffectAddDmgAfterFlag(type, values, caster, holder, D::HP_EFFECT_TYPE_MISS) {}

// This class and its sibling differ only in the damage type that sets the flag; the shared base
// does the rest.
BattleEffectAddDmgAdfterResist::BattleEffectAddDmgAdfterResist(int32_t type, const std::vector<int32_t>& values,
                                                               BattleBaseController* caster,
                                                               BattleBaseController& holder)
    : BattleEffectAddDmgAfterFlag(type, values, caster, holder, D::HP_EFFECT_TYPE_IMMU) {}

void BattleEffectAddDmgAfterFlag::suffer_damage_effect(SpellResult& r) {
    // A flag, not a count: several misses before the holder's next hit still give a single bonus.
    if (r.p_damageType == m_damageType) {
        m_flag = true;
    }
}

void BattleEffectAddDmgAfterFlag::apply_damage_effect(SpellResult& r) {
    // The next hit uses the flag up whatever its damage, even 0. With `arg(0)` 200, a hit of 1000
    // becomes 1200 and the one after it stays as it is.
    if (m_flag) {
        r.p_damage = N::wrapAdd64(r.p_damage, N::wrapMul64(r.p_damage, arg(0)) / 1000);
        m_flag = false;
    }
}

// 56: more damage against weakened targets.

void BattleEffectHpLessThanXDmgAdd::apply_damage_effect(SpellResult& r) {
    // The limit is exclusive: a target exactly at `arg(0)` per mille gets the normal damage. Below
    // it, a hit of 2000 with `arg(1)` 250 becomes 2500.
    if (r.p_target && hpPerMille(*r.p_target) < arg(0)) {
        r.p_damage = N::wrapAdd64(r.p_damage, R::scale(r.p_damage, arg(1)));
    }
}

// 96: finishing blow.

void BattleEffectDeActiveDeathBlowHp::apply_damage_effect(SpellResult& r) {
    // The limit is inclusive here, unlike type 56, and a hit without damage cannot finish anyone.
    if (r.p_damage >= 1 && r.p_target && hpPerMille(*r.p_target) <= arg(0)) {
        r.p_damage = std::max(attr64Of(*r.p_target, A::ATTR_HP), r.p_damage);
        // Replaces the type even when the damage was already enough. An effect that runs later and
        // looks for a critical hit, such as type 36 or 54, no longer finds one.
        r.p_damageType = D::HP_EFFECT_TYPE_DEATHBLOW;
    }
}

// 75: bloodthirst.

bool BattleEffectBloodthirsty::isInBloodthirsty() const {
    // Both parts must hold at the moment of asking, so healing above the limit suspends the state
    // and dropping again within the window resumes it.
    return hpPerMille(*p_creature) <= arg(0) &&
           N::wrapSub(p_creature->core().BattleTime(), m_lastgoinbloodthirstytime) <= arg(2);
}

void BattleEffectBloodthirsty::onUpdate() {
    if (hpPerMille(*p_creature) > arg(0)) {
        return;
    }
    const int32_t now = p_creature->core().BattleTime();
    // A stored time of 0 stands for no start yet. `arg(1)` is the least time between starts and
    // `arg(2)` the window: with 10000 and 4000, a start at 5000 lasts through 9000, and the next
    // can come at 15000 if HP is still low.
    if (m_lastgoinbloodthirstytime == 0 || N::wrapSub(now, m_lastgoinbloodthirstytime) >= arg(1)) {
        m_lastgoinbloodthirstytime = now;
    }
}

void BattleEffectBloodthirsty::apply_damage_effect(SpellResult& r) {
    if (r.p_target && isInBloodthirsty()) {
        // The bonus is a share of the target's current HP, not of the hit: 50000 HP with `arg(4)`
        // 20 adds 1000.
        r.p_damage = N::wrapAdd64(r.p_damage, R::scale(attr64Of(*r.p_target, A::ATTR_HP), arg(4)));
    }
}

int32_t BattleEffectBloodthirsty::get_value(const BattleBaseController*, int64_t) {
    return isInBloodthirsty() ? arg(3) : 0;
}

const std::vector<int32_t>* BattleEffectBloodthirsty::get_effectother_values() {
    // The returned pointer is to a member that the next call overwrites, so its value is for
    // immediate use. The null unit does no harm, as `get_value` ignores its parameters.
    m_other.assign(1, get_value(nullptr, 0));
    return &m_other;
}

// 66: attribute theft.

void BattleEffectAttackWithAttrChange::apply_damage_effect(SpellResult& r) {
    if (r.p_damage == 0 || !r.isFirstHit() || !r.p_target) {
        return;
    }
    // The cap is tested before the theft and the step is not trimmed to it: with a step of 30 and
    // a cap of 100, the total runs 30, 60, 90, 120 and then stops.
    if (m_hadchangevelue >= arg(3) || arg(2) != 1) {
        return;
    }
    BattleBaseController& target = *r.p_target;
    const int32_t key = BattleAttrsManager::getAttrKeyByAttrEffectKey(static_cast<uint32_t>(arg(0)));
    int64_t taken = key == 0 ? 0 : attr64Of(target, key);
    if (taken < 1) {
        return;
    }
    // No more than the target has is taken, so the total can grow by less than `arg(1)`.
    taken = std::min<int64_t>(taken, arg(1));
    m_hadchangevelue = N::wrapAdd64(m_hadchangevelue, taken);
    // The holder is given the running total over all targets, not this step; the target below
    // likewise gets the sum of its own losses.
    p_creature->procAttrChangeByBattleEffect(arg(0), m_hadchangevelue, this);
    auto it = std::find_if(m_targets.begin(), m_targets.end(), [&](const auto& e) { return e.first == &target; });
    if (it == m_targets.end()) {
        m_targets.emplace_back(&target, 0);
        // `emplace_back` may move the elements, so the iterator is taken anew.
        it = std::prev(m_targets.end());
    }
    it->second = N::wrapAdd64(it->second, taken);
    SpellReflect q;
    q.p_type = SpellReflectType::ATTR_CHANGE;
    // The loss is queued on the target as a negative amount, while the holder's gain is applied at
    // once.
    q.p_value = N::wrapSub64(0, it->second);
    q.p_number = arg(0);
    q.p_effect = this;
    q.p_unit = r.p_caster;
    target.addSpellReflectEffect(q);
}

void BattleEffectAttackWithAttrChange::off_passtive_attrs() {
    onRemoveEffect();
    // Unless `arg(4)` is 1, the stolen attributes stay changed on both sides after the effect
    // ends.
    if (arg(4) != 1 || arg(2) != 1) {
        return;
    }
    const std::string_view key = carrierKey();
    // The list holds plain pointers, so the units must still exist here, even those that died.
    for (const auto& [unit, amount] : m_targets) {
        if (!unit->isDead()) {
            unit->attrsMgr().remove_effect_attr_and_apply(key);
        }
    }
    p_creature->attrsMgr().remove_effect_attr_and_apply(key);
    m_targets.clear();
}

// 80: speed theft.

void BattleEffectAttackRobSpeed::apply_damage_effect(SpellResult& r) {
    if (r.p_damage == 0 || !r.p_target) {
        return;
    }
    BattleBaseController& target = *r.p_target;
    // A target is robbed once at a time, and asking before the draw spares a random number. Once
    // `onUpdate` drops it from the list, it can be robbed again.
    if (std::any_of(m_target.begin(), m_target.end(), [&](const Target& t) { return t.p_target == &target; })) {
        return;
    }
    if (arg(0) < roll(*p_creature, DrawSite::ROB_SPEED)) {
        return;
    }
    // Added before the holder's share is worked out, so the count includes this target: three
    // thefts at `arg(1)` 50 give the holder 150, while each target loses 50.
    m_target.push_back(Target{&target, p_creature->core().BattleTime()});
    target.procAttrChangeByBattleEffect(KEY_ATTACK_CD_SHARE, N::wrapSub(0, arg(1)), this);
    p_creature->procAttrChangeByBattleEffect(
        KEY_ATTACK_CD_SHARE, N::wrapMul64(arg(1), static_cast<int64_t>(m_target.size())), this, m_filed);
}

void BattleEffectAttackRobSpeed::onUpdate() {
    const int32_t now = p_creature->core().BattleTime();
    const int32_t holdTime = arg(2);
    // Most steps no theft ends: the list is left as it is, without looking up the key.
    const auto ends = [&](const Target& t) { return N::wrapSub(now, t.p_begintime) > holdTime; };
    if (std::any_of(m_target.begin(), m_target.end(), ends)) {
        const std::string_view key = carrierKey();
        // The predicate also gives a living target its speed back. This is sound because
        // `std::erase_if` calls it exactly once per element.
        std::erase_if(m_target, [&](const Target& t) {
            if (!ends(t)) {
                return false;
            }
            if (!t.p_target->isDead()) {
                t.p_target->attrsMgr().remove_effect_attr_and_apply(key);
            }
            return true;
        });
    }
    if (!m_target.empty()) {
        // Filed again on each update with the current count, so the holder's share shrinks as
        // thefts end.
        p_creature->procAttrChangeByBattleEffect(
            KEY_ATTACK_CD_SHARE, N::wrapMul64(arg(1), static_cast<int64_t>(m_target.size())), this, m_filed);
    } else if (BattleAttrsManager& attrs = p_creature->attrsMgr(); !attrs.knownAbsent(m_filed)) {
        // Removing what is not filed would change nothing; once it is known to be gone, it is
        // looked for again only after the holder's sets changed.
        const std::string_view key = carrierKey();
        // Must be read before the removal, which would hide whether there was anything to
        // recalculate.
        const bool filed = attrs.get_effect_attr(key) != nullptr;
        attrs.remove_effect_attr(key, m_filed);
        if (filed) {
            attrs.apply_changed(false);
        }
    }
}

// Unlike type 66, no argument can keep the change: living targets and the holder get their speed
// back whenever the effect ends.
void BattleEffectAttackRobSpeed::off_passtive_attrs() {
    onRemoveEffect();
    const std::string_view key = carrierKey();
    for (const Target& t : m_target) {
        if (!t.p_target->isDead()) {
            t.p_target->attrsMgr().remove_effect_attr_and_apply(key);
        }
    }
    p_creature->attrsMgr().remove_effect_attr_and_apply(key);
    m_target.clear();
}

} // namespace kt
