#pragma once
// A league as the loopback peer keeps it, for the league tests that boot against it: of force 1
// and language 1, with its flag and its number of members.
#include "tools/peer/LeagueAnswers.h"

#include <cstdint>
#include <string>
#include <utility>

namespace kt::testing {

inline peer::PeerLeague peerLeague(int32_t id, std::string name, int32_t flag, int32_t members) {
    peer::PeerLeague l;
    l.info.leagueid = id;
    l.info.leaguename = std::move(name);
    l.info.flag = flag;
    l.info.force = 1;
    l.info.language = 1;
    l.info.member_count = members;
    return l;
}

} // namespace kt::testing
