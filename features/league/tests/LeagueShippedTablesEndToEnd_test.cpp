// The league on the package's own tables and layouts, against the loopback peer, through the main
// screen's league button: the join window's creation tab asks the packaged founding cost, and the
// management window offers a chief the flag, name, language and password controls of the packaged
// rights and a plain member none of them. No table is fed, so what shows is what ships.
#include "engine/ui/UILabel.h"
#include "features/league/LeagueJoinWnd.h"
#include "features/league/LeagueManager.h"
#include "features/league/LeagueManagerPanels.h"
#include "features/league/LeagueManagerWnd.h"
#include "features/league/tests/LeagueTestSupport.h"
#include "features/league/tests/PeerLeagues.h"
#include "features/mainui/MainUIServices.h"
#include "features/world_map/testing/WorldEntry.h"
#include "tools/peer/LeagueAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "tools/peer/testing/ShippedTables.h"

#include <gtest/gtest.h>

namespace kt {
namespace league_shipped_tables_end_to_end_test {

constexpr int32_t HARBOR = 4100;

class LeagueShippedTablesEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        useShippedContent();
        leagues = std::make_unique<peer::LeagueAnswers>(*peer, &world);
        leagues->with([](peer::PeerLeagueWorld& w) {
            w.force.force = 1;
            w.leagues = {testing::peerLeague(HARBOR, "Harbor", 10001, 3)};
        });
    }
    void TearDown() override {
        ClientHarness::TearDown();
        leagues.reset();
    }
    // In the city, the league button pressed: the join window, or the player's league's window.
    void openLeague() {
        ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
        ASSERT_TRUE(MainUIHooks::get().leagueOnClick);
        MainUIHooks::get().leagueOnClick();
    }
    static bool shown(engine::GameObject* root, const char* path) {
        engine::GameObject* go = root ? root->findChildExact(path) : nullptr;
        EXPECT_TRUE(go) << path;
        return go && go->activeInHierarchy();
    }

    std::unique_ptr<peer::LeagueAnswers> leagues;
};

TEST_F(LeagueShippedTablesEndToEndTest, TheCreationTabAsksThePackagedFoundingCost) {
    openLeague();
    LeagueManager& mgr = Global::use<LeagueManager>();
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_jionwnd); })) << trace();
    tap(mgr.m_jionwnd->gameObject()->findChild("top/createbtn"));
    LeagueCreatePanel* create = mgr.m_jionwnd->createPanel();
    ASSERT_TRUE(create);
    auto* cost = create->gameObject()->findChildExact("right/costnode/costLb");
    ASSERT_TRUE(cost);
    // The package's own row, read from its file.
    const engine::JsonValue rows = testing::shippedRows("league_common_proto");
    const engine::JsonValue* row = rows.get("2");
    const engine::JsonValue* packaged = row && row->get("values") ? row->get("values")->at(0) : nullptr;
    ASSERT_TRUE(packaged);
    EXPECT_GT(packaged->asInt(), 0);
    EXPECT_EQ(cost->GetComponent<engine::ui::UILabel>()->text(), std::to_string(packaged->asInt()));
    EXPECT_EQ(logText().find("league_common_proto has no row"), std::string::npos) << logText();
}

// Which of the chief's controls a position's packaged rights show.
struct Rights {
    const char* what;
    int32_t position;
    bool controls;
};

class LeagueRightsEndToEndTest : public LeagueShippedTablesEndToEndTest,
                                 public ::testing::WithParamInterface<Rights> {};

TEST_P(LeagueRightsEndToEndTest, TheInformationPanelShowsTheControlsThePositionMayUse) {
    leagues->with([](peer::PeerLeagueWorld& w) {
        w.leagueId = HARBOR;
        w.position = GetParam().position;
        w.members = {testing::leagueMemberRec(501, 3)};
    });
    openLeague();
    LeagueManager& mgr = Global::use<LeagueManager>();
    ASSERT_TRUE(runUntil([&] { return mgr.m_managerwnd && mgr.m_managerwnd->infoPanel(); })) << trace();
    engine::GameObject* info = mgr.m_managerwnd->infoPanel()->gameObject();
    for (const char* control :
         {"flagnode/changeBtn", "infonode/name/changeBtn", "infonode/language/changeBtn", "passwordBtn"}) {
        EXPECT_EQ(shown(info, control), GetParam().controls) << control;
    }
    EXPECT_EQ(logText().find("league_pos_proto has no row"), std::string::npos) << logText();
}

const Rights kRights[] = {
    {"Chief", 1, true},
    {"Member", 3, false},
};

INSTANTIATE_TEST_SUITE_P(Positions, LeagueRightsEndToEndTest, ::testing::ValuesIn(kRights),
                         [](const ::testing::TestParamInfo<Rights>& info) { return info.param.what; });

} // namespace league_shipped_tables_end_to_end_test
} // namespace kt
