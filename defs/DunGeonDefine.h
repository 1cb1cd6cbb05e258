#pragma once
// The dungeon ladder: row keys of its common table dungeon_common_proto, the highest soul level-
// up, fate effect kinds and its tip kind.
#include <cstdint>
#include <string_view>

namespace kt {

class DunGeonDefine {
public:
    // Row keys of dungeon_common_proto.
    static constexpr std::string_view COMMON_PROTO_COST_KEY = "1";
    static constexpr std::string_view COMMON_PROTO_TOTAL_LEVEL_KEY = "2";
    static constexpr std::string_view COMMON_PROTO_RESET_COST_KEY = "7";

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
