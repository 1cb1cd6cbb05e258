// From the main city against the loopback peer, through the team window's buttons: the window opens
// on a team level, the player creates a team, two friends invited from the friend list join it, and
// the leader's start brings the team battle, which the campaign's battle entry accepts because the
// window waits.
#include "battle/flow/BattleManager.h"
#include "battle/flow/tests/BattleFlowTestSupport.h"
#include "defs/AttrKeyDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UIEventListener.h"
#include "features/campaign/CampaignSetup.h"
#include "features/campaign/FiledManager.h"
#include "features/campaign/OutPostManager.h"
#include "features/campaign/outposts/FieldResultWnd.h"
#include "features/campaign/team/TeamInstanceManager.h"
#include "features/campaign/team/tests/TeamWorldTestSupport.h"
#include "features/login/loading/LoadingManager.h"
#include "features/player/MainCharManager.h"
#include "features/world_map/WorldMapServices.h"
#include "features/world_map/testing/WorldEntry.h"
#include "tables/tests/FedTables.h"
#include "tools/peer/BattleAnswers.h"
#include "tools/peer/CampaignAnswers.h"
#include "tools/peer/TeamAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/PopWindowManager.h"
#include "world/scene/SceneManager.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kt {
namespace {

using testing::release;
using testing::TEAM_LEVEL;

constexpr int64_t FRIEND = 5150;

class TeamEndToEndTest : public testing::TeamPeerTest {
protected:
    void SetUp() override {
        TeamPeerTest::SetUp();
        useShippedContent();
        twoFriends(FRIEND);
        team->with([&](peer::PeerTeamWorld& w) {
            w.live = peer::TeamAnswers::teamBattle();
        });
    }
    bool enterCity() { return bootToCity({}, testing::cityShown); }
};

TEST_F(TeamEndToEndTest, ATeamIsCreatedInvitedFriendsJoinAndTheLeadersStartBringsTheTeamBattle) {
    ASSERT_TRUE(enterCity()) << trace();
    const int64_t self = Global::use<MainCharManager>().getAttrValueInt64(AttrKeyDefine::ATTR_ID);
    team->with([&](peer::PeerTeamWorld& w) { w.selfId = self; });
    MutilPlayerInstanceManager& mgr = Global::use<MutilPlayerInstanceManager>();

    // The team window on the level: it waits for a team battle and asks for the open teams.
    mgr.Open_MutilPlayerWnd(TEAM_LEVEL, true);
    ASSERT_TRUE(runUntil([&] { return mgr.m_wnd && mgr.m_wnd->p_showTeamList; })) << trace();
    EXPECT_TRUE(mgr.IsMultiWatting());
    auto button = [&](std::string_view path) { return mgr.m_wnd->gameObject()->findChild(path); };

    // Created from the list's button: the player leads the team, shown with the team chat.
    release(button("Right/bottom/teamlist/createBtn"));
    ASSERT_TRUE(runUntil([&] { return mgr.getData().hasTeam() && mgr.m_wnd->p_showTeamInfo; })) << trace();
    EXPECT_EQ(mgr.getData().LeaderId(), self);
    EXPECT_EQ(mgr.m_wnd->m_chatType, ChatChannelType::TEAM);

    // The leader's friend button opens the friend list; each invited friend joins.
    release(button("Right/bottom/teaminfo/friendBtn"));
    ASSERT_TRUE(runUntil([&] { return mgr.m_invWnd && mgr.m_invWnd->m_data && mgr.m_invWnd->m_grild; })) << trace();
    ASSERT_TRUE(runUntil([&] { return mgr.m_invWnd->m_grild->GetAllCells().size() == 2; })) << trace();
    for (QVBaseCell* cell : mgr.m_invWnd->m_grild->GetAllCells()) {
        release(cell->gameObject()->findChild("invBtn"));
    }
    ASSERT_TRUE(runUntil([&] { return mgr.getData().getTeamMembers().size() == 3; })) << trace();
    EXPECT_EQ(mgr.getData().getTeamMember(FRIEND)->Name, "Ally");
    ASSERT_TRUE(mgr.m_wnd);
    EXPECT_EQ(mgr.m_wnd->p_members.size(), 3u);
    Global::use<PopWindowManager>().hide(WndNameDefine::MUTILPLAYER_INSTANCE_INV_WND_NAME, {});

    // The leader moves the last member up a place: the server's new order is shown.
    const int64_t last = mgr.m_wnd->p_members.at(3).RoleId;
    release(button("Right/bottom/teaminfo/Member3/upBtn"));
    ASSERT_TRUE(runUntil([&] {
        const auto members = mgr.getData().getTeamMembers();
        return members.count(2) && members.at(2).RoleId == last && members.size() == 3;
    })) << trace();

    // The leader starts a full, ready team: the team battle arrives and is taken while the window waits.
    release(button("Right/bottom/teaminfo/startBtn"));
    BattleManager& flow = *Global::get<BattleManager>();
    ASSERT_TRUE(runUntil([&] { return flow.p_battleType == BattleType::ONLINE3V1; }, 60000, 30)) << trace();
    const auto asked = peerRequests();
    for (const char* r : {"group_query_list_c2s", "group_create_c2s", "group_can_invite_friends_c2s",
                          "group_invite_friend_c2s", "group_adjust_battle_location_c2s", "group_start_battle_c2s"}) {
        EXPECT_NE(std::find(asked.begin(), asked.end(), r), asked.end()) << r;
    }

    // Fought to its end, the battle asks for the team's result; the peer's answer (the team's win
    // with each member's share of the damage) reaches the result window.
    OutPostManager& outposts = Global::use<OutPostManager>();
    ASSERT_TRUE(runUntil([&] { return bool(outposts.m_resultWnd); }, 120000, 30)) << trace();
    const FieldResultData& result = outposts.m_resultWnd->p_data;
    EXPECT_EQ(result.outpostId, TEAM_LEVEL);
    ASSERT_EQ(result.damageList.size(), 3u);
    int32_t permille = 0;
    for (const auto& d : result.damageList) {
        permille += d.permillage;
    }
    EXPECT_EQ(permille, 1000);
    EXPECT_EQ(result.damageList[0].role.roleid, self);
    EXPECT_TRUE(Global::use<MutilPlayerInstanceManager>().getLevelIsPass(TEAM_LEVEL))
        << "a won team level counts as passed";
}

} // namespace
} // namespace kt
