#pragma once
// Transformation, cast-triggered and servant effects: the holder turns into a stronger creature
// by absorbing its living allies; a finished active-skill cast gives buffs to the caster, its team
// or the enemies; units the holder kills become servants that keep striking one enemy.
#include "battle/core/BattleEffect.h"

#include <memory>
#include <vector>

namespace kt {

class BattleTables;

// Type 20: [0] a buff the holder gets whenever it finishes casting an active skill.
class BattleEffectMagicCastAddBuff final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    int32_t get_value(const BattleBaseController*, int64_t) override { return arg(0); }
    void onSpell();
};

// Type 26: [0] the creature row to become, [1] per mille of the absorbed power, [2] of the
// absorbed defences, [3] of the absorbed HP (onto maximum HP).
class BattleEffectAvatar final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    std::optional<std::vector<Attr>> on_passtive_attrs() override;
    void off_passtive_attrs() override;
    // The model of the creature row named by values[0], 0 without that row.
    static int32_t getModelId(const BattleTables& tables, const std::vector<int32_t>& values);
    bool isShown() const { return m_avatar; }

private:
    void setModelAvatar(int32_t modelId);
    bool m_avatar = false;
    int32_t m_modelId = 0;
};

// Types 44 and 63, held by a leader: [0] chance, [1] a buff for every living member of the own
// team (44) or the enemy team (63, not those immune to the buff's state).
class BattleEffectLordMagicCastAddBuff final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    void onSpell();
};

// A dead unit the holder of a servant-taking effect has taken over, and when.
struct BattleBaseControllerServant {
    BattleBaseController* p_servant = nullptr;
    int32_t p_starttime = 0;
};

// Type 97: [0] chance that a unit the holder kills becomes a servant, [1] strike interval in ms,
// [2] the target type of the struck enemy, [3] the buff a strike gives.
class BattleEffectDeActiveKillToBeServant final : public BattleBaseEffect {
public:
    BattleEffectDeActiveKillToBeServant(int32_t type, const std::vector<int32_t>& values, BattleBaseController* caster,
                                        BattleBaseController& holder);
    void on_someone_dead(BattleBaseController& dead, BattleBaseController* killer) override;
    void onUpdate() override;
    void off_passtive_attrs() override;
    void on_goto_next_wave() override;
    void addEffectToAttackTarget(BattleBaseController& target);

    const std::vector<BattleBaseControllerServant>& servants() const { return m_servant; }
    BattleBaseController* target() const { return m_servanttarget.lock().get(); }

private:
    void chooseTarget();
    // Forgets the struck unit and takes its marker away.
    void forgetTarget();
    void disposeMarker();

    std::vector<BattleBaseControllerServant> m_servant;
    int32_t m_addpercent;
    int32_t m_attackinterration;
    int32_t m_targettype;
    int32_t m_buffid;
    // Watched, not held: units are owned by their teams, and a held unit would keep its killer.
    std::weak_ptr<BattleBaseController> m_servanttarget;
    // The display's handle of the marker on the struck unit (0 for none).
    int64_t m_attacktargetEffect = 0;
};

// The cast hooks a unit runs when it finishes casting an active skill.
struct BattleCastRules {
    static void onSpelledActiveSkill(BattleBaseController& caster);
};

// A unit whose attack speed an attack robbed, and when (used by the attack-speed robbing effect).
struct BattleEffectAttackRobSpeedTarget {
    BattleBaseController* p_target = nullptr;
    int32_t p_begintime = 0;
};

// A copied hit and the battle time it takes effect (used by the phantom effects).
struct BattleEffectDeActivePhanttomResult {
    SpellResult p_result;
    int32_t p_affecttime = 0;
};

} // namespace kt
