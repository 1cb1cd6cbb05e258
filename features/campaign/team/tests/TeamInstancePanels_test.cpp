// The team window's panels on its own layout: what the leader, a member and a ready member may do
// from the own team, the member moves by position, joining and creating from the open teams, the
// friend rows, other players' names kept out of markup, the mini chat's channels and the reward row.
#include "features/campaign/team/TeamInstancePanels.h"

#include "core/Global.h"
#include "core/testing/CoreFixture.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "features/campaign/Feature.h"
#include "features/campaign/team/tests/TeamTestSupport.h"
#include "features/chat/ChatMiniPanel.h"
#include "features/player/tests/GuideTargetCases.h"
#include "features/recruiting/tests/RecruitingTestSupport.h"
#include "ui/fly/FlyWordHooks.h"
#include "ui/grid/QVGridList.h"
#include "ui/tests/ShownParts.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kt {
namespace {

using qz_net::group_member_o;
using testing::SELF;

// Opens the team window and the friend window on their parsed layout files and checks what the
// player sees and can press there. A test typically opens a window, receives a message such as the
// own team or the open teams, steps frames so that the rows are built, then reads labels and
// active states by node path, or releases a button and compares the requests in sent. Because
// nodes are found by name, a renamed node breaks these tests as well as a changed rule. Stamina,
// the clock and the team are set by the tests themselves.
constexpr int64_t ALLY = 5;
constexpr int64_t THIRD = 6;

// Adds to TeamTest the tables for two levels, the parsed layouts, a counter for the stamina
// purchase prompt and short ways to reach nodes. wnd() and info() look their objects up on each
// call, because a window may have been closed or opened anew in between.
class TeamPanelsTest : public testing::TeamTest {
protected:
    void SetUp() override {
        TeamTest::SetUp();
        // Level 401 has two reward rows of outposttype 3 and one of type 2; 403 has four of type 3
        // and a taskgoodsId. The reward row test expects two and five cells for them. Both levels
        // cost 5 stamina, the limit that the stamina cases work around, and 401 alone has an extra
        // percentage.
        tables.feed(R"({
          "wild_outpost_proto": {
            "401": {"sceneId": 4, "player_type": 2, "per_levelid": 0, "cost": 5, "is_effect": 1, "name": "Ogre"},
            "403": {"sceneId": 4, "player_type": 2, "per_levelid": 0, "cost": 5, "is_effect": 1, "taskgoodsId": 77}},
          "wild_outpost_rewards_proto": {
            "1": {"outpostId": 401, "rewardId": 3, "rewardcount": 10, "outposttype": 2},
            "2": {"outpostId": 401, "rewardId": 9001, "rewardcount": 1, "outposttype": 3},
            "3": {"outpostId": 401, "rewardId": 9002, "rewardcount": 2, "outposttype": 3},
            "4": {"outpostId": 403, "rewardId": 9001, "rewardcount": 1, "outposttype": 3},
            "5": {"outpostId": 403, "rewardId": 9002, "rewardcount": 1, "outposttype": 3},
            "6": {"outpostId": 403, "rewardId": 9003, "rewardcount": 1, "outposttype": 3},
            "7": {"outpostId": 403, "rewardId": 9004, "rewardcount": 1, "outposttype": 3}},
          "multiply_outpost_reward_add_percent_proto": {"401": {"addpercent": 15}}
        })");
        // The parsed layout is stored under the window's first prefab path, so that opening the
        // window builds the layout's own nodes and the paths used in the tests exist.
        for (auto [wnd, file] : {std::pair{WndNameDefine::MUTILPLAYER_INSTANCE_WND_NAME, "MutilPlayerInstanceWnd"},
                                 std::pair{WndNameDefine::MUTILPLAYER_INSTANCE_INV_WND_NAME, "MutilPlayerInvWnd"}}) {
            const auto paths = Global::use<PathManager>().getWndPrefabPath(wnd);
            ASSERT_FALSE(paths.empty()) << wnd;
            auto parsed = testing::uiLayout("MutilPlayerIntance", file);
            ASSERT_TRUE(parsed) << parsed.error().message;
            assets->templates[paths[0]] = *parsed;
        }
        // Puts a counter in place of the stamina purchase window. The lambda holds this, so
        // TearDown must reset the hooks before the fixture is gone.
        Services<FlyWordHooks>::get().openBuyPhysicalWnd = [this](bool) { ++staminaAsked; };
        setStamina(10);
    }
    void TearDown() override {
        Services<FlyWordHooks>::reset();
        TeamTest::TearDown();
    }
    // Writes the attribute straight into the player's data, so the change counts from the next
    // press without a server message.
    void setStamina(int32_t v) {
        Global::use<MainCharManager>().getMainCharData()->init(AttrKeyDefine::ATTR_SELF_PHYSICAL, v);
    }
    // The own team as the server gives it: (role id, ready) by position 1, 2, ...; the first leads.
    void team(const std::vector<std::pair<int64_t, bool>>& members) {
        qz_net::group_inner_info_s2c m;
        m.groupid = 900;
        m.outpostid = 401;
        // Positions count from 1 in list order: a list of the ally and then the player seats the
        // ally at 1 as leader and the player at 2. Other players get a name with colour markup, so
        // that a label that lets it through is caught.
        uint16_t pos = 1;
        for (const auto& [id, ready] : members) {
            m.members.push_back(
                group_member_o(id, id == SELF ? "me" : "[00ff00]Pal[-]", 100, 0, pos == 1 ? 1 : 0, ready ? 1 : 0, pos));
            ++pos;
        }
        // Goes the way of a server push, so it replaces the team shown before and lets one test
        // walk through several teams.
        receive(m);
        frame();
    }
    MutilPlayerInstanceWnd* wnd() { return mgr().m_wnd.get(); }
    // Null when no window is open, and the panel pointer itself may be empty, so tests assert the
    // result before using it.
    TeamInfoPanel* info() { return wnd() ? wnd()->m_teamInfoPanel.get() : nullptr; }
    engine::GameObject* node(std::string_view path) { return wnd()->gameObject()->findChildExact(path); }
    std::string text(engine::GameObject* go) {
        // A missing node, or one without a label, gives a marker text instead of an empty string,
        // so a failed comparison tells a lost node from a blank label.
        auto* lb = go ? go->GetComponent<engine::ui::UILabel>() : nullptr;
        return lb ? lb->text() : std::string("<none>");
    }
    int staminaAsked = 0;
};

