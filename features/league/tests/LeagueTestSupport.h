#pragma once
// The league and the camps on the player state's test set-up: the position tables written in one
// place, the player known by role id 77, and league list records written in one line.
#include "features/camp/CampManager.h"
#include "features/league/LeagueManager.h"
#include "features/player/tests/PlayerTestSupport.h"
#include "protocol/league_state.h"

#include <string>

namespace kt::testing {

// Positions: 1 chief (order 1), 2 and 4 share order 2, 3 a member; 1 lacks the quit right (4).
inline constexpr const char* LEAGUE_TABLES = R"({
  "league_pos_proto": {
    "1": {"namekey": "P1", "max_limit": 1, "authority": [1, 2, 3, 8], "order": 1},
    "2": {"namekey": "P2", "max_limit": 2, "authority": [1, 2, 8], "order": 2},
    "3": {"namekey": "P3", "max_limit": 50, "authority": [4], "order": 3},
    "4": {"namekey": "P4", "max_limit": 2, "authority": [1, 2], "order": 2}
  },
  "league_common_proto": {"1": {"values": [30]}, "2": {"values": [500]}, "3": {"values": [200]}},
  "league_flag_bottom_proto": {"1": {"icon": "bg1"}, "2": {"icon": "bg2"}, "3": {"icon": "bg3"}, "5": {"icon": "bg5"}},
  "league_flag_top_proto": {"1": {"icon": "em1"}, "7": {"icon": "em7"}, "12": {"icon": "em12"}},
  "force_proto": {"1": {"name_key": "F1", "color": 1}, "2": {"name_key": "F2", "color": 9}},
  "color_proto": {"1": {"color": [255, 0, 51]}},
  "mutil_language_setting": {"1": {"name": "English", "order": 1}, "2": {"name": "Arabic", "order": 2},
                             "5": {"name": "French", "order": 5}}
})";

inline qz_net::league_binfo leagueRec(int32_t id, std::string name, int32_t language, int32_t flag = 10001,
                                      uint8_t force = 1) {
    qz_net::league_binfo b;
    b.leagueid = id;
    b.leaguename = std::move(name);
    b.language = language;
    b.flag = flag;
    b.force = force;
    b.leaderid = 900 + id;
    b.leadername = "Leader" + std::to_string(id);
    b.member_count = 18;
    b.total_fightforce = 123456;
    return b;
}

class LeagueTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        tables.feed(LEAGUE_TABLES);
        Global::install<CampManager>();
        Global::install<LeagueManager>();
        mainCharManager().getMainCharData()->init(AttrKeyDefine::ATTR_ID, int64_t{77});
    }
    LeagueManager& league() { return *Global::leagueMgr; }
    CampManager& camp() { return *Global::campMgr; }
    void joinLeague(int32_t id, int32_t position) {
        qz_net::league_init_s2c init;
        init.leagueid = id;
        init.position = position;
        receive(init);
    }
};

} // namespace kt::testing
