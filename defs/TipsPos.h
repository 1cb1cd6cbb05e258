#pragma once
// The place an item tip is opened from.
#include <cstdint>

namespace kt {

class TipsPos {
public:
    static constexpr int32_t EQUIP_ED = 1;
    static constexpr int32_t PACK = 2;
    static constexpr int32_t SMELT = 3;
    static constexpr int32_t SMELT_IN = 4;
    static constexpr int32_t FILL_IN = 5;
    static constexpr int32_t EQUIP_SLOT = 6;
    static constexpr int32_t WEAPON_COMPOSE = 7;
    static constexpr int32_t NORMAL = 8;
};

} // namespace kt