TEST_F(TeamPanelsTest, TheOwnTeamOffersEachRoleOnlyItsOwnActions) {
    struct Case {
        const char* what;
        std::vector<std::pair<int64_t, bool>> members;
        int32_t stamina;
        // The handlers are called through a member pointer instead of their buttons, so a role's
        // handler can be tried even where its button is hidden.
        void (TeamInfoPanel::*press)();
        std::vector<std::string> sent;
        std::vector<std::string> tips;
        std::string dialog; // confirmed, and then `afterConfirm` is what was sent
        std::vector<std::string> afterConfirm;
    };
    using P = TeamInfoPanel;
    // Stamina 1 is below the cost of 5. Starting and readying need the stamina, while cancelling
    // does not: the ready member cancels with 1. A leader with one other ready member gets a
    // question first; a team with somebody not ready gets a tip.
    const std::vector<Case> cases = {
        {"leader starts a full ready team",
         {{SELF, true}, {ALLY, true}, {THIRD, true}},
         10,
         &P::onClickStart,
         {"group_start_battle_c2s"},
         {},
         "",
         {}},
        {"leader with a member not ready",
         {{SELF, false}, {ALLY, true}, {THIRD, false}},
         10,
         &P::onClickStart,
         {},
         {"Not everyone is ready."},
         "",
         {}},
        {"leader not ready himself",
         {{SELF, false}, {ALLY, true}, {THIRD, true}},
         10,
         &P::onClickStart,
         {},
         {"Not everyone is ready."},
         "",
         {}},
        {"leader of two is asked first",
         {{SELF, true}, {ALLY, true}},
         10,
         &P::onClickStart,
         {},
         {},
         "The team is not full. Start anyway?",
         {"group_start_battle_c2s"}},
        {"leader short of stamina", {{SELF, true}, {ALLY, true}, {THIRD, true}}, 1, &P::onClickStart, {}, {}, "", {}},
        {"member cannot start", {{ALLY, false}, {SELF, true}, {THIRD, true}}, 10, &P::onClickStart, {}, {}, "", {}},
        {"member readies", {{ALLY, false}, {SELF, false}}, 10, &P::onClickReady, {"group_ready_c2s"}, {}, "", {}},
        {"ready member cancels",
         {{ALLY, false}, {SELF, true}},
         1,
         &P::onClickReady,
         {"group_cancel_ready_c2s"},
         {},
         "",
         {}},
        {"member short of stamina", {{ALLY, false}, {SELF, false}}, 1, &P::onClickReady, {}, {}, "", {}},
        {"leader has nothing to ready", {{SELF, false}, {ALLY, false}}, 10, &P::onClickReady, {}, {}, "", {}},
        {"member leaves at once", {{ALLY, false}, {SELF, true}}, 10, &P::onClickTeam, {"group_quit_c2s"}, {}, "", {}},
        {"leader is asked before disbanding",
         {{SELF, false}, {ALLY, false}},
         10,
         &P::onClickTeam,
         {},
         {},
         "Disband the team?",
         {"group_disband_c2s"}},
        {"leader invites friends",
         {{SELF, false}},
         10,
         &P::onClickInviteFriend,
         {"group_can_invite_friends_c2s"},
         {},
         "",
         {}},
        {"member cannot invite friends", {{ALLY, false}, {SELF, false}}, 10, &P::onClickInviteFriend, {}, {}, "", {}},
    };
    ASSERT_TRUE(openTeamWnd(401));
    for (const auto& c : cases) {
        team(c.members);
        ASSERT_TRUE(info()) << c.what;
        setStamina(c.stamina);
        staminaAsked = 0;
        sent.clear();
        // Empties the tips left by the setup, so the comparison below sees just those of the
        // press.
        tips();
        (info()->*c.press)();
        for (int i = 0; i < 3; ++i) {
            frame();
        }
        EXPECT_EQ(sent, c.sent) << c.what;
        EXPECT_EQ(tips(), c.tips) << c.what;
        // One prompt is expected where stamina is short and the press led to neither a request nor
        // a dialog. The leader at 1 gives 1; the member who cancels ready at 1 sends a request and
        // gives 0.
        EXPECT_EQ(staminaAsked, c.stamina < 5 && c.sent.empty() && c.dialog.empty() ? 1 : 0) << c.what;
        const DialogVo* d = lastDialog();
        EXPECT_EQ(d ? d->info : "", c.dialog) << c.what;
        if (d) {
            d->btnLeftFunc(MessageResult{});
            // Dialog cases send nothing before the confirmation, so the whole list is what the
            // left button sent.
            EXPECT_EQ(sent, c.afterConfirm) << c.what;
        }
        closeDialog();
        // The friends case opens the friend window; hiding it and stepping a frame keeps it out of
        // the next case.
        Global::use<PopWindowManager>().hide(WndNameDefine::MUTILPLAYER_INSTANCE_INV_WND_NAME, {});
        frame();
    }
}

