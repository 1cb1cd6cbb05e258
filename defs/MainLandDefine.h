#pragma once
// Positions on the mainland, the map of the throne in the league war (the table mainland_pos_proto
// holds its positions).
#include <cstdint>

namespace kt {

class MainLandDefine {
public:
    // 13 is the plain member, not 2.
    enum class Position : int32_t {
        KING = 1,
        MEMBER = 13,
    };
};

} // namespace kt
