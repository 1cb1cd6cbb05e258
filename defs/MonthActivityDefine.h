#pragma once
// The monthly activity: open and bought states.
#include <cstdint>

namespace kt {

class MonthActivityDefine {
public:
    enum class MonthActivityOpenState : int32_t {
        UNOPEN = 0,
        OPEN = 1,
    };

    enum class MonthActivityBuyState : int32_t {
        UNBUY = 0,
        HADBUY = 1,
    };
};

} // namespace kt
