#pragma once
// Effect types and flight kinds that more than one part of the fight looks for by number, kept in
// one place so that the parts agree on them.
#include <cstdint>

namespace kt {

inline constexpr int32_t E_SHIELD = 5;
inline constexpr int32_t E_STUN = 11;
inline constexpr int32_t E_PARALYSIS = 12;
inline constexpr int32_t E_EFFECT_RESIST = 18;
inline constexpr int32_t E_KICKDOWN = 24;
inline constexpr int32_t E_IMMUNIZATION = 41;
inline constexpr int32_t E_KILL_SPUTTER = 64;
inline constexpr int32_t E_IMMUNEFFECT = 70;
inline constexpr int32_t E_ACCSUCKAP = 72;
inline constexpr int32_t E_ACTIVE_HP = 101;

// Flight kinds of a flying object.
inline constexpr int32_t FLY_DAMAGE = 1;
inline constexpr int32_t FLY_BUFF = 2;
inline constexpr int32_t FLY_CUSTOM = 3;

} // namespace kt
