#pragma once
// Row keys of the gem-stone common table.
#include <cstdint>
#include <string_view>

namespace kt {

class GemStoneDefine {
public:
    // The most holes a piece of gear takes.
    static constexpr std::string_view GEMSTONE_MAX_PUNCH_NUM_KEY = "1";
    // One less than the stones a compose takes.
    static constexpr std::string_view GEMSTONE_LEVELUP_NEED_COUNT_KEY = "2";
    // Drills a punch takes.
    static constexpr std::string_view GEMSTONE_PUNCH_COST_COUNT_KEY = "3";
    // The drill's item, and its price.
    static constexpr std::string_view GEMSTONE_PUNCH_PROTO_KEY = "5";
    static constexpr std::string_view GEMSTONE_BUY_PUNCH_COST_KEY = "6";
};

} // namespace kt
