/*
 * Reacts to a hit on the holder by editing the SpellResult in place or by handing out buffs. Dodge
 * and damage changes write to the same result by reference, so an effect that runs later works
 * with the damage an earlier one left. Buff reactions mostly go through queueAddBuff, with the
 * holder as the buff's caster, once a chance, hit type, damage threshold or cooldown has been met.
 * Chances are per mille, and the cooldown effects keep the time of their last firing between hits.
 */
#include "battle/effects/BattleEffectsSuffered.h"

#include "battle/core/BattleBag.h"
#include "battle/core/BattleBaseController.h"
#include "battle/core/BattleBuff.h"
#include "battle/core/BattleCore.h"
#include "battle/core/BattleNumbers.h"
#include "battle/core/BattleRandom.h"
#include "battle/core/BattleSkillData.h"
#include "battle/effects/BattleEffectsActive.h"
#include "battle/effects/BattleEffectsDamage.h"
#include "battle/effects/BattleEffectsShield.h"
#include "defs/AttrKeyDefine.h"
#include "defs/BattleDefine.h"
#include "defs/CreatureDefine.h"

#include <algorithm>
#include <optional>

namespace kt {

using N = BattleNumbers;
using Faction = BattleCoreEnums::Faction;

namespace {

int32_t sufferedRoll(BattleBaseController& holder) {
    return holder.core().random().uniform(1000, DrawSite::SUFFERED_EFFECT);
}

// A buff put back on the hit's caster with a chance, lowered by the caster's resistance; a refusal
// shows the caster's resist label.
void reflectBuff(BattleBaseController& holder, SpellResult& r, int32_t chance, int32_t buffId) {
    // A hit can arrive without a caster; then nothing is drawn and nothing is put back.
    BattleBaseController* caster = r.p_caster;
    if (caster && caster->landsBuffFromEnemy(buffId, caster, chance, DrawSite::SUFFERED_EFFECT)) {
        queueAddBuff(*caster, buffId, &holder);
    }
}

} // namespace

// Absolute dodge.

void BattleEffectAbsolulyMiss::suffer_damage_effect(SpellResult& r) {
    // Leaving before the roll means that a hit without skill data, or of another effect type, uses
    // up no random number.
    if (!r.p_skillData || r.p_skillData->m_effect_type != 1) {
        return;
    }
    if (arg(0) >= sufferedRoll(*p_creature)) {
        onEffectTrigger();
        r.setNoEffect(BattleDefine::HP_EFFECT_TYPE_ABSOLULYMISS);
    }
}

void BattleEffectAbsolulyMiss::values_add(std::vector<int32_t>& values, const std::vector<int32_t>& addValues) {
    addArgPositions(values, addValues, {0});
}

std::string BattleEffectAbsolulyMiss::getEffectDesc(const std::vector<int32_t>& args, int32_t) {
    return wholePercent(args.empty() ? 0 : args[0]);
}

// Damage changes.

void BattleEffectDeActiveFinalDmgChange::suffer_damage_effect(SpellResult& r) {
    if (r.isDeathBlow() || r.p_damage < 1) {
        return;
    }
    // The factor grows with the buff's level: -50 at level 3 gives -150. Without a carrier buff
    // the argument is used once, as at level 1.
    int32_t factor = arg(0);
    if (const BattleBuff* b = effectCarrierBuff(p_carrier)) {
        factor = N::wrapMul(factor, b->getLevel());
    }
    // The division drops the fraction towards zero: 999 damage with factor -150 gives -149850 /
    // 1000 = -149, so 850 is left.
    r.p_damage = N::wrapAdd64(r.p_damage, N::wrapMul64(r.p_damage, factor) / 1000);
}

void BattleEffectHpLessThanXBeDmgDec::suffer_damage_effect(SpellResult& r) {
    // The share is taken from the HP before this hit is applied, and a holder exactly at the
    // threshold gets no reduction.
    if (r.isDeathBlow() || hpPerMille(*p_creature) >= arg(0)) {
        return;
    }
    // Never more than the whole hit.
    r.p_damage -= EffectRules::scale(r.p_damage, std::min(arg(1), 1000));
}

// Buffs for the holder.

void BattleEffectAddBuffAfterBeCrt::suffer_damage_effect(SpellResult& r) {
    // The first-hit test keeps a skill with several hits from giving the buff once per hit.
    if (r.p_damageType == BattleDefine::HP_EFFECT_TYPE_CRITICAL && r.isFirstHit()) {
        queueAddBuff(*p_creature, arg(0), p_creature);
    }
}

void BattleEffectBeDamageAddSelfBuff::suffer_damage_effect(SpellResult& r) {
    const BattleActiveSkillData* skill = r.p_skillData;
    bool counts = false;
    // Modes 2 and 3 map crosswise to skill types 2 and 1. Modes that look at the skill or the
    // caster don't count when that pointer is null, and an unknown mode counts no hit.
    switch (arg(0)) {
    case 1:
        counts = true;
        break;
    case 2:
        counts = skill && skill->m_skilltype == 2;
        break;
    case 3:
        counts = skill && skill->m_skilltype == 1;
        break;
    case 4:
        counts = r.p_caster && r.p_caster->p_classType == CreatureDefine::CLASSTYPE_FORCE;
        break;
    case 5:
        counts = r.p_caster && r.p_caster->p_classType == CreatureDefine::CLASSTYPE_MAGIC;
        break;
    default:
        break;
    }
    // The roll comes second so that only hits that count draw a number; swapping the two tests
    // would change how many draws the battle takes.
    if (counts && arg(1) >= sufferedRoll(*p_creature)) {
        queueAddBuff(*p_creature, arg(2), p_creature);
    }
}

void BattleEffectBeDamageAddSelfBuff::values_add(std::vector<int32_t>& values, const std::vector<int32_t>& addValues) {
    // Only the chance adds up. Positions 0 and 2 hold a mode and a buff id, whose sums would
    // select something else.
    addArgPositions(values, addValues, {1});
}

std::string BattleEffectBeDamageAddSelfBuff::getEffectDesc(const std::vector<int32_t>& args, int32_t) {
    return tenthsPercent(args.size() > 1 ? args[1] : 0);
}

void BattleEffectBeDamageAddSelfBuffWithCD::suffer_damage_effect(SpellResult& r) {
    if (r.p_damage < 1) {
        return;
    }
    const int32_t now = p_creature->core().BattleTime();
    // A lastTime of 0 means not fired yet. The gap must be longer than the cooldown: with 5000,
    // after firing at 12000 a hit at 17000 gives nothing and one at 17001 fires again.
    if (lastTime == 0 || N::wrapSub(now, lastTime) > arg(1)) {
        lastTime = now;
        queueAddBuff(*p_creature, arg(0), p_creature);
    }
}

void BattleEffectAddTargetBuffAfterMissOrResist::suffer_damage_effect(SpellResult& r) {
    if (!r.isFirstHit() ||
        (r.p_damageType != BattleDefine::HP_EFFECT_TYPE_IMMU && r.p_damageType != BattleDefine::HP_EFFECT_TYPE_MISS)) {
        return;
    }
    // The holder's own buff: refused without a label.
    BattleBaseController& holder = *p_creature;
    const SkillBuffData& data = *holder.core().context().buffRecord(arg(1));
    if (holder.buffLanding(data, r.p_caster, BuffChance{arg(0), DrawSite::SUFFERED_EFFECT}).lands()) {
        queueAddBuff(holder, arg(1), &holder);
    }
}

void BattleEffectAddTargetBuffAfterMissOrResist::values_add(std::vector<int32_t>& values,
                                                            const std::vector<int32_t>& addValues) {
    addArgPositions(values, addValues, {0});
}

// Buffs back on the attacker.

void BattleEffectBeDamageReflectBuff::suffer_damage_effect(SpellResult& r) {
    reflectBuff(*p_creature, r, arg(0), arg(1));
}

void BattleEffectBeDamageReflectBuff::values_add(std::vector<int32_t>& values, const std::vector<int32_t>& addValues) {
    addArgPositions(values, addValues, {0});
}

std::string BattleEffectBeDamageReflectBuff::getEffectDesc(const std::vector<int32_t>& args, int32_t) {
    return tenthsPercent(args.empty() ? 0 : args[0]);
}

BattleEffectBeDamageReflectBuffBySuit::BattleEffectBeDamageReflectBuffBySuit(int32_t type,
                                                                             const std::vector<int32_t>& values,
                                                                             BattleBaseController* caster,
                                                                             BattleBaseController& holder)
    : BattleBaseEffect(type, values, caster, holder) {
    // A holder without suit info, or without the wanted suit, keeps level 0 and so the lowest
    // chance.
    if (const std::vector<int32_t>* suits = holder.getSoulSuitInfo()) {
        for (int32_t entry : *suits) {
            // An entry packs suit id and level as id x 10000 + level: 120350 is suit 12 at level
            // 350. The first match wins.
            if (entry / 10000 == arg(0)) {
                soulTotalLevel = entry % 10000;
                break;
            }
        }
    }
}

int32_t BattleEffectBeDamageReflectBuffBySuit::getRand(int32_t, int32_t least, int32_t full) const {
    // With least 100 and full 300, level 500 gives 100 + 500 x 200 / 1000 = 200. The level isn't
    // capped here, so 1500 gives 400, beyond full. The suit id goes unused because the constructor
    // has already matched it.
    return N::wrapAdd(least, N::wrapMul(soulTotalLevel, N::wrapSub(full, least)) / 1000);
}

void BattleEffectBeDamageReflectBuffBySuit::suffer_damage_effect(SpellResult& r) {
    reflectBuff(*p_creature, r, getRand(arg(0), arg(2), arg(3)), arg(1));
}

void BattleEffectDmgMoreThanXCastAddBuff::suffer_damage_effect(SpellResult& r) {
    BattleBaseController& holder = *p_creature;
    BattleBaseController* caster = r.p_caster;
    if (!caster) {
        return;
    }
    // No draw: only immunity refuses it, with its label, whatever the damage.
    const SkillBuffData& data = *holder.core().context().buffRecord(arg(1));
    const BuffLanding landing = caster->buffLanding(data, caster, std::nullopt, Faction::DEFENCE);
    caster->showRefusal(landing);
    // Special damage counts towards the threshold, which must be exceeded: at 2000 HP and 100 per
    // mille, a total of 200 isn't enough and 201 is.
    if (landing.lands() && EffectRules::scale(holder.hp(), arg(0)) < N::wrapAdd64(r.p_damage, r.p_specialDamage)) {
        queueAddBuff(*caster, arg(1), &holder);
    }
}

void BattleEffectHpLoseAddBuffWithCd::suffer_damage_effect(SpellResult& r) {
    BattleBaseController& holder = *p_creature;
    BattleBaseController* caster = r.p_caster;
    // The threshold follows the holder's current HP, so it falls as the holder weakens. Here a hit
    // equal to it is enough, and special damage isn't counted.
    if (!caster || r.p_damage < EffectRules::scale(holder.hp(), arg(0))) {
        return;
    }
    const int32_t now = holder.core().BattleTime();
    // Unlike the other cooldown, a gap exactly as long as arg(3) is enough to fire again.
    if (lastTime != 0 && N::wrapSub(now, lastTime) < arg(3)) {
        return;
    }
    // The cooldown starts before the buffs are tried, so it runs even if the targets refuse them.
    lastTime = now;
    holder.core().teamMembersForeach(
        [&](BattleBaseController& u) {
            if (!u.isDead() && u.p_position != BattleDefine::TEAM_POSITION_CALL_BACK) {
                u.addSpellReflectBuffFromEnemy(arg(1), &holder, 1000, -1);
            }
        },
        caster->p_teamIndex);
    // The attacker's extra buff comes on top of the team buff, which the walk above also offers to
    // the attacker if it is alive.
    if (arg(2) != 0 && caster->p_position != BattleDefine::TEAM_POSITION_CALL_BACK) {
        caster->addSpellReflectBuffFromEnemy(arg(2), &holder, 1000, -1);
    }
}

} // namespace kt
