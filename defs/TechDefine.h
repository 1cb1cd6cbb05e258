#pragma once
// Technology types, states and level-up conditions.
#include <cstdint>

namespace kt {

class TechDefine {
public:
    enum class TechTypeOpenTag : int32_t {
        OPEN = 1,
        UNOPEN = 0,
    };

    enum class TechType : int32_t {
        HERO = 1,
        INTERNAL = 2,
    };

    enum class TechState : int32_t {
        EMPTY = 0,
        NORMAL = 1,
        UPGRADEING = 2,
    };

    // The kinds of level-up condition of a technology.
    enum class TechLevelUpConditionType : int32_t {
        TECH_QUEUE = 1,
        TECH_BUILDING = 2,
        PRE_TECH = 3,
        RES_COST = 4,
    };
};

} // namespace kt
