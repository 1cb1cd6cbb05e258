// Every guild-war window that shows another guild's or another role's name, fed names made of
// label markup: each shows the name as its owner wrote it, colour, alpha and style codes and all.
#include "engine/GameObject.h"
#include "features/guild_war/GuildBattleBeginWnd.h"
#include "features/guild_war/GuildBattleEndWnds.h"
#include "features/guild_war/GuildBattleManager.h"
#include "features/guild_war/GuildBattleReportWnds.h"
#include "features/guild_war/GuildBattleWindows.h"
#include "features/guild_war/tests/GuildWarTestSupport.h"
#include "ui/grid/QVGridList.h"
#include "ui/tests/PlayerTextChecks.h"

#include <gtest/gtest.h>

#include <functional>

namespace kt {
namespace guild_war_player_text_test {
using testing::MARKUP_NAME;
using testing::showsLiterally;
// Both tests' moments in this file come from this one second count. The begin window's time and
// the report's timestamp take it through a cast to int32_t, which loses nothing because 1800000000
// is below the type's limit of 2147483647.
constexpr int64_t T0 = 1800000000;

// The same name with a mark per place, so that a label showing the wrong one is caught too.
std::string named(std::string_view mark) {
    // The mark goes after the markup, so the name still begins with the codes unchanged:
    // named("A") and named("D") differ in their last character alone.
    return std::string(MARKUP_NAME) + std::string(mark);
}

// Gives the test a fixed clock, one war point and a running war. The places in the test share this
// single set-up, so whatever one of them leaves open is still there for the next.
class GuildWarPlayerTextTest : public testing::GuildWarWndTest {
protected:
    void SetUp() override {
        GuildWarWndTest::SetUp();
        setNow(T0);
        // Point 101 finds its type through "type": 1, the key of the one row in the type table.
        // Every point id used below is 101, so a new place with another point needs its row here.
        tables.feed(R"({
          "guild_war_point_proto": {"101": {"type": 1, "name": "North", "starttime": 9}},
          "guild_war_point_type_proto": {"1": {"des": "Small", "max_limit": 5, "interval_time": 1800}}
        })");
        // Comes last, so that the war starts with the clock and the tables already in place.
        startWar();
    }
    // Hides one window by name and lets that settle before returning, so the caller's next window
    // is opened after the old one has been dealt with.
    void hide(std::string_view name) {
        pw->hide(std::string(name), {});
        settle();
    }
};

// The places run in the order listed, within one war. Several first hide the window of the place
// before them, and the fighter's row reads a window that its predecessor opened, so they can't be
// reordered freely.
TEST_F(GuildWarPlayerTextTest, EveryWindowShowsOtherGuildsAndRolesNamesAsWritten) {
    // One thing to look at: text that names it in a failure, a step that brings it up, and the
    // labels to read with the names they must show. Label paths start from the object that open
    // returns, which is a whole window for some places and a single row for others.
    struct Place {
        const char* window;
        std::function<engine::GameObject*()> open; // the part of the window that shows the names
        std::vector<std::pair<const char*, std::string>> labels;
    };
    // Building the list opens nothing. Each step runs when the loop at the end calls it, so a step
    // can rely on the ones before it having finished.
    const std::vector<Place> places = {
        {"about to begin",
         [&]() -> engine::GameObject* {
             auto d = std::make_shared<GuildBattleToBeginData>();
             d->p_type = 1;
             d->p_protoid = 101;
             d->p_next_index = 2;
             d->m_curenttime = static_cast<int32_t>(T0);
             d->p_attack_guild.p_guildname = named("A");
             d->p_defense_guild.p_guildname = named("D");
             // This single attacker fills the row that the next place reads as cell 0 of the left
             // grid. The defenders get no fighter, so the right side has no row to check.
             GuildBattleTeamRoleVo member;
             member.p_ishaverole = true;
             member.p_role.roleid = 9;
             member.p_role.rolename = named("R");
             d->p_attackroledatas = {member};
             pw->open(WndNameDefine::GUILDBATTLE_BEGIN_WND_NAME, Args{d});
             GuildBattleBeginWnd* w = waitFor(Global::use<GuildBattleManager>().m_beginwnd);
             // A window that didn't come up gives null here, which the loop turns into a failure
             // naming the place.
             return w ? w->gameObject() : nullptr;
         },
         {{"lefttop/nameLb", named("A")},
          {"righttop/nameLb", named("D")},
          {"mid/leftnameLb", named("A")},
          {"mid/rightnameLb", named("D")}}},
        {"about to begin, a fighter's row",
         [&]() -> engine::GameObject* {
             // Opens nothing: it takes the begin window still showing from the place above, so it
             // has to stay right behind it.
             GuildBattleBeginWnd* w = Global::use<GuildBattleManager>().m_beginwnd.get();
             QVBaseCell* cell = w && w->leftGrid() ? w->leftGrid()->GetCellByIndex(0) : nullptr;
             return cell ? cell->gameObject() : nullptr;
         },
         {{"nameLb", named("R")}}},
        {"a round's result",
         [&]() -> engine::GameObject* {
             // The begin window is hidden here and not in its own place, because the fighter's row
             // needed it in between.
             hide(WndNameDefine::GUILDBATTLE_BEGIN_WND_NAME);
             GuildBattleOverviewData d;
             d.p_type = 1;
             d.p_protoId = 101;
             d.p_index = 2;
             d.p_attackguild.p_guildId = 10;
             d.p_attackguild.p_guildname = named("A");
             d.p_defguild.p_guildId = 20;
             d.p_defguild.p_guildname = named("D");
             // Matches the attacker's guild id, 10, so the attacking side is the winner of this
             // round.
             d.p_winguildId = 10;
             pw->open(WndNameDefine::GUILDBATTLE_RESULT_NAME, Args{d});
             GuildBattleResultWnd* w = waitFor(Global::use<GuildBattleManager>().m_resultwnd);
             return w ? w->gameObject() : nullptr;
         },
         {{"leftnameLb", named("A")}, {"rightnameLb", named("D")}}},
        {"the war's end",
         [&]() -> engine::GameObject* {
             hide(WndNameDefine::GUILDBATTLE_RESULT_NAME);
             qz_net::guild_war_battle_end_s2c msg;
             msg.protoid = 101;
             // The mark W belongs to this place alone, so a name left over from an earlier window
             // can't pass for the winner's.
             msg.final_win_guild.guildname = named("W");
             pw->open(WndNameDefine::GUILDBATTLE_END_WND_NAME, Args{msg});
             GuildBattleEndWnd* w = waitFor(Global::use<GuildBattleManager>().m_endwnd);
             return w ? w->gameObject() : nullptr;
         },
         {{"mid/nameLb", named("W")}}},
        {"a point's holder",
         [&]() -> engine::GameObject* {
             hide(WndNameDefine::GUILDBATTLE_END_WND_NAME);
             qz_net::guild_war_point_details_s2c d;
             d.protoid = 101;
             d.own_guildid = 77;
             d.own_guildname = named("H");
             d.own_guildlevel = 4;
             // Receiving the message is what brings this window up; there is no open call, unlike
             // the places above. The schedule, the reports and the fights work the same way.
             receive(d);
             GuildPointInfoWnd* w = waitFor(Global::use<GuildBattleManager>().m_pointinfownd);
             return w ? w->gameObject() : nullptr;
         },
         {{"top/ownerLb", named("H")}}},
        {"the schedule",
         [&]() -> engine::GameObject* {
             hide(WndNameDefine::GUILDBATTLE_POINT_WND_NAME);
             qz_net::guild_war_schedule_s2c msg;
             msg.protoid = 101;
             // One round is enough: it becomes cell 0, and the label paths are read from that
             // cell, not from the window.
             qz_net::g_war_schedule_struct s;
             s.index = 1;
             s.attack_guildid = 11;
             s.attack_guildname = named("A");
             s.defense_guildid = 50;
             s.defense_guildname = named("D");
             msg.schedule = {s};
             receive(msg);
             GuildBattleScheduleWnd* w = waitFor(Global::use<GuildBattleManager>().m_schedulewnd);
             QVBaseCell* cell = w && w->grid() ? w->grid()->GetCellByIndex(0) : nullptr;
             return cell ? cell->gameObject() : nullptr;
         },
         {{"leftnameLb", named("A")}, {"rightnameLb", named("D")}}},
        {"a report's rounds",
         [&]() -> engine::GameObject* {
             hide(WndNameDefine::GUILDBATTLE_SCHEDULER_LIST_WND_NAME);
             qz_net::g_war_report round;
             round.index = 1;
             round.attack_guildname = named("A");
             round.defense_guildname = named("D");
             round.attack_result = 1;
             qz_net::g_war_self_report report;
             report.protoid = 101;
             report.faction = 1;
             report.self_result = 1;
             report.timestamp = static_cast<int32_t>(T0);
             report.reports = {round};
             qz_net::guild_war_return_self_report_s2c msg;
             msg.self_guild_reports = {report};
             receive(msg);
             GuildBattleCheckResultWnd* w = waitFor(Global::use<GuildBattleManager>().m_reportswnd);
             // The cast gives null both for a missing cell and for a cell of another type, so one
             // check covers the two.
             auto* row = w ? dynamic_cast<GuildBattleCheckResultBigCell*>(w->grid()->GetCellByIndex(0)) : nullptr;
             if (!row) {
                 return nullptr;
             }
             // The guild names sit in the round cells inside the row, so the row is expanded
             // before they are asked for. The report holds one round, which is cell 0; an empty
             // list counts as a place that didn't open.
             row->setExpanded(true);
             return row->roundCells().empty() ? nullptr : row->roundCells()[0]->gameObject();
         },
         {{"leftnameLb", named("A")}, {"rightnameLb", named("D")}}},
        {"a round's fights",
         [&]() -> engine::GameObject* {
             qz_net::g_war_details d;
             d.round = 1;
             // These are role ids. The 101 here has nothing to do with point 101 in the tables.
             d.attack.roleid = 101;
             d.attack.rolename = named("A");
             d.defense.roleid = 201;
             d.defense.rolename = named("D");
             d.attack_result = 1;
             qz_net::guild_war_battle_details_s2c details;
             details.details = {d};
             receive(details);
             GuildBattleDetailResultWnd* w = waitFor(Global::use<GuildBattleManager>().m_detailresultwnd);
             QVBaseCell* cell = w && w->grid() ? w->grid()->GetCellByIndex(0) : nullptr;
             return cell ? cell->gameObject() : nullptr;
         },
         {{"left/nameLb", named("A")}, {"right/nameLb", named("D")}}},
    };
    for (const Place& p : places) {
        engine::GameObject* root = p.open();
        // Stops the whole test, since there is no object to search and later places build on
        // earlier ones. The label check below doesn't stop it, so one run reports every wrong
        // label.
        ASSERT_NE(root, nullptr) << p.window;
        for (const auto& [path, name] : p.labels) {
            EXPECT_TRUE(showsLiterally(root, path, name)) << p.window;
        }
    }
}

} // namespace guild_war_player_text_test
} // namespace kt