TEST_F(TeamPanelsTest, TheRoomShowsTheTeamItsSeatsAndEachRolesButtons) {
    ASSERT_TRUE(openTeamWnd(401));
    const auto at = [&](std::string_view path) {
        return node(std::string("Right/bottom/teaminfo/") + std::string(path));
    };
    // Counts the parents too: a node that is active itself but lies under a hidden parent is not
    // showing. A missing node also counts as not showing.
    const auto showing = [&](std::string_view path) { return at(path) && at(path)->activeInHierarchy(); };
    struct Case {
        const char* what;
        std::vector<std::pair<int64_t, bool>> members;
        const char* leave;
        const char* ready; // the member's ready caption; none for the leader
    };
    for (const auto& c :
         std::vector<Case>{{"leader", {{SELF, true}, {ALLY, false}}, "Disband", nullptr},
                           {"member", {{ALLY, true}, {SELF, false}}, "Leave", "Ready"},
                           {"ready member", {{ALLY, true}, {SELF, true}, {THIRD, false}}, "Leave", "Cancel Ready"}}) {
        team(c.members);
        const bool leads = c.ready == nullptr;
        EXPECT_EQ(text(at("hintLb")), "Start the battle when everyone is ready.");
        // The leader seated first, named for the team, his markup kept out.
        const std::string name = text(at("nameLb"));
        EXPECT_TRUE(name.ends_with("'s team")) << c.what << ": " << name;
        EXPECT_NE(name.find(leads ? "me" : "Pal"), std::string::npos) << c.what;
        EXPECT_EQ(name.find("[00ff00]"), std::string::npos) << c.what;
        EXPECT_EQ(text(at("countLb")), std::to_string(c.members.size()) + "/3") << c.what;
        EXPECT_EQ(text(at("teamBtn/Label")), c.leave) << c.what;
        EXPECT_EQ(showing("readyBtn"), !leads) << c.what;
        if (!leads) {
            EXPECT_EQ(text(at("readyBtn/Label")), c.ready) << c.what;
        }
        for (const char* leaders : {"startBtn", "inviteBtn", "friendBtn"}) {
            EXPECT_EQ(showing(leaders), leads) << c.what << " " << leaders;
        }
        EXPECT_EQ(text(at("startBtn/Label")), "Start");
        EXPECT_EQ(text(at("friendBtn/Label")), "Invite Friends");
        // Each seat: exactly one of ready and not ready, or the waiting label when empty.
        for (size_t pos = 1; pos <= 3; ++pos) {
            const std::string seat = "Member" + std::to_string(pos) + "/";
            // Seats beyond the member count are empty: a team of two leaves seat 3 with the
            // waiting label and neither ready label.
            if (pos > c.members.size()) {
                EXPECT_TRUE(showing(seat + "emptyLb")) << c.what << pos;
                EXPECT_EQ(text(at(seat + "emptyLb")), "Waiting for players...");
                EXPECT_FALSE(showing(seat + "readyLb") || showing(seat + "notReadyLb")) << c.what << pos;
                continue;
            }
            const bool ready = c.members[pos - 1].second;
            EXPECT_EQ(showing(seat + "readyLb"), ready) << c.what << pos;
            EXPECT_EQ(showing(seat + "notReadyLb"), !ready) << c.what << pos;
            EXPECT_EQ(text(at(seat + "notReadyLb")), "Not ready");
            EXPECT_EQ(text(at(seat + "readyLb")), "Ready");
        }
    }
}

