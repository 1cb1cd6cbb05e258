// The war records on their shipped layouts: reports newest first per tab with their side, new
// mark and UTC time; a report row's height collapsed and expanded; a reused row building its own
// report's rounds; the tabs' dots and the empty text; the last war's rounds and a round's fights
// in order, each asking for what its buttons name.
#include "engine/GameObject.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/guild/tests/GuildTestSupport.h"
#include "features/guild_war/GuildBattleManager.h"
#include "features/guild_war/GuildBattleReportWnds.h"
#include "features/guild_war/GuildBattleWindows.h"
#include "features/guild_war/tests/GuildWarTestSupport.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"

#include <gtest/gtest.h>

namespace kt {
namespace guild_battle_report_wnds_test {

// The index is repeated in both guild names, so a cell's text tells which round it was built from.
// The result is seen from the attacker: 1 is a win and the tests use 2 for a loss. No point is set
// here; it comes from the message or report that carries the round.
qz_net::g_war_report round(uint8_t index, uint8_t result) {
    qz_net::g_war_report r;
    r.index = index;
    r.attack_guildname = "Att" + std::to_string(index);
    r.defense_guildname = "Def" + std::to_string(index);
    r.attack_result = result;
    return r;
}

// In the reports built here faction 2 marks the defending side, while 1 and 0 stand for an attack.
// The rounds are taken by value and moved in, so a caller can pass a temporary list or keep its
// own.
qz_net::g_war_self_report report(int32_t point, uint8_t faction, int32_t time, std::vector<qz_net::g_war_report> rounds,
                                 uint8_t isNew = 0) {
    qz_net::g_war_self_report r;
    r.protoid = point;
    r.faction = faction;
    r.self_result = 1;
    r.timestamp = time;
    r.is_new = isNew;
    r.reports = std::move(rounds);
    return r;
}

// 1, 2 and 3 March 2027, noon UTC.
constexpr int32_t MAR1 = 1803902400;
// Whole days are added, so each time stays at noon and just the date in the row's text changes.
constexpr int32_t MAR2 = MAR1 + 86400;
constexpr int32_t MAR3 = MAR2 + 86400;

class GuildBattleReportWndsTest : public testing::GuildWarWndTest {
protected:
    void SetUp() override {
        GuildWarWndTest::SetUp();
        // The three points need table rows before a report names them, so the tables are fed
        // before the war starts.
        tables.feed(
            R"({"guild_war_point_proto": {"101": {"type": 1, "name": "North"}, "102": {"type": 1, "name": "South"},
                                                  "103": {"type": 1, "name": "East"}}})");
        startWar();
    }
    // The window is opened by receiving the server's message and not by its name, so the manager's
    // handling is tested along with it. The guild's reports fill tab 0 and the player's own fill
    // tab 1.
    GuildBattleCheckResultWnd* openReports(std::vector<qz_net::g_war_self_report> guild,
                                           std::vector<qz_net::g_war_self_report> own) {
        qz_net::guild_war_return_self_report_s2c msg;
        msg.self_guild_reports = std::move(guild);
        msg.self_reports = std::move(own);
        receive(msg);
        return waitFor(Global::use<GuildBattleManager>().m_reportswnd);
    }
    // The index is the place in the displayed order and not in the message. The cast gives null
    // when no such cell exists, so a test can assert it.
    static GuildBattleCheckResultBigCell* row(GuildBattleCheckResultWnd* w, int index) {
        return dynamic_cast<GuildBattleCheckResultBigCell*>(w->grid()->GetCellByIndex(index));
    }
};

