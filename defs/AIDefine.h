/*
 * Gives the monster behaviour rules their compile-time numbers in three separate families, each
 * counted on its own. A number therefore has meaning only together with its family: 1 is
 * ATTACK_IDLE as a trigger, HPLESS as a condition and SKILLS as an action.
 */
#pragma once
// Numbers of the monster behaviour rules: triggers, conditions and actions.
#include <cstdint>

namespace kt {

class AIDefine {
public:
    // Base.
    static constexpr int32_t MONSTER_AI_DESINER_DEFINE_INDEX = 1000;

    // Trigger event.
    static constexpr int32_t MONSTER_AI_TRIGGER_EVENT_NULL = 0;
    static constexpr int32_t MONSTER_AI_TRIGGER_EVENT_ATTACK_IDLE = 1;
    static constexpr int32_t MONSTER_AI_TRIGGER_EVENT_JOINWORLD = 2;
    static constexpr int32_t MONSTER_AI_TRIGGER_EVENT_JOINBATTLE = 3;
    static constexpr int32_t MONSTER_AI_TRIGGER_EVENT_LEAVEBATTLE = 4;
    static constexpr int32_t MONSTER_AI_TRIGGER_EVENT_DEAD = 5;
    static constexpr int32_t MONSTER_AI_TRIGGER_EVENT_GETUP = 6;

    // Condition.
    static constexpr int32_t MONSTER_AI_CONDITION_NULL = 0;
    // Conditions, like triggers, keep 0 for "none", so real ones begin at 1.
    static constexpr int32_t MONSTER_AI_CONDITION_HPLESS = 1;
    static constexpr int32_t MONSTER_AI_CONDITION_HPPERCENTLESS = 2;
    static constexpr int32_t MONSTER_AI_CONDITION_COMBAT_TIME = 3;
    static constexpr int32_t MONSTER_AI_CONDITION_COMBAT_DEADALL = 4;
    static constexpr int32_t MONSTER_AI_CONDITION_TARGET_RANGE = 5;

    // Action.
    static constexpr int32_t MONSTER_AI_ACTION_SKILLS = 1;
    // Actions have no null entry: 0 names no action here, unlike in the other two families.
    static constexpr int32_t MONSTER_AI_ACTION_MOVE = 2;
    static constexpr int32_t MONSTER_AI_ACTION_BUFF = 3;
    static constexpr int32_t MONSTER_AI_ACTION_TRIGGER = 4;
    static constexpr int32_t MONSTER_AI_ACTION_MOVETARGET = 5;
};

} // namespace kt
