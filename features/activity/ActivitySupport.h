#pragma once
// Small steps the activity manager's sources share.
#include "defs/ActivityDefine.h"

#include <cstdint>

namespace kt::activity_detail {

// An activity kind as the number the server, the tip manager and the panels key it by.
constexpr int32_t typeNumber(ActivityDefine::ActivityType t) {
    return static_cast<int32_t>(t);
}

} // namespace kt::activity_detail
