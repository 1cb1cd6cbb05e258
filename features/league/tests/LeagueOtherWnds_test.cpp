// Leagues seen from outside, on the shipped layouts: the inspection of another league (its
// information first, its members built the first time their tab shows, none of the own league's
// controls), the ranking in the reply's order, another league's read-only member list, and the
// change of an inspected player's camp or mainland position.
#include "features/league/tests/LeagueTestSupport.h"
#include "ui/tests/ShownParts.h"

#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "features/camp/CampServices.h"
#include "features/league/LeagueManagerPanels.h"
#include "features/league/LeagueManagerWnd.h"
#include "features/league/LeagueOtherWnds.h"
#include "features/league/LeagueUtil.h"
#include "features/player/testing/WindowParts.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/QVGridList.h"
#include "ui/tests/PlayerTextChecks.h"
#include "ui/windows/PopWindowManager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kt {
namespace league_other_wnds_test {

// The id goes into both the member record and the role nested in it, so the two always agree. The
// name follows from it, so 903 becomes "M903". The default fight value suits tests that don't sort
// by it.
qz_net::league_member_info memberRec(int64_t id, int32_t position, int64_t fight = 100) {
    qz_net::league_member_info m;
    m.roleid = id;
    m.role.roleid = id;
    m.role.rolename = "M" + std::to_string(id);
    m.position = position;
    m.fightforce = fight;
    return m;
}

class LeagueOtherWndsTest : public testing::LeagueTest, protected testing::VisibleParts {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        useShippedLayouts();
        // Only position 1 has an authority list here. A viewer at position 1 may therefore change
        // camp positions, and one at position 3 may not, which the position change test relies on.
        tables.feed(R"({"force_pos_proto": {
          "1": {"name_key": "FORCE_POS_1", "max_num": 1, "authority": [1], "order": 1},
          "3": {"name_key": "G", "max_num": 3, "order": 3},
          "5": {"name_key": "M", "max_num": 0, "order": 5}}})");
    }
    void TearDown() override {
        // The position change test installs hooks that capture its local variables by reference.
        // They must be cleared after each test, or a later one could call into variables that no
        // longer exist.
        CampHooks::reset();
        LeagueTest::TearDown();
    }
    static std::vector<int64_t> memberIds(QVGridList* grid) {
        return testing::shownIdsOf(grid, &LeagueMemberInfoVo::p_roleid);
    }
    // Returns the first cell of the wanted type in the grid's cell order, or null when there is
    // none. A null grid is replaced by an empty list, so callers need only check the result.
    template <class Cell> static Cell* firstCell(QVGridList* grid) {
        for (QVBaseCell* c : grid ? grid->GetAllCells() : std::vector<QVBaseCell*>{}) {
            if (auto* cell = dynamic_cast<Cell*>(c)) {
                return cell;
            }
        }
        return nullptr;
    }
    // A reply about a league other than the viewer's own, which has id 5 in these tests. Leader
    // 901 is also the member at position 1, the member count matches the list, and the list is
    // deliberately out of order so that sorting shows.
    static qz_net::league_league_info_s2c otherLeague() {
        qz_net::league_league_info_s2c m;
        m.league.id = 9;
        m.league.name = "Other";
        m.league.flag = 10001;
        m.league.force = 2;
        m.leader.roleid = 901;
        m.leader.rolename = "Boss";
        m.member_count = 3;
        m.rank_index = 4;
        m.members = {memberRec(903, 3), memberRec(901, 1), memberRec(902, 3)};
        return m;
    }
};

