#pragma once
// What the hero window's sources share beyond their public headers.
#include <cstdint>

namespace kt::hero_window_detail {

// The hero types of a role record that the hero window tells apart.
inline constexpr int32_t KIND_LORD = 1;
inline constexpr int32_t KIND_RIDE = 3;

} // namespace kt::hero_window_detail