TEST_F(TeamPanelsTest, PressingASeatsNameAsksForThatMembersProfile) {
    ASSERT_TRUE(openTeamWnd(401));
    team({{SELF, true}, {ALLY, false}});
    // Marks the end of the log, so that the search after the tap cannot find an earlier request of
    // the same name.
    const size_t before = testing::CoreTest::logText().size();
    engine::GameObject* name = node("Right/bottom/teaminfo/Member2/nameLb");
    ASSERT_TRUE(name);
    // The name is underlined and keeps the member's markup out.
    EXPECT_EQ(text(name).rfind("[u]", 0), 0u);
    EXPECT_EQ(text(name).find("[00ff00]"), std::string::npos);
    ASSERT_TRUE(tap(name));
    EXPECT_NE(testing::CoreTest::logText().find("inspect_role_base_c2s", before), std::string::npos);
}

TEST_F(TeamPanelsTest, TheInvitationListOpensAndClosesWithItsArrowAndATapBesideIt) {
    ASSERT_TRUE(openTeamWnd(401));
    team({{SELF, true}});
    TeamInfoPanel* p = info();
    engine::GameObject* menu = node("Right/bottom/teaminfo/inviteMenu");
    engine::GameObject* arrow = node("Right/bottom/teaminfo/inviteBtn/arrowSp");
    ASSERT_TRUE(p && menu && arrow);
    EXPECT_EQ(text(node("Right/bottom/teaminfo/inviteMenu/worldBtn/Label")), "World");
    EXPECT_EQ(text(node("Right/bottom/teaminfo/inviteMenu/guildBtn/Label")), "Guild");
    EXPECT_FALSE(menu->activeSelf());
    engine::GameObject* invite = node("Right/bottom/teaminfo/inviteBtn");
    engine::GameObject* world = node("Right/bottom/teaminfo/inviteMenu/worldBtn");
    release(invite);
    EXPECT_TRUE(menu->activeSelf());
    // The arrow shows the state by its angle: -90 with the list open, and 90 once it was closed by
    // a choice or by a tap beside it.
    EXPECT_FLOAT_EQ(arrow->transform()->localEulerAngles().z, -90.0f);
    // The world channel goes out and closes the list; a second one at once is refused and leaves it open.
    clock = 100;
    release(world);
    EXPECT_FALSE(menu->activeSelf());
    EXPECT_FLOAT_EQ(arrow->transform()->localEulerAngles().z, 90.0f);
    release(invite);
    release(world);
    EXPECT_TRUE(menu->activeSelf());
    // Drops the sounds of the presses above, so the back sound found below belongs to this tap.
    calls->clear();
    // A tap beside the list, on the blank the list lays over the screen.
    click(node("Right/bottom/teaminfo/inviteMenu/blankBg"));
    EXPECT_FALSE(menu->activeSelf());
    EXPECT_FLOAT_EQ(arrow->transform()->localEulerAngles().z, 90.0f);
    EXPECT_NE(std::find(calls->begin(), calls->end(), "sound back.mp3"), calls->end());
}