TEST_F(LeagueOtherWndsTest, TheInspectionShowsTheInformationFirstAndBuildsTheMembersOnce) {
    // The viewer leads an own league with every right; none of it shows on another league.
    joinLeague(5, 1);
    // The window opens from the reply itself; no request has to be sent first.
    receive(otherLeague());
    LeagueCheckOtherWnd* w = waitFor(league().m_checkotherwnd);
    // The member panel object exists from the start, but it holds no rows yet; the hasMemberInfos
    // check below tells the two states apart.
    ASSERT_TRUE(w && w->infoPanel() && w->memberPanel());
    EXPECT_EQ(w->currentTab(), LeagueCheckOtherWnd::LeagueInfo);
    EXPECT_TRUE(w->hasLeagueInfo());
    EXPECT_FALSE(w->hasMemberInfos()) << "members are built when their tab first shows";
    engine::GameObject* root = w->gameObject();
    engine::GameObject* info = w->infoPanel()->gameObject();
    EXPECT_EQ(text(info, "infonode/name/infoLb"), "Other");
    EXPECT_EQ(text(info, "infonode/leader/infoLb"), "Boss");
    EXPECT_FALSE(shown(info, "infonode/name/changeBtn")) << "the inspected league's values, no change buttons";
    EXPECT_FALSE(shown(info, "flagnode/changeBtn"));
    EXPECT_FALSE(shown(root, "toppanel/lefttag/btn3"));
    EXPECT_FALSE(shown(root, "toppanel/lefttag/btn4"));

    click(root->findChild("toppanel/lefttag/btn2"));
    EXPECT_EQ(w->currentTab(), LeagueCheckOtherWnd::LeagueMember);
    // The information panel is switched off, not destroyed, so the pointer info stays valid and
    // its texts can be read again after the tabs have been switched back and forth.
    EXPECT_FALSE(info->activeSelf());
    EXPECT_EQ(sends("league_query_info_c2s"), 0) << "the reply holds the members";
    LeagueManagerMemberPanel* members = w->memberPanel();
    // 901 comes first through position 1. 903 and 902 share position 3, and 903 is shown before
    // 902.
    EXPECT_EQ(memberIds(members->grid()), (std::vector<int64_t>{901, 903, 902})) << "by position, ties by id";
    EXPECT_FALSE(shown(members->gameObject(), "disbandBtn")) << "not the viewer's league to disband";
    EXPECT_FALSE(shown(members->gameObject(), "quitBtn"));

    // A row of another league opens no member action.
    auto* row = firstCell<LeagueNewMemberCell>(members->grid());
    ASSERT_TRUE(row);
    click(row->gameObject()->findChild("bgsp_un"));
    // Two frames pass before the check that nothing opened, so a window that came up a little late
    // would still be caught.
    frame();
    frame();
    EXPECT_FALSE(league().m_actionwnd);

    // Each panel is filled once: a chosen order outlives switching tabs.
    click(members->header()->gameObject()->findChild("fight"));
    // The "fight" heading reports itself as column 3. The same number is expected after leaving
    // the tab and coming back, where filling the panel a second time could have lost the choice.
    EXPECT_EQ(members->header()->chosen(), 3);
    click(root->findChild("toppanel/lefttag/btn1"));
    click(root->findChild("toppanel/lefttag/btn2"));
    EXPECT_EQ(members->header()->chosen(), 3);
    EXPECT_EQ(text(info, "infonode/name/infoLb"), "Other");

    release(root->findChild("toppanel/btnClose"));
    // The manager's pointer is checked one frame after the button is released, which gives the
    // window time to close.
    frame();
    EXPECT_FALSE(league().m_checkotherwnd);
}

// Another league's notice is its writer's text: every character drawn, none of it taken as
// markup, none of it hidden by an alpha code.
TEST_F(LeagueOtherWndsTest, AnotherLeaguesNoticeShowsAsWritten) {
    joinLeague(5, 1);
    qz_net::league_league_info_s2c other = otherLeague();
    other.notice = std::string(testing::MARKUP_NAME);
    receive(other);
    LeagueCheckOtherWnd* w = waitFor(league().m_checkotherwnd);
    ASSERT_TRUE(w && w->infoPanel());
    engine::ui::UIInput* notice = w->infoPanel()->noticeInput();
    ASSERT_TRUE(notice && notice->label());
    // Two separate things are checked: the input still holds the exact text that was received, and
    // the label draws all of it. Either could fail alone, for example if the text were kept intact
    // but its markup were applied when drawn.
    EXPECT_EQ(notice->value(), other.notice);
    EXPECT_TRUE(testing::showsLiterally(notice->label(), other.notice));
}

TEST_F(LeagueOtherWndsTest, TheRankingFollowsTheReplysOrder) {
    qz_net::league_query_rank_s2c msg;
    // The ids 30, 10, 20 and the names C, A, B are in neither ascending nor descending order, so
    // sorting by id or by name would change the rows and fail the comparison below.
    msg.rank = {testing::leagueRec(30, "C", 1), testing::leagueRec(10, "A", 1), testing::leagueRec(20, "B", 1)};
    receive(msg);
    LeagueRankWnd* w = waitFor(league().m_leaguerankwnd);
    ASSERT_TRUE(w && w->grid() && w->grid()->getDatas());
    std::vector<std::pair<int32_t, int32_t>> shownRows;
    // Goes through the grid's data and not its cells, so the check doesn't depend on which rows
    // have a cell.
    for (const auto& d : *w->grid()->getDatas()) {
        auto b = d.as<const LeaguebinfoVo>();
        shownRows.emplace_back(b->p_rankindex, b->p_leagueid);
    }
    // The rank index is the place in the reply, counted from 1: league 30 came first and gets 1,
    // league 10 gets 2 and league 20 gets 3.
    EXPECT_EQ(shownRows, (std::vector<std::pair<int32_t, int32_t>>{{1, 30}, {2, 10}, {3, 20}}));
    EXPECT_EQ(text(w->gameObject(), "titleLb"), "League Ranking");
    auto* cell = firstCell<LeagueCell>(w->grid());
    ASSERT_TRUE(cell);
    // The member count asks for that league's members.
    click(cell->gameObject()->findChild("rolenumsp"));
    EXPECT_EQ(sends("league_query_members_c2s"), 1);

    release(w->gameObject()->findChild("btnClose"));
    frame();
    ASSERT_FALSE(league().m_leaguerankwnd);
    // An empty ranking must give an empty list, not a placeholder row. The function is static, so
    // it can be checked after the window has closed.
    EXPECT_TRUE(LeagueRankWnd::rankList({}).empty());
}

