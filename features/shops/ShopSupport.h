#pragma once
// What several shop windows and the market's manager agree on: the colours of a price the player
// can or cannot pay, the buy-count window they open and close, and the market hall's stone keeper.
#include "engine/Math.h"

#include <cstdint>
#include <string_view>

namespace kt {

// A price in red while the player holds too little of its resource, in gold otherwise.
inline constexpr engine::Color SHOP_PRICE_SHORT{240 / 255.0f, 72 / 255.0f, 72 / 255.0f, 1};
inline constexpr engine::Color SHOP_PRICE_ENOUGH{253 / 255.0f, 203 / 255.0f, 104 / 255.0f, 1};
// The market hall's keeper of the stone shop.
inline constexpr int32_t SHOP_STONE_KEEPER = 2;

} // namespace kt
