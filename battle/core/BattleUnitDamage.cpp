// The resolution of a battle unit's hit: whether a skill's buff lands or is resisted, and the
// damage with its exact order of draws (hit, block, critical, the damage rates and additions).
#include "battle/core/BattleBaseController.h"
#include "battle/core/BattleCore.h"
#include "battle/core/BattleEffectHooks.h"
#include "battle/core/BattleEffectTypes.h"
#include "battle/core/BattleNumbers.h"
#include "battle/core/BattlePool.h"
#include "defs/AttrKeyDefine.h"
#include "defs/CreatureDefine.h"
#include "defs/SpellEffectDefine.h"

#include <algorithm>

namespace kt {

using A = AttrKeyDefine;
using N = BattleNumbers;
using SE = SpellEffectDefine;

namespace {} // namespace

// Damage resolution.

bool BattleBaseController::isAnormalEffect(int32_t t) {
    return BattleStateKeys::isAnormalEffect(t);
}

// Turns the state that kept a buff off into the type reported with the hit. A state without a type
// of its own is reported as a general resist.
SpellBuffedType BattleBaseController::resistTypeOf(int32_t t) {
    switch (t) {
    case SE::SPELL_EFFECT_DEACTIVE_SHEEP:
        return SpellBuffedType::SHEEP_RESIST;
    case SE::SPELL_EFFECT_DEACTIVE_BURNED:
        return SpellBuffedType::BURNED_RESIST;
    case SE::SPELL_EFFECT_DEACTIVE_POISION:
        return SpellBuffedType::POISION_RESIST;
    case SE::SPELL_EFFECT_DEACTIVE_FROZEN:
        return SpellBuffedType::FROZEN_RESIST;
    case SE::SPELL_EFFECT_DEACTIVE_STUN:
        return SpellBuffedType::STUN_RESIST;
    case SE::SPELL_EFFECT_DEACTIVE_PARALYSIS:
        return SpellBuffedType::PARALYSIS_RESIST;
    case SE::SPELL_EFFECT_DEACTIVE_KICKDOWN:
        return SpellBuffedType::KICKDOWN_RESIST;
    case SE::SPELL_EFFECT_DEACTIVE_VAMPIRE:
        return SpellBuffedType::VAMPIRE_RESIST;
    case SE::SPELL_EFFECT_DEACTIVE_INJURY:
        return SpellBuffedType::INJURY_RESIST;
    default:
        return SpellBuffedType::RESIST;
    }
}

SpellResult BattleBaseController::caclSpellResult(BattleBaseController& caster, BattleBaseController& target,
                                                  BattleActiveSkillData& skillData, bool isMain) {
    // The order matters: the damage step reads the buff for its burst and rates, and drops it on a
    // miss. Only a buff that is left after that gets its special values. Swapping steps would also
    // change the order of the random draws.
    SpellResult result(&caster, &target, &skillData, isMain);
    caclSkillBuff(caster, target, skillData, result, isMain);
    caclSkillDamage(caster, target, skillData, result);
    if (result.p_buffAdd) {
        caclSpecialBuff(caster, target, skillData, *result.p_buffAdd);
    }
    return result;
}

void BattleBaseController::caclSkillBuff(BattleBaseController& caster, BattleBaseController& target,
                                         BattleActiveSkillData& skillData, SpellResult& result, bool isMain) {
    if (skillData.m_buffid == 0) {
        return;
    }
    const SkillBuffData& data = skillData.m_skillbuffData;
    if (data.m_buffId == 0) {
        // The buff's row is missing: a data error, so the skill carries no buff.
        LoggerHelper::ErrorF("battle: skill {} names buff {}, which has no row", skillData.skillId(),
                             skillData.m_buffid);
        return;
    }
    // The target decides the outcome, with the skill's buff rate as the chance; the switch only
    // turns that outcome into the result's fields.
    const BuffLanding landing = target.buffLanding(data, &caster, BuffChance{skillData.m_buff_rate, DrawSite::BUFF});
    switch (landing.outcome) {
    case BuffLanding::Outcome::SPARED:
        result.p_buffType = SpellBuffedType::IMMU;
        break;
    case BuffLanding::Outcome::IMMUNE:
        result.p_buffType = resistTypeOf(landing.state);
        break;
    case BuffLanding::Outcome::RESISTED:
        // An outcome with resistance 0 is not reported as a resist, so the hit carries no buff
        // type at all.
        result.p_buffType = landing.resistance == 0 ? SpellBuffedType::NULL_TYPE : resistTypeOf(landing.state);
        break;
    case BuffLanding::Outcome::LANDS:
        // Shared buff data is used where the skill has it, and otherwise the buff is built from
        // the skill's own data. The buff is only created here and kept in the result, so a miss
        // can still discard it.
        result.p_buffAdd = skillData.m_sharedBuffData
                               ? battlepool::makeShared<BattleBuff>(target, &caster, skillData.m_sharedBuffData, isMain)
                               : battlepool::makeShared<BattleBuff>(target, &caster, data, isMain);
        result.p_buffType = SpellBuffedType::ADDED;
        break;
    }
}

void BattleBaseController::caclSkillDamage(BattleBaseController& caster, BattleBaseController& target,
                                           BattleActiveSkillData& skillData, SpellResult& result) {
    // Effect type 2 and a damage rate of 0 leave before any draw. Such a skill cannot miss here
    // and keeps its buff.
    if (skillData.m_effect_type == 2 || skillData.m_damage_rate == 0) {
        result.p_damageType = 0;
        result.p_damage = 0;
        return;
    }
    // The burst is taken from the buff that this very hit would add, and is 0 or more only as
    // burstOf reports it for that buff or for none.
    const int32_t burst = BattleEffectHooks::burstOf(result.p_buffAdd.get());
    // The caster's class alone picks the pair of attributes: force hit against dodge, or magic hit
    // against resist.
    const bool physical = caster.p_classType == CreatureDefine::CLASSTYPE_FORCE;
    const int32_t hit = caster.attrInt32(physical ? A::ATTR_FORCE_HIT : A::ATTR_MAGIC_HIT);
    const int32_t dodge = target.attrInt32(physical ? A::ATTR_DODGE : A::ATTR_RESIST);
    BattleRandom& rnd = random();
    bool miss = false;
    // The draw is made only when the target has the effect. Drawing in other cases would shift all
    // later draws of the battle.
    if (target.hasEffectType(SE::SPELL_EFFECT_DEACTIVE_IMMUNIZATION_DAMAGE)) {
        const int32_t v = target.effectSum(SE::SPELL_EFFECT_DEACTIVE_IMMUNIZATION_DAMAGE, &caster);
        // The sum works as a chance in a thousand: with 300, a draw of 250 makes the hit miss.
        miss = v >= rnd.uniform(1000, DrawSite::DAMAGE_IMMUNITY);
    }
    if (!miss) {
        const int32_t v = caster.effectSum(SE::SPELL_EFFECT_DIRECT_HIT, &target);
        const int32_t d1 = rnd.uniform(1000, DrawSite::DIRECT_HIT);
        // A direct hit skips the dodge draw altogether. The text is shown for the main target
        // only, so a skill on many targets shows it once.
        if (v >= d1) {
            if (result.p_isMainTarget) {
                caster.showFly(BattleFly::BattleFlyType::Damage, BattleDefine::HP_EFFECT_TYPE_DIRECT_HIT);
            }
        } else {
            const int32_t d2 = rnd.uniform(1000, DrawSite::DODGE);
            // Hit 950 against dodge 100 leaves 850: a draw of 900 misses and one of 850 still
            // hits.
            miss = N::wrapSub(hit, dodge) < d2;
        }
    }
    // A miss also takes back the buff that had already landed, together with its type, so nothing
    // of the skill reaches the target.
    if (miss) {
        result.p_damageType = physical ? BattleDefine::HP_EFFECT_TYPE_MISS : BattleDefine::HP_EFFECT_TYPE_IMMU;
        result.p_damage = 0;
        result.p_buffType = SpellBuffedType::NULL_TYPE;
        result.p_buffAdd.reset();
        return;
    }
    // One sum holds two values: the last four digits add to the critical chance and the rest adds
    // to the critical damage. 2000150 means 150 more chance and 200 more damage.
    const int32_t sumCrit = caster.effectSum(SE::SPELL_EFFECT_DEACTIVE_ADD_CRT, &target);
    const int32_t r = rnd.uniform(1000, DrawSite::CRITICAL);
    // With 150 from the sum, 200 critical and 100 resistance to it, the chance is 250, so a draw
    // up to 250 is critical.
    const int32_t chance = N::wrapSub(N::wrapAdd(sumCrit % 10000, caster.attrInt32(A::ATTR_CRITICAL)),
                                      target.attrInt32(A::ATTR_DECRITICAL));
    const bool critical = chance >= r;
    int64_t criticalDamage = 1000;
    if (critical) {
        // The difference is held at 1000 or more before the bonus is added, so a critical hit is
        // not weaker than a normal one through the target's reduction. 1800 against 300 with a
        // bonus of 200 gives 1700.
        criticalDamage = sumCrit / 10000 + std::max(N::wrapSub(caster.attrInt32(A::ATTR_CRITICAL_DAMAGE),
                                                               target.attrInt32(A::ATTR_DECRITICAL_DAMAGE)),
                                                    int32_t{1000});
    }
    const bool isSkill = !skillData.isNormalAttack();
    // These are additions per mille, which calcNormalDamage adds to 1000. The magic number bonus
    // counts for skills but not for normal attacks.
    const int32_t damageEffectAdd =
        N::wrapAdd(N::wrapAdd(caster.effectSum(SE::SPELL_EFFECT_DEACTIVE_DAMAGEADD, nullptr, isSkill),
                              isSkill ? caster.effectSum(SE::SPELL_EFFECT_DEACTIVE_MAGICNUM_ADD) : 0),
                   target.effectSum(SE::SPELL_EFFECT_DEACTIVE_BEDAMAGEADD, nullptr, isSkill));
    // This part is a flat amount, added after all rates. The first term is widened so that the
    // subtraction is done in 64 bits.
    const int64_t damageAddOrDec = static_cast<int64_t>(caster.effectSum(SE::SPELL_EFFECT_DEACTIVE_DAMAGEVALUEADD)) -
                                   target.effectSum(SE::SPELL_EFFECT_DEACTIVE_DAMAGEVALUEDEC);
    const BattleSkillRateParts parts = BattleEffectHooks::skillRateParts(caster, target, result.p_buffAdd.get());
    const int32_t specialDamageRateAdd = parts.specialRateAdd;
    result.p_specialDamageType = parts.specialDamageType;
    const int32_t rateAdd = parts.rateAdd;
    const int32_t mul = parts.mul;
    // With mul 200, a rate addition of 10, a burst of 20 and a skill rate of 100 this gives 1200 *
    // 130 / 1000 = 156, where 100 is the plain rate.
    const int32_t skillDamageRate =
        N::wrapMul(N::wrapAdd(mul, 1000), N::wrapAdd(N::wrapAdd(rateAdd, burst), skillData.m_damage_rate)) / 1000;
    result.p_damageType = critical ? BattleDefine::HP_EFFECT_TYPE_CRITICAL : BattleDefine::HP_EFFECT_TYPE_NORMAL;
    // The call fills p_specialDamage through its reference parameter and returns the ordinary
    // damage.
    result.p_damage =
        caclSkillDamageValue(caster, target, result.p_specialDamage, skillData.m_base_damage, skillDamageRate,
                             criticalDamage, specialDamageRateAdd, damageEffectAdd, damageAddOrDec);
}

void BattleBaseController::caclSpecialBuff(BattleBaseController& caster, BattleBaseController& target,
                                           BattleActiveSkillData& skillData, BattleBuff& buffadd) {
    // Without a default target the hit's own target is measured.
    BattleBaseController& own = m_defaultTarget ? *m_defaultTarget : target;
    // The heal or loss over time is measured without critical or armour. Effect type 1 measures it
    // against the target hit, other types against own.
    if (buffadd.hasEffectOfType(SE::SPELL_EFFECT_ACTIVE_HP)) {
        BattleEffectHooks::setActiveHpValue(
            buffadd, caclDamageValueWithOutCritalAndHujia(caster, skillData.m_effect_type == 1 ? target : own));
    }
    if (buffadd.hasEffectOfType(SE::SPELL_EFFECT_DEACTIVE_SHIELD)) {
        bool critical = false;
        // The shield makes a critical draw of its own, apart from the hit's, with the reductions
        // of own counted and armour left out.
        const int64_t value = caclDamageValueWithCritalAndHujia(caster, own, critical, true, true, false);
        if (critical) {
            caster.showFly(BattleFly::BattleFlyType::Damage, BattleDefine::HP_EFFECT_TYPE_CRITICAL_WITHOUT_NO);
        }
        BattleEffectHooks::resetShield(buffadd, value);
    }
}

// Returns the ordinary damage and writes the special part to specialDamage. Both come from the
// same base damage and base rate, which calcNormalDamage fills in first.
int64_t BattleBaseController::caclSkillDamageValue(BattleBaseController& caster, BattleBaseController& target,
                                                   int64_t& specialDamage, int32_t skillBaseDamage,
                                                   int32_t skillDamageRate, int64_t criticalDamage,
                                                   int32_t specialDamageRateAdd, int32_t damageEffectAdd,
                                                   int64_t damageAddOrDec) {
    int32_t baseDamage = 0;
    int64_t baseRate = 0;
    const int64_t raw = calcNormalDamage(caster, target, baseDamage, baseRate, skillBaseDamage, skillDamageRate,
                                         criticalDamage, damageEffectAdd, true);
    // The flat amount goes in before normalizing: 50 with -80 gives -30, which DamageNormalize
    // replaces with a small draw.
    const int64_t damage = DamageNormalize(N::wrapAdd64(raw, damageAddOrDec));
    // Single precision, as the rule computes it.
    const int64_t product = N::wrapMul64(N::wrapMul64(baseRate, specialDamageRateAdd), baseDamage);
    const float x = static_cast<float>(product) / 1000000.0f;
    int64_t special;
    // Fractions are pushed away from zero, so a small special part still counts: 0.4 becomes 1 and
    // -0.4 becomes -1.
    if (x > 0.0f && x < 1.0f) {
        special = 1;
    } else if (x < 0.0f && x > -1.0f) {
        special = -1;
    } else {
        special = N::doubleToInt64(static_cast<double>(x));
    }
    // A base damage of 0 makes the product 0 even with a positive special rate; the hit then still
    // deals 1.
    if (special == 0 && specialDamageRateAdd > 0) {
        special = 1;
    }
    specialDamage = special;
    return damage;
}

// The common formula behind all damage values here. It makes no draws and may return zero or less;
// callers pass the outcome through DamageNormalize.
int64_t BattleBaseController::calcNormalDamage(const BattleBaseController& caster, const BattleBaseController& target,
                                               int32_t& baseDamage, int64_t& baseRate, int32_t skillBaseDamage,
                                               int32_t skillDamageRate, int64_t criticalDamage, int32_t damageEffectAdd,
                                               bool calhujia) const {
    const bool physical = caster.p_classType == CreatureDefine::CLASSTYPE_FORCE;
    // Either side can switch the defence off: the target by having lost it, or the caster by
    // disregarding it.
    const bool ignoreDefence = target.hasEffectType(SE::SPELL_EFFECT_DEACTIVE_LOSE_DEFENCE) ||
                               caster.hasEffectType(SE::SPELL_EFFECT_DEACTIVE_DISREGARD_DEFENCE);
    const int32_t attack = caster.attrInt32(physical ? A::ATTR_FORCE_POWER : A::ATTR_MAGIC_POWER);
    const int32_t defence =
        ignoreDefence ? 0 : target.attrInt32(physical ? A::ATTR_FORCE_DEFENSE : A::ATTR_MAGIC_DEFENSE);
    // A defence above the attack gives 0, not a negative base that would turn the hit around.
    baseDamage = std::max(N::wrapSub(attack, defence), int32_t{0});
    const int32_t lvKey = physical ? A::ATTR_FORCE : A::ATTR_MAGIC;
    // The difference is held within 50 either way, so with the 100 added below it scales the
    // damage between half and one and a half.
    const int32_t lv = std::clamp(N::wrapSub(caster.attrInt32(lvKey), target.attrInt32(lvKey)), -50, 50);
    // A plain hit gives 1000 * 1000 * 100 / 100000 = 1000. With critical damage 1500, an addition
    // of 200 and a difference of 10 it is 1500 * 1200 * 110 / 100000 = 1980.
    baseRate = N::wrapMul64(N::wrapMul64(criticalDamage, int64_t{damageEffectAdd} + 1000), int64_t{lv} + 100) / 100000;
    int64_t armour = 1000;
    if (calhujia) {
        const int64_t diff = static_cast<int64_t>(caster.attrInt32(A::ATTR_SPIKE)) - target.attrInt32(A::ATTR_ARMOR);
        // Each point of armour above the spike takes 25 off 1000: 20 points leave 500, and 40 or
        // more leave nothing. Spike beyond the armour brings no gain.
        armour = std::clamp<int64_t>(diff * 25 + 1000, 0, 1000);
    }
    // Base damage 300 at skill rate 100 and base rate 1000 gives 300 again, so a rate of 100 is
    // the full damage.
    const int64_t scaled = N::wrapMul64(N::wrapMul64(baseDamage, skillDamageRate), baseRate) / 100000;
    // The skill's base damage is added last, so neither armour nor rates change it, and it remains
    // even when armour takes the rest.
    return N::wrapAdd64(N::wrapMul64(scaled, armour) / 1000, skillBaseDamage);
}

int64_t BattleBaseController::caclDamageValueWithCritalAndHujia(BattleBaseController& caster,
                                                                BattleBaseController& target, bool& isCritical,
                                                                bool calCrit, bool calwithdeCrit, bool calwithhujia) {
    // The flag is cleared first, so a caller gets false when no critical is asked for.
    isCritical = false;
    int64_t criticalDamage = 1000;
    if (calCrit) {
        const int32_t sumCrit = caster.effectSum(SE::SPELL_EFFECT_DEACTIVE_ADD_CRT, &target);
        // This draw has its own site and happens only with calCrit. The chance and damage follow
        // the same rule as in caclSkillDamage, but the target's reductions count only with
        // calwithdeCrit.
        const int32_t r = random().uniform(1000, DrawSite::SHIELD_CRITICAL);
        const int32_t deCrit = calwithdeCrit ? target.attrInt32(A::ATTR_DECRITICAL) : 0;
        const int32_t deCritDamage = calwithdeCrit ? target.attrInt32(A::ATTR_DECRITICAL_DAMAGE) : 0;
        const int32_t chance = N::wrapSub(N::wrapAdd(sumCrit % 10000, caster.attrInt32(A::ATTR_CRITICAL)), deCrit);
        if (chance >= r) {
            isCritical = true;
            criticalDamage =
                sumCrit / 10000 +
                std::max(N::wrapSub(caster.attrInt32(A::ATTR_CRITICAL_DAMAGE), deCritDamage), int32_t{1000});
        }
    }
    int32_t baseDamage = 0;
    int64_t baseRate = 0;
    // A skill rate of 100 and no base damage or additions make this the value of a plain attack,
    // times the critical damage if there is one.
    return DamageNormalize(
        calcNormalDamage(caster, target, baseDamage, baseRate, 0, 100, criticalDamage, 0, calwithhujia));
}

int64_t BattleBaseController::caclDamageValueWithOutCritalAndHujia(BattleBaseController& caster,
                                                                   BattleBaseController& target) {
    int32_t baseDamage = 0;
    int64_t baseRate = 0;
    // The 1000 is the neutral critical damage, and false leaves the armour factor at its full
    // 1000.
    return DamageNormalize(calcNormalDamage(caster, target, baseDamage, baseRate, 0, 100, 1000, 0, false));
}

// The same plain value as the variant above, but reduced by the target's armour.
int64_t BattleBaseController::caclDamageValue(BattleBaseController& caster, BattleBaseController& target) {
    int32_t baseDamage = 0;
    int64_t baseRate = 0;
    return DamageNormalize(calcNormalDamage(caster, target, baseDamage, baseRate, 0, 100, 1000, 0, true));
}

int64_t BattleBaseController::DamageNormalize(int64_t damage) {
    // A draw is made only when the damage is zero or less, so a change in the formula can also
    // shift the later draws of the battle.
    return damage > 0 ? damage : random().uniform(10, DrawSite::NORMALIZE);
}

int64_t BattleBaseController::damageFlaot2Int(double d) {
    // A fraction is not lost by the conversion: 0.3 gives 1 and -0.3 gives -1, while exact zero
    // passes on to the plain conversion.
    if (d > 0.0 && d < 1.0) {
        return 1;
    }
    if (d < 0.0 && d > -1.0) {
        return -1;
    }
    return N::doubleToInt64(d);
}

} // namespace kt
