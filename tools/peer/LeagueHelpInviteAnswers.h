#pragma once
// The peer's war-help invitation to the player's league: another league that gathers for a city
// of the league war asks the league to help there. The league's applications query is answered
// with the league answers' applicants and, once a league has invited, the inviting league and its
// gathering. Made after the league answers, whose answer to that query it takes over.
#include "protocol/league_state.h"

#include <cstdint>
#include <mutex>

namespace kt::peer {

class GameServerPeer;
class LeagueAnswers;

class LeagueHelpInviteAnswers {
public:
    LeagueHelpInviteAnswers(GameServerPeer& peer, LeagueAnswers& leagues);
    LeagueHelpInviteAnswers(const LeagueHelpInviteAnswers&) = delete;
    LeagueHelpInviteAnswers& operator=(const LeagueHelpInviteAnswers&) = delete;

    // The league asks for help at its gathering `gatherId` for `city`.
    void invite(const qz_net::league_base_data& league, int32_t gatherId, int32_t city);

private:
    LeagueAnswers& m_leagues;
    std::mutex m_mu;
    qz_net::league_base_data m_league;
    int32_t m_gatherId = 0;
    int32_t m_city = 0;
};

} // namespace kt::peer
