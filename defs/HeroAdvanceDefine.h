/*
 * Holds three hero-advance limits as compile-time integers, with no state and no functions.
 */
#pragma once
// Hero advance limits.
#include <cstdint>

namespace kt {

class HeroAdvanceDefine {
public:
    static constexpr int32_t HEROCANADVANCESTAR = 5;
    static constexpr int32_t HEROMAXADCANCE_LEVEL = 25;
    static constexpr int32_t HEROCHANGEVIEW_LEVEL = 18;
};

} // namespace kt
