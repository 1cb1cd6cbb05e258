#pragma once
// A battle row of the war's reports, in the city window's report tab and in the player's rounds
// alike: the two leagues with the attacker's result, and the requests for that battle's overview
// and for its duels.
#include "engine/GameObject.h"
#include "features/league_war/LeagueWarData.h"

namespace kt::leaguewar {

void drawBattle(engine::GameObject* go, const LeagueWarReportVo& r);
void sendOverview(const LeagueWarReportVo& r);
void sendDetails(const LeagueWarReportVo& r);

} // namespace kt::leaguewar
