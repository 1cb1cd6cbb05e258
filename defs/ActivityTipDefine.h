#pragma once
// Tips of two activity kinds.
#include <cstdint>

namespace kt {

class ActivityTipDefine {
public:
    // Activity kinds with tips; the values are those of ActivityType.
    enum class ActivityTipType : int32_t {
        LIMIT_ACTIVITY = 9,
        CARD = 4,
    };

    enum class ActivityTipState : int32_t {
        NO_TIP = 0,
        TIP = 1,
    };
};

} // namespace kt