TEST_F(TeamPanelsTest, OnlyTheLeaderKicksOthersAndMovesMembersWithinThePositions) {
    ASSERT_TRUE(openTeamWnd(401));
    team({{SELF, false}, {ALLY, true}, {THIRD, true}});
    ASSERT_TRUE(info());
    struct Expect {
        bool kick, up, down;
    };
    // Entry 0 fills the gap so that the index equals the position. The leader at 1 cannot kick
    // himself and can only move down; position 2 has both directions; 3, the last, can only move
    // up.
    const Expect asLeader[] = {
        {false, true, false} /* unused */, {false, false, true}, {true, true, true}, {true, true, false}};
    for (int pos = 1; pos <= 3; ++pos) {
        const TeamMemberCell* cell = info()->p_cells[pos - 1].get();
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->p_canKick, asLeader[pos].kick) << pos;
        EXPECT_EQ(cell->p_canUp, asLeader[pos].up) << pos;
        EXPECT_EQ(cell->p_canDown, asLeader[pos].down) << pos;
    }
    sent.clear();
    release(node("Right/bottom/teaminfo/Member2/upBtn"));
    release(node("Right/bottom/teaminfo/Member2/downBtn"));
    release(node("Right/bottom/teaminfo/Member3/kickBtn"));
    // Position 3 has no way down: its button is not shown.
    EXPECT_FALSE(node("Right/bottom/teaminfo/Member3/downBtn")->activeSelf());
    // Moving up and moving down use the same request, so two of them come before the kick.
    EXPECT_EQ(sent, (std::vector<std::string>{"group_adjust_battle_location_c2s", "group_adjust_battle_location_c2s",
                                              "group_kick_c2s"}));
    // The ally's name is shown, but its markup is not.
    const std::string shown = text(node("Right/bottom/teaminfo/Member2/nameLb"));
    EXPECT_NE(shown.find("Pal"), std::string::npos);
    EXPECT_EQ(shown.find("[00ff00]"), std::string::npos) << shown;

    // Seen by a member: no cell offers anything, and shows no button to press.
    team({{ALLY, false}, {SELF, false}, {THIRD, true}});
    // The flags and the buttons are both checked, because a flag turned off must also hide the
    // button left from the leader's view before.
    for (const auto& cell : info()->p_cells) {
        EXPECT_FALSE(cell->p_canKick || cell->p_canUp || cell->p_canDown);
        for (const char* btn : {"kickBtn", "upBtn", "downBtn"}) {
            EXPECT_FALSE(cell->gameObject()->findChildExact(btn)->activeSelf()) << btn;
        }
    }
    EXPECT_TRUE(node("Right/bottom/teaminfo/readyBtn")->activeSelf());
    EXPECT_FALSE(node("Right/bottom/teaminfo/startBtn")->activeSelf());
}

TEST_F(TeamPanelsTest, TheOpenTeamsJoinWhenThereIsRoomAndCreateWithEnoughStamina) {
    ASSERT_TRUE(openTeamWnd(401));
    qz_net::group_list_s2c list;
    list.outpostid = 401;
    // The full team comes first in the reply but ranks behind a team of two, so a row order taken
    // from the message would fail here.
    list.groups = {qz_net::group_o(11, "Full", 3), qz_net::group_o(12, "[ff0000]Two[-]", 2)};
    receive(list);
    for (int i = 0; i < 3; ++i) {
        frame();
    }
    // Two members first: the grid's first row is team 12, its name without markup. The tutorial
    // points at a row's join button, counting the rows from 1.
    engine::GameObject* firstJoin = wnd()->getWidgetByIndex(1);
    ASSERT_TRUE(firstJoin);
    EXPECT_EQ(firstJoin->name(), "joinBtn");
    features::campaign::installGuideTargets();
    // Rows 1 and 2 exist. Index 0, index 3 and a word that is no number match no row and must give
    // no target.
    testing::expectGuideTargets(
        GuideTargets::AreaType::MULTEAMLIST,
        {{"1", firstJoin}, {"2", wnd()->getWidgetByIndex(2)}, {"0", nullptr}, {"3", nullptr}, {"one", nullptr}});
    engine::GameObject* first = firstJoin->parent();
    auto* cell = first->GetComponent<TeamListCell>();
    ASSERT_TRUE(cell && cell->m_data);
    EXPECT_EQ(cell->m_data->ID, 12);
    EXPECT_EQ(text(first->findChildExact("nameLb")).find("[ff0000]"), std::string::npos);
    sent.clear();
    release(firstJoin);
    ASSERT_EQ(sent, std::vector<std::string>{"group_join_c2s"});
    EXPECT_EQ(lastJoin->groupid, 12);
    EXPECT_EQ(lastJoin->outpostid, 401);
    sent.clear();
    // Row 2 is the team of three: the press is answered on the client with a tip and no request
    // goes out.
    release(wnd()->getWidgetByIndex(2));
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(tips(), std::vector<std::string>{"This team is full."});

    engine::GameObject* create = node("Right/bottom/teamlist/createBtn");
    // One below the cost of 5 opens the purchase prompt instead of creating; exactly 5 is enough.
    setStamina(4);
    release(create);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(staminaAsked, 1);
    setStamina(5);
    release(create);
    EXPECT_EQ(sent, std::vector<std::string>{"group_create_c2s"});
}

