#pragma once
// A resource reward summed over an outpost's reward rows, as the tower and the exchange ladder
// show them.
#include <cstdint>

namespace kt {

struct FieldResReward {
    int32_t restype = 0;
    int32_t resvalue = 0;
    bool first = false;
};

} // namespace kt
