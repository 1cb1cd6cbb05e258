#pragma once
// Mine seizing on the world map: the most stars, tip kinds and states, and the states of the mine
// button. The row of its common table mine_common_proto is an entry of the fixed-row list
// (tables/FixedRows.h).
#include <cstdint>
#include <string_view>

namespace kt {

class RobMineDefine {
public:
    static constexpr int32_t MAXSTAR_NUM = 6;

    enum class RobMineTipUpdateType : int32_t {
        CANHARVERST = 1,
        BEROBFAIL = 2,
        BEROBSUCCESS = 3,
    };

    enum class RobMineTipState : int32_t {
        HAVETIP = 1,
        NOTIP = 0,
    };

    // What the mine button does.
    enum class RobMineBtnState : int32_t {
        CAPTURE = 1,
        ROB = 2,
        HARVEST = 3,
    };
};

} // namespace kt
