#pragma once
// Kinds of tip.
#include <cstdint>

namespace kt {

class TipsTypeDefine {
public:
    static constexpr int32_t ITEM = 1;
    static constexpr int32_t NORMAL = 2;
    static constexpr int32_t TEAM_ADD = 3;
};

} // namespace kt
