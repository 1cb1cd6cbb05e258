/*
 * Draws a battle row through the shared war round drawing and sends the two requests about a
 * battle. Both requests name the battle by city, timestamp and index together.
 */
#include "features/league_war/reports/LeagueWarBattleRow.h"

#include "features/league_war/LeagueWarManager.h"
#include "features/war/FoldingReports.h"

namespace kt::leaguewar {

namespace {

// Paths are relative to the row's root, so each layout passed to drawBattle has to use these child
// names.
constexpr WarRoundSides BATTLE_SIDES{.attackName = "attacknode/nameLb",
                                     .defenseName = "defencenode/nameLb",
                                     .attackMark = "attacknode/resultsp",
                                     .defenseMark = "defencenode/resultsp"};

} // namespace

void drawBattle(engine::GameObject* go, const LeagueWarReportVo& r) {
    showWarRound(go, BATTLE_SIDES, r.p_index, r.p_attack_leaguename, r.p_defense_leaguename, r.p_attack_result);
}

void sendOverview(const LeagueWarReportVo& r) {
    Global::use<LeagueWarManager>().send_league_war_battle_overview_c2s(r.p_city, r.p_timestamp, r.p_index);
}

void sendDetails(const LeagueWarReportVo& r) {
    Global::use<LeagueWarManager>().send_league_war_battle_details_c2s(r.p_city, r.p_timestamp, r.p_index);
}

} // namespace kt::leaguewar
