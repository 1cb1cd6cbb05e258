#pragma once
// Kinds of bag.
#include <cstdint>

namespace kt {

class PackDefine {
public:
    static constexpr int32_t ITEM_PACK = 1;
    static constexpr int32_t EQUIP_PACK = 2;
    static constexpr int32_t WEAPON_PACK = 3;
};

} // namespace kt
