// The team window's ways back against the loopback peer: the server's online enquiry offers to go
// back to the team (the team window opens on its level) or to leave it (the quit goes out), and is
// not offered while the window shows; and after a team battle the window opens again on the team's
// level with the tip that came while the battle was loading.
#include "battle/flow/BattleManager.h"
#include "battle/flow/tests/BattleFlowTestSupport.h"
#include "defs/AttrKeyDefine.h"
#include "engine/ui/UIEventListener.h"
#include "features/campaign/OutPostManager.h"
#include "features/campaign/outposts/FieldResultWnd.h"
#include "features/campaign/team/TeamInstanceManager.h"
#include "features/campaign/team/tests/TeamWorldTestSupport.h"
#include "features/login/testing/SentRequests.h"
#include "features/player/MainCharManager.h"
#include "features/world_map/WorldMapServices.h"
#include "features/world_map/testing/WorldEntry.h"
#include "protocol/team_lobby.h"
#include "tools/peer/BattleAnswers.h"
#include "tools/peer/CampaignAnswers.h"
#include "tools/peer/TeamAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "tools/peer/testing/ShownDialog.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kt {
namespace team_return_end_to_end_test {

using testing::release;
using testing::TEAM_LEVEL;

constexpr int64_t TEAM = 7007;

class TeamReturnEndToEndTest : public testing::TeamPeerTest {
protected:
    void SetUp() override {
        TeamPeerTest::SetUp();
        useShippedContent();
        team->with([&](peer::PeerTeamWorld& w) { w.live = peer::TeamAnswers::teamBattle(); });
        announcePushConnection();
    }
    bool enterCity() {
        if (!bootToCity({}, testing::cityShown)) {
            return false;
        }
        const int64_t self = Global::use<MainCharManager>().getAttrValueInt64(AttrKeyDefine::ATTR_ID);
        team->with([&](peer::PeerTeamWorld& w) { w.selfId = self; });
        return runUntil([&] { return peer->hasTcpClient(); });
    }
    void enquire() {
        qz_net::group_enquire_s2c ask;
        ask.outpostid = TEAM_LEVEL;
        ask.groupid = TEAM;
        ASSERT_TRUE(peer->push(ask));
    }
    int tipsOf(const std::string& key) {
        const auto& t = tipsShown();
        return static_cast<int>(std::count(t.begin(), t.end(), key));
    }
};

TEST_F(TeamReturnEndToEndTest, TheOnlineEnquiryLeadsBackToTheTeamOrOutOfIt) {
    ASSERT_TRUE(enterCity()) << trace();
    MutilPlayerInstanceManager& mgr = Global::use<MutilPlayerInstanceManager>();

    // Back to the team: the dialog goes and the team window opens on the team's level.
    enquire();
    ASSERT_TRUE(runUntil([] { return testing::shownDialog() != nullptr; })) << trace();
    engine::Ref<MessageBox> box(testing::shownDialog());
    EXPECT_EQ(box->data()->info, "You are still in a team. Go back to it?");
    EXPECT_EQ(box->data()->btnLeftstr, "Back to Team");
    EXPECT_EQ(box->data()->btnRightstr, "Leave");
    ASSERT_TRUE(testing::pressDialogButton(box->m_leftBtn.get()));
    ASSERT_TRUE(runUntil([&] { return mgr.m_wnd && testing::shownDialog() == nullptr; })) << trace();
    EXPECT_EQ(mgr.getData().LevelId(), TEAM_LEVEL);

    // While the team window shows, the enquiry is not offered.
    enquire();
    runUntil([] { return testing::shownDialog() != nullptr; }, 1000);
    EXPECT_EQ(testing::shownDialog(), nullptr);
    Global::use<PopWindowManager>().hideAll();
    ASSERT_TRUE(runUntil([&] { return !mgr.m_wnd; })) << trace();

    // Out of the team: the dialog goes and the quit reaches the server.
    EXPECT_TRUE(testing::sentTo<qz_net::group_quit_c2s>(*peer).empty());
    enquire();
    ASSERT_TRUE(runUntil([] { return testing::shownDialog() != nullptr; })) << trace();
    box = engine::Ref<MessageBox>(testing::shownDialog());
    ASSERT_TRUE(testing::pressDialogButton(box->m_rightBtn.get()));
    ASSERT_TRUE(runUntil([&] { return testing::sentTo<qz_net::group_quit_c2s>(*peer).size() == 1u; })) << trace();
    EXPECT_EQ(testing::shownDialog(), nullptr);
    EXPECT_FALSE(mgr.m_wnd);
}

TEST_F(TeamReturnEndToEndTest, AfterTheTeamBattleTheWindowReopensOnItsLevelWithTheHeldTip) {
    // The team is disbanded while its battle loads: the answer to the start carries both.
    auto live = peer::TeamAnswers::teamBattle();
    peer->onRequest(qz_net::group_start_battle_c2s::MSG_ID,
                    [live](const peer::PeerRequest&, const std::vector<uint8_t>&) {
                        auto fight = std::make_shared<qz_net::battle_data_init_s2c>(live);
                        fight->battle_type = 2;
                        return std::vector<qz_net::MessagePtr>{fight, std::make_shared<qz_net::group_disband_s2c>()};
                    });
    ASSERT_TRUE(enterCity()) << trace();
    MutilPlayerInstanceManager& mgr = Global::use<MutilPlayerInstanceManager>();
    mgr.Open_MutilPlayerWnd(TEAM_LEVEL, true);
    ASSERT_TRUE(runUntil([&] { return mgr.m_wnd && mgr.m_wnd->p_showTeamList; })) << trace();
    auto button = [&](std::string_view path) { return mgr.m_wnd->gameObject()->findChild(path); };
    release(button("Right/bottom/teamlist/createBtn"));
    ASSERT_TRUE(runUntil([&] { return mgr.getData().hasTeam() && mgr.m_wnd->p_showTeamInfo; })) << trace();

    // Alone in the team, the leader confirms the start.
    release(button("Right/bottom/teaminfo/startBtn"));
    ASSERT_TRUE(runUntil([] { return testing::shownDialog() != nullptr; })) << trace();
    ASSERT_TRUE(testing::pressDialogButton(testing::shownDialog()->m_leftBtn.get()));
    BattleManager& flow = *Global::get<BattleManager>();
    ASSERT_TRUE(runUntil([&] { return flow.p_battleType == BattleType::ONLINE3V1; }, 60000, 30)) << trace();
    EXPECT_FALSE(mgr.getData().hasTeam());
    EXPECT_EQ(tipsOf("The team was disbanded."), 0) << "the tip is shown over the battle's loading";

    OutPostManager& outposts = Global::use<OutPostManager>();
    ASSERT_TRUE(playBattle([&] { return bool(outposts.m_resultWnd); }, 120000)) << trace();
    EXPECT_EQ(tipsOf("The team was disbanded."), 0);
    outposts.m_resultWnd->onClickSure();
    ASSERT_TRUE(playBattle([&] { return mgr.m_wnd && flow.m_statu == BattleMgrStatu::NULL_STATU; }, 60000)) << trace();
    EXPECT_EQ(mgr.m_wnd->m_levelId, TEAM_LEVEL);
    EXPECT_TRUE(runUntil([&] { return tipsOf("The team was disbanded.") == 1; })) << trace();
    const auto asked = peerRequests();
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "group_quit_c2s"), 0) << "the return is not a replacement";
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "group_disband_c2s"), 0);
}

} // namespace team_return_end_to_end_test
} // namespace kt
