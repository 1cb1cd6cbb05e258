#pragma once
// What the tavern's sources share beyond their public headers.
#include <cstdint>

namespace kt::recruiting_detail {

// The hero type of a hero (neither the lord nor a mount) in the hero tables and role records.
inline constexpr int32_t HERO_TYPE = 2;

} // namespace kt::recruiting_detail
