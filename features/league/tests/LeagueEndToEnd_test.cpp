// From the main city against the loopback peer, through the main screen's league button: a player
// without a league founds one in the join window's creation tab (the peer sets the player's league
// before its success, and the entry that follows finds the player in it), then changes its flag in
// the flag window; and a player applies in the join window to a league the peer's world holds,
// whose leader accepts at the next poll, so the player becomes a member.
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "features/league/LeagueChangeFlagWnd.h"
#include "features/league/LeagueJoinWnd.h"
#include "features/league/LeagueManager.h"
#include "features/league/tests/LeagueTestSupport.h"
#include "features/league/tests/PeerLeagues.h"
#include "features/mainui/MainUIServices.h"
#include "features/player/MessageBox.h"
#include "features/world_map/testing/WorldEntry.h"
#include "tools/peer/LeagueAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/DialogManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace league_end_to_end_test {

constexpr int32_t HARBOR = 4100;
// A league name in Arabic letters: sent and kept as typed, since the server compares names byte
// for byte.
const std::string LANTERNS = "\u0627\u0644\u0641\u0648\u0627\u0646\u064A\u0633";

class LeagueEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        useShippedContent();
        tables.feed(R"({
          "league_common_proto": {"1": {"values": [30]}, "2": {"values": [500]}, "3": {"values": [200]}},
          "league_flag_bottom_proto": {"1": {"icon": "bg1"}, "2": {"icon": "bg2"}},
          "league_flag_top_proto": {"1": {"icon": "em1"}, "3": {"icon": "em3"}}
        })");
        leagues = std::make_unique<peer::LeagueAnswers>(*peer, &world);
        leagues->with([](peer::PeerLeagueWorld& w) {
            w.force.force = 1;
            auto harbor = testing::peerLeague(HARBOR, "Harbor", 20003, 4);
            harbor.info.leaderid = 900;
            harbor.info.leadername = "Captain";
            w.leagues = {harbor};
        });
    }
    void TearDown() override {
        ClientHarness::TearDown();
        leagues.reset();
    }
    bool enterCity() { return bootToCity({}, testing::cityShown); }
    // The main screen's league button.
    void tapLeagueButton() {
        ASSERT_TRUE(MainUIHooks::get().leagueOnClick);
        MainUIHooks::get().leagueOnClick();
    }
    // The confirmation of that text, answered with its first button.
    void confirmDialog(const std::string& info) {
        auto shown = [&] {
            auto* box = dynamic_cast<MessageBox*>(Global::use<DialogManager>().commonDialog());
            return box && box->data() && box->data()->info == info ? box : nullptr;
        };
        ASSERT_TRUE(runUntil([&] { return shown() != nullptr; })) << trace();
        tap(shown()->gameObject()->findChild("bgsp/Bottom/BtnOk"));
    }

    std::unique_ptr<peer::LeagueAnswers> leagues;
};