TEST_F(GuildBattleReportWndsTest, ReportsShowNewestFirstWithTheirSideAndTime) {
    // The days arrive as 1, 3, 2. Neither keeping nor reversing that order gives 3, 2, 1, so the
    // expected rows can come from sorting by time alone.
    GuildBattleCheckResultWnd* w =
        openReports({report(101, 1, MAR1, {}), report(103, 2, MAR3, {}), report(102, 0, MAR2, {round(1, 2)}, 1)}, {});
    ASSERT_NE(w, nullptr);
    const auto* rows = w->grid()->getDatas();
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->size(), 3u);
    struct Case {
        int32_t point;
        const char* tag;
        bool isNew;
        const char* time;
    } cases[] = {
        {103, "fangshou", false, "27/03/03 12:00:00"},
        {102, "jingong", true, "27/03/02 12:00:00"}, // faction 0 is an attack
        {101, "jingong", false, "27/03/01 12:00:00"},
    };
    for (int i = 0; i < 3; ++i) {
        const Case& c = cases[i];
        EXPECT_EQ((*rows)[i].as<GuildBattleCheckResultVo>()->p_protoid, c.point) << i;
        GuildBattleCheckResultBigCell* cell = row(w, i);
        ASSERT_NE(cell, nullptr) << i;
        engine::GameObject* go = cell->gameObject();
        EXPECT_EQ(sprite(go, "tagsp"), c.tag) << c.point;
        // The defence label must be visible on defending rows and hidden on the others. The tag is
        // made a std::string because comparing two char pointers would compare addresses.
        EXPECT_EQ(shown(go, "tagsp/defLb"), std::string(c.tag) == "fangshou") << c.point;
        EXPECT_EQ(shown(go, "newsp"), c.isNew) << c.point;
        EXPECT_EQ(text(go, "timeLb"), c.time) << c.point;
    }
}

TEST_F(GuildBattleReportWndsTest, ARowIsSixtyHighAndGrowsByItsRounds) {
    // The expanded height is 60 plus 135 for each round: 60 + 135 = 195 for one, 60 + 4 * 135 =
    // 600 for four, and an expanded row without rounds stays at 60.
    struct Case {
        int rounds;
        int height;
    } cases[] = {{0, 60}, {1, 195}, {4, 600}};
    for (const Case& c : cases) {
        std::vector<qz_net::g_war_report> rounds;
        // The rounds are sent from last to first, so the ascending order checked below has to be
        // made by the row itself.
        for (int i = c.rounds; i >= 1; --i) {
            rounds.push_back(round(static_cast<uint8_t>(i), i % 2 ? 1 : 2));
        }
        GuildBattleCheckResultWnd* w = openReports({report(101, 1, MAR1, rounds)}, {});
        ASSERT_NE(w, nullptr);
        GuildBattleCheckResultBigCell* cell = row(w, 0);
        ASSERT_NE(cell, nullptr);
        // Collapsed, the row has the same height however many rounds its report has. The grid
        // would otherwise leave a gap below it.
        EXPECT_EQ(cell->GetContentHeight(), 60);
        cell->setExpanded(true);
        EXPECT_EQ(cell->GetContentHeight(), c.height) << c.rounds;
        EXPECT_TRUE(shown(cell->gameObject(), "content"));
        ASSERT_EQ(cell->roundCells().size(), static_cast<size_t>(c.rounds));
        for (int i = 0; i < c.rounds; ++i) {
            GuildBattleCheckResultCell* r = cell->roundCells()[i].get();
            EXPECT_EQ(r->GetData().as<GuildBattleLastRecordVo>()->p_index, i + 1) << "rounds in order";
            // The first round sits at 19 and each further one 135 lower, the same step as in the
            // height. The fourth is at 19 - 3 * 135 = -386.
            EXPECT_FLOAT_EQ(r->gameObject()->transform()->localPosition().y, 19.0f - 135.0f * i);
        }
        cell->setExpanded(false);
        // Expanding is checked at once, but collapsing gets ten frames before the height is read
        // and the content must be hidden.
        for (int i = 0; i < 10; ++i) {
            frame();
        }
        EXPECT_EQ(cell->GetContentHeight(), 60);
        EXPECT_FALSE(shown(cell->gameObject(), "content"));
        pw->hide(WndNameDefine::GUILDBATTLE_CHECK_RESULT_NAME, {});
        // The old window must have left the handle before the next case sends its report, since
        // openReports waits on the same handle and should not return the previous list.
        for (int i = 0; i < 5 && Global::use<GuildBattleManager>().m_reportswnd; ++i) {
            frame();
        }
    }
}

