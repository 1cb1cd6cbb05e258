// The attackers of a defended city and the king city's help invitations on their shipped layouts:
// rows in the server's order with their countdowns, the invited leagues with their free places,
// and the candidates without the player's own league, following the invitation pushes.
#include "features/league_war/tests/LeagueWarWindowTest.h"
#include "ui/tests/ShownParts.h"

#include "engine/Console.h"
#include "engine/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/league_war/map/LeagueWarInviteWnd.h"
#include "features/player/MessageBox.h"
#include "ui/grid/QVGridList.h"
#include "ui/tests/PlayerTextChecks.h"
#include "ui/widgets/WidgetRegistration.h"
#include "ui/windows/DialogManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace league_war_invite_test {

// Each test feeds server pushes in with receive(), waits for the window that war() then holds,
// reads rows and cells from its grid, and counts outgoing requests by message name with sends().
// Nothing answers a request on its own: a test that clicks a button must also push the server's
// reply before it expects the rows to change.
class LeagueWarInviteTest : public testing::LeagueWarWindowTest {
protected:
    void SetUp() override {
        LeagueWarWindowTest::SetUp();
        // A window that a new test here opens belongs in this list as well, and its layout in the
        // one below.
        closeAtEnd = {WndNameDefine::LEAGUEWAR_ATTACKGATHERLIST_WND, WndNameDefine::LEAGUEWAR_INVITE_WND,
                      WndNameDefine::LEAGUEWAR_INVITELIST_WND};
        assets->useContentLayouts("LeagueWar",
                                  {"LeagueWarAttackGatherListWnd", "LeagueWarInviteWnd", "LeagueWarInviteListWnd"});
        assets->useContentLayouts("League", {"LeagueFlagCell", "LeagueCell"});
    }
    // Builds a league whose name follows from its id, so league(20) is "L20". The id is also what
    // the invitation rows are looked up by, so ids within one message must differ.
    static qz_net::league_base_data league(int32_t id) {
        qz_net::league_base_data l;
        l.id = id;
        l.name = "L" + std::to_string(id);
        l.flag = 10001;
        l.force = 1;
        return l;
    }
};

TEST_F(LeagueWarInviteTest, AttackersKeepTheServersOrderAndAPassedGatheringShowsAFullBar) {
    // An empty list still opens the window, which then shows its label in place of rows.
    receive(qz_net::league_war_gather_attack_list_s2c{});
    LeagueWarAttackGatherListWnd* w = waitFor(war().m_attackgatherwnd);
    ASSERT_TRUE(w && w->getIsReady());
    EXPECT_EQ(text(w->gameObject(), "emptyLb"), "No gathering is attacking");
    pw->hide(WndNameDefine::LEAGUEWAR_ATTACKGATHERLIST_WND, {});
    // Hiding does not clear the pointer at once. Without this wait the next waitFor() could return
    // the window that is still closing. The loop gives up after 30 frames without failing.
    for (int i = 0; i < 30 && war().m_attackgatherwnd; ++i) {
        frame();
    }

    qz_net::league_war_gather_attack_list_s2c msg;
    // The larger id goes first on purpose: sorting by gathering id would give 71, 72 and break the
    // order check below.
    for (auto [gather, left] : {std::pair{72, 0}, std::pair{71, 300}}) {
        qz_net::l_war_gather g;
        g.gatherid = gather;
        g.city = 101; // small: 10 members, 600 seconds
        g.attack = league(gather);
        g.attack_member_count = 4;
        g.gather_left_sec = left;
        msg.list.push_back(g);
    }
    receive(msg);
    w = waitFor(war().m_attackgatherwnd);
    ASSERT_TRUE(w);
    // The label from the empty case must be switched off once there are rows.
    EXPECT_FALSE(w->gameObject()->findChild("emptyLb")->activeSelf());
    std::vector<int32_t> order;
    for (const auto& d : *w->grid()->getDatas()) {
        order.push_back(d.as<LeagueWarAttackGatherVo>()->p_gatherid);
    }
    EXPECT_EQ(order, (std::vector<int32_t>{72, 71}));
    // The row data is readable as soon as the window is there; the cells are looked up only after
    // a further frame.
    frame();
    // The bar shows the share of the gathering time already passed. With 600 seconds in all, 300
    // left gives (600 - 300) / 600 = 0.5, and 0 left gives a full 1.0.
    struct Row {
        int32_t gather;
        float fill;
    } rows[] = {{72, 1.0f}, {71, 0.5f}};
    for (const Row& r : rows) {
        // The cast gives null both for a row without a cell and for a cell of another type, so the
        // assertion below covers both.
        auto* cell =
            dynamic_cast<LeagueWarAttackGatherListCell*>(w->grid()->GetCellById(GridDataId(int64_t{r.gather})));
        ASSERT_TRUE(cell && cell->getIsReady());
        // The 4 is the member count from the message; the 10 comes from the city's size, which the
        // message does not carry.
        EXPECT_EQ(text(cell->gameObject(), "numLb"), "(4/10)");
        auto* fore =
            cell->gameObject()->findChild("timenode/timeParBg/timeParFore")->GetComponent<engine::ui::UISprite>();
        EXPECT_FLOAT_EQ(fore->fillAmount(), r.fill) << r.gather;
    }
    auto* second = dynamic_cast<LeagueWarAttackGatherListCell*>(w->grid()->GetCellById(GridDataId(int64_t{71})));
    click(second->gameObject()->findChild("checkBtn"));
    EXPECT_EQ(sends("league_war_query_gather_c2s"), 1);
}

