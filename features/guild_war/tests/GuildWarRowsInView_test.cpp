// The guild war's lists on their shipped layouts and the package's texts: each window's rows lie
// inside its list's view as the list places them, from the first row's title to the last row the
// drag brings in, across the view's whole width.
#include "features/guild/tests/GuildTestSupport.h"
#include "features/guild_war/GuildBattleApplyWnds.h"
#include "features/guild_war/GuildBattleManager.h"
#include "features/guild_war/GuildBattleReportWnds.h"
#include "features/guild_war/GuildBattleSelfApplyWnd.h"
#include "features/guild_war/GuildBattleWindows.h"
#include "features/guild_war/tests/GuildWarTestSupport.h"
#include "ui/grid/QVGridList.h"
#include "ui/tests/ShownParts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace kt {
namespace guild_war_rows_in_view_test {

// A guild name as long as players write them.
const std::string NAME = "Northwatch Guild";

// Gives the lists their surroundings: three guild levels, three points of three different types, a
// guild joined and a war running. Each list then adds its own rows by message, except the
// application limits, which are opened with no data at all.
class GuildWarRowsInViewTest : public testing::GuildWarWndTest {
protected:
    void SetUp() override {
        GuildWarWndTest::SetUp();
        setNow(1800000000);
        // Points 101, 102 and 103 are of types 1, 2 and 3, so the own applications below can show
        // one row of each type. Level 3 is the highest row, and the applied guilds use it too.
        tables.feed(R"({
          "guild_level_proto": {"1": {"maxnum": 20, "little_max": 1, "middle_max": 0, "big_max": 0},
                                "2": {"maxnum": 25, "little_max": 2, "middle_max": 1, "big_max": 0},
                                "3": {"maxnum": 30, "little_max": 3, "middle_max": 1, "big_max": 1}},
          "guild_war_point_proto": {"101": {"type": 1, "name": "North", "starttime": 9},
                                    "102": {"type": 2, "name": "Middle Ford", "starttime": 12},
                                    "103": {"type": 3, "name": "Great Keep", "starttime": 20}},
          "guild_war_point_type_proto": {"1": {"des": "Small", "max_limit": 10, "interval_time": 1800},
                                         "2": {"des": "Middle", "max_limit": 10, "interval_time": 3600},
                                         "3": {"des": "Big", "max_limit": 10, "interval_time": 7200}}
        })");
        // The guild is joined before the war starts, so the war begins with the player already a
        // member.
        joinGuild(8001, 1, 3);
        startWar();
    }
};

