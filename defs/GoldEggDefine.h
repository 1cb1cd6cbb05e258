#pragma once
// Gold-egg smashing: egg kinds, hammer counts and tip kinds. The row of the table
// goldegg_common_proto is an entry of the fixed-row list (tables/FixedRows.h).
#include <cstdint>
#include <string_view>

namespace kt {

class GoldEggDefine {
public:
    enum class GoldEggType : int32_t {
        NORMAL = 1,
        SUPER = 2,
    };

    enum class GoldEggCountType : int32_t {
        ONE = 1,
        TWO = 2,
        THREE = 3,
    };

    enum class GoldEggUpdateTipType : int32_t {
        FREE_TIME = 1,
        CAN_GET_GIFT = 2,
        SUPER_GIFT = 3,
    };
};

} // namespace kt
