// The team manager: who may join and how, the close that goes through the server, the chat
// invitations' cooldown, the invitation dialog with another player's name in it, the team window's
// level states, and the daily box replies.
#include "features/campaign/team/TeamInstanceManager.h"

#include "defs/WndNameDefine.h"
#include "features/campaign/team/tests/TeamTestSupport.h"
#include "features/chat/ChatServices.h"
#include "features/player/MessageBox.h"
#include "protocol/team_instance.h"
#include "protocol/team_lobby.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kt {
namespace {

using qz_net::group_member_o;
using testing::SELF;
using TeamInstanceManagerTest = testing::TeamTest;

// Drives the team manager from both ends: the tests call its methods or press a dialog's button as
// the player would, and hand it server messages with receive. What comes out is read from the
// request names in sent, the last join or close request, the tips and the last dialog. Several
// checks depend on state shared through Global, such as the battle status, the player's attributes
// and the loading state, so the loops over cases set what they need before each one. Windows open
// and close over several frames, which is why some tests step frames before they look at m_wnd.
TEST_F(TeamInstanceManagerTest, JoiningChecksTheLevelTheTeamAndTheBattleBeforeSending) {
    struct Case {
        const char* what;
        int16_t lordLevel;
        bool inTeam;
        bool fighting;
        int32_t level;
        std::vector<std::string> tips;
        bool sends;
    };
    const std::vector<Case> cases = {
        {"open level", 10, false, false, 401, {}, true},
        {"lord too low", 0, false, false, 401, {"Reach lord level 1 to join."}, false},
        {"previous level not passed", 10, false, false, 402, {"Team dungeons are not open yet."}, false},
        {"already in a team", 10, true, false, 401, {"You are already in a team."}, false},
        {"in a battle", 10, false, true, 401, {}, false},
        {"unknown level", 10, false, false, 4999, {}, false},
    };
    for (const auto& c : cases) {
        sent.clear();
        // Drops the team of the case before; left in place, it would make a later case stop with
        // the tip for a player already in a team.
        mgr().getData().reset();
        if (c.inTeam) {
            joinTeam(true, false);
        }
        setLordLevel(c.lordLevel);
        Global::get<BattleManager>()->m_statu = c.fighting ? BattleMgrStatu::FIGHTING : BattleMgrStatu::NULL_STATU;
        mgr().GoinTeam(c.level, 900);
        // tips() hands over what was shown since the last call, so each case sees just its own.
        EXPECT_EQ(tips(), c.tips) << c.what;
        // The whole list is compared, so a case that sends must produce one join request and
        // nothing else.
        EXPECT_EQ(sent == std::vector<std::string>{"group_join_c2s"}, c.sends) << c.what;
    }
    Global::get<BattleManager>()->m_statu = BattleMgrStatu::NULL_STATU;
    // The chat's team link joins the same way.
    sent.clear();
    mgr().getData().reset();
    setLordLevel(10);
    // The chat reaches the manager through a hook that takes the level first and the team second;
    // lastJoin shows that the two are not swapped.
    ChatHooks::get().goinTeam(401, 901);
    ASSERT_EQ(sent, std::vector<std::string>{"group_join_c2s"});
    ASSERT_TRUE(lastJoin);
    EXPECT_EQ(lastJoin->groupid, 901);
    EXPECT_EQ(lastJoin->outpostid, 401);
}

TEST_F(TeamInstanceManagerTest, CreatingATeamWhileInOneSendsNothing) {
    mgr().getData().setLevelId(401);
    mgr().send_create_group();
    EXPECT_EQ(sent, std::vector<std::string>{"group_create_c2s"});
    joinTeam(true, false);
    mgr().send_create_group();
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(TeamInstanceManagerTest, ClosingAsksALeaderOrAReadyMemberFirstAndWaitsForTheServer) {
    struct Case {
        const char* what;
        bool inTeam, leader, ready;
        std::string dialog; // empty: the exit request goes at once
    };
    const std::vector<Case> cases = {
        {"no team", false, false, false, ""},
        {"leader", true, true, false, "If you leave, the team will be disbanded. Leave?"},
        {"member not ready", true, false, false, ""},
        {"ready member", true, false, true, "Leave the team?"},
    };
    for (const auto& c : cases) {
        sent.clear();
        // A dialog left from the case before would make lastDialog() answer for a case that
        // expects none.
        closeDialog();
        mgr().getData().reset();
        if (c.inTeam) {
            joinTeam(c.leader, c.ready);
        }
        mgr().requestCloseWnd();
        if (c.dialog.empty()) {
            EXPECT_EQ(sent, std::vector<std::string>{"group_click_exit_wnd_c2s"}) << c.what;
            EXPECT_FALSE(lastDialog()) << c.what;
            continue;
        }
        EXPECT_TRUE(sent.empty()) << c.what;
        const DialogVo* d = lastDialog();
        ASSERT_TRUE(d) << c.what;
        EXPECT_EQ(d->info, c.dialog);
        // In this dialog the left button confirms. The request goes out when it is pressed and not
        // before, which the empty sent list above shows.
        d->btnLeftFunc(MessageResult{});
        EXPECT_EQ(sent, std::vector<std::string>{"group_click_exit_wnd_c2s"}) << c.what;
    }
}

TEST_F(TeamInstanceManagerTest, TheTeamWindowStaysUntilTheServerAnswersTheExitAndThenShowsTheLevelsField) {
    auto* wnd = openTeamWnd(401);
    ASSERT_TRUE(wnd);
    EXPECT_TRUE(mgr().IsMultiWatting());
    // The request alone does not close anything: the window outlives a frame and goes after the
    // server's reply is received below.
    mgr().requestCloseWnd();
    frame();
    EXPECT_TRUE(mgr().m_wnd);
    sent.clear();
    receive(qz_net::group_click_exit_wnd_s2c{});
    // Destroying the window may take a few frames; the close request read from lastClose below
    // belongs to that destruction.
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    EXPECT_FALSE(mgr().m_wnd);
    EXPECT_FALSE(mgr().IsMultiWatting());
    // Destroyed outside a team battle: the server hears it with is_battle 0.
    ASSERT_TRUE(lastClose);
    EXPECT_EQ(lastClose->is_battle, 0);
    // Level 401 lies in scene 4, not the field shown: the player is taken there.
    EXPECT_EQ(Global::use<FiledManager>().FieldId(), 4);
}

TEST_F(TeamInstanceManagerTest, TheTeamWindowQueriesAnOpenLevelAndExplainsAClosedOne) {
    auto* wnd = openTeamWnd(402);
    ASSERT_TRUE(wnd);
    EXPECT_FALSE(wnd->m_isopen);
    EXPECT_EQ(wnd->p_notOpen, "Clear  first.");
    EXPECT_FALSE(wnd->p_showTeamList || wnd->p_showTeamInfo);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "group_query_list_c2s"), 0);

