/*
 * Gives the mount code its numbers as typed constants. The enums are scoped, so a value needs an
 * explicit cast before it is compared with a plain integer.
 */
#pragma once
// Mount limits, costs, skill slots and tabs.
#include <cstdint>

namespace kt {

class RideDefine {
public:
    static constexpr int32_t RIDE_SKILL_LEVELUP_INDEX_VALUE = 5;
    static constexpr int32_t RIDE_SKILL_ADVANCEFULL_INDEX_VALUE = 6;
    static constexpr int32_t RIDE_LEVEL_UP_MAX_VALUE = 5;
    static constexpr int32_t RIDE_ADVANCE_COST_NUM_VALUE = 1;
    static constexpr int32_t RIDE_DEFINE_MAX_SKILL_NUM = 5;
    static constexpr int32_t RIDE_AWAKE_COST_VALUE = 2;
    static constexpr int32_t RIDE_SUPER_AWAKE_COST_VALUE = 5;

    enum class RIDE_TAG : int32_t {
        RIDE = 1,
        UNRIDE = 0,
    };

    enum class RIDE_WAKE_TAG : int32_t {
        WAKE = 1,
        UNWAKE = 0,
    };

    enum class RIDE_WND_TAG : int32_t {
        SKILL = 1,
        ADVANCE = 2,
        LEVELUP = 3,
    };

    // Star filter.
    enum class RideTagType : int32_t {
        // 0 selects no single star grade; the other values are the star grade itself, 2 to 6.
        ALL = 0,
        SIX = 6,
        FIVE = 5,
        FOUR = 4,
        THREE = 3,
        TWO = 2,
    };

    // Skill slots.
    enum class RIDE_SKILL_INDEX_TYPE : int32_t {
        // Slots count from 1 to 5, in step with RIDE_DEFINE_MAX_SKILL_NUM, so an array index is
        // the slot minus one.
        NORMAL = 1,
        LEVELUP = 2,
        AWAKE = 3,
        ADVANCEFULL = 4,
        SUPER_WEAK = 5,
    };

    enum class RIDE_AWAKE_TYPE : int32_t {
        NORMAL = 1,
        SUPER = 2,
    };
};

} // namespace kt
