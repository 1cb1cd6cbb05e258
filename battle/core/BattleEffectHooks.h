#pragma once
// What the unit's own rules ask of particular effect types at fixed points of a hit, a death, a
// cast and a buff reaction. The unit names no effect class: these are declared here, where it
// calls them, and the effect families define them (they are built into the same library).
#include <cstdint>
#include <memory>

namespace kt {

class BattleBaseController;
class BattleBuff;
struct SkillBuffData;
struct SpellResult;

// The rate parts a hit's skill damage takes from effects: the skill buff's active effects (106,
// 110, 111) and the caster's first multiplier effects (95, 68, 69, 83).
struct BattleSkillRateParts {
    int32_t specialRateAdd = 0;
    int32_t specialDamageType = 0;
    int32_t rateAdd = 0;
    int32_t mul = 0;
};

struct BattleEffectHooks {
    // The damage of a hit: the skill buff's burst and the rate parts, and the values a skill buff's
    // HP effect and shield take from the caster's damage before the buff lands.
    static int32_t burstOf(const BattleBuff* skillBuff);
    static BattleSkillRateParts skillRateParts(const BattleBaseController& caster, const BattleBaseController& target,
                                               const BattleBuff* skillBuff);
    static void setActiveHpValue(BattleBuff& skillBuff, int64_t damage);
    static void resetShield(BattleBuff& skillBuff, int64_t baseValue);

    // A hit on the unit first meets the shared shields of its team.
    static void useSharedShields(BattleBaseController& unit, SpellResult& r);
    // After a real hit of `r` that dealt `dealt`: life steal and reflection reactions on the caster.
    static void afterRealHit(const SpellResult& r, int64_t dealt);
    // Whether the unit, just at 0 HP, survives.
    static bool saveFromDeath(BattleBaseController& unit, BattleBaseController* attacker);

    // The caster has finished casting an active skill.
    static void onSpelledActiveSkill(BattleBaseController& caster);

    // Whether a shield on the unit or its team stops a harmful buff reaction of `record` from
    // `caster` (a shared shield pays the buff's shield cost).
    static bool shieldStopsHarmfulBuff(BattleBaseController& unit, BattleBaseController* caster,
                                       const std::shared_ptr<const SkillBuffData>& record);
};

} // namespace kt
