#pragma once
// Stone mixing modes.
#include <cstdint>

namespace kt {

class StonesDefine {
public:
    static constexpr int32_t STONE_MIX_LELVELUP = 1;
    static constexpr int32_t STONE_MIX_COMPOSE = 2;
    static constexpr int32_t STONE_MIX_MAX_COMPOSE = 3;
};

} // namespace kt
