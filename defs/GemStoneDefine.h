#pragma once
// Row keys of the gem-stone common table.
#include <cstdint>
#include <string_view>

namespace kt {

class GemStoneDefine {
public:
    // The most holes a piece of gear takes.
    // One less than the stones a compose takes.
    // Drills a punch takes.
    // The drill's item, and its price.
    static constexpr std::string_view GEMSTONE_PUNCH_PROTO_KEY = "5";
};

} // namespace kt
