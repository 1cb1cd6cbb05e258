/*
 * Answers what follows from a battle's type alone: validity, time limit and team layout.
 */
#include "battle/core/BattleTypes.h"

namespace kt {

bool isBattleType(int32_t value) {
    // NULL_TYPE, -1, passes too; 5 is the gap in the numbering.
    return value >= -1 && value <= 20 && value != 5;
}

int32_t battleTimeLimitSec(BattleType type) {
    switch (type) {
    case BattleType::SCENARIO:
        return 0;
    case BattleType::FEILD_3WAVE:
    case BattleType::REAL_OUTPOST:
        return 300;
    default:
        // Types not listed, NULL_TYPE included, get this limit.
        return 180;
    }
}

BattleCoreEnums::CombatType combatTypeOf(BattleType type) {
    return type == BattleType::ONLINE3V1 ? BattleCoreEnums::CombatType::TYPE_3v1
                                         : BattleCoreEnums::CombatType::TYPE_1v1;
}

} // namespace kt
