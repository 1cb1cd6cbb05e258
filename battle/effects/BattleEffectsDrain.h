#pragma once
// Drain, reflect and revival: effects the unit asks at fixed points of a hit and of its death
// (how much HP to steal, how much damage to send back, whether it survives reaching 0 HP), and the
// store of drained AP that turns into buffs.
#include "battle/core/BattleEffect.h"

namespace kt {

// Type 2: [0] 1 to drain on critical hits only, [1] per mille of the damage dealt.
class BattleEffectSuckHp final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    // The HP to steal, -1 for none.
    int64_t getHpSuck(int32_t damageType, int64_t damage) const;
};

// Type 7: [0] kind (2 and 4 from the holder's own power and defences, once per skill; any other a
// share of each hit), [1] per mille.
class BattleEffectRefelect final : public BattleBaseEffect {
public:
    static constexpr int32_t TYPE_DAMAGE_PERCENT = 1;
    static constexpr int32_t TYPE_DYNAMIC = 2;
    static constexpr int32_t TYPE_DYNAMIC_1 = 4;
    using BattleBaseEffect::BattleBaseEffect;
    int64_t getRefelectDamage(int64_t damage, int32_t dispatchTimes) const;
};

// Type 39: [0] scope (1 all, 2 active skills, 3 normal attacks), [1] chance, [2] per mille.
class BattleEffectSuperSuckHp final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    // Draws once when the scope matches; the HP to steal, -1 for none.
    int64_t getHpSuck(const SpellResult& result, int64_t damage) const;
};

// Type 46: once per unit, back to full HP with buff [0].
class BattleEffectNearDeath final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    bool apply();
};

// Type 72: drained AP adds up; every [0] of it gives buff [1] once.
class BattleEffectAccSuckApAddBuff final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    void onSuckAp(int32_t suckapvalue);
    int32_t stored() const { return m_suckapvalue; }

private:
    int32_t m_suckapvalue = 0;
};

// Type 79: up to [2] times, a heal of [0] + AP x [1] per mille of maximum HP, paid with the AP.
class BattleEffectNearDeathAPToHP final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    bool apply();

private:
    int32_t m_applytimes = 0;
};

// Type 84: up to [3] revives at full HP, each adding ([0] - 1000) per mille of the holder's power,
// defences and endurance onto the carrier's attributes; with [2] = 1 the enemies get buff [1].
class BattleEffectDeathInheritAttrToRevive final : public BattleBaseEffect {
public:
    BattleEffectDeathInheritAttrToRevive(int32_t type, const std::vector<int32_t>& values, BattleBaseController* caster,
                                         BattleBaseController& holder);
    bool apply();

private:
    int32_t m_applytimes = 0;
};

// The unit's rules around these effects.
struct BattleDrainRules {
    // After a real hit of `r` that dealt `dealt`: life steal and reflection reactions on the caster.
    static void afterRealHit(const SpellResult& r, int64_t dealt);
    // Whether the unit, just at 0 HP, survives: near death, near death by AP, then revival unless
    // the killer is unknown or holds a kill-spread effect.
    static bool saveFromDeath(BattleBaseController& unit, BattleBaseController* attacker);
    // An AP drain by `drainer` reaches its first accumulating effect.
    static void onSuckAp(BattleBaseController& drainer, int32_t amount);
};

} // namespace kt
