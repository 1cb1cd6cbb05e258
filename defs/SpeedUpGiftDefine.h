#pragma once
// Speed-up gifts: the state of a gift.
#include <cstdint>

namespace kt {

class SpeedUpGiftDefine {
public:
    enum class Status : int32_t {
        NOT_ACHIEVE = 0,
        ACHIEVED = 1,
        REWARDED = 2,
    };
};

} // namespace kt
