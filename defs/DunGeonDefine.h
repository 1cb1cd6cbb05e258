#pragma once
// The dungeon ladder: the highest soul level-up, fate effect kinds and its tip kind. The rows of its
// common table dungeon_common_proto are entries of the fixed-row list (tables/FixedRows.h).
#include <cstdint>
#include <string_view>

namespace kt {

class DunGeonDefine {
public:
    // Highest soul level-up.
    static constexpr int32_t SOUL_LEVEL_UP_MAX_VALUE = 5;

    enum class DunGeonEffectType : int32_t {
        NULL_ = 0, // NULL, which the language reserves
        ADD = 1,
        DELETE = 2,
    };

    enum class DunGeonUpdateTipType : int32_t {
        ACHIEVEMENT = 1,
    };
};

} // namespace kt