TEST_F(GuildBattleReportWndsTest, ALostRoundShowsTheDefenderWinningOnBothSides) {
    // The first round is lost and the second won by the attacker, who is on the left. Having both
    // in one report shows that each cell uses its own result.
    GuildBattleCheckResultWnd* w = openReports({report(101, 1, MAR1, {round(1, 2), round(2, 1)})}, {});
    ASSERT_NE(w, nullptr);
    row(w, 0)->setExpanded(true);
    // In a lost round the left side gets the losing emblem and text and the right side the winning
    // ones. Both sides come from the single attack_result, so they must be opposites.
    engine::GameObject* lost = row(w, 0)->roundCells()[0]->gameObject();
    EXPECT_EQ(sprite(lost, "leftsp"), "lost_biao");
    EXPECT_EQ(sprite(lost, "rightsp"), "win_biao");
    EXPECT_EQ(text(lost, "leftresultLb"), UIUtils::lanStr("GUILDBATTLE_RESULT_LANGUAGE_RESULT_LOSE_STR"));
    EXPECT_EQ(text(lost, "rightresultLb"), UIUtils::lanStr("GUILDBATTLE_RESULT_LANGUAGE_RESULT_WIN_STR"));
    engine::GameObject* won = row(w, 0)->roundCells()[1]->gameObject();
    EXPECT_EQ(sprite(won, "leftsp"), "win_biao");
    EXPECT_EQ(text(won, "rightresultLb"), UIUtils::lanStr("GUILDBATTLE_RESULT_LANGUAGE_RESULT_LOSE_STR"));
    const int overview = sends("guild_war_battle_overview_c2s");
    const int details = sends("guild_war_battle_details_c2s");
    // The handlers are called directly with the button as their argument. This checks which
    // request each button sends, not how a touch reaches it.
    for (const char* b : {"checkBtn", "detailBtn"}) {
        engine::GameObject* btn = lost->findChild(b);
        engine::ui::UIEventListener::get(btn)->onClick(btn);
    }
    EXPECT_EQ(sends("guild_war_battle_overview_c2s"), overview + 1);
    EXPECT_EQ(sends("guild_war_battle_details_c2s"), details + 1);
}

TEST_F(GuildBattleReportWndsTest, TabsDotsAndTheEmptyText) {
    // The guild list is empty and the player's own list has one new report. The window starts on
    // the guild tab, so the empty text and the other tab's dot show at the same time.
    GuildBattleCheckResultWnd* w = openReports({}, {report(102, 1, MAR1, {}, 1)});
    ASSERT_NE(w, nullptr);
    engine::GameObject* root = w->gameObject();
    EXPECT_EQ(w->currentTab(), 0);
    EXPECT_TRUE(shown(root, "emptyLb")) << "no guild reports";
    EXPECT_TRUE(shown(root, "tabs/btn2/tipsp"));
    w->onSelectTab(1);
    EXPECT_FALSE(shown(root, "emptyLb"));
    EXPECT_FALSE(shown(root, "tabs/btn2/tipsp")) << "the chosen tab's dot goes";
    // The tab's dot and the report's mark are separate: looking at the tab removes the dot, while
    // the row still shows which report is new.
    EXPECT_TRUE(row(w, 0)->GetData().as<GuildBattleCheckResultVo>()->getIsNewReport()) << "the report keeps its mark";
}

TEST_F(GuildBattleReportWndsTest, AReusedRowBuildsItsOwnReportsRounds) {
    // The two tabs hold three rounds and one, so rounds left over from the first report would show
    // in both the count and the height.
    GuildBattleCheckResultWnd* w = openReports({report(101, 1, MAR1, {round(1, 1), round(2, 1), round(3, 1)})},
                                               {report(102, 1, MAR2, {round(1, 2)})});
    ASSERT_NE(w, nullptr);
    row(w, 0)->setExpanded(true);
    EXPECT_EQ(row(w, 0)->GetContentHeight(), 3 * 135 + 60);
    w->onSelectTab(1);
    // The row is fetched again after the tab change, because the grid may show the second report
    // in the same cell or in another one.
    GuildBattleCheckResultBigCell* cell = row(w, 0);
    EXPECT_FALSE(cell->expanded()) << "a row given a new report starts collapsed";
    cell->setExpanded(true);
    // One round gives 195. The first report's height of 465 would mean that the row had kept its
    // old rounds.
    EXPECT_EQ(cell->GetContentHeight(), 135 + 60);
    ASSERT_EQ(cell->roundCells().size(), 1u);
    EXPECT_EQ(text(cell->roundCells()[0]->gameObject(), "leftnameLb"), "Att1");
    // Round 1 of both reports names Att1, so the name alone does not prove much. The point id 102
    // shows that the round belongs to the second report.
    EXPECT_EQ(cell->roundCells()[0]->GetData().as<GuildBattleLastRecordVo>()->p_protoId, 102);
}