    // Opening again, for any level, changes nothing.
    openWnd(WndNameDefine::MUTILPLAYER_INSTANCE_WND_NAME, Args{int32_t{401}});
    EXPECT_EQ(mgr().m_wnd->m_levelId, 402);

    // Once 401 is passed by a team, 402 opens: its list is asked for and shown, bonuses 0.
    Global::use<PopWindowManager>().hide(WndNameDefine::MUTILPLAYER_INSTANCE_WND_NAME, {});
    // The old window must be gone first, because opening it while it is up changes nothing, as
    // just shown.
    frame();
    // This push records 401 as passed by a team, which is the condition 402 was waiting for.
    receive(qz_net::group_outpost_beat_add_s2c(401));
    sent.clear();
    wnd = openTeamWnd(402);
    ASSERT_TRUE(wnd);
    EXPECT_TRUE(wnd->m_isopen);
    EXPECT_EQ(sent.front(), "group_query_list_c2s");
    qz_net::group_list_s2c list;
    list.outpostid = 402;
    list.groups = {qz_net::group_o(1, "x", 1)};
    receive(list);
    EXPECT_TRUE(wnd->p_showTeamList);
    EXPECT_EQ(wnd->p_teams.size(), 1u);
    EXPECT_EQ(wnd->m_chatType, ChatChannelType::WORLD);
}

TEST_F(TeamInstanceManagerTest, ATeamGivenWhileNoWindowIsOpenOpensTheWindowOnItAndIsKept) {
    qz_net::group_inner_info_s2c m;
    m.groupid = 900;
    m.outpostid = 401;
    m.members = {group_member_o(SELF, "me", 1, 0, 1, 0, 1), group_member_o(5, "you", 1, 0, 0, 1, 2)};
    receive(m);
    // The player did not ask for this window, so it opens from the message itself; the loop stops
    // as soon as it is there and gives up after ten frames.
    for (int i = 0; i < 10 && !mgr().m_wnd; ++i) {
        frame();
    }
    ASSERT_TRUE(mgr().m_wnd);
    EXPECT_EQ(mgr().m_wnd->m_levelId, 401);
    EXPECT_TRUE(mgr().getData().hasTeam());
    EXPECT_TRUE(mgr().m_wnd->p_showTeamInfo);
    EXPECT_EQ(mgr().m_wnd->m_chatType, ChatChannelType::TEAM);
    // Two members: each shown resource bonus reads 100.
    for (const auto& b : mgr().m_wnd->p_bonus) {
        if (b) {
            EXPECT_EQ(*b, 100);
        }
    }
}

