#pragma once
// The dungeon ladder: row keys of its common table dungeon_common_proto, the highest soul level-
// up, fate effect kinds and its tip kind.
#include <cstdint>
#include <string_view>

namespace kt {

class DunGeonDefine {
public:
    // Row keys of dungeon_common_proto.

    // Highest soul level-up.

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
