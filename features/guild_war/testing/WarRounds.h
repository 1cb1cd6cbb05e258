#pragma once
// The guild war as the server reports it, for the tests that show a point's round: a point and
// the guild holding it, a round being fought there, and one side of a fight of a round.
#include "protocol/records.h"
#include "tools/peer/GuildWarAnswers.h"

#include <cstdint>
#include <string>

namespace kt::testing {

// The point `id`, held by `guild`.
inline qz_net::g_war_p_data warPoint(int32_t id, int64_t guild, const char* name) {
    qz_net::g_war_p_data p;
    p.protoid = id;
    p.own_guildid = guild;
    p.own_guildname = name;
    p.own_guild_badge = 1;
    return p;
}

// The first round of the point being fought, guild 77 attacking guild 88 and winning.
inline peer::PeerGuildWarRound fightingRound(int32_t point) {
    peer::PeerGuildWarRound round;
    round.stage = peer::PeerGuildWarRound::Stage::Fighting;
    round.overview.protoid = point;
    round.overview.index = 1;
    round.overview.type = 1;
    round.overview.win_guildid = 77;
    round.overview.attack_guild.guildid = 77;
    round.overview.defense_guild.guildid = 88;
    return round;
}

// A role with two heroes, its strength before and after the fight, and whether it won (1) or lost
// (2); a loser's second hero falls at the first hit.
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
