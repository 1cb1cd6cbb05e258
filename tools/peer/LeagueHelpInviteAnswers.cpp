/*
 * Answers the query for the league's applications with the applicants held by the league answers
 * and the last invitation stored here. The two sources have their own locks, taken one after the
 * other, and invite() only stores, so an invitation reaches the client with its next query.
 */
#include "tools/peer/LeagueHelpInviteAnswers.h"

#include "protocol/league_membership.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/LeagueAnswers.h"

#include <algorithm>

namespace kt::peer {

LeagueHelpInviteAnswers::LeagueHelpInviteAnswers(GameServerPeer& peer, LeagueAnswers& leagues) : m_leagues(leagues) {
    peer.onRequest(qz_net::league_query_apply_list_c2s::MSG_ID,
                   [this](const PeerRequest&, const std::vector<uint8_t>&) -> std::vector<qz_net::MessagePtr> {
                       auto reply = std::make_shared<qz_net::league_apply_list_s2c>();
                       bool inLeague = false;
                       m_leagues.with([&](PeerLeagueWorld& w) {
                           inLeague = std::any_of(w.leagues.begin(), w.leagues.end(), [&](const PeerLeague& l) {
                               // An id of 0 means no league, so it is kept from matching a record
                               // whose own id is 0.
                               return w.leagueId != 0 && l.info.leagueid == w.leagueId;
                           });
                           reply->be_apply_list = w.applicants;
                       });
                       if (!inLeague) {
                           return {std::make_shared<qz_net::league_error_s2c>(LeagueAnswers::NOT_IN_LEAGUE)};
                       }
                       std::lock_guard lock(m_mu);
                       reply->king_invite_league = m_league;
                       reply->gatherid = m_gatherId;
                       reply->gathercity = m_city;
                       return {reply};
                   });
}

// Replaces the previous invitation whole, under the lock, so a reply cannot mix the league of one
// with the gathering of another.
void LeagueHelpInviteAnswers::invite(const qz_net::league_base_data& league, int32_t gatherId, int32_t city) {
    std::lock_guard lock(m_mu);
    m_league = league;
    m_gatherId = gatherId;
    m_city = city;
}

} // namespace kt::peer
