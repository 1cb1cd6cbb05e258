#pragma once
// A server's achievement record written in one line, as the achievement tests hand them in.
#include "protocol/achievement.h"

#include <cstdint>

namespace kt::testing {

inline qz_net::ac ac(int32_t id, int32_t state = 0, int32_t value = 0) {
    qz_net::ac a;
    a.protoid = id;
    a.state = state;
    a.value = value;
    return a;
}

} // namespace kt::testing