TEST_F(TeamInstanceManagerTest, ADisbandDuringABattleHoldsItsTipForTheReturn) {
    ASSERT_TRUE(openTeamWnd(401));
    joinTeam(false, false);
    Global::get<BattleManager>()->m_statu = BattleMgrStatu::FIGHTING;
    receive(qz_net::group_disband_s2c{});
    EXPECT_TRUE(tips().empty());
    // The tip is kept in m_lastTips instead of being shown over the battle, while the team itself
    // is dropped at once.
    EXPECT_EQ(mgr().m_lastTips.value_or(""), "The team was disbanded.");
    EXPECT_FALSE(mgr().getData().hasTeam());
    Global::get<BattleManager>()->m_statu = BattleMgrStatu::NULL_STATU;
    // With the battle over, a new tip is shown directly and clears the held one, so the older
    // disband tip does not appear after it.
    receive(qz_net::group_be_kick_s2c{});
    EXPECT_EQ(tips(), std::vector<std::string>{"You were removed from the team."});
    EXPECT_FALSE(mgr().m_lastTips);
}

TEST_F(TeamInstanceManagerTest, ChatInvitationsKeepThirtySecondsPerChannelAndNeedAGuildForTheGuildChannel) {
    bool guild = false;
    ChatHooks::get().isHaveGuild = [&] { return guild; };
    // World goes out at 100, guild at 106 and world again at 130.5. The wait shown is 30 s less
    // the time passed, so at 110 it reads 20.
    clock = 100;
    EXPECT_TRUE(mgr().sendInvitToChat(true));
    EXPECT_EQ(tips(), std::vector<std::string>{"Invitation sent to world chat."});
    clock = 105;
    EXPECT_FALSE(mgr().sendInvitToChat(false)); // no guild: refused, its cooldown not started
    EXPECT_EQ(tips(), std::vector<std::string>{"Join a guild first."});
    guild = true;
    clock = 106;
    // One second after the refusal at 105: had that started the guild cooldown, this call would be
    // refused with 29 s left.
    EXPECT_TRUE(mgr().sendInvitToChat(false));
    EXPECT_EQ(tips(), std::vector<std::string>{"Invitation sent to guild chat."});
    clock = 110;
    EXPECT_FALSE(mgr().sendInvitToChat(true));
    EXPECT_EQ(tips(), std::vector<std::string>{"Wait 20 s before inviting again."});
    clock = 130;
    EXPECT_FALSE(mgr().sendInvitToChat(true)); // exactly 30 s later: still refused
    EXPECT_EQ(tips(), std::vector<std::string>{"Wait 0 s before inviting again."});
    // More than 30 s must have passed, so half a second beyond the limit is the first repeat that
    // succeeds here.
    clock = 130.5f;
    EXPECT_TRUE(mgr().sendInvitToChat(true));
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "group_invite_broadcast_c2s"), 3);
}

TEST_F(TeamInstanceManagerTest, AnInvitationShowsTheInvitersNameEscapedAndIsDroppedWhenItCannotBeFollowed) {
    qz_net::group_invite_friend_s2c inv;
    inv.rolename = "[ff0000]Boss[-]";
    inv.outpostid = 401;
    inv.groupid = 900;
    receive(inv);
    const DialogVo* d = lastDialog();
    ASSERT_TRUE(d);
    // The inviter's name is text from another player: left raw, its colour code could act as
    // markup in the dialog, so the opening tag must not survive.
    EXPECT_EQ(d->info.find("[ff0000]"), std::string::npos) << d->info;
    EXPECT_NE(d->info.find("Boss"), std::string::npos);
    EXPECT_FALSE(d->isAutoClose);
    EXPECT_EQ(d->btnRightstr, "Join");
    // Here joining sits on the right button, unlike the leave dialogs, where the left one
    // confirms.
    d->btnRightFunc(MessageResult{});
    EXPECT_EQ(sent, std::vector<std::string>{"group_join_c2s"});

    struct Case {
        const char* what;
        int32_t level;
        bool inTeam;
        bool loading;
    };
    for (const auto& c : std::vector<Case>{{"unknown level", 4999, false, false},
                                           {"already in a team", 401, true, false},
                                           {"scene loading", 401, false, true}}) {
        closeDialog();
        mgr().getData().reset();
        if (c.inTeam) {
            joinTeam(true, false);
        }
        // The loading state is global and would carry over to the next case, holding back its
        // dialog for the wrong reason.
        Global::use<LoadingManager>().clearAllLoading();
        if (c.loading) {
            Global::use<LoadingManager>().ShowLoading(LoadingType::CHANGE_SCENE);
        }
        inv.outpostid = c.level;
        receive(inv);
        EXPECT_FALSE(lastDialog()) << c.what;
    }
    Global::use<LoadingManager>().clearAllLoading();
}

