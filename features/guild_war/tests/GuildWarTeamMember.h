#pragma once
// A member of a guild war team as the server sends it: the role, its slot in the team, its guild
// position and its power.
#include "protocol/records.h"

#include <cstdint>

namespace kt::testing {

inline qz_net::g_war_t_member warTeamMember(int64_t role, int32_t slot, int32_t position, int64_t power) {
    qz_net::g_war_t_member m;
    m.role.roleid = role;
    m.team_index = slot;
    m.position = position;
    m.fightforce = power;
    return m;
}

} // namespace kt::testing
