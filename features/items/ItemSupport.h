#pragma once
// What the item sources share beyond the public item headers.
#include "defs/ItemDefine.h"

#include <cstdint>

namespace kt {

// An item kind as the number that item rows and item attributes carry.
constexpr int32_t itemTypeCode(ItemDefine::ItemType t) {
    return static_cast<int32_t>(t);
}

} // namespace kt
