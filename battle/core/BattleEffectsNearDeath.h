#pragma once
// Effects that keep their holder alive when its HP reaches 0: once per unit back to full HP, or a
// limited number of times healed by the AP it holds.
#include "battle/core/BattleEffect.h"

namespace kt {

// Type 46: [0] a buff the survivor gets. Saves a unit once, whichever near-death effect it holds.
class BattleEffectNearDeath final : public BattleBaseEffect {
public:
    static constexpr int32_t respawnFxId = 100013;
    using BattleBaseEffect::BattleBaseEffect;
    bool apply_near_death() override;
};

// Type 79: [0] base per mille of maximum HP, [1] per mille of maximum HP per AP point, [2] uses.
class BattleEffectNearDeathAPToHP final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    bool apply_near_death() override;
    int32_t applyTimes() const { return m_applytimes; }

private:
    int32_t m_applytimes = 0;
};

} // namespace kt
