#pragma once
// What the league asks of the league war before the war's own feature exists: whether the player
// is on the league-war map.
#include <cstdint>

namespace kt {

struct LeagueWarScene {
    static constexpr int32_t LEAGUE_WAR_SCENE_ID = 11009;
    static bool getIsInLeagueWarScene();
};

} // namespace kt
