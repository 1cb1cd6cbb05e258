#pragma once
// What the guild boss windows share: how far above a resource icon its press tip stands.
#include <cstdint>

namespace kt {

inline constexpr int32_t GUILD_BOSS_RES_TIP_OFFSET = 80;

} // namespace kt
