#pragma once
// Effects that fire when their holder is hit: a dodge of the whole hit, more or less damage, a buff
// for the holder itself, or a buff put back on the attacker or on the attacker's team. Each runs on
// the hit before its buff, HP and AP changes are applied.
#include "battle/core/BattleEffect.h"

#include <string>

namespace kt {

// Type 21: [0] chance per mille to dodge a hit of a harmful skill completely.
class BattleEffectAbsolulyMiss final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    void suffer_damage_effect(SpellResult& r) override;
    static void values_add(std::vector<int32_t>& values, const std::vector<int32_t>& addValues);
    static std::string getEffectDesc(const std::vector<int32_t>& args, int32_t argIndex);
};

// Type 94: [0] per mille added to the damage (negative lowers it), times the carrier buff's level.
class BattleEffectDeActiveFinalDmgChange final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    void suffer_damage_effect(SpellResult& r) override;
};

// Type 55: [0] HP share (per mille) below which [1] per mille of the damage is taken off.
class BattleEffectHpLessThanXBeDmgDec final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    void suffer_damage_effect(SpellResult& r) override;
};

// Type 53: [0] a buff for the holder when it takes the first hit of a critical strike.
class BattleEffectAddBuffAfterBeCrt final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    void suffer_damage_effect(SpellResult& r) override;
};

// Type 38: [0] which hits count (1 all, 2 active skills, 3 normal attacks, 4 force casters, 5 magic
// casters), [1] chance per mille, [2] a buff for the holder.
class BattleEffectBeDamageAddSelfBuff final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    void suffer_damage_effect(SpellResult& r) override;
    static void values_add(std::vector<int32_t>& values, const std::vector<int32_t>& addValues);
    static std::string getEffectDesc(const std::vector<int32_t>& args, int32_t argIndex);
};

// Type 59: [0] a buff for the holder on a damaging hit, [1] cooldown in ms.
class BattleEffectBeDamageAddSelfBuffWithCD final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    void suffer_damage_effect(SpellResult& r) override;

private:
    int32_t lastTime = 0;
};

// Type 306: [0] chance per mille, [1] a buff for the holder after a first hit that missed it or
// that it was immune to.
class BattleEffectAddTargetBuffAfterMissOrResist final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    void suffer_damage_effect(SpellResult& r) override;
    static void values_add(std::vector<int32_t>& values, const std::vector<int32_t>& addValues);
};

// Type 28: [0] chance per mille, [1] a buff put back on the attacker on every hit.
class BattleEffectBeDamageReflectBuff final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    void suffer_damage_effect(SpellResult& r) override;
    static void values_add(std::vector<int32_t>& values, const std::vector<int32_t>& addValues);
    static std::string getEffectDesc(const std::vector<int32_t>& args, int32_t argIndex);
};

// Type 47: [0] soul suit id, [1] a buff put back on the attacker, [2] chance at suit level 0,
// [3] chance at suit level 1000. The holder's suit level is fixed when the effect is made.
class BattleEffectBeDamageReflectBuffBySuit final : public BattleBaseEffect {
public:
    BattleEffectBeDamageReflectBuffBySuit(int32_t type, const std::vector<int32_t>& values,
                                          BattleBaseController* caster, BattleBaseController& holder);
    void suffer_damage_effect(SpellResult& r) override;
    // The chance at the holder's suit level: least + level x (full - least) / 1000.
    int32_t getRand(int32_t suitId, int32_t least, int32_t full) const;
    int32_t suitLevel() const { return soulTotalLevel; }

private:
    int32_t soulTotalLevel = 0;
};

// Type 58: [0] per mille of the holder's HP that a hit must exceed, [1] a buff for the attacker.
class BattleEffectDmgMoreThanXCastAddBuff final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    void suffer_damage_effect(SpellResult& r) override;
};

// Type 81: [0] per mille of the holder's HP, [1] a buff for the attacker's team, [2] an extra buff
// for the attacker (0 none), [3] cooldown in ms.
class BattleEffectHpLoseAddBuffWithCd final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    void suffer_damage_effect(SpellResult& r) override;

private:
    int32_t lastTime = 0;
};

} // namespace kt
