#pragma once
// How many points of a derived attribute one point of a main attribute gives.
#include <cstdint>

namespace kt {

class AttrEffectConverValue {
public:
    static constexpr int32_t FORCE_CONVERT_POWER_UNIT = 4;
    static constexpr int32_t FORCE_CONVERT_DEFENSE_UNIT = 3;
    static constexpr int32_t MAGIC_CONVERT_POWER_UNIT = 4;
    static constexpr int32_t MAGIC_CONVERT_DEFENSE_UNIT = 3;
    static constexpr int32_t ENDURANCE_CONVERT_HP_UNIT = 40;
};

} // namespace kt