// The king's invitations and a defended city's attackers lie inside their views with the package's
// texts: an invitation's flag, name and button, a free place's, and a gathering's flag, name, bar
// and button.
TEST_F(LeagueWarInviteTest, InvitationsAndAttackersLieInsideTheirViews) {
    qz_net::league_war_king_invited_leagues_s2c invited;
    invited.leagues = {league(20), league(21)};
    // A longer name than the fixture's "L20", so that the reach check works on a realistic text
    // width.
    invited.leagues[0].name = "Northwatch League";
    receive(invited);
    LeagueWarInviteWnd* w = waitFor(war().m_invitewnd);
    ASSERT_TRUE(w && w->getIsReady());
    frames(3);
    // Each string describes one fault, and ADD_FAILURE lets the loop go on, so one run reports
    // them all.
    for (const std::string& fault : testing::rowsPastTheirReach(w->grid())) {
        ADD_FAILURE() << "invitations: " << fault;
    }
    auto* first = dynamic_cast<LeagueWarInviteCell*>(w->grid()->GetCellById(GridDataId(int64_t{20})));
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->gameObject()->findChild("flagnode")->childCount() > 0) << "the flag shows";

    qz_net::league_war_gather_attack_list_s2c msg;
    // Five gatherings with distinct ids, since rows are keyed by id; the other values repeat
    // because only the placing is checked.
    for (int32_t gather : {71, 72, 73, 74, 75}) {
        qz_net::l_war_gather g;
        g.gatherid = gather;
        g.city = 101;
        g.attack = league(gather);
        g.attack.name = "Northwatch League";
        g.attack_member_count = 4;
        g.gather_left_sec = 300;
        msg.list.push_back(g);
    }
    receive(msg);
    LeagueWarAttackGatherListWnd* a = waitFor(war().m_attackgatherwnd);
    ASSERT_TRUE(a && a->getIsReady());
    frames(3);
    for (const std::string& fault : testing::rowsPastTheirReach(a->grid())) {
        ADD_FAILURE() << "attackers: " << fault;
    }
}

