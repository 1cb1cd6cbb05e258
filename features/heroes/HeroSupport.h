#pragma once
// What the hero managers share beyond their public headers.
#include <string_view>

namespace kt::heroes_detail {

// The line a hero request without a network manager leaves in the log.
inline constexpr std::string_view HERO_REQUEST_DROPPED = "hero request {}: no network manager";

} // namespace kt::heroes_detail