TEST_F(TeamPanelsTest, NoOpenTeamShowsTheTipInPlaceOfTheList) {
    ASSERT_TRUE(openTeamWnd(401));
    const auto showing = [&](std::string_view path) {
        engine::GameObject* go = node(std::string("Right/bottom/teamlist/") + std::string(path));
        return go && go->activeInHierarchy();
    };
    EXPECT_EQ(text(node("Right/bottom/teamlist/titleLb")), "Teams");
    EXPECT_EQ(text(node("Right/bottom/teamlist/createBtn/Label")), "Create Team");
    qz_net::group_list_s2c none;
    none.outpostid = 401;
    receive(none);
    frame();
    EXPECT_TRUE(showing("emptyLb"));
    EXPECT_EQ(text(node("Right/bottom/teamlist/emptyLb")), "No teams yet. Create one!");
    EXPECT_FALSE(showing("ListPanel"));
    qz_net::group_list_s2c one;
    one.outpostid = 401;
    one.groups = {qz_net::group_o(12, "Ann", 2)};
    // A reply with a team must undo the empty state left by the one before, so the tip and the
    // list trade places.
    receive(one);
    frames(3);
    EXPECT_FALSE(showing("emptyLb"));
    EXPECT_TRUE(showing("ListPanel"));
    engine::GameObject* join = wnd()->getWidgetByIndex(1);
    ASSERT_TRUE(join);
    EXPECT_EQ(text(join->findChildExact("Label")), "Join");
    EXPECT_EQ(text(join->parent()->findChildExact("nameLb")), "Ann's team");
    EXPECT_EQ(text(join->parent()->findChildExact("numLb")), "2/3");
}

TEST_F(TeamPanelsTest, AFriendRowInvitesOnceAndThenSaysSo) {
    // The friend's icon 4 and frame 6 are looked up in these rows, so the sprite names expected
    // below come from the tables and not from the message.
    tables.feed(R"({"icon_proto": {"4": {"headicon": "head_four"}}, "frame_proto": {"6": {"path": "frame_six"}}})");
    openWnd(WndNameDefine::MUTILPLAYER_INSTANCE_INV_WND_NAME);
    ASSERT_TRUE(mgr().m_invWnd);
    qz_net::group_can_invite_friends_s2c reply;
    reply.friends.resize(1);
    reply.friends[0].roleid = 31;
    reply.friends[0].role.rolename = "[ff0000]Red[-]";
    reply.friends[0].role.rolelevel = 23;
    reply.friends[0].role.icon = 4;
    reply.friends[0].role.frame = 6;
    receive(reply);
    for (int i = 0; i < 3; ++i) {
        frame();
    }
    ASSERT_TRUE(mgr().m_invWnd->m_grild);
    auto cells = mgr().m_invWnd->m_grild->GetAllCells();
    ASSERT_EQ(cells.size(), 1u);
    // The grid hands out base cells; the cast also proves that the row has the friend cell's type.
    auto* row = dynamic_cast<TeamInvFriendCell*>(cells[0]);
    ASSERT_TRUE(row);
    EXPECT_EQ(text(row->gameObject()->findChildExact("nameLb")).find("[ff0000]"), std::string::npos);
    EXPECT_EQ(text(row->gameObject()->findChildExact("levelLb")), "23");
    EXPECT_EQ(text(row->gameObject()->findChildExact("invBtn/Label")), "Invite");
    // The head and frame of the friend's own choice; a tap on the frame asks for the profile.
    auto* head = row->gameObject()->findChildExact("headIcon")->GetComponent<engine::ui::UISprite>();
    auto* frameSp = row->gameObject()->findChildExact("headFrame")->GetComponent<engine::ui::UISprite>();
    EXPECT_EQ(head->spriteName(), "head_four");
    EXPECT_EQ(frameSp->spriteName(), "frame_six");
    const size_t before = testing::CoreTest::logText().size();
    click(row->gameObject()->findChildExact("headFrame"));
    EXPECT_NE(testing::CoreTest::logText().find("inspect_role_base_c2s", before), std::string::npos);
    sent.clear();
    release(row->gameObject()->findChildExact("invBtn"));
    EXPECT_EQ(sent, std::vector<std::string>{"group_invite_friend_c2s"});
    // Invited once: the button gives way to the label, so the friend is not invited twice.
    EXPECT_FALSE(row->gameObject()->findChildExact("invBtn")->activeSelf());
    EXPECT_TRUE(row->gameObject()->findChildExact("invitedLb")->activeSelf());
    EXPECT_EQ(text(row->gameObject()->findChildExact("invitedLb")), "Invited");
    // The window's close button closes it.
    release(mgr().m_invWnd->gameObject()->findChildExact("closebtn"));
    frame();
    EXPECT_FALSE(mgr().m_invWnd);
}

