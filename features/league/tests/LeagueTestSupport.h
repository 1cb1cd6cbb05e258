#pragma once
// The league and the camps on the player state's test set-up: the position tables written in one
// place, the player known by role id 77, league list records written in one line, the windows'
// layouts read from content/, and what a window's list shows.
#include "core/PlayerIds.h"
#include "engine/Console.h"
#include "features/camp/CampManager.h"
#include "features/league/LeagueManager.h"
#include "features/player/tests/PlayerTestSupport.h"
#include "protocol/league_state.h"
#include "ui/grid/QVGridList.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace kt::testing {

// Positions: 1 chief (order 1), 2 and 4 share order 2, 3 a member; 1 lacks the quit right (4).
inline constexpr const char* LEAGUE_TABLES = R"({
  "league_pos_proto": {
    "1": {"namekey": "LEAGUE_POS_1", "max_limit": 1, "authority": [1, 2, 3, 8], "order": 1},
    "2": {"namekey": "LEAGUE_POS_2", "max_limit": 2, "authority": [1, 2, 8], "order": 2},
    "3": {"namekey": "LEAGUE_POS_3", "max_limit": 50, "authority": [4], "order": 3},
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

// A member record of the server's member lists: "Member<id>", of 1000 power for each unit of id.
inline qz_net::league_member_info leagueMemberRec(int64_t id, int32_t position) {
    qz_net::league_member_info m;
    m.roleid = id;
    m.role.roleid = id;
    m.role.rolename = "Member" + std::to_string(id);
    m.position = position;
    m.fightforce = 1000 * id;
    return m;
}

inline void useContentLayouts(FakeAssets& assets, const std::string& folder, std::initializer_list<const char*> names) {
    assets.useContentLayouts(folder, names);
}

// The `id` of each row a list shows, in order.
template <class Vo, class Id> std::vector<Id> shownIdsOf(QVGridList* grid, Id Vo::*id) {
    std::vector<Id> ids;
    if (const GridDataList* data = grid ? grid->getDatas() : nullptr) {
        for (const auto& d : *data) {
            ids.push_back(d.as<Vo>().get()->*id);
        }
    }
    return ids;
}

class LeagueTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        tables.feed(LEAGUE_TABLES);
        Global::install<CampManager>();
        Global::install<LeagueManager>();
        Global::use<MainCharManager>().getMainCharData()->init(AttrKeyDefine::ATTR_ID, int64_t{77});
        PlayerIds::joined(RoleId(int64_t{77}));
    }
    LeagueManager& league() { return *Global::get<LeagueManager>(); }
    CampManager& camp() { return *Global::get<CampManager>(); }
    void joinLeague(int32_t id, int32_t position) {
        qz_net::league_init_s2c init;
        init.leagueid = id;
        init.position = position;
        receive(init);
    }
};

// A league test of windows on their layouts from content/: a part a window binds and its layout
// lacks fails the test.
class LeagueLayoutTest : public LeagueTest {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        engine::Console::setCapture(true);
    }
    void TearDown() override {
        for (const auto& e : engine::Console::captured()) {
            EXPECT_EQ(e.text.find("no child"), std::string::npos) << "a bound part is missing: " << e.text;
        }
        LeagueTest::TearDown();
    }
    void useLayouts(const std::string& folder, std::initializer_list<const char*> names) {
        useContentLayouts(*assets, folder, names);
    }
    // The player in camp 1, whose colour the league windows show.
    void joinCampOne() {
        qz_net::force_init_s2c camp;
        camp.force = 1;
        receive(camp);
    }
};

} // namespace kt::testing
