// From the main city against the loopback peer, leagues seen from outside: a league link opens the
// inspection of that league, whose member tab lists its members; the ranking's member count opens
// another league's member list; and the position change of an inspected camp member leads to the
// camp appointment (the peer moves the member).
#include "engine/ui/UIEventListener.h"
#include "features/camp/CampManager.h"
#include "features/camp/CampPositionWnds.h"
#include "features/chat/ChatServices.h"
#include "features/league/LeagueManager.h"
#include "features/league/LeagueManagerPanels.h"
#include "features/league/LeagueOtherWnds.h"
#include "features/league/LeagueUtil.h"
#include "features/league/tests/LeagueTestSupport.h"
#include "features/league/tests/PeerLeagues.h"
#include "features/world_map/testing/WorldEntry.h"
#include "protocol/mainland.h"
#include "tools/peer/LeagueAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/PopWindowManager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kt {
namespace league_other_end_to_end_test {

// The player's own league is HARBOR and RIVER is the one seen from outside. Each id is the key
// that the peer's records, the queries and the final checks share.
constexpr int32_t HARBOR = 4100;
constexpr int32_t RIVER = 4200;

using testing::leagueMemberRec;

// Starts from the shared peer record and replaces its leader's name with one derived from the
// league's name, so "River" is led by "RiverChief" and the two leagues can be told apart.
peer::PeerLeague leagueRec(int32_t id, const std::string& name) {
    auto l = testing::peerLeague(id, name, 20001, 3);
    l.info.leadername = name + "Chief";
    return l;
}

class LeagueOtherEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        useShippedContent();
        // Camp position 1 carries an authority entry, which the player needs for the appointment.
        // Position 3 has two places and is the target, and position 5 is where the member starts.
        tables.feed(R"({
          "league_pos_proto": {"1": {"namekey": "LEAGUE_POS_1", "max_limit": 1, "authority": [1, 2, 3], "order": 1},
                               "3": {"namekey": "LEAGUE_POS_3", "max_limit": 50, "authority": [4], "order": 3}},
          "force_pos_proto": {"1": {"name_key": "FORCE_POS_1", "max_num": 1, "authority": [1], "order": 1},
                              "3": {"name_key": "G", "max_num": 2, "order": 3},
                              "5": {"name_key": "M", "max_num": 0, "order": 5}}
        })");
        // Dereferences the harness's peer, so ClientHarness::SetUp must have run before this line.
        leagues = std::make_unique<peer::LeagueAnswers>(*peer, &world);
        leagues->with([](peer::PeerLeagueWorld& w) {
            w.force.force = 1;
            w.force.force_position = 1;
            w.leagues = {leagueRec(HARBOR, "Harbor"), leagueRec(RIVER, "River")};
            w.leagueId = HARBOR;
            w.position = 1;
            w.members = {leagueMemberRec(501, 3)};
            // The leader 701 is put second on purpose. The lists must show 701, 703, 702, so a
            // client that merely kept the reply's order would fail.
            w.otherMembers[RIVER] = {leagueMemberRec(703, 3), leagueMemberRec(701, 1), leagueMemberRec(702, 3)};
            // Member 702 sits at camp position 5. The appointment test inspects the same role id
            // and later reads this same seat, so the id and the position here must agree with that
            // test.
            w.forceSeats = {qz_net::force_pos{}};
            w.forceSeats[0].position = 5;
            w.forceSeats[0].role.roleid = 702;
            w.forcePlacesLeft = {qz_net::force_pos_left{}};
            w.forcePlacesLeft[0].position = 3;
            // Position 3 must have places left for the appointment to have somewhere to go; the
            // count equals its max_num of 2 in the table above.
            w.forcePlacesLeft[0].left_count = 2;
        });
    }
    // The harness comes down while the league answers still exist, and they are released after it.
    void TearDown() override {
        ClientHarness::TearDown();
        leagues.reset();
    }
    // Returns the role ids in the order the grid shows them, so comparing against a vector checks
    // the order as well as who is listed.
    static std::vector<int64_t> memberIds(QVGridList* grid) {
        return testing::shownIdsOf(grid, &LeagueMemberInfoVo::p_roleid);
    }
    std::unique_ptr<peer::LeagueAnswers> leagues;
};