TEST_F(TeamInstanceManagerTest, TheFriendListReachesOnlyAnOpenFriendWindowSortedAndSaysWhenItIsEmpty) {
    qz_net::group_can_invite_friends_s2c reply;
    reply.friends.resize(2);
    reply.friends[0].roleid = 1;
    // Friend 1 is already invited and comes first in the reply, so the order checked below can
    // only come from sorting.
    reply.friends[0].invite_tag = 1;
    reply.friends[1].roleid = 2;
    receive(reply); // no window: ignored
    EXPECT_FALSE(mgr().m_invWnd);

    openWnd(WndNameDefine::MUTILPLAYER_INSTANCE_INV_WND_NAME);
    ASSERT_TRUE(mgr().m_invWnd);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "group_can_invite_friends_c2s"), 1);
    receive(reply);
    ASSERT_TRUE(mgr().m_invWnd->m_data);
    EXPECT_EQ(mgr().m_invWnd->m_data->front().RoleId, 2); // not yet invited first
    EXPECT_FALSE(mgr().m_invWnd->p_showsEmpty);
    receive(qz_net::group_can_invite_friends_s2c{});
    EXPECT_TRUE(mgr().m_invWnd->p_showsEmpty);
}

TEST_F(TeamInstanceManagerTest, ATeamResultOtherThanAWinPassesNothing) {
    qz_net::group_outpost_result_s2c r;
    r.outpostid = 401;
    r.result = 2;
    receive(r);
    EXPECT_TRUE(mgr().getData().getPassLevelIds().empty());
    // Result 2 left the passed levels empty; 1 is the value that records the level.
    r.result = 1;
    receive(r);
    EXPECT_EQ(mgr().getData().getPassLevelIds(), std::vector<int32_t>{401});
}

TEST_F(TeamInstanceManagerTest, BoxRepliesReachOnlyAnOpenBoxWindowAndTheRewardWindowTellsTheKind) {
    qz_net::group_outpost_box_status_s2c status;
    status.box_id = 32;
    status.left_sec = 50;
    receive(status); // no window: nothing to change
    EXPECT_FALSE(mgr().m_boxWnd);

    // Box 32 opens with level 5002; passed by a team, the window asks for its state.
    receive(qz_net::group_outpost_beat_add_s2c(5002));
    sent.clear();
    openWnd(WndNameDefine::EVERYDAY_BOX_REWARD_WND, Args{int32_t{32}});
    ASSERT_TRUE(mgr().m_boxWnd);
    EXPECT_EQ(sent, std::vector<std::string>{"group_outpost_query_box_c2s"});
    // The price comes with the status reply: 19 gold below is one short, and 20, an exact match,
    // is enough.
    status.need_res = 20;
    receive(status);
    EXPECT_EQ(mgr().m_boxWnd->p_leftSec, 50);
    // The open button asks the server only when the gold covers the box's price.
    sent.clear();
    Global::use<MainCharManager>().getMainCharData()->init(AttrKeyDefine::ATTR_SELF_GOLD, int64_t{19});
    mgr().m_boxWnd->onGetReward();
    EXPECT_TRUE(sent.empty());
    Global::use<MainCharManager>().getMainCharData()->init(AttrKeyDefine::ATTR_SELF_GOLD, int64_t{20});
    mgr().m_boxWnd->onGetReward();
    EXPECT_EQ(sent, std::vector<std::string>{"group_outpost_open_box_c2s"});

    qz_net::group_outpost_open_box_success_s2c one;
    one.box_id = 32;
    one.rewards = {qz_net::rw(3, 10)};
    receive(one);
    // Asked again after the opening.
    EXPECT_EQ(sent, (std::vector<std::string>{"group_outpost_open_box_c2s", "group_outpost_query_box_c2s"}));
    // The reward window is held by the outpost manager, not by this one, and may need a few frames
    // to appear.
    for (int i = 0; i < 10 && !outposts().m_boxsuccessWnd; ++i) {
        frame();
    }
    ASSERT_TRUE(outposts().m_boxsuccessWnd);
}

} // namespace
} // namespace kt
