// The war's reports on their shipped layouts: a city's battles grouped by time with folding groups,
// the rounds of the league and of the player with their tab dots, the duels of a battle with the
// jump back to a watched duel, and the season's end notice.
#include "features/league_war/tests/LeagueWarWindowTest.h"
#include "ui/tests/ShownParts.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/league_war/map/LeagueWarCityWnd.h"
#include "features/league_war/reports/LeagueWarCityReportPanel.h"
#include "features/league_war/reports/LeagueWarDetailResultWnd.h"
#include "features/league_war/reports/LeagueWarSeasonEndWnd.h"
#include "features/league_war/reports/LeagueWarSelfReportWnd.h"
#include "ui/grid/QVGridList.h"
#include "ui/tests/PlayerTextChecks.h"

#include <gtest/gtest.h>

namespace kt {
namespace league_war_reports_test {

// Its windows' parts are read as the player sees them.
class LeagueWarReportsTest : public testing::LeagueWarWindowTest, protected testing::VisibleParts {
protected:
    using VisibleParts::shown;
    using VisibleParts::text;

    void SetUp() override {
        LeagueWarWindowTest::SetUp();
        // The city window is listed too, because the city report panel lives inside it and opens
        // along with it.
        closeAtEnd = {WndNameDefine::LEAGUEWAR_CITY_WND, WndNameDefine::LEAGUEWAR_SELFREPORT_WND,
                      WndNameDefine::LEAGUEWAR_DETAILRESULT_WND, WndNameDefine::LEAGUEWAR_SEASONEND_WND};
        assets->useContentLayouts("LeagueWar", {"LeagueWarCityWnd", "LeagueWarSelfReportWnd",
                                                "LeagueWarDetailResultWnd", "LeagueWarSeasonEndWnd"});
        // These prefabs lie outside the LeagueWar layouts named above, so each is mapped to its
        // shipped content by its own path.
        assets->fixtures["Prefabs/UI/League/LeagueFlagCell.prefab"] =
            kt::testing::contentPath("Prefabs/UI/League/LeagueFlagCell.prefab");
        assets->fixtures["Prefabs/UI/Item/itemCell.prefab"] =
            kt::testing::contentPath("Prefabs/UI/Item/itemCell.prefab");
    }
    // The index goes into both league names, which keeps battles of one time apart. The attack
    // result is 1 unless a test changes it.
    static qz_net::l_war_report battle(int32_t time, uint8_t index) {
        qz_net::l_war_report r;
        r.timestamp = time;
        r.index = index;
        r.attack_leaguename = "A" + std::to_string(index);
        r.defense_leaguename = "D" + std::to_string(index);
        r.attack_result = 1;
        return r;
    }
    // Delivers the message, which brings up the city window, and returns the report panel inside
    // it. The result is null when the window has not come within 30 frames, so callers check the
    // pointer before they use it.
    LeagueWarCityReportPanel* openReport(const qz_net::league_war_report_s2c& msg) {
        receive(msg);
        for (int i = 0; i < 30 && !war().m_leaguewarcitywnd; ++i) {
            frame();
        }
        // One more frame after the window has appeared, before its panel is looked at.
        frame();
        if (!war().m_leaguewarcitywnd) {
            return nullptr;
        }
        return war()
            .m_leaguewarcitywnd->gameObject()
            ->findChild("node/panelnode/LeagueLastReportPanel")
            ->GetComponent<LeagueWarCityReportPanel>();
    }
};

TEST_F(LeagueWarReportsTest, BattlesAreGroupedByTimeNewestFirstInTheMessagesOrder) {
    qz_net::league_war_report_s2c msg;
    msg.city = 101;
    // The times are interleaved, so a group has to gather battles that do not follow one another:
    // 300 takes the second and fifth, 200 the fourth, and 100 the first, third and sixth.
    msg.reports = {battle(100, 1), battle(300, 1), battle(100, 2), battle(200, 1), battle(300, 3), battle(100, 3)};
    const auto groups = LeagueWarCityReportPanel::groups(msg);
    ASSERT_EQ(groups.size(), 3u);
    // One inner list for each group, so a single comparison checks both the order of the groups
    // and the order of the battles within them.
    std::vector<std::vector<int32_t>> indexes;
    for (const auto& g : groups) {
        std::vector<int32_t> in;
        for (const auto& b : g->p_reportdatas) {
            in.push_back(b.p_index);
            // The city is given once in the message, and each battle record has to receive it.
            EXPECT_EQ(b.p_city, 101);
        }
        indexes.push_back(in);
    }
    EXPECT_EQ(groups[0]->p_timestamp, 300);
    EXPECT_EQ(groups[2]->p_timestamp, 100);
    EXPECT_EQ(indexes, (std::vector<std::vector<int32_t>>{{1, 3}, {1}, {1, 2, 3}}));
}

TEST_F(LeagueWarReportsTest, TheNewestGroupOpensUnfoldedAndFoldsWhenItsAnimationEnds) {
    // The window is opened with no battles first, so that the filled message below reaches a panel
    // already on screen and has to replace the empty hint.
    qz_net::league_war_report_s2c empty;
    empty.city = 101;
    LeagueWarCityReportPanel* panel = openReport(empty);
    ASSERT_TRUE(panel && panel->getIsReady());
    EXPECT_TRUE(shown(panel->gameObject(), "emptytipLb"));
    EXPECT_EQ(text(panel->gameObject(), "emptytipLb"), "No battles yet");

    qz_net::league_war_report_s2c msg;
    msg.city = 101;
    msg.reports = {battle(100, 1), battle(300, 1), battle(300, 2), battle(300, 3)};
    receive(msg);
    frame();
    EXPECT_FALSE(shown(panel->gameObject(), "emptytipLb"));
    // A group's id in the grid is its timestamp. The cast gives null both for a missing cell and
    // for one of another type, so the assertion after it covers the two.
    auto* newest = dynamic_cast<LeagueWarCityReportTitleCell*>(panel->grid()->GetCellById(GridDataId(int64_t{300})));
    ASSERT_TRUE(newest);
    EXPECT_TRUE(newest->isShown());
    // The title takes 60 and each battle 156, so three battles give 60 + 3 * 156 = 528. The older
    // group's single battle gives 216 further down.
    EXPECT_EQ(newest->GetContentHeight(), 528);
    EXPECT_EQ(newest->rowCount(), 3u);
    EXPECT_TRUE(newest->contentForm()->activeSelf());
    auto* older = dynamic_cast<LeagueWarCityReportTitleCell*>(panel->grid()->GetCellById(GridDataId(int64_t{100})));
    ASSERT_TRUE(older);
    EXPECT_FALSE(older->isShown());
    // A folded group counts only its title, which lets the list place the next group right below
    // it.
    EXPECT_EQ(older->GetContentHeight(), 60);

    // Folding hides the rows only once the animation ends; unfolding shows them at once.
    click(newest->gameObject()->findChild("bgsp"));
    // The height the list uses drops as soon as the title is clicked, while the rows stay active
    // until the animation is over.
    EXPECT_EQ(newest->GetContentHeight(), 60);
    EXPECT_TRUE(newest->contentForm()->activeSelf()) << "the rows shrink before they go";
    // Waits for the rows to go rather than for a set length of animation; the limit of 30 frames
    // turns a fold that never ends into a failed check instead of a hang.
    for (int i = 0; i < 30 && newest->contentForm()->activeSelf(); ++i) {
        frame();
    }
    EXPECT_FALSE(newest->contentForm()->activeSelf());
    // No frame passes between this click and the checks on it, so the rows must already be built
    // and active when the click returns.
    click(older->gameObject()->findChild("bgsp"));
    EXPECT_TRUE(older->contentForm()->activeSelf());
    EXPECT_EQ(older->rowCount(), 1u);
    EXPECT_EQ(older->GetContentHeight(), 216);

    // A row's detail button asks for that battle, once the list has settled on its new heights
    // (a finger lifted over another row than it went down on taps nothing).
    engine::GameObject* row = older->contentForm()->child(0);
    ASSERT_TRUE(row);
    for (int i = 0; i < 30; ++i) {
        frame();
    }
    click(row->findChild("detailBtn"));
    EXPECT_EQ(sends("league_war_battle_details_c2s"), 1);
}

// A city's battle groups and their battles lie inside the view with the package's texts, as the
// list places the groups, one below another.
TEST_F(LeagueWarReportsTest, ACitysBattleGroupsLieInsideTheView) {
    qz_net::league_war_report_s2c msg;
    msg.city = 101;
    // Two groups are needed here: the newest opens with three battles, and the older title then
    // has to find its place below them.
    msg.reports = {battle(100, 1), battle(300, 1), battle(300, 2), battle(300, 3)};
    LeagueWarCityReportPanel* panel = openReport(msg);
    ASSERT_TRUE(panel && panel->getIsReady());
    // The list gets a few frames to lay out its cells before their places are measured.
    frames(3);
    // Each fault is added as a failure of its own, so one run names all the texts or parts that
    // lie outside.
    for (const std::string& fault : testing::rowsPastTheirReach(panel->grid())) {
        ADD_FAILURE() << fault;
    }
}

TEST_F(LeagueWarReportsTest, TheReportWindowOpensOnTheLeagueTabAndListsEachTabNewestFirst) {
    qz_net::league_war_return_self_report_s2c msg;
    // The records come in neither rising nor falling order, and only the one of 300 is new, which
    // is enough to light the dot of its tab.
    for (int32_t t : {100, 300, 200}) {
        qz_net::l_war_self_report r;
        r.city = 101;
        r.faction = 2;
        r.self_result = 1;
        r.timestamp = t;
        r.is_new = t == 300 ? 1 : 0;
        // The battles are sent with index 2 before 1, so the first row can read "Round 1" only if
        // they are sorted.
        r.reports = {battle(t, 2), battle(t, 1)};
        // Only the player's list is filled. The league tab, which is shown first, therefore has no
        // records and no dot, while the second tab has both.
        msg.self_reports.push_back(r);
    }
    receive(msg);
    LeagueWarSelfReportWnd* w = waitFor(war().m_selfreportwnd);
    ASSERT_TRUE(w && w->getIsReady());
    engine::GameObject* go = w->gameObject();
    EXPECT_EQ(w->currentTab(), 0);
    EXPECT_TRUE(shown(go, "emptyLb"));
    EXPECT_EQ(text(go, "emptyLb"), "No records yet.");
    EXPECT_FALSE(shown(go, "toppanel/lefttag/btn1/tipsp"));
    EXPECT_TRUE(shown(go, "toppanel/lefttag/btn2/tipsp"));

    for (int pass = 0; pass < 2; ++pass) { // choosing the shown tab again refills it
        w->onSelectTab(1);
        EXPECT_FALSE(shown(go, "emptyLb"));
        // Choosing the tab counts as seeing its new records, so its dot goes out.
        EXPECT_FALSE(shown(go, "toppanel/lefttag/btn2/tipsp"));
        const GridDataList* rows = w->grid()->getDatas();
        // Still three on the second pass: refilling replaces the rows, where appending would leave
        // six.
        ASSERT_TRUE(rows && rows->size() == 3u);
        std::vector<int32_t> times;
        for (const auto& r : *rows) {
            times.push_back(r.as<LeagueWarSelfRecordVo>()->p_timestamp);
        }
        EXPECT_EQ(times, (std::vector<int32_t>{300, 200, 100}));
    }
    frame();
    // The first cell is the newest record, the one of 300. It starts folded at its title height of
    // 60, unlike the newest group of a city's report.
    auto* entry = dynamic_cast<LeagueWarSelfReportTitleCell*>(w->grid()->GetCellByIndex(0));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->GetContentHeight(), 60);
    entry->onClickTitle();
    // The title's 60 plus 140 for each of the two battles.
    EXPECT_EQ(entry->GetContentHeight(), 340);
    engine::GameObject* first = entry->gameObject()->findChild("contentnode/form")->child(0);
    EXPECT_EQ(text(first, "titleLb"), "Round 1") << "battles by index";
}

TEST_F(LeagueWarReportsTest, DuelsJumpBackToTheWatchedDuelOnlyWhenItIsThere) {
    // Builds the duels of one fixed battle: city 101, time 500, index 2. recordWatchData below is
    // given the same three values, so the remembered duel belongs to this battle. Names and video
    // ids carry the round number, which makes each duel recognisable.
    auto details = [](std::vector<int32_t> rounds) {
        qz_net::league_war_battle_details_s2c m;
        m.city = 101;
        m.timestamp = 500;
        m.index = 2;
        for (int32_t r : rounds) {
            qz_net::l_war_details d;
            d.round = r;
            d.attack.rolename = "Att" + std::to_string(r);
            d.defense.rolename = "Def" + std::to_string(r);
            d.videoid = 9000 + r;
            m.details.push_back(d);
        }
        return m;
    };
    // The jump is a position counted from one in the list sorted by round, and 0 means no jump.
    // Rounds 9, 3, 7 sort to 3, 7, 9, so a watched 7 gives 2; round 99 is not there and gives 0.
    struct Case {
        std::vector<int32_t> rounds;
        int32_t watched; // 0: none remembered
        int32_t jumped;
        bool empty;
    } cases[] = {
        {{9, 3, 7}, 7, 2, false},
        {{9, 3, 7}, 99, 0, false},
        {{9, 3, 7}, 0, 0, false},
        {{}, 3, 0, true},
    };
    for (const Case& c : cases) {
        // The duel has to be remembered before the message arrives, since the window takes it up
        // while it fills its list.
        if (c.watched) {
            war().recordWatchData(101, 500, 2, c.watched);
        }
        receive(details(c.rounds));
        LeagueWarDetailResultWnd* w = waitFor(war().m_detailresultwnd);
        ASSERT_TRUE(w && w->getIsReady());
        EXPECT_EQ(w->jumpedTo(), c.jumped) << c.watched;
        EXPECT_EQ(shown(w->gameObject(), "emptyLb"), c.empty);
        // It is cleared even when its round was not found or the battle had no duels, so an old
        // duel cannot make a later window jump.
        EXPECT_FALSE(war().lastCheckData()) << "the remembered duel is used once";
        if (!c.empty) {
            std::vector<int32_t> order;
            for (const auto& d : *w->grid()->getDatas()) {
                order.push_back(d.as<LeagueWarDetailRecordVo>()->p_round);
            }
            EXPECT_EQ(order, (std::vector<int32_t>{3, 7, 9}));
        }
        // The window has to be gone before the next case, or waitFor would return at once with the
        // window of this one.
        pw->hide(WndNameDefine::LEAGUEWAR_DETAILRESULT_WND, {});
        for (int i = 0; i < 30 && war().m_detailresultwnd; ++i) {
            frame();
        }
    }

    // Watching remembers the duel and asks for its replay with both names.
    receive(details({3, 7}));
    LeagueWarDetailResultWnd* w = waitFor(war().m_detailresultwnd);
    ASSERT_TRUE(w);
    // Only the fields that watching needs are set. The record gets no timestamp here, so the 500
    // checked below has to come from the battle the window shows.
    LeagueWarDetailRecordVo duel;
    duel.p_round = 7;
    duel.p_videoid = 9007;
    duel.p_attack.rolename = "Att7";
    duel.p_defense.rolename = "Def7";
    w->onWatchCallFunc(duel);
    // Checked with an assertion, since the next lines read through it.
    ASSERT_TRUE(war().lastCheckData());
    EXPECT_EQ(war().lastCheckData()->p_round, 7);
    EXPECT_EQ(war().lastCheckData()->p_timestamp, 500);
    EXPECT_EQ(war().hintAttacker(), "Att7");
    EXPECT_EQ(war().hintDefencer(), "Def7");
    EXPECT_EQ(sends("league_war_hint_c2s"), 1);
}

TEST_F(LeagueWarReportsTest, TheSeasonEndNoticeLeavesTheMapOnlyByItsConfirmation) {
    qz_net::league_war_city_details_s2c d;
    d.city = 101;
    // Without a city looked at before, there would be no value to tell staying on the map from
    // leaving it.
    receive(d); // the city last looked at
    ASSERT_EQ(war().lastCityId(), 101);
    // The pass without confirmation comes first, because it keeps city 101 for the second pass;
    // the confirmed one resets it to -1.
    for (bool confirm : {false, true}) {
        receive(qz_net::league_war_season_end_s2c{});
        LeagueWarSeasonEndWnd* w = waitFor(war().m_seasonendwnd);
        ASSERT_TRUE(w);
        engine::GameObject* go = w->gameObject();
        EXPECT_EQ(text(go, "bode/tipLb"), "The season is over. Rewards have been sent by mail.");
        if (confirm) {
            click(go->findChild("bode/sureBtn"));
            EXPECT_TRUE(pw->isOpen(WndNameDefine::LEAGUEWAR_SEASONEND_WND)) << "the button does not close the notice";
        }
        // Both passes close the notice by its close button, so the click on the confirm button is
        // the only difference between them.
        release(go->findChild("bode/closeBtn"));
        // The next pass needs a notice of its own, so this one must be gone before the message is
        // sent again.
        for (int i = 0; i < 30 && war().m_seasonendwnd; ++i) {
            frame();
        }
        EXPECT_FALSE(war().m_seasonendwnd);
        EXPECT_EQ(war().lastCityId(), confirm ? -1 : 101) << "only the confirmation leaves the map";
    }
}

TEST_F(LeagueWarReportsTest, ARoundUnfoldsItsBattlesByIndexOnceAndANewRecordStartsFolded) {
    qz_net::league_war_return_self_report_s2c msg;
    qz_net::l_war_self_report five;
    five.city = 101;
    five.faction = 2;
    // With faction 2 and result 0 the title shows the defending side and "Defeat".
    five.self_result = 0;
    five.timestamp = 1700000000; // 23/11/14 22:13:20 UTC
    // Sent out of order, so that the rows can read Round 1 to Round 5 from the top only if the
    // cell sorts them by index.
    for (uint8_t i : {5, 3, 1, 4, 2}) {
        five.reports.push_back(battle(five.timestamp, i));
    }
    // Starts as a copy and then changes city, side, time and battles. It is not part of the
    // message: the test gives it to the cell directly at the end.
    qz_net::l_war_self_report two = five;
    two.city = 102;
    two.faction = 1;
    two.timestamp = 1700000100;
    two.reports = {battle(two.timestamp, 2), battle(two.timestamp, 1)};
    // Placed in the league's list, so it appears on the tab the window opens with and no tab has
    // to be chosen.
    msg.self_league_reports = {five};
    receive(msg);
    LeagueWarSelfReportWnd* w = waitFor(war().m_selfreportwnd);
    ASSERT_TRUE(w && w->getIsReady());
    frame();
    auto* cell = dynamic_cast<LeagueWarSelfReportTitleCell*>(w->grid()->GetCellByIndex(0));
    ASSERT_TRUE(cell);
    engine::GameObject* go = cell->gameObject();
    // A round's id in this grid is its city, whereas the city report uses the time of a group.
    EXPECT_EQ(cell->GetDataId(), GridDataId(int64_t{101}));
    EXPECT_EQ(text(go, "bgsp/timeLb"), "23/11/14 22:13:20");
    EXPECT_EQ(go->findChild("bgsp/sidesp")->GetComponent<engine::ui::UISprite>()->spriteName(), "fangshou");
    EXPECT_TRUE(shown(go, "bgsp/sidesp/defendLb"));
    EXPECT_FALSE(shown(go, "bgsp/sidesp/attackLb"));
    EXPECT_EQ(text(go, "bgsp/resultLb"), "Defeat");
    EXPECT_FALSE(shown(go, "contentnode"));

    cell->onClickTitle();
    // Five battles of 140 below a title of 60, 760 in all.
    EXPECT_EQ(cell->GetContentHeight(), 60 + 5 * 140);
    ASSERT_EQ(cell->rows().size(), 5u);
    // Each row sits 140 below the one before, the same step the height is counted with: 19, then
    // 19 - 140 = -121, down to -541. If one of the two changes, the rows no longer fill the space
    // the list keeps for them.
    const float ys[] = {19, -121, -261, -401, -541};
    for (size_t i = 0; i < 5; ++i) {
        engine::GameObject* row = cell->rows()[i]->gameObject();
        EXPECT_EQ(row->transform()->localPosition(), engine::Vector3(-9.0f, ys[i], 0.0f)) << i;
        EXPECT_EQ(text(row, "titleLb"), "Round " + std::to_string(i + 1));
    }
    EXPECT_EQ(text(cell->rows()[0]->gameObject(), "checkBtn/btnLb"), "View");

    // Folding waits for its animation; unfolding again reuses the rows.
    cell->onClickTitle();
    EXPECT_TRUE(shown(go, "contentnode")) << "still folding";
    for (int i = 0; i < 30 && shown(go, "contentnode"); ++i) {
        frame();
    }
    EXPECT_FALSE(shown(go, "contentnode"));
    EXPECT_EQ(cell->GetContentHeight(), 60);
    // Unfolds and folds again with no frame between, so the second click arrives while the first
    // animation has hardly begun. The cell must still end up folded.
    cell->onClickTitle();
    cell->onClickTitle();
    for (int i = 0; i < 30 && shown(go, "contentnode"); ++i) {
        frame();
    }
    cell->onClickTitle();
    // The cell has been unfolded three times by now, and its rows were built only the first time.
    EXPECT_EQ(cell->builds(), 1);

    // Another record folds the cell; its next unfolding shows the new battles.
    cell->SetData(GridData(std::make_shared<LeagueWarSelfRecordVo>([&] {
        LeagueWarSelfRecordVo vo;
        vo.initData(two);
        return vo;
    }())));
    // The cell was unfolded just before, so its folded state and the height of 60 come from the
    // new record and not from a click.
    EXPECT_FALSE(cell->isShown());
    EXPECT_EQ(cell->GetContentHeight(), 60);
    EXPECT_EQ(go->findChild("bgsp/sidesp")->GetComponent<engine::ui::UISprite>()->spriteName(), "jingong");
    EXPECT_FALSE(shown(go, "bgsp/sidesp/defendLb"));
    cell->onClickTitle();
    // The new record made the old rows stale, so this unfolding builds again. Two rows and a
    // height of 340 show that none of the five earlier ones is still counted.
    EXPECT_EQ(cell->builds(), 2);
    EXPECT_EQ(cell->GetContentHeight(), 60 + 2 * 140);
    EXPECT_EQ(cell->rows().size(), 2u);
}

TEST_F(LeagueWarReportsTest, ACityBattleWaitsForItsFlagLayoutBeforeDrawing) {
    engine::GameObject* go = engine::GameObject::Create("row");
    // The row has a title label and nothing else, so the cell also has to cope with parts that are
    // not there.
    engine::GameObject::Create("titleLb", go)->AddComponent<engine::ui::UILabel>();
    auto* cell = go->AddComponent<LeagueWarCityReportCell>();
    cell->SetData(GridData(std::make_shared<LeagueWarReportVo>(battle(100, 4), 101)));
    EXPECT_FALSE(cell->getIsReady());
    EXPECT_EQ(text(go, "titleLb"), "") << "blank until its layout comes";
    // A null layout still counts as an answer: the cell becomes ready and draws its texts without
    // a flag instead of staying blank for good.
    cell->setFlagCellGo(nullptr);
    EXPECT_TRUE(cell->getIsReady());
    EXPECT_EQ(text(go, "titleLb"), "Round 4");
    // This row belongs to no window, so the test has to destroy it itself.
    engine::Object::DestroyImmediate(go);
}

// A battle's duels lie inside the view in both columns with the package's texts, the first line's
// rounds and names included, down to the last line the drag brings in.
TEST_F(LeagueWarReportsTest, ABattlesDuelsLieInsideTheView) {
    qz_net::league_war_battle_details_s2c m;
    m.city = 101;
    m.timestamp = 500;
    // Five duels in two columns make three lines, the last with a single duel. Long names and
    // two-digit levels make the texts wide enough to press against their limits.
    for (int32_t r = 1; r <= 5; ++r) {
        qz_net::l_war_details d;
        d.round = r;
        d.attack.rolename = "Bartholomew" + std::to_string(r);
        d.attack.rolelevel = 99;
        d.defense.rolename = "Bartholomew" + std::to_string(r);
        d.defense.rolelevel = 99;
        // Odd rounds get 1 and even ones 0, so both results are laid out and measured.
        d.attack_result = static_cast<uint8_t>(r % 2);
        d.videoid = 9000 + r;
        m.details.push_back(d);
    }
    receive(m);
    LeagueWarDetailResultWnd* w = waitFor(war().m_detailresultwnd);
    ASSERT_TRUE(w && w->getIsReady());
    frames(3);
    for (const std::string& fault : testing::rowsPastTheirReach(w->grid())) {
        ADD_FAILURE() << fault;
    }
}

TEST_F(LeagueWarReportsTest, ADuelNamesItsRoundAndLevelsAndColoursOnlyTheAttackerByTitle) {
    // The title's row has to be in the tables before the message arrives, because the cells look
    // up its quality when they draw the name.
    tables.feed(R"({"title_contrast_proto": {"7": {"quality": 5}}})");
    qz_net::league_war_battle_details_s2c m;
    m.city = 101;
    m.timestamp = 500;
    qz_net::l_war_details d;
    d.round = 4;
    d.attack.rolename = "Att";
    d.attack.rolelevel = 31;
    d.attack.role_title = 7;
    d.defense.rolename = "Def";
    d.defense.rolelevel = 29;
    // Both roles carry the same title, so a difference in colour can come only from the side they
    // are on.
    d.defense.role_title = 7;
    d.attack_result = 1;
    m.details = {d};
    receive(m);
    LeagueWarDetailResultWnd* w = waitFor(war().m_detailresultwnd);
    ASSERT_TRUE(w && w->getIsReady());
    frame();
    // A duel's id in the grid is its round.
    auto* cell = w->grid()->GetCellById(GridDataId(int64_t{4}));
    ASSERT_TRUE(cell);
    engine::GameObject* go = cell->gameObject();
    EXPECT_EQ(text(go, "roundLb"), "Round 4");
    EXPECT_EQ(text(go, "attacknode/levelLb"), "Lv.31");
    EXPECT_EQ(text(go, "defencenode/levelLb"), "Lv.29");
    EXPECT_EQ(text(go, "watchBtn/btnLb"), "View");
    auto colour = [&](const char* path) { return go->findChild(path)->GetComponent<engine::ui::UILabel>()->color(); };
    // The attacker's name takes a colour from the title, while the defender's stays white although
    // it has that title too.
    EXPECT_NE(colour("attacknode/nameLb"), colour("defencenode/nameLb"));
    EXPECT_EQ(colour("defencenode/nameLb"), engine::Color::white());
}

// A battle's leagues and a duel's roles are shown by the names their owners wrote.
TEST_F(LeagueWarReportsTest, BattlesAndDuelsShowTheirNamesAsWritten) {
    // The same awkward name is used for both sides with a different last letter, so names shown on
    // the wrong side would fail as well.
    const std::string a = std::string(testing::MARKUP_NAME) + "A";
    const std::string d = std::string(testing::MARKUP_NAME) + "D";
    engine::GameObject* go = engine::GameObject::Create("row");
    // Builds just the two name labels under their side nodes, the paths the battle cell writes the
    // league names to.
    for (const char* side : {"attacknode", "defencenode"}) {
        engine::GameObject::Create("nameLb", engine::GameObject::Create(side, go))->AddComponent<engine::ui::UILabel>();
    }
    auto* battleCell = go->AddComponent<LeagueWarCityReportCell>();
    qz_net::l_war_report r = battle(100, 4);
    r.attack_leaguename = a;
    r.defense_leaguename = d;
    battleCell->SetData(GridData(std::make_shared<LeagueWarReportVo>(r, 101)));
    // The cell draws nothing until its flag layout has been answered, so without this call both
    // names would still be blank.
    battleCell->setFlagCellGo(nullptr);
    EXPECT_TRUE(testing::showsLiterally(go, "attacknode/nameLb", a));
    EXPECT_TRUE(testing::showsLiterally(go, "defencenode/nameLb", d));
    engine::Object::DestroyImmediate(go);

    // The second half checks the duel's names in the real window, since there the cells come from
    // the shipped layout and not from a row built by hand.
    qz_net::league_war_battle_details_s2c m;
    m.city = 101;
    m.timestamp = 500;
    qz_net::l_war_details duel;
    duel.round = 4;
    duel.attack.rolename = a;
    duel.defense.rolename = d;
    m.details = {duel};
    receive(m);
    LeagueWarDetailResultWnd* w = waitFor(war().m_detailresultwnd);
    ASSERT_TRUE(w && w->getIsReady());
    frame();
    auto* cell = w->grid()->GetCellById(GridDataId(int64_t{4}));
    ASSERT_TRUE(cell);
    EXPECT_TRUE(testing::showsLiterally(cell->gameObject(), "attacknode/nameLb", a));
    EXPECT_TRUE(testing::showsLiterally(cell->gameObject(), "defencenode/nameLb", d));
}

} // namespace league_war_reports_test
} // namespace kt
