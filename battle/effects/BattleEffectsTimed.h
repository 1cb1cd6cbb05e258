#pragma once
// Battle-start, death and per-step effects: buffs at the start of the battle, buffs when units
// die, and rules checked in every step of the holder (lost HP into power, low-HP buffs with a
// cooldown, the team's lost HP into an extra trigger chance, the berserk state).
#include "battle/core/BattleEffect.h"

namespace kt {

// Type 29: [0] a buff the holder gives itself when the battle starts.
class BattleEffectAddBuff final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    void on_start_battle() override;
};

// Type 32: every [0] per mille of lost HP gives [1] per mille of force and magic power and [2] per
// mille of attack speed.
class BattleEffectHpLoseAttackAdd final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    void onUpdate() override;

private:
    int32_t lastAttackMultiple = 0;
    int32_t lastCdMultiple = 0;
};

// Type 48: [0] a buff every living enemy gets when the battle starts.
class BattleEffectEnemyAddBuffOnStartBattle final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    void on_start_battle() override;
};

// Type 62: below [0] per mille of maximum HP the holder gets buff [1], at most once per [2] ms.
class BattleEffectHpLessThanXAddSelfBuffWithCD final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    void onUpdate() override;

private:
    int32_t lastTime = 0;
};

// Type 64: a unit the holder kills spreads buff [0] over its own team.
class BattleEffectKillDeadSputter final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    void on_someone_dead(BattleBaseController& dead, BattleBaseController* killer) override;
};

// Type 65: when the holder is killed, buff [0] for the killer ([1] = 1) or the holder's team (2).
class BattleEffectSelfDeadAddBuff final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    void on_someone_dead(BattleBaseController& dead, BattleBaseController* killer) override;
};

// Type 67: a death of [0] (2 allies, 3 enemies, else anyone), [1] = 2 not counting summons,
// gives buff [2] to [3] (1 the holder, 2 its team, 3 the enemy team).
class BattleEffectAnyDeadAddBuff final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    void on_someone_dead(BattleBaseController& dead, BattleBaseController* killer) override;
};

// Type 73: every [0] per mille of HP both sides' main units have lost gives [1] per mille of
// extra trigger chance to the attack-triggered effects that name it.
class BattleEffectAllHpLoseChangeOtherEffect final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    void onUpdate() override;
    const std::vector<int32_t>* get_effectother_values() override;
    int32_t addTriggerRate() const { return p_addTriggerRate; }

private:
    int32_t p_addTriggerRate = 0;
    std::vector<int32_t> m_other;
};

// Type 86: at or below [0] per mille of HP the holder gets buff [1] for [2] ms, at most once per
// [3] ms; with type 87 also that effect's buff, and a kill by the holder triggers it at once.
class BattleEffectLuanWuEffect final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    void onUpdate() override;
    void on_someone_dead(BattleBaseController& dead, BattleBaseController* killer) override;
    void refreshEffecttime();

private:
    int32_t m_lastgoinluanwutime = -1;
};

} // namespace kt
