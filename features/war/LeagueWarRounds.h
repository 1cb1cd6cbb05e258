#pragma once
// What the guild war's round windows and its duel replays ask of the league war: a league-war
// city's rounds are shown by the guild war's show and result windows, but their requests and the
// names of a replayed duel's sides are the league war's.
#include "core/Services.h"

#include <cstdint>
#include <string>
#include <utility>

namespace kt {

// Filled by league_war.
struct LeagueWarRoundServices {
    // A fight of a city's round: its duels, and its replay; by city, the round's time and the
    // fight's index.
    Hook<void(int32_t city, int32_t timestamp, int32_t index)> send_league_war_battle_details_c2s;
    Hook<void(int32_t city, int32_t timestamp, int32_t index)> send_league_war_battle_overview_c2s;
    // The attacker's and the defender's names, as the request for the replayed duel kept them.
    Hook<std::pair<std::string, std::string>()> duelNames;
};
using LeagueWarRoundHooks = Services<LeagueWarRoundServices>;

} // namespace kt