// The friends' rows hang below the list's top edge, where the list puts their middles: each row the
// view holds shows its head, its texts and its button whole.
TEST_F(TeamPanelsTest, TheFriendsRowsLieInsideTheListsView) {
    tables.feed(R"({"icon_proto": {"4": {"headicon": "head_four"}}, "frame_proto": {"6": {"path": "frame_six"}}})");
    openWnd(WndNameDefine::MUTILPLAYER_INSTANCE_INV_WND_NAME);
    ASSERT_TRUE(mgr().m_invWnd);
    qz_net::group_can_invite_friends_s2c reply;
    // Four rows, with no scrolling before the check: all of them have to fit the view at once.
    reply.friends.resize(4);
    for (size_t k = 0; k < 4; ++k) {
        reply.friends[k].roleid = 31 + static_cast<int64_t>(k);
        reply.friends[k].role.rolename = "Friend" + std::to_string(k);
        reply.friends[k].role.rolelevel = 23;
        reply.friends[k].role.icon = 4;
        reply.friends[k].role.frame = 6;
    }
    receive(reply);
    frames(3);
    ASSERT_TRUE(mgr().m_invWnd->m_grild);
    engine::GameObject* view = mgr().m_invWnd->gameObject()->findChildExact("InvPanel");
    const auto cells = mgr().m_invWnd->m_grild->GetAllCells();
    ASSERT_EQ(cells.size(), 4u);
    for (size_t k = 0; k < cells.size(); ++k) {
        // The helper names the parts that stick out; comparing with an empty list makes a failure
        // print those names.
        EXPECT_EQ(testing::partsOutsideView(cells[k]->gameObject(), *view), std::vector<std::string>{}) << "row " << k;
    }
}

TEST_F(TeamPanelsTest, TheMiniChatShowsWorldWhileBrowsingAndTeamInATeam) {
    ASSERT_TRUE(openTeamWnd(401));
    qz_net::group_list_s2c list;
    list.outpostid = 401;
    // The list has no teams, yet it is enough to put the window in its browsing state, where the
    // world channel is used.
    receive(list);
    ASSERT_TRUE(wnd()->m_chatPanel);
    // m_chatPanel points at whichever of the two panels is current, so comparing the pointers
    // tells which channel is active.
    EXPECT_EQ(wnd()->m_chatPanel.get(), wnd()->m_chatPanelWorld.get());
    EXPECT_EQ(text(node("Left/chatTips")), "Invite players in world chat");
    team({{SELF, false}, {ALLY, false}});
    EXPECT_EQ(wnd()->m_chatPanel.get(), wnd()->m_chatPanelGroup.get());
    EXPECT_EQ(text(node("Left/chatTips")), "Invite guild members");
    EXPECT_TRUE(node("Left/chatBgSpGroup")->activeSelf());
    EXPECT_FALSE(node("Left/chatBgSpWorld")->activeSelf());
    // The channel already shown: nothing changes.
    wnd()->switch_chat_channel(ChatChannelType::TEAM);
    EXPECT_TRUE(node("Left/chatBgSpGroup")->activeSelf());
}

