#pragma once
// The league war on the league's test set-up: the war and letter managers in the registry, the
// war tables written in one place (cities 101 small of camp 1, 102 big of camp 1, 103 big of camp
// 2, 104 the king city), the purchase prices and caps (a camp member buys 22 win streaks and 3
// magic uses at most), and the player in league 5 of camp 1.
#include "features/league/tests/LeagueTestSupport.h"
#include "features/league_war/LeagueWarManager.h"
#include "features/league_war/messages/LeagueWarMsgManager.h"
#include "ui/windows/AsynPanelManager.h"

#include <string>

namespace kt::testing {

inline constexpr const char* LEAGUE_WAR_TABLES = R"({
  "league_city_proto": {
    "101": {"namekey": "LEAGUE_CITY_1", "own_force": 1, "type": 1},
    "102": {"namekey": "LEAGUE_CITY_2", "own_force": 1, "type": 2},
    "103": {"namekey": "LEAGUE_CITY_2", "own_force": 2, "type": 2},
    "104": {"namekey": "LEAGUE_CITY_3", "own_force": 0, "type": 3}
  },
  "league_city_type_proto": {
    "1": {"explain": "TYPE_SMALL", "gathertime": 600, "maxlimit": 10, "conquer_rewards": [[5001, 2], [5002, 1], [5003, 4]],
          "daily_rewards": [150, 60]},
    "2": {"explain": "TYPE_BIG", "gathertime": 900, "maxlimit": 20,
          "conquer_rewards": [[5001, 2], [5002, 1], [5003, 4], [5004, 1]], "daily_rewards": [300]},
    "3": {"explain": "TYPE_KING", "gathertime": 0, "maxlimit": 30, "conquer_rewards": [], "daily_rewards": []}
  },
  "league_gather_proto": {"3": {"gathertime": 600, "gatherday": [3, 7]}},
  "league_king_gather_medal_proto": {"3": {"need_medal": 500}, "4": {"need_medal": 650}},
  "league_war_common_proto": {
    "3": {"values": [5001]}, "13": {"values": [3]}, "23": {"values": [3]},
    "4": {"values": [40, 12]}, "5": {"values": [20, 6]}, "6": {"values": [30, 9]}, "7": {"values": [10, 3]},
    "27": {"values": [700]}, "28": {"values": [300]}, "29": {"values": [500]}, "30": {"values": [200]},
    "10": {"values": [5]}, "11": {"values": [10]}, "14": {"values": [20]}, "16": {"values": [2]},
    "18": {"values": [100]}, "19": {"values": [50]}, "20": {"values": [200]}, "21": {"values": [80]}
  },
  "force_common_proto": {"8": {"values": [25]}},
  "force_pos_proto": {
    "1": {"name_key": "FORCE_POS_1", "authority": [1, 2, 3, 4, 5], "order": 1},
    "3": {"name_key": "FORCE_POS_3", "authority": [4, 5], "order": 3},
    "5": {"name_key": "FORCE_POS_5", "authority": [], "order": 5, "buy_win_times": 2, "buy_magic_times": 1,
          "tag_icon": "pos_5"}
  }
})";

class LeagueWarTest : public LeagueTest {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        tables.feed(LEAGUE_WAR_TABLES);
        Global::install<LeagueWarManager>();
        Global::install<LeagueWarMsgManager>();
        Global::install<AsynPanelManager>();
        joinLeague(5, 1);
        setCamp(1, 5);
    }
    LeagueWarManager& war() { return *Global::get<LeagueWarManager>(); }
    void setCamp(uint8_t force, uint8_t position) {
        qz_net::force_init_s2c m;
        m.force = force;
        m.force_position = position;
        receive(m);
    }
    static qz_net::l_war_city city(int32_t id, int32_t league, const std::string& name, uint8_t force) {
        qz_net::l_war_city c;
        c.city = id;
        c.own_leagueid = league;
        c.own_leaguename = name;
        c.own_league_flag = 10001;
        c.force = force;
        return c;
    }
};

} // namespace kt::testing