TEST_F(GuildBattleReportWndsTest, TheLastWarsRoundsAndARoundsFightsInOrder) {
    qz_net::guild_war_query_last_report_s2c last;
    last.protoid = 101;
    // Sent as 3, 1, 2 and expected as 1, 2, 3. The rounds carry no point themselves, so the 101
    // found in each record must come from the message.
    last.reports = {round(3, 1), round(1, 2), round(2, 1)};
    receive(last);
    GuildBattleLastRecordWnd* lw = waitFor(Global::use<GuildBattleManager>().m_lastrecordwnd);
    ASSERT_NE(lw, nullptr);
    const auto* rows = lw->grid()->getDatas();
    ASSERT_EQ(rows->size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ((*rows)[i].as<GuildBattleLastRecordVo>()->p_index, i + 1);
        EXPECT_EQ((*rows)[i].as<GuildBattleLastRecordVo>()->p_protoId, 101);
    }

    qz_net::guild_war_battle_details_s2c details;
    // Five fights in mixed order. The role ids and names contain the round number, so a cell can
    // be matched to its fight: round 4 has roles 104 and 204, named A4 and D4.
    for (int32_t r : {4, 2, 5, 1, 3}) {
        qz_net::g_war_details d;
        d.round = r;
        d.attack.roleid = 100 + r;
        d.attack.rolename = "A" + std::to_string(r);
        d.defense.roleid = 200 + r;
        d.defense.rolename = "D" + std::to_string(r);
        // Round 1 is the one fight that the attacker loses. It sorts to the top, so the first cell
        // shows the losing case. The loss is written as 0 here, where the rounds above use 2.
        d.attack_result = r == 1 ? 0 : 1;
        d.videoid = 9000 + r;
        details.details.push_back(d);
    }
    receive(details);
    GuildBattleDetailResultWnd* dw = waitFor(Global::use<GuildBattleManager>().m_detailresultwnd);
    ASSERT_NE(dw, nullptr);
    EXPECT_TRUE(Global::use<GuildBattleManager>().m_lastrecordwnd) << "the round list stays open underneath";
    const auto* fights = dw->grid()->getDatas();
    ASSERT_EQ(fights->size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ((*fights)[i].as<GuildBattleDetailRecordVo>()->p_round, i + 1);
    }
    // Cell 0 holds round 1 after sorting, although that fight was the fourth one sent.
    auto* first = dynamic_cast<GuildBattleDetailResultCell*>(dw->grid()->GetCellByIndex(0));
    ASSERT_NE(first, nullptr);
    engine::GameObject* go = first->gameObject();
    EXPECT_EQ(sprite(go, "left/resultsp"), "lost_biao") << "result 0: the attacker lost";
    EXPECT_EQ(sprite(go, "right/resultsp"), "win_biao");
    EXPECT_EQ(text(go, "right/nameLb"), "D1");
    EXPECT_NE(go->findChild("left/evaluatepos")->childCount(), 0u) << "a like button on each side";
    // Asking to watch the fight leaves both names with the war manager. They must be those of this
    // cell's fight, A1 and D1, and not of the one that was sent first.
    first->onClickCheck();
    EXPECT_EQ(war().getHintAttacker(), "A1");
    EXPECT_EQ(war().getHintDefencer(), "D1");
}

} // namespace guild_battle_report_wnds_test
} // namespace kt