TEST_F(LeagueOtherWndsTest, AnotherLeaguesMemberListOnlyInspects) {
    joinLeague(5, 1);
    qz_net::league_members_s2c msg;
    msg.leagueid = 9;
    // The fight values 50, 10 and 70 give an order by fight that differs from the order by
    // position, so the first click on the heading visibly moves the rows.
    msg.members = {memberRec(903, 3, 50), memberRec(901, 1, 10), memberRec(902, 3, 70)};
    receive(msg);
    LeagueMemberWnd* w = waitFor(league().m_leaguememberwnd);
    ASSERT_TRUE(w && w->header());
    EXPECT_EQ(w->leagueId(), 9);
    EXPECT_EQ(memberIds(w->grid()), (std::vector<int64_t>{901, 903, 902}));
    EXPECT_EQ(text(w->gameObject(), "titlesp/titleLb"), "Members");
    click(w->header()->gameObject()->findChild("fight"));
    // The first click sorts from the strongest down: 70, 50, 10.
    EXPECT_EQ(memberIds(w->grid()), (std::vector<int64_t>{902, 903, 901}));
    click(w->header()->gameObject()->findChild("fight"));
    // From the weakest up, 10, 50, 70 gives 901, 903, 902, which happens to be the order by
    // position the window opened with.
    EXPECT_EQ(memberIds(w->grid()), (std::vector<int64_t>{901, 903, 902})) << "the same column again reverses";

    auto* row = firstCell<LeagueNewMemberCell>(w->grid());
    ASSERT_TRUE(row);
    click(row->gameObject()->findChild("bgsp_un"));
    frame();
    frame();
    EXPECT_FALSE(league().m_actionwnd);
    // The row's background does nothing here, but the name still asks for that player's
    // inspection, so the two clicks must be kept apart by their targets.
    click(row->gameObject()->findChild("rolenameLb"));
    EXPECT_EQ(sends("inspect_role_base_generic_c2s"), 1);
    release(w->gameObject()->findChild("btnClose"));
    frame();
    EXPECT_FALSE(league().m_leaguememberwnd);
}

// Another league's members lie inside the view with the package's texts, each column under its
// heading.
TEST_F(LeagueOtherWndsTest, AnotherLeaguesMemberRowsLieInsideTheViewUnderTheirHeadings) {
    joinLeague(5, 1);
    qz_net::league_members_s2c msg;
    msg.leagueid = 9;
    for (int64_t id = 901; id <= 908; ++id) {
        // Only 901 holds position 1; the other seven share position 3. The fight value passed here
        // is replaced two lines further down by a much wider number.
        auto m = memberRec(id, id == 901 ? 1 : 3, 99);
        // The last digit of the id keeps the names distinct, from "Bartholomew1" to
        // "Bartholomew8", while all have the same length of 12 characters.
        m.role.rolename = "Bartholomew" + std::to_string(id % 10);
        m.fightforce = 987654321;
        m.battle_times = 9999;
        // Odd ids get 0 and even ids 200000, so the rows cover both a zero and a large offline
        // time.
        m.offline_time = id % 2 ? 0 : 200000;
        msg.members.push_back(m);
    }
    receive(msg);
    LeagueMemberWnd* w = waitFor(league().m_leaguememberwnd);
    ASSERT_TRUE(w && w->header());
    frame();
    // Each fault is added as a failure of its own without stopping the test, so one run reports
    // every row that sticks out.
    for (const std::string& fault : testing::rowsPastTheirReach(w->grid())) {
        ADD_FAILURE() << fault;
    }
    auto* row = firstCell<LeagueNewMemberCell>(w->grid());
    ASSERT_TRUE(row);
    // Pairs a heading's object name with the name of the value below it. The two must share their
    // x position to within 0.002, measured on the first row.
    for (const auto& [heading, value] : {std::pair{"level", "levelLb"}, std::pair{"offlinetime", "onlineLb"}}) {
        EXPECT_NEAR(w->header()->gameObject()->findChild(heading)->transform()->position().x,
                    row->gameObject()->findChild(value)->transform()->position().x, 0.002f)
            << heading;
    }
}