TEST_F(LeagueOtherEndToEndTest, ALeagueLinkOpensThatLeaguesInspectionWithItsMembers) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    // The hook must be filled in before it is called on the next line, so an empty one ends the
    // test here.
    ASSERT_TRUE(ChatHooks::get().queryLeagueInfo);
    ChatHooks::get().queryLeagueInfo(RIVER);
    LeagueManager& mgr = Global::use<LeagueManager>();
    // The window is tested before its panel is asked for, since the manager's pointer stays empty
    // until the window opens.
    ASSERT_TRUE(runUntil([&] { return mgr.m_checkotherwnd && mgr.m_checkotherwnd->infoPanel(); })) << trace();
    LeagueCheckOtherWnd* w = mgr.m_checkotherwnd.get();
    EXPECT_EQ(w->currentTab(), LeagueCheckOtherWnd::LeagueInfo);
    tap(w->gameObject()->findChild("toppanel/lefttag/btn2"));
    // There is no wait between the tap and this check: the member panel has to be there as soon as
    // the tap returns.
    ASSERT_TRUE(w->memberPanel());
    EXPECT_EQ(memberIds(w->memberPanel()->grid()), (std::vector<int64_t>{701, 703, 702}));
    std::vector<int32_t> asked;
    // Copies the peer's record of information queries out through the callback, whose parameter w
    // hides the window w. Exactly one entry means that opening the member tab sent no second
    // query.
    leagues->with([&](peer::PeerLeagueWorld& w) { asked = w.infoQueries; });
    EXPECT_EQ(asked, std::vector<int32_t>{RIVER});
    Global::use<PopWindowManager>().hide(WndNameDefine::LEAGUE_CHECK_OTHER_WND, {});
    // Waits for the manager to let go of the window. The raw pointer w came from that pointer and
    // must not be used from here on.
    ASSERT_TRUE(runUntil([&] { return !mgr.m_checkotherwnd; })) << trace();

    // The ranking, and from its row of that league the read-only member list.
    mgr.send_league_query_rank_c2s();
    ASSERT_TRUE(runUntil([&] { return mgr.m_leaguerankwnd && mgr.m_leaguerankwnd->grid(); })) << trace();
    LeagueCell* river = nullptr;
    // Cells of another type and cells without a league are passed over, so the search ends with a
    // null pointer if River has no row, and the assertion after the loop stops the test before it
    // is used.
    for (QVBaseCell* c : mgr.m_leaguerankwnd->grid()->GetAllCells()) {
        auto* cell = dynamic_cast<LeagueCell*>(c);
        if (cell && cell->league() && cell->league()->p_leagueid == RIVER) {
            river = cell;
        }
    }
    ASSERT_TRUE(river);
    // River is the second of the two leagues given to the peer, and rank indexes count from 1.
    EXPECT_EQ(river->league()->p_rankindex, 2);
    tap(river->gameObject()->findChild("rolenumsp"));
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_leaguememberwnd); })) << trace();
    EXPECT_EQ(mgr.m_leaguememberwnd->leagueId(), RIVER);
    EXPECT_EQ(memberIds(mgr.m_leaguememberwnd->grid()), (std::vector<int64_t>{701, 703, 702}));
    Global::use<PopWindowManager>().hide(WndNameDefine::LEAGUE_MEMBER_WND, {});
    Global::use<PopWindowManager>().hide(WndNameDefine::LEAGUE_RANK_WND, {});
    // The condition is never true, so this just keeps the client running up to the limit after
    // both windows were hidden. The result is of no interest and is dropped.
    runUntil([] { return false; }, 300);
}

TEST_F(LeagueOtherEndToEndTest, AnInspectedCampMemberIsAppointedThroughThePositionChange) {
    // Must be set before the boot, because the client learns of the throne during log-in.
    leagues->with([](peer::PeerLeagueWorld& w) { w.mainlandPosition = 1; });
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    auto inspected = std::make_shared<qz_net::inspect_role_base_s2c>();
    // The inspection is written by hand and has to match the peer's seat: role 702, the player's
    // own camp 1, position 5. A member of another camp would be refused with a tip.
    inspected->d_role.roleid = 702;
    inspected->force = 1;
    inspected->force_position = 5;
    // As the player inspection window's change button opens it.
    Global::use<PopWindowManager>().open(WndNameDefine::LEAGUE_POSITIONACTION_WND,
                                         Args{std::shared_ptr<const qz_net::inspect_role_base_s2c>(inspected)});
    LeagueManager& mgr = Global::use<LeagueManager>();
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_posactionwnd); })) << trace();
    EXPECT_TRUE(mgr.m_posactionwnd->campLooksNormal());
    EXPECT_TRUE(mgr.m_posactionwnd->countryLooksNormal()) << "the log-in told the player they hold the throne";
    // The throne's holder asks the mainland for the places the member may be given.
    tap(mgr.m_posactionwnd->gameObject()->findChild("countryBtn"));
    ASSERT_TRUE(runUntil([&] {
        const std::vector<uint32_t> posted = postedIds();
        // Asks for exactly one such message among everything posted so far, so a button that sends
        // its query twice at once does not pass.
        return std::count(posted.begin(), posted.end(), qz_net::mainland_query_position_left_c2s::MSG_ID) == 1;
    })) << trace();
    tap(mgr.m_posactionwnd->gameObject()->findChild("campBtn"));
    CampManager& camp = Global::use<CampManager>();
    ASSERT_TRUE(runUntil([&] { return camp.m_campappointwnd && camp.m_campappointwnd->grid(); })) << trace();
    CampAppointCell* general = nullptr;
    for (QVBaseCell* c : camp.m_campappointwnd->grid()->GetAllCells()) {
        auto* cell = dynamic_cast<CampAppointCell*>(c);
        // A cell's data id is the camp position it offers, so 3 picks the row for the position
        // that has places left.
        if (cell && cell->GetDataId() == GridDataId(int64_t{3})) {
            general = cell;
        }
    }
    ASSERT_TRUE(general);
    tap(general->gameObject()->findChild("btn"));
    ASSERT_TRUE(runUntil([&] { return tipSeen("Appointment made."); })) << trace();
    // The success closes the appointment and the position change windows.
    ASSERT_TRUE(runUntil([&] { return !camp.m_campappointwnd && !mgr.m_posactionwnd; })) << trace();
    int32_t position = 0;
    // Reads the seat from the peer's world and not from a window, which proves that the request
    // arrived and moved member 702 from position 5 to 3.
    leagues->with([&](peer::PeerLeagueWorld& w) { position = w.forceSeats[0].position; });
    EXPECT_EQ(position, 3);
    runUntil([] { return false; }, 300);
}

} // namespace league_other_end_to_end_test
} // namespace kt
