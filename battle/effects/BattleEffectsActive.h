#pragma once
// Active skill effects: what a skill does to the units it hits through the effects of its skill
// buff. A one-shot buff runs them once, when the hit is used on its target; a lasting buff runs them
// when it lands and on each of its interval ticks. They heal and hurt, dispel, clear buffs, move
// AP, and land further buffs; what they give to other units is queued as reactions.
//
// The rules shared with the attack-triggered families (the mode filter, the chance bonus, the tip
// texts) are here too.
#include "battle/core/BattleEffect.h"
#include "battle/core/BattleRandom.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Proto {
class buff_rand_duration_proto;
}

namespace kt {

class BattleBuff;

// The unit helpers (attributes, HP share, queued buffs, the carrier's buff) are those of
// BattleEffectsDamage.h, and a buff's landing is the unit's (`BattleBaseController::buffLanding`).
struct EffectRules {
    // x per mille of p, in 64 bits (the division first for large x).
    static int64_t scale(int64_t x, int32_t p);
    // A hit that missed, was dodged by magic resistance or absolutely missed.
    static bool isMissedHit(const SpellResult& r);
    // The unit is untouched by the effect type (a type-70 effect lists it).
    static bool isImmuneToEffect(const BattleBaseController& u, int32_t effectType);
    // Mode 1 any hit, 2 active skills only, 3 normal attacks only, others none.
    static bool passesMode(int32_t mode, const SpellResult& r);
    // The first extra value of the holder's first effect of the type; 0 for type 0, no effect or
    // no values.
    static int32_t chanceBonus(const BattleBaseController& holder, int32_t effectType);
    // Argument `i` of a list, 0 beyond its end.
    static int32_t argOf(const std::vector<int32_t>& args, int64_t i);
};

// Types 101 to 123 share this: active, so only the active hooks reach them.
class BattleActiveEffect : public BattleBaseEffect {
public:
    BattleActiveEffect(int32_t type, const std::vector<int32_t>& values, BattleBaseController* caster,
                       BattleBaseController& holder)
        : BattleBaseEffect(type, values, caster, holder) {
        IsActive = true;
    }
};

// Type 103: [0] level limit; a holder at or below it dies at once.
class BattleEffectActiveDispel final : public BattleActiveEffect {
public:
    using BattleActiveEffect::BattleActiveEffect;
    void apply_bespelled_effect(SpellResult& r) override;
    static void values_add(std::vector<int32_t>& values, const std::vector<int32_t>& addValues);
    static std::string getEffectDesc(const std::vector<int32_t>& args, int32_t argIndex);
};

// Type 104: the holder loses its clearable harmful buffs.
class BattleEffectActiveClear final : public BattleActiveEffect {
public:
    using BattleActiveEffect::BattleActiveEffect;
    void apply_bespelled_effect(SpellResult& r) override;
};

// Type 123: the holder loses its beneficial buffs.
class BattleEffectActiveClearUseful final : public BattleActiveEffect {
public:
    using BattleActiveEffect::BattleActiveEffect;
    void apply_bespelled_effect(SpellResult& r) override;
};

// Type 105: [0] AP change of a holder other than the caster.
class BattleEffectActiveAnger final : public BattleActiveEffect {
public:
    using BattleActiveEffect::BattleActiveEffect;
    void apply_effected() override;
    void apply_bespelled_effect(SpellResult& r) override;
    static void values_add(std::vector<int32_t>& values, const std::vector<int32_t>& addValues);
    static std::string getEffectDesc(const std::vector<int32_t>& args, int32_t argIndex);
};

// Type 107: [0] 1 current HP else maximum HP, [1] per mille of it the caster pays, [2] the skill
// damage rate bonus the damage formula reads.
class BattleEffectActiveBurst final : public BattleActiveEffect {
public:
    using BattleActiveEffect::BattleActiveEffect;
    void apply_bespelled_effect(SpellResult& r) override;
    int32_t caclDamage() const { return arg(2); }
    // The bonus of the first type-107 effect of a buff's effects, 0 without one.
    static int32_t burstOf(const BattleBuff* buff);
    static void values_add(std::vector<int32_t>& values, const std::vector<int32_t>& addValues);
    static std::string getEffectDesc(const std::vector<int32_t>& args, int32_t argIndex);
};

// Type 108: [0] 1 critical hits only, [1] per mille of the hit the caster drains.
class BattleEffectActiveSuckHp final : public BattleActiveEffect {
public:
    using BattleActiveEffect::BattleActiveEffect;
    void apply_bespelled_effect(SpellResult& r) override;
    static void values_add(std::vector<int32_t>& values, const std::vector<int32_t>& addValues);
    static std::string getEffectDesc(const std::vector<int32_t>& args, int32_t argIndex);
};

// Type 109: [0] HP threshold per mille of maximum HP, [1] damage per mille of maximum HP above it.
class BattleEffectActiveDeathBlow final : public BattleActiveEffect {
public:
    using BattleActiveEffect::BattleActiveEffect;
    void apply_bespelled_effect(SpellResult& r) override;
    static void values_add(std::vector<int32_t>& values, const std::vector<int32_t>& addValues);
    static std::string getEffectDesc(const std::vector<int32_t>& args, int32_t argIndex);
};

// Type 112: [0] 1 the target loses what the caster gains, [1] AP.
class BattleEffectActiveSuckAP final : public BattleActiveEffect {
public:
    using BattleActiveEffect::BattleActiveEffect;
    void apply_bespelled_effect(SpellResult& r) override;
    static void values_add(std::vector<int32_t>& values, const std::vector<int32_t>& addValues);
    static std::string getEffectDesc(const std::vector<int32_t>& args, int32_t argIndex);
};

// Type 113: [0] chance per mille, [1] buff landed on the hit's target.
class BattleEffectActiveAddBuff final : public BattleActiveEffect {
public:
    using BattleActiveEffect::BattleActiveEffect;
    void apply_bespelled_effect(SpellResult& r) override;
    static void values_add(std::vector<int32_t>& values, const std::vector<int32_t>& addValues);
    static std::string getEffectDesc(const std::vector<int32_t>& args, int32_t argIndex);
};

// Type 114: [0] per mille of a critical-capable damage of the caster the holder loses per tick.
class BattleEffectActiveHpLose final : public BattleActiveEffect {
public:
    using BattleActiveEffect::BattleActiveEffect;
    void apply_effected() override;
    static void values_add(std::vector<int32_t>& values, const std::vector<int32_t>& addValues);
};

// Type 115: [0] most AP the caster takes from the holder per tick.
class BattleEffectActiveBeSuckedAp final : public BattleActiveEffect {
public:
    using BattleActiveEffect::BattleActiveEffect;
    void apply_effected() override;
    static void values_add(std::vector<int32_t>& values, const std::vector<int32_t>& addValues);
};

// Type 116: [0] AP change of the holder per tick, the caster included.
class BattleEffectActiveAp final : public BattleActiveEffect {
public:
    using BattleActiveEffect::BattleActiveEffect;
    void apply_effected() override;
    static void values_add(std::vector<int32_t>& values, const std::vector<int32_t>& addValues);
};

// Type 117: [0] mode, [1] chance, [2] buff, [3] most receivers among the caster's team mates.
class BattleEffectActiveAddCasterTeamBuff final : public BattleActiveEffect {
public:
    using BattleActiveEffect::BattleActiveEffect;
    void apply_bespelled_effect(SpellResult& r) override;
    static void values_add(std::vector<int32_t>& values, const std::vector<int32_t>& addValues);
    static std::string getEffectDesc(const std::vector<int32_t>& args, int32_t argIndex);
};

// Type 118: [0] buff landed with a duration drawn by weight from its duration rows, [1] optional
// effect type that blocks it.
class BattleEffectActiveAddBuffRandDuration final : public BattleActiveEffect {
public:
    using BattleActiveEffect::BattleActiveEffect;
    void apply_bespelled_effect(SpellResult& r) override;
    // The duration the weight draw gives among a buff's rows (ms, 0 for none); draws once.
    static int32_t drawDuration(const Proto::buff_rand_duration_proto& rows, int32_t buffId, BattleRandom& random);
};

// Type 120: [0] effect type, [1] value added to the holder's first effect of that type.
class BattleEffectActiveAddOtherEffectValue final : public BattleActiveEffect {
public:
    using BattleActiveEffect::BattleActiveEffect;
    void apply_effected() override;
};

// Type 122: the holder's AP drops to 0 per tick.
class BattleEffectActiveClearAp final : public BattleActiveEffect {
public:
    using BattleActiveEffect::BattleActiveEffect;
    void apply_effected() override;
};

// Type 101: HP damage (a negative factor) or healing (a positive one) worked out by one of seven
// modes: [0] mode, [1] factor per mille, [2] and [3] both 1 cap it on a boss in the leader slot,
// [4] the cap per mille of the caster's power.
class BattleEffectActiveHP final : public BattleActiveEffect {
public:
    using BattleActiveEffect::BattleActiveEffect;
    void apply_effected() override;
    void apply_bespelled_effect(SpellResult& r) override;
    int64_t get_sheid_damage_Value() const override;

    // The skill hit's own normal damage of the caster, before the hit is used.
    void setHpEffectValue(int64_t damage);
    // The same on the first type-101 effect of a buff's effects.
    static void setHpEffectValue(BattleBuff& buff, int64_t damage);
    int64_t dealBossDamage(int64_t damage) const;
    int64_t shareDamage(int64_t damage, int32_t selfType, int32_t hpType) const;
    int64_t effectHp() const { return m_effectHp; }

    static void values_add(std::vector<int32_t>& values, const std::vector<int32_t>& addValues);
    static std::string getEffectDesc(const std::vector<int32_t>& args, int32_t argIndex);

    struct Rolled {
        int64_t amount;
        int32_t hpType;
        bool isLoss;
    };
    // The critical roll on an amount: one draw.
    Rolled rollCritical(int64_t amount) const;

private:
    enum class Use { SET, HOOK, SHIELD };
    // The mode's amount before the boss cap; D is the caster's normal damage on the holder.
    int64_t modeAmount(Use use, int64_t d) const;
    bool isHolderScaled() const;
    int64_t normalDamageNow() const;

    int64_t m_effectHp = 0;
};

} // namespace kt