TEST_F(LeagueOtherWndsTest, ThePositionChangeFollowsTheCampRightAndTheThrone) {
    qz_net::force_init_s2c mine;
    mine.force = 1;
    mine.force_position = 1;
    receive(mine);
    // Builds the inspection of player 4242 with the given camp and position. It is handed out as a
    // pointer to const, the type that is passed to the window through Args.
    auto inspected = [](uint8_t force, uint8_t position) {
        auto r = std::make_shared<qz_net::inspect_role_base_s2c>();
        r->d_role.roleid = 4242;
        r->force = force;
        r->force_position = position;
        return std::shared_ptr<const qz_net::inspect_role_base_s2c>(r);
    };
    // A reference to the live list, not a copy, so each later count includes the tips shown since.
    const auto& tips = Global::use<FlyWordManager>().m_tipsList;
    // Counts tips whose whole text equals the key. The list isn't emptied between cases, so the
    // result is a running total.
    auto tipCount = [&](const char* key) { return std::count(tips.begin(), tips.end(), std::string(key)); };
    struct Case {
        uint8_t own, force, position;
        bool normal;
        // The expected look, followed by running totals after the tap. For the third case, a
        // player of camp 2, the queries stay at 1 from the case before and the tips rise from 0 to
        // 1; the fourth case adds a second tip and again no query.
        int queries;
        long tipsAfter;
    };
    // No camp: normal look, a tap does nothing. Own camp under the right: a query. Another camp:
    // the same look, but refused with the tip. A viewer without the right: dark, refused.
    for (Case c : {Case{1, 0, 0, true, 0, 0}, Case{1, 1, 3, true, 1, 0}, Case{1, 2, 3, true, 1, 1},
                   Case{3, 1, 5, false, 1, 2}}) {
        // The values are widened to int because a uint8_t would be streamed as a character. The
        // leading colons reach GoogleTest's namespace, since plain testing finds the project's own
        // here.
        SCOPED_TRACE(::testing::Message() << "force " << int{c.force} << " position " << int{c.position});
        // The viewer's position changes through the same message the game receives, and before the
        // window opens, so each case starts with the right it is meant to have.
        mine.force_position = c.own;
        receive(mine);
        Global::use<PopWindowManager>().open(WndNameDefine::LEAGUE_POSITIONACTION_WND,
                                             Args{inspected(c.force, c.position)});
        LeaguePositionActionWnd* w = waitFor(league().m_posactionwnd);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->campLooksNormal(), c.normal);
        click(w->gameObject()->findChild("campBtn"));
        EXPECT_EQ(sends("force_query_position_left_c2s"), c.queries);
        EXPECT_EQ(tipCount("You do not have the authority to change positions."), c.tipsAfter);
        Global::use<PopWindowManager>().hide(WndNameDefine::LEAGUE_POSITIONACTION_WND, {});
        frame();
        // The old window must be gone before the next turn, or waitFor could return it with the
        // previous player still inside.
        ASSERT_FALSE(league().m_posactionwnd);
    }

    // The mainland: only its king may change a position there. The mainland, which keeps the
    // player's position there and asks for the places left, is the league war's, built after the
    // league: its two answers stand in here.
    int32_t mainlandPosition = 0;
    std::vector<int64_t> askedFor;
    // Captures the variable by reference, so assigning to it later changes what the open window is
    // told without installing the hook again.
    CampHooks::get().mainlandPosition = [&] { return mainlandPosition; };
    CampHooks::get().send_mainland_query_position_left_c2s = [&](int64_t roleid) { askedFor.push_back(roleid); };
    Global::use<PopWindowManager>().open(WndNameDefine::LEAGUE_POSITIONACTION_WND, Args{inspected(1, 3)});
    LeaguePositionActionWnd* w = waitFor(league().m_posactionwnd);
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->countryLooksNormal());
    click(w->gameObject()->findChild("countryBtn"));
    // This tip has a text of its own, so the refusals counted in the camp cases don't add to it.
    EXPECT_EQ(tipCount("Only the King can change mainland positions."), 1);
    EXPECT_TRUE(askedFor.empty());
    mainlandPosition = 1;
    // The same window, not reopened, now looks normal: the look is worked out from the hook's
    // current answer when it is asked for. The viewer's camp position is still 3 from the last
    // case and does not stand in the way.
    EXPECT_TRUE(w->countryLooksNormal());
    click(w->gameObject()->findChild("countryBtn"));
    EXPECT_EQ(askedFor, std::vector<int64_t>{4242}) << "the king asks for the inspected player's places";
    // Still 1, so the accepted tap showed no further refusal.
    EXPECT_EQ(tipCount("Only the King can change mainland positions."), 1);
}

} // namespace league_other_wnds_test
} // namespace kt
