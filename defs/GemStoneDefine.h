#pragma once
// Row keys of the gem-stone common table.
#include <cstdint>
#include <string_view>

namespace kt {

class GemStoneDefine {
public:
    static constexpr std::string_view GEMSTONE_MAX_PUNCH_NUM_KEY = "1";
    static constexpr std::string_view GEMSTONE_LEVELUP_NEED_COUNT_KEY = "2";
    static constexpr std::string_view GEMSTONE_PUNCH_COST_COUNT_KEY = "3";
    static constexpr std::string_view GEMSTONE_PUNCH_PROTO_KEY = "5";
    static constexpr std::string_view GEMSTONE_BUY_PUNCH_COST_KEY = "6";
};

} // namespace kt