TEST_F(LeagueEndToEndTest, APlayerFoundsALeagueAndChangesItsFlag) {
    ASSERT_TRUE(enterCity()) << trace();
    LeagueManager& mgr = Global::use<LeagueManager>();
    EXPECT_FALSE(mgr.GetIsHaveLeague());
    EXPECT_TRUE(mgr.getTipVisible()) << "a player without a league who has not looked yet";

    tapLeagueButton();
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_jionwnd); })) << trace();
    EXPECT_FALSE(mgr.getTipVisible());
    LeagueJoinWnd& join = *mgr.m_jionwnd;
    EXPECT_EQ(join.getLeagueListData().size(), 1u);
    tap(join.gameObject()->findChild("top/createbtn"));
    LeagueCreatePanel* create = join.createPanel();
    ASSERT_TRUE(create && create->input());
    create->input()->setValue(LANTERNS);
    create->pickers().chooseBg(2);
    tap(create->gameObject()->findChild("createbtn"));
    confirmDialog("Create the league for 500 gold?");

    // The league's state comes before the success; the success closes the join window and the
    // entry it sends finds the player in the new league.
    ASSERT_TRUE(runUntil([&] { return mgr.GetIsHaveLeague() && !mgr.m_jionwnd; })) << trace();
    ASSERT_TRUE(runUntil([&] {
        int entries = 0;
        leagues->with([&](peer::PeerLeagueWorld& w) { entries = w.entries; });
        return entries == 2 && !Global::get<HttpClientManager>()->inFlight();
    })) << trace();
    EXPECT_EQ(mgr.data().p_leaguename, LANTERNS);
    EXPECT_EQ(mgr.data().p_position, 1);
    EXPECT_EQ(mgr.data().p_flag, 20001);
    std::vector<qz_net::league_create_c2s> creates;
    leagues->with([&](peer::PeerLeagueWorld& w) { creates = w.creates; });
    ASSERT_EQ(creates.size(), 1u);
    EXPECT_EQ(creates[0].leaguename, LANTERNS) << "not shaped";
    EXPECT_EQ(creates[0].flag, 20001);
    EXPECT_TRUE(tipSeen("League created"));

    // The flag window starts from the league's flag; a new emblem is confirmed and the peer's update
    // reaches the league, and the success closes the window.
    Global::use<PopWindowManager>().open(WndNameDefine::LEAGUE_CHANGEFLAG_WND, {});
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_changeflagwnd); })) << trace();
    LeagueChangeFlagWnd& flag = *mgr.m_changeflagwnd;
    EXPECT_EQ(flag.pickers().m_chooseflagbgId, 2);
    EXPECT_EQ(flag.pickers().m_chooseflagId, 1);
    flag.pickers().chooseIcon(3);
    tap(flag.gameObject()->findChild("node/changebtn"));
    confirmDialog("Change the flag for 200 gold?");
    ASSERT_TRUE(runUntil([&] { return mgr.data().p_flag == 20003 && !mgr.m_changeflagwnd; })) << trace();
    std::vector<int32_t> changes;
    leagues->with([&](peer::PeerLeagueWorld& w) { changes = w.flagChanges; });
    EXPECT_EQ(changes, std::vector<int32_t>{20003});
}

TEST_F(LeagueEndToEndTest, APlayerAppliesInTheJoinWindowAndTheLeaguesLeaderTakesThemIn) {
    ASSERT_TRUE(enterCity()) << trace();
    LeagueManager& mgr = Global::use<LeagueManager>();
    tapLeagueButton();
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_jionwnd); })) << trace();
    QVGridList* grid = mgr.m_jionwnd->joinPanel()->grid();
    ASSERT_TRUE(grid);
    auto* row = dynamic_cast<LeagueJoinCell*>(grid->GetCellById(GridDataId(int64_t{HARBOR})));
    ASSERT_TRUE(row && row->applyLb());
    EXPECT_EQ(row->applyLb()->text(), "Apply");
    tap(row->gameObject()->findChild("applybtn"));

    // The application's push turns the button to a cancel.
    ASSERT_TRUE(runUntil([&] { return row->applyLb()->text() == "Cancel"; })) << trace();
    EXPECT_TRUE(mgr.getLeagueIsApply(HARBOR));
    EXPECT_FALSE(mgr.GetIsHaveLeague());

    // The league's leader accepts: at the client's next poll the player becomes a member.
    leagues->with([](peer::PeerLeagueWorld& w) { w.leagues[0].acceptsApplications = true; });
    ASSERT_TRUE(runUntil([&] { return mgr.GetIsHaveLeague(); }, 8000)) << trace();
    EXPECT_EQ(mgr.data().p_leagueid, HARBOR);
    EXPECT_EQ(mgr.data().p_position, 3);
    EXPECT_EQ(mgr.data().p_leaguename, "Harbor");
    EXPECT_EQ(mgr.data().p_flag, 20003);
    EXPECT_TRUE(tipSeen("Application sent"));
    std::vector<int32_t> applies;
    int32_t members = 0;
    leagues->with([&](peer::PeerLeagueWorld& w) {
        applies = w.applies;
        members = w.leagues[0].info.member_count;
    });
    EXPECT_EQ(applies, std::vector<int32_t>{HARBOR});
    EXPECT_EQ(members, 5);

    // The next tap of the league button enters the player's league.
    tapLeagueButton();
    ASSERT_TRUE(runUntil([&] {
        int entries = 0;
        leagues->with([&](peer::PeerLeagueWorld& w) { entries = w.entries; });
        return entries == 2 && !Global::get<HttpClientManager>()->inFlight();
    })) << trace();
    EXPECT_TRUE(mgr.data().p_isCheckLeague);
}

} // namespace league_end_to_end_test
} // namespace kt
