#pragma once
// A resource reward summed over an outpost's reward rows, as the tower, the field, the team
// instances and the exchange ladder show them.
#include <cstdint>
#include <functional>
#include <vector>

namespace kt {

struct FieldResReward {
    int32_t restype = 0;
    int32_t resvalue = 0;
    bool first = false;
};

// The resource rewards of the outpost's reward rows summed by type, smallest type first, each
// marked when a first-clear row adds to it; `skip` leaves rows out by their reward kind
// (`outposttype`). Rows naming no resource type are not resources.
std::vector<FieldResReward> sumResourceRewards(int32_t outpostId, const std::function<bool(int32_t kind)>& skip);

} // namespace kt