// Each list is shown, measured and closed before the next one opens, so the cases don't lean on
// one another and a new one can go anywhere.
TEST_F(GuildWarRowsInViewTest, EveryWarListsRowsLieInsideItsView) {
    GuildBattleManager& mgr = war();
    // A name for failure messages, and a step that fills and shows one window and returns its
    // list, or null when the window didn't come up.
    struct Case {
        const char* list;
        std::function<QVGridList*()> show;
    };
    const Case cases[] = {
        {"schedule",
         [&]() -> QVGridList* {
             qz_net::guild_war_schedule_s2c msg;
             msg.protoid = 101;
             for (uint8_t index = 1; index <= 4; ++index) {
                 qz_net::g_war_schedule_struct s;
                 s.index = index;
                 s.attack_guildid = 10 + index;
                 s.attack_guildname = NAME;
                 // Odd rounds get a defender and even ones don't: index 1 gives 51, 2 gives 0, 3
                 // gives 53 and 4 gives 0. The next line leaves the name empty wherever the id is
                 // 0, so both kinds of row are measured.
                 s.defense_guildid = index % 2 ? 50 + index : 0;
                 s.defense_guildname = s.defense_guildid ? NAME : "";
                 msg.schedule.push_back(s);
             }
             receive(msg);
             GuildBattleScheduleWnd* w = waitFor(mgr.m_schedulewnd);
             return w ? w->grid() : nullptr;
         }},
        {"applied guilds",
         [&]() -> QVGridList* {
             qz_net::guild_war_applied_guilds_s2c msg;
             msg.protoid = 101;
             for (int64_t id = 1; id <= 7; ++id) {
                 qz_net::g_war_g_base g;
                 g.guildid = id;
                 g.guildname = NAME;
                 g.level = 3;
                 // A nine-digit number, so that the row is measured with a long figure beside the
                 // long name.
                 g.fightforce = 987654321;
                 msg.guilds.push_back(g);
             }
             receive(msg);
             GuildBattleApplyListWnd* w = waitFor(mgr.m_applylistwnd);
             return w ? w->grid() : nullptr;
         }},
        {"application limits",
         [&]() -> QVGridList* {
             // Opened with empty arguments and no message before it, so its rows rest on what the
             // fixture has set up.
             pw->open(WndNameDefine::GUILDBATTLE_APPLY_EXPLAIN_NAME, {});
             GuildBattleApplyExplainWnd* w = waitFor(mgr.m_applyexplainwnd);
             return w ? w->grid() : nullptr;
         }},
        {"last war's rounds",
         [&]() -> QVGridList* {
             qz_net::guild_war_query_last_report_s2c last;
             last.protoid = 101;
             for (uint8_t index = 1; index <= 3; ++index) {
                 qz_net::g_war_report r;
                 r.index = index;
                 r.attack_guildname = NAME;
                 r.defense_guildname = NAME;
                 // Gives 1, 0, 1 over the three rounds, so rows of both results are measured.
                 r.attack_result = index % 2;
                 last.reports.push_back(r);
             }
             receive(last);
             GuildBattleLastRecordWnd* w = waitFor(mgr.m_lastrecordwnd);
             return w ? w->grid() : nullptr;
         }},
        {"a round's fights",
         [&]() -> QVGridList* {
             qz_net::guild_war_battle_details_s2c details;
             // Five fights with long names and two-digit levels. The attackers' ids run from 101
             // to 105 and the defenders' from 201 to 205, so no role stands on both sides, and the
             // results alternate between 1 and 0.
             for (int32_t r = 1; r <= 5; ++r) {
                 qz_net::g_war_details d;
                 d.round = r;
                 d.attack.roleid = 100 + r;
                 d.attack.rolename = "Bartholomew" + std::to_string(r);
                 d.attack.rolelevel = 99;
                 d.defense.roleid = 200 + r;
                 d.defense.rolename = "Bartholomew" + std::to_string(r);
                 d.defense.rolelevel = 99;
                 d.attack_result = r % 2;
                 d.videoid = 9000 + r;
                 details.details.push_back(d);
             }
             receive(details);
             GuildBattleDetailResultWnd* w = waitFor(mgr.m_detailresultwnd);
             return w ? w->grid() : nullptr;
         }},
        {"own applications",
         [&]() -> QVGridList* {
             qz_net::guild_war_guild_applied_list_s2c msg;
             // The three counts agree with the list built below, which holds one application for a
             // point of each type.
             msg.small_count = 1;
             msg.middle_count = 1;
             msg.big_count = 1;
             for (int32_t point : {101, 102, 103}) {
                 qz_net::g_war_applied a;
                 a.protoid = point;
                 a.teamid = point - 90;
                 // Both values of the side occur: points 101 and 103 give 2, point 102 gives 1.
                 // The line above makes the team ids 11, 12 and 13, so each application has its
                 // own.
                 a.atk_def_type = 1 + point % 2;
                 a.war_left_sec = 600;
                 // Each application carries the same three roles, 500 to 502, while team_index
                 // counts from 1 to 3.
                 for (int i = 0; i < 3; ++i) {
                     qz_net::g_war_t_member m;
                     m.role.roleid = 500 + i;
                     m.position = 6;
                     m.team_index = i + 1;
                     a.members.push_back(m);
                 }
                 msg.list.push_back(a);
             }
             receive(msg);
             GuildBattleSelfApplyWnd* w = waitFor(mgr.m_selfapplywnd);
             return w ? w->grid() : nullptr;
         }},
    };
    for (const Case& c : cases) {
        // Adds the list's name to every failure raised in this pass, the null check included.
        SCOPED_TRACE(c.list);
        QVGridList* grid = c.show();
        // A list that didn't come up ends the test here, so the cases after it aren't run.
        ASSERT_TRUE(grid);
        // Lets a few frames pass after the window appears, so that the rows are measured where the
        // list has put them.
        frames(3);
        // Each fault is a ready message, and reporting it doesn't stop the loop, so one run names
        // all the misplaced rows of all the lists. No faults means the list passes.
        for (const std::string& fault : testing::rowsPastTheirReach(grid)) {
            ADD_FAILURE() << fault;
        }
        // Clears the screen for the next case. The grid pointer belongs to the window being
        // hidden, so all measuring has to be done before this.
        pw->hideAll();
        settle();
    }
}

} // namespace guild_war_rows_in_view_test
} // namespace kt