TEST_F(LeagueWarInviteTest, InvitedLeaguesComeFirstThenFreePlacesUpToTheLimit) {
    // The row count is the larger of the invited count and the limit: none invited gives 3 free
    // places, 3 invited leave no free place, and 4 invited give 4 rows, so a league over the limit
    // is still shown.
    struct Case {
        int invited;
        size_t rows;
    } cases[] = {{0, 3}, {3, 3}, {4, 4}}; // the limit is 3
    for (const Case& c : cases) {
        qz_net::league_war_king_invited_leagues_s2c msg;
        for (int i = 0; i < c.invited; ++i) {
            msg.leagues.push_back(league(20 + i));
        }
        receive(msg);
        LeagueWarInviteWnd* w = waitFor(war().m_invitewnd);
        ASSERT_TRUE(w && w->getIsReady());
        const GridDataList* rows = w->grid()->getDatas();
        ASSERT_TRUE(rows);
        EXPECT_EQ(rows->size(), c.rows) << c.invited;
        for (size_t i = 0; i < rows->size(); ++i) {
            // Invited leagues fill the first rows and the rest are free places: with 0 invited no
            // row has data, with 4 all of them do.
            EXPECT_EQ((*rows)[i].as<LeagueWarLeagueBaseVo>()->p_ishavedata, static_cast<int>(i) < c.invited);
        }
        pw->hide(WndNameDefine::LEAGUEWAR_INVITE_WND, {});
        for (int i = 0; i < 30 && war().m_invitewnd; ++i) {
            frame();
        }
    }

    // A push refills the list; withdrawing asks first, a free place looks for candidates.
    qz_net::league_war_king_invited_leagues_s2c one;
    one.leagues = {league(20)};
    receive(one);
    LeagueWarInviteWnd* w = waitFor(war().m_invitewnd);
    ASSERT_TRUE(w);
    receive(qz_net::league_war_add_invited_league_s2c(league(21)));
    frame();
    // League 21 takes over the first free place, directly behind league 20.
    EXPECT_EQ(w->grid()->getDatas()->at(1).as<LeagueWarLeagueBaseVo>()->p_leagueid, 21);
    auto* invited = dynamic_cast<LeagueWarInviteCell*>(w->grid()->GetCellById(GridDataId(int64_t{20})));
    ASSERT_TRUE(invited);
    EXPECT_EQ(text(invited->gameObject(), "actionBtn/btnLb"), "Remove");
    click(invited->gameObject()->findChild("actionBtn"));
    EXPECT_EQ(sends("league_war_delete_invited_league_c2s"), 0) << "withdrawing asks first";
    MessageBox* box = nullptr;
    // The question may take some frames to appear, so the condition fetches the dialog anew each
    // time and stops at the first message box, or after 10 frames with box still null.
    for (int i = 0; i < 10 && !(box = dynamic_cast<MessageBox*>(Global::use<DialogManager>().commonDialog())); ++i) {
        frame();
    }
    ASSERT_TRUE(box && box->data() && box->data()->btnLeftFunc);
    EXPECT_EQ(box->data()->info, "Withdraw this league's invitation?");
    // Only this confirmation sends the request; the count was still 0 after the click on the row's
    // own button.
    click(box->gameObject()->findChild("bgsp/Bottom/BtnOk"));
    EXPECT_EQ(sends("league_war_delete_invited_league_c2s"), 1);
    for (int i = 0; i < 10 && Global::use<DialogManager>().commonDialog(); ++i) {
        frame();
    }
    EXPECT_FALSE(Global::use<DialogManager>().commonDialog()) << "the answered question goes";
    receive(qz_net::league_war_delete_invited_league_s2c(20));
    frame();
    // Removing league 20 moves 21 up to the first row and a free place fills in at the end, so the
    // count stays at 3: 21, free, free.
    EXPECT_EQ(w->grid()->getDatas()->size(), 3u);
    EXPECT_EQ(w->grid()->getDatas()->at(0).as<LeagueWarLeagueBaseVo>()->p_leagueid, 21);
    // A free place has no league id to search by, so it is fetched by its position.
    auto* free = dynamic_cast<LeagueWarInviteCell*>(w->grid()->GetCellByIndex(2));
    ASSERT_TRUE(free);
    EXPECT_EQ(text(free->gameObject(), "nameLb"), "None");
    // The third slot lies below the view: the player drags the list from the first row's button.
    ASSERT_TRUE(drag(w->grid()->GetCellByIndex(0)->gameObject()->findChild("actionBtn"), {0, 200}));
    // The list needs time to come to rest before the click. The cell in free was fetched before
    // the drag and is used after it, so it must still stand for the third row.
    for (int i = 0; i < 30; ++i) {
        frame();
    }
    click(free->gameObject()->findChild("actionBtn"));
    EXPECT_EQ(sends("league_war_query_can_invite_leagues_c2s"), 1);
}

