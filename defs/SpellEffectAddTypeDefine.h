#pragma once
// The attacks to which a skill's effect bonus applies.
#include <cstdint>

namespace kt {

class SpellEffectAddTypeDefine {
public:
    static constexpr int32_t ALL_TYPE = 1;
    static constexpr int32_t SKILL_TYPE = 2;
    static constexpr int32_t NORMAL_TYPE = 3;
    static constexpr int32_t PHY_TYPE = 4;
    static constexpr int32_t MAGIC_TYPE = 5;
};

} // namespace kt
