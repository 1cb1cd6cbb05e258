#pragma once
// The camp records the server sends, as the camp tests build them.
#include "protocol/camp.h"

#include <cstdint>
#include <string>

namespace kt::testing {

// A seat of camp position `position` held by `role` (0: an empty seat's id), the holder named
// after the id.
inline qz_net::force_pos campSeat(uint8_t position, int64_t role) {
    qz_net::force_pos p;
    p.position = position;
    p.role.roleid = role;
    p.role.rolename = "R" + std::to_string(role);
    return p;
}

} // namespace kt::testing