TEST_F(LeagueWarInviteTest, CandidatesSkipTheOwnLeagueKeepRanksAndFollowThePushes) {
    qz_net::league_war_can_invite_leagues_s2c msg;
    // League 5 is the player's own and stands first, so dropping it leaves two candidates.
    msg.leagues = {testing::leagueRec(5, "Mine", 1), testing::leagueRec(31, "Oak", 1),
                   testing::leagueRec(32, "Elm", 1)};
    msg.invited_leagueids = {32};
    receive(msg);
    LeagueWarInviteListWnd* w = waitFor(war().m_invitelistwnd);
    ASSERT_TRUE(w && w->getIsReady());
    ASSERT_EQ(w->candidates().size(), 2u);
    EXPECT_EQ(w->candidates()[0]->p_leagueid, 31);
    // Oak is second in the message and keeps rank 2 although it is now the first row; numbering
    // after the own league is dropped would give 1.
    EXPECT_EQ(w->candidates()[0]->p_rankindex, 2) << "ranks keep the server's places";
    EXPECT_TRUE(w->getIsInvited(32));
    auto label = [&](int32_t id) {
        auto* cell = w->grid()->GetCellById(GridDataId(int64_t{id}));
        return cell ? text(cell->gameObject(), "actionBtn/btnLb") : "<none>";
    };
    EXPECT_EQ(label(31), "Invite");
    EXPECT_EQ(label(32), "Remove");

    // Two adds of one league need two deletes to clear it; a push for an unshown league is kept.
    receive(qz_net::league_war_add_invited_league_s2c(league(31)));
    receive(qz_net::league_war_add_invited_league_s2c(league(31)));
    receive(qz_net::league_war_add_invited_league_s2c(league(77)));
    EXPECT_EQ(label(31), "Remove");
    receive(qz_net::league_war_delete_invited_league_s2c(31));
    EXPECT_TRUE(w->getIsInvited(31));
    // League 77 is not among the candidates and has no row, yet its invitation is remembered.
    EXPECT_TRUE(w->getIsInvited(77));

    // Withdrawing here is at once; inviting asks nothing either.
    click(w->grid()->GetCellById(GridDataId(int64_t{32}))->gameObject()->findChild("actionBtn"));
    EXPECT_EQ(sends("league_war_delete_invited_league_c2s"), 1);
    receive(qz_net::league_war_delete_invited_league_s2c(32));
    // The same button now does the opposite: the delete push cleared league 32's only invitation,
    // so this click invites it.
    click(w->grid()->GetCellById(GridDataId(int64_t{32}))->gameObject()->findChild("actionBtn"));
    EXPECT_EQ(sends("league_war_invite_league_to_help_c2s"), 1);
}

// Both lists show another league's name as the league wrote it.
TEST_F(LeagueWarInviteTest, AttackingAndInvitedLeaguesNamesShowAsWritten) {
    qz_net::league_war_gather_attack_list_s2c attacks;
    qz_net::l_war_gather g;
    g.gatherid = 71;
    g.city = 101;
    g.attack = league(71);
    // The ending differs between the two lists, so a name from one cannot pass for the other's.
    g.attack.name = std::string(testing::MARKUP_NAME) + "A";
    attacks.list = {g};
    receive(attacks);
    LeagueWarAttackGatherListWnd* a = waitFor(war().m_attackgatherwnd);
    ASSERT_TRUE(a && a->getIsReady());
    frame();
    auto* attacker = a->grid()->GetCellById(GridDataId(int64_t{71}));
    ASSERT_TRUE(attacker);
    // The message took a copy of g, so g still holds the name exactly as sent.
    EXPECT_TRUE(testing::showsLiterally(attacker->gameObject(), "nameLb", g.attack.name));
    pw->hide(WndNameDefine::LEAGUEWAR_ATTACKGATHERLIST_WND, {});
    for (int i = 0; i < 30 && war().m_attackgatherwnd; ++i) {
        frame();
    }

    qz_net::league_war_king_invited_leagues_s2c invited;
    invited.leagues = {league(20)};
    invited.leagues[0].name = std::string(testing::MARKUP_NAME) + "I";
    receive(invited);
    LeagueWarInviteWnd* w = waitFor(war().m_invitewnd);
    ASSERT_TRUE(w && w->getIsReady());
    frame();
    auto* cell = w->grid()->GetCellById(GridDataId(int64_t{20}));
    ASSERT_TRUE(cell);
    EXPECT_TRUE(testing::showsLiterally(cell->gameObject(), "nameLb", invited.leagues[0].name));
}

} // namespace league_war_invite_test
} // namespace kt
