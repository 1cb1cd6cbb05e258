#pragma once
// One side of a fight of the guild war, as the server reports it, for the tests that show a
// round's rooms: a role with two heroes, its strength before and after the fight, and whether it
// won (1) or lost (2); a loser's second hero falls at the first hit.
#include "protocol/records.h"

#include <cstdint>
#include <string>

namespace kt::testing {

inline qz_net::g_war_battle_m warFighter(int64_t role, uint8_t result, int64_t before, int64_t after,
                                         uint8_t straight) {
    qz_net::g_war_battle_m m;
    m.roleid = role;
    m.rolename = "R" + std::to_string(role);
    m.heros = {qz_net::g_war_m_hero(1, 1), qz_net::g_war_m_hero(2, 1)};
    m.hpmax_before = before;
    m.hpmax_full_before = 1000;
    m.hpmax_after = after;
    m.hpmax_full_after = 1000;
    m.result = result;
    m.straight = straight;
    m.straight_max = 3;
    if (result == 2) {
        m.dead_list = {qz_net::g_war_dead(2, 5)};
    }
    return m;
}

} // namespace kt::testing
