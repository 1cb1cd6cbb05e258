#pragma once
// Racing: reward states and its tip kind.
#include <cstdint>

namespace kt {

class RacingDefine {
public:
    enum class RacingRewardType : int32_t {
        HADGET = 1,
        CATGET = 2,
        CANNOTGET = 3,
    };

    enum class RacingUpdateType : int32_t {
        HADREWARD = 1,
    };
};

} // namespace kt
