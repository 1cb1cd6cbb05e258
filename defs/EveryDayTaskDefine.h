#pragma once
// Daily task states.
#include <cstdint>

namespace kt {

class EveryDayTaskDefine {
public:
    static constexpr int32_t UN_FINISH = 0;
    static constexpr int32_t FINISH = 1;
};

} // namespace kt
