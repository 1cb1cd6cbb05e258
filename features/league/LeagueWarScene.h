#pragma once
// What the league asks of the league war before the war's own feature exists: whether the player
// is on the league-war map.

namespace kt {

struct LeagueWarScene {
    static bool getIsInLeagueWarScene();
};

} // namespace kt
