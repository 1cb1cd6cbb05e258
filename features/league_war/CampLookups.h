#pragma once
// The names of the camps and of their positions as the player reads them: a camp or position the
// tables do not know (camp 0: the player has none) reads as the empty mark.
#include <cstdint>
#include <string>

namespace kt {

std::string getCampName(int32_t forceId);
std::string getCampPositionName(int32_t position);

} // namespace kt