TEST_F(TeamPanelsTest, TheRewardRowSitsAtItsStartWithOneToThreeCells) {
    struct Case {
        int32_t level;
        size_t cells;
        bool atStart;
    };
    for (const auto& c : std::vector<Case>{{401, 2, true}, {403, 5, false}}) {
        auto* w = openTeamWnd(c.level);
        ASSERT_TRUE(w) << c.level;
        engine::GameObject* grid = node("Right/top/rewardGrid");
        ASSERT_TRUE(grid);
        // Moves the grid away first, so its position afterwards shows whether refreshUI set it.
        // With two cells x goes to -20; with five it stays at 55. The 3 in y must survive in both
        // cases.
        grid->transform()->setLocalPosition({55, 3, 0});
        w->refreshUI();
        EXPECT_EQ(grid->childCount(), c.cells) << c.level;
        EXPECT_EQ(grid->transform()->localPosition().x, c.atStart ? -20.0f : 55.0f) << c.level;
        EXPECT_EQ(grid->transform()->localPosition().y, 3.0f) << c.level;
        // The level's extra bonus shows only where the table has one.
        EXPECT_EQ(node("Right/top/percentaddLb")->activeSelf(), c.level == 401) << c.level;
        // The window has to be closed between the cases, since opening it again while it is up
        // keeps the old level.
        Global::use<PopWindowManager>().hide(WndNameDefine::MUTILPLAYER_INSTANCE_WND_NAME, {});
        for (int i = 0; i < 3; ++i) {
            frame();
        }
    }
}

TEST_F(TeamPanelsTest, OneTitleBarAndTheTeamListsClippingPanelAboveTheWindow) {
    auto* w = openTeamWnd(401);
    ASSERT_TRUE(w);
    // A new challenge count redraws the level without another title bar.
    engine::GameObject* bar = node("Top/BuyTitle");
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->childCount(), 1u);
    // The push makes the window draw the level again. A second child under the title node would
    // mean that the bar was added anew instead of kept.
    receive(qz_net::group_outpost_today_record_s2c(2));
    EXPECT_EQ(bar->childCount(), 1u);
    EXPECT_EQ(text(node("Right/top/challengetimesLb")), "Tries today: 2");
    // The list's clipping panel has a depth of its own and must follow the window's, one above it:
    // 40 gives 41.
    w->setDepth(40);
    auto* clip = node("Right/bottom/teamlist/ListPanel")->GetComponent<engine::ui::UIPanel>();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->depth(), 41);
}

TEST_F(TeamPanelsTest, ARoomWithoutItsLeaderIsLoggedAndHiddenUntilATeamWithALeaderComes) {
    ASSERT_TRUE(openTeamWnd(401));
    struct Case {
        const char* what;
        std::vector<uint8_t> identities; // by position; 1 leads
        bool shown;
    } cases[] = {
        {"no member leads", {0, 0}, false},
        {"a leader at position 2", {0, 1}, true},
        {"nobody of three leads", {0, 0, 0}, false},
        {"the leader alone", {1}, true},
    };
    // Hidden and shown cases alternate on one window, so a panel hidden by one team must come back
    // with the next that has a leader.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t before = logText().size();
        qz_net::group_inner_info_s2c m;
        m.groupid = 900;
        m.outpostid = 401;
        // Ids go to positions in this order, so the player sits at 1 and the ally leads in the
        // second case.
        const int64_t ids[] = {SELF, ALLY, THIRD};
        for (size_t i = 0; i < c.identities.size(); ++i) {
            m.members.push_back(group_member_o(ids[i], "m", 100, 0, c.identities[i], 0, static_cast<uint16_t>(i + 1)));
        }
        receive(m);
        frame();
        ASSERT_TRUE(info());
        EXPECT_EQ(info()->gameObject()->activeSelf(), c.shown);
        // Both sides are truth values: the log line must appear when the room is hidden and must
        // be absent when it is shown.
        EXPECT_EQ(logText().find("can't find leader myid = 77", before) != std::string::npos, !c.shown);
        if (c.shown) {
            // Seat 2 leads in the second case: the player is a member there, the leader in the last.
            EXPECT_EQ(info()->p_isLeader, c.identities[0] == 1);
        }
    }
}

} // namespace
} // namespace kt
