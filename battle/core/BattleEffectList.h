#pragma once
// The unit's effect list as the fighting rules ask it: whether an effect type is present, the
// accumulated value of a type, and the hooks at the fixed points of a hit, a death, a step, the
// start of the battle and the wave change. The effect types themselves, their carriers' effect
// objects and the hook walks are not part of this library yet: every question answers "absent"
// or 0 and every hook does nothing, at exactly the points where the effect types will plug in.
#include "battle/core/BattleSpell.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kt {

class BattleBaseController;

// An effect as the core's records name it: enough to find the carrier its changes are filed under.
class BattleBaseEffect {
public:
    virtual ~BattleBaseEffect() = default;
    // The key of the buff or passive skill that carries the effect.
    virtual const std::string& carrierKey() const = 0;
};

class BattleEffectList {
public:
    explicit BattleEffectList(BattleBaseController& owner) : m_owner(owner) {}

    // Queries.
    bool hasEffectType(int32_t /*type*/) const { return false; }
    // The sum of the values the unit's effects of one type give, for an optional other unit and an
    // optional number (an effect type, a skill kind); 0 without effects.
    int32_t getEffectsAccValue(int32_t /*type*/, const BattleBaseController* /*other*/ = nullptr,
                               int64_t /*arg*/ = 0) const {
        return 0;
    }

    // Hooks of a hit.
    void apply_damage_effect(SpellResult& /*r*/) {}
    void suffer_damage_effect(SpellResult& /*r*/) {}
    // A once-buff's own effects act on the hit that carries it.
    void apply_beattack_effect(BattleBuff& /*buff*/, SpellResult& /*r*/) {}
    // Someone (possibly the owner itself) is about to die.
    void apply_on_some_dead(BattleBaseController& /*deader*/, BattleBaseController* /*attacker*/) {}
    // Saves from death (near-death and revival effects); none saves yet.
    bool applyNearDeath(BattleBaseController* /*attacker*/) { return false; }

    // The unit's step, the battle start and the wave change.
    void onUpdate() {}
    void apply_start_battle() {}
    void on_goto_next_wave() {}

    // A buff's effects join or leave the list. Joining answers the attribute changes they bring,
    // none without effects.
    const std::vector<Attr>* add_effect_passtive_attrs(BattleBuff& /*buff*/) { return nullptr; }
    void remove_effects_passive_attrs(BattleBuff& /*buff*/) {}
    // A buff's active effects act (its start and each tick).
    void apply_effected(BattleBuff& /*buff*/) {}

    BattleBaseController& owner() { return m_owner; }

private:
    BattleBaseController& m_owner;
};

} // namespace kt
