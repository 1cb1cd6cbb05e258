#pragma once
// Gold-egg smashing: the row key of the table goldegg_common_proto, egg kinds, hammer counts and
// tip kinds.
#include <cstdint>
#include <string_view>

namespace kt {

class GoldEggDefine {
public:
    // Row key of goldegg_common_proto.
    static constexpr std::string_view GOLDEGG_COMMON_PROTO_KEY = "1";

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
