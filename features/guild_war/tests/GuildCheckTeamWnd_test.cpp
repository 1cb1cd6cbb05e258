// A war point's team on its shipped layout: every slot of the point's size in order, the slot
// button by case (free, own, kickable, not kickable, the leader, another guild's team), the
// moves, leaves and joins with and without their confirmation, and a member update for a slot.
#include "core/PlayerIds.h"
#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "features/guild/tests/GuildTestSupport.h"
#include "features/guild_war/GuildBattleManager.h"
#include "features/guild_war/GuildBattleWindows.h"
#include "features/guild_war/GuildCheckTeamWnd.h"
#include "features/guild_war/tests/GuildWarTeamMember.h"
#include "features/guild_war/tests/GuildWarTestSupport.h"
#include "features/player/MainCharManager.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/DialogManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace guild_check_team_wnd_test {
using A = GuildTeamSlotAction;
// The player's own role id. A team member with this id is the player, which turns the slot's
// button into the one for leaving.
constexpr int64_t SELF = 77;
constexpr int32_t TEAM = 1010001; // a team of point 101

// Builds one entry of a team message; role 0 stands for a free slot. The position is the rank in
// the guild and the slot the place in the team. Mind that warTeamMember takes these two the other
// way round.
qz_net::g_war_t_member member(int64_t role, int32_t position, int32_t slot) {
    auto m = testing::warTeamMember(role, slot, position, 1000);
    m.role.rolename = "R" + std::to_string(role);
    return m;
}

// The window is opened by a received team message, either the player's own team or another
// guild's, and both lead to the same window and grid. The tests then reach a slot by its number,
// call its action directly and count the requests that follow.
class GuildCheckTeamWndTest : public testing::GuildWarWndTest {
protected:
    void SetUp() override {
        GuildWarWndTest::SetUp();
        setNow(1800000000);
        Global::use<MainCharManager>().getMainCharData()->init(AttrKeyDefine::ATTR_ID, SELF);
        PlayerIds::joined(RoleId(SELF));
        // The type's max_limit gives the team five slots however many members a message has, and
        // the two numbers of guild_common_proto are the 3 and 10 of the win label.
        tables.feed(R"({
          "guild_common_proto": {"1": {"guildbattle_winlimit": 3, "maxtimes": 10}},
          "guild_war_point_proto": {"101": {"type": 1, "name": "North"}, "202": {"type": 1}},
          "guild_war_point_type_proto": {"1": {"des": "Small", "max_limit": 5, "interval_time": 1800}}
        })");
        startWar();
    }
    void TearDown() override {
        pw->hide(WndNameDefine::GUILDBATTLE_CHECK_TEAM_WND_NAME, {});
        settle();
        expectNoMissingPart();
        GuildTest::TearDown();
    }
    // Opens the window with the player's own team at point 101 and 90 seconds of application time
    // left. Slots that are not among the members are shown as free.
    GuildCheckTeamWnd* openOwn(std::vector<qz_net::g_war_t_member> members) {
        qz_net::guild_war_self_team_s2c msg;
        msg.protoid = 101;
        msg.teamid = TEAM;
        msg.members = std::move(members);
        msg.apply_left_sec = 90;
        receive(msg);
        return waitOpen();
    }
    // Waits at most ten frames for the manager to have the window, then runs one more before the
    // cells are looked up. The result is null when it never came.
    GuildCheckTeamWnd* waitOpen() {
        for (int i = 0; i < 10 && !Global::use<GuildBattleManager>().m_checkteamwnd; ++i) {
            frame();
        }
        frame();
        return Global::use<GuildBattleManager>().m_checkteamwnd.get();
    }
    // The grid's key for a cell is its slot number, counted from 1 and widened to 64 bits. The
    // result is null when no cell has that key.
    GuildCheckTeamRoleIndexCell* slotCell(GuildCheckTeamWnd* w, int32_t slot) {
        return dynamic_cast<GuildCheckTeamRoleIndexCell*>(w->grid()->GetCellById(GridDataId(int64_t{slot})));
    }
    // Tells the client which team the player is in; 0 means none.
    void inTeam(int32_t team) { receive(qz_net::guild_war_update_teamid_s2c(team)); }
};

TEST_F(GuildCheckTeamWndTest, TheSlotCases) {
    struct Case {
        const char* what;
        bool ownGuild;
        int32_t playerPosition;
        qz_net::g_war_t_member m;
        A action;
    } cases[] = {
        {"free", true, 6, member(0, 0, 1), A::Join},
        {"own", true, 6, member(SELF, 6, 1), A::Quit},
        {"kickable: a leader over a member", true, 1, member(5, 6, 1), A::Kick},
        {"the leader is never kicked", true, 1, member(5, 1, 1), A::JoinDisabled},
        {"no right to kick", true, 6, member(5, 6, 1), A::JoinDisabled},
        {"the right without rank over the member", true, 4, member(5, 2, 1), A::JoinDisabled},
        {"another guild's team", false, 1, member(5, 6, 1), A::None},
        {"another guild's free slot", false, 1, member(0, 0, 1), A::None},
    };
    // Kicking needs both the right and the higher rank, and a smaller order ranks higher. Position
    // 4 has order 3, so it may not kick position 2 with order 2, while position 1 with order 1 may
    // kick position 6 with order 5. The leader is exempt even from another of his rank.
    tables.feed(R"({"guild_pos_proto": {
      "1": {"name": "Leader", "competence": [1, 2, 3, 6, 10, 11], "order": 1},
      "2": {"name": "Second", "competence": [1, 3, 6], "order": 2},
      "4": {"name": "Fourth", "competence": [2, 11], "order": 3},
      "6": {"name": "Member", "competence": [], "order": 5}}})");
    for (const Case& c : cases) {
        // The player's position is part of each case, so the guild is joined anew before the
        // action is worked out.
        joinGuild(8001, c.playerPosition, 3);
        GuildCheckTeamRoleIndexCellData d;
        d.p_isselfGuild = c.ownGuild;
        d.p_teamId = TEAM;
        d.p_protoId = 101;
        // A free slot has no member to copy from, so it carries just its index and keeps the
        // default role.
        if (c.m.role.roleid != 0) {
            d.p_teamroleData.updateData(c.m);
        } else {
            d.p_teamroleData.p_team_index = 1;
        }
        EXPECT_EQ(guildTeamSlotAction(d), c.action) << c.what;
    }
}

TEST_F(GuildCheckTeamWndTest, EverySlotOfThePointInOrderWithItsButton) {
    joinGuild(8001, 1, 3);
    // The members come for slots 4, 2 and 5, out of order and with gaps, so the five ascending
    // rows have to be built from the point's size. Slots 1 and 3 stay free.
    GuildCheckTeamWnd* w = openOwn({member(5, 1, 4), member(SELF, 6, 2), member(6, 6, 5)});
    ASSERT_NE(w, nullptr);
    engine::GameObject* root = w->gameObject();
    const auto* rows = w->grid()->getDatas();
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->size(), 5u);
    for (size_t i = 0; i < rows->size(); ++i) {
        EXPECT_EQ((*rows)[i].as<GuildCheckTeamRoleIndexCellData>()->p_teamroleData.p_team_index,
                  static_cast<int32_t>(i + 1));
    }
    EXPECT_EQ(text(root, "numLb"), "(3/5)");
    EXPECT_EQ(text(root, "winarea/winLb"), "3/10");
    EXPECT_TRUE(shown(root, "ownarea/quitBtn")) << "the leader may withdraw";
    EXPECT_FALSE(shown(root, "okarea"));
    EXPECT_EQ(text(root, "time/timeLb"), "00:01:30");
    // Slot 4 shows that a button may keep the join label and yet be disabled: the leader there
    // cannot be kicked and his place is taken. The head is shown for occupied slots.
    struct Case {
        int32_t slot;
        const char* label;
        bool enabled;
        bool head;
    } cases[] = {
        {1, "MUTIL_TEAM_JOIN_STR", true, false},
        {2, "GUILD_CAR_LANGUAGE_WAIT_TEAM_LEVEL_BTN_STR", true, true},
        {4, "MUTIL_TEAM_JOIN_STR", false, true}, // the leader's slot
        {5, "COMMON_KICK_OUT_STR", true, true},
    };
    for (const Case& c : cases) {
        GuildCheckTeamRoleIndexCell* cell = slotCell(w, c.slot);
        ASSERT_NE(cell, nullptr) << c.slot;
        engine::GameObject* go = cell->gameObject();
        EXPECT_EQ(text(go, "indexLb"), std::to_string(c.slot));
        EXPECT_EQ(text(go, "actionBtn/btnLb"), UIUtils::lanStr(c.label)) << c.slot;
        EXPECT_EQ(go->findChild("actionBtn")->GetComponent<engine::ui::UIButton>()->isEnabled(), c.enabled) << c.slot;
        EXPECT_EQ(shown(go, "rolenode"), c.head) << c.slot;
    }
}

TEST_F(GuildCheckTeamWndTest, AnotherGuildsTeamIsReadOnly) {
    joinGuild(8001, 1, 3);
    qz_net::guild_war_check_team_s2c msg;
    msg.protoid = 101;
    // The player is in guild 8001, so a team of guild 9000 is not his own, and even his leader's
    // position gives him no action on it.
    msg.guildid = 9000;
    msg.members = {member(5, 6, 1)};
    receive(msg);
    GuildCheckTeamWnd* w = waitOpen();
    ASSERT_NE(w, nullptr);
    engine::GameObject* root = w->gameObject();
    EXPECT_TRUE(shown(root, "okarea"));
    EXPECT_FALSE(shown(root, "ownarea"));
    EXPECT_FALSE(shown(root, "winarea"));
    for (int32_t slot = 1; slot <= 5; ++slot) {
        EXPECT_FALSE(shown(slotCell(w, slot)->gameObject(), "actionBtn")) << slot;
    }
    const int before = sends("guild_war_join_team_c2s");
    // The action is called directly although the button is hidden, so the refusal has to come from
    // the cell itself.
    slotCell(w, 2)->onClickAction();
    EXPECT_EQ(sends("guild_war_join_team_c2s"), before);
}

TEST_F(GuildCheckTeamWndTest, AMemberWithoutTheRightCannotWithdraw) {
    joinGuild(8001, 6, 3);
    GuildCheckTeamWnd* w = openOwn({member(5, 6, 1)});
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(shown(w->gameObject(), "ownarea/quitBtn"));
    // The slot is taken by someone the player may not kick, so the button falls back to the join
    // label.
    EXPECT_EQ(text(slotCell(w, 1)->gameObject(), "actionBtn/btnLb"), UIUtils::lanStr("MUTIL_TEAM_JOIN_STR"));
}

TEST_F(GuildCheckTeamWndTest, JoiningMovingAndLeaving) {
    joinGuild(8001, 6, 3);
    // Slot 2 holds the player in every case and slot 1 is free, so the choice rests on the team he
    // is in and on the extensions bought. Moving within this team goes ahead even with two
    // extensions, while leaving it with two asks first, as does giving up a place at another
    // point.
    struct Case {
        const char* what;
        int32_t selfTeam;
        int32_t bought101, bought202;
        int32_t slot;
        const char* sent;
        bool dialog;
    } cases[] = {
        {"in no team: joins at once", 0, 0, 0, 1, "guild_war_join_team_c2s", false},
        {"in this team: moves at once", TEAM, 2, 0, 1, "guild_war_quit_and_join_team_c2s", false},
        {"in another point's team: asks first", 2020001, 0, 0, 1, nullptr, true},
        {"leaving without an extension", TEAM, 0, 0, 2, "guild_war_quit_team_c2s", false},
        {"leaving with an extension asks first", TEAM, 2, 0, 2, nullptr, true},
    };
    for (const Case& c : cases) {
        inTeam(c.selfTeam);
        // Both points' counts are sent in each case, so none carries over from the case before.
        receive(qz_net::guild_war_straight_reinit_s2c(
            std::vector<qz_net::g_war_point_straight>{{101, c.bought101}, {202, c.bought202}}));
        GuildCheckTeamWnd* w = openOwn({member(SELF, 6, 2)});
        ASSERT_NE(w, nullptr) << c.what;
        // The dialog cases must send neither of these two requests, so their sum is compared
        // before and after the click.
        const int moves = sends("guild_war_quit_and_join_team_c2s") + sends("guild_war_quit_team_c2s");
        const int before = c.sent ? sends(c.sent) : 0;
        slotCell(w, c.slot)->onClickAction();
        if (c.sent) {
            EXPECT_EQ(sends(c.sent), before + 1) << c.what;
        } else {
            EXPECT_EQ(sends("guild_war_quit_and_join_team_c2s") + sends("guild_war_quit_team_c2s"), moves)
                << c.what << ": nothing before the confirmation";
        }
        for (int i = 0; i < 5; ++i) {
            frame();
        }
        EXPECT_EQ(Global::use<DialogManager>().commonDialog() != nullptr, c.dialog) << c.what;
        // Closes the window and any dialog, and the frames let them go, so that the next case does
        // not find this one's dialog still open.
        pw->hideAll();
        for (int i = 0; i < 5; ++i) {
            frame();
        }
    }
}

TEST_F(GuildCheckTeamWndTest, AMemberUpdateRedrawsItsSlotOnly) {
    joinGuild(8001, 1, 3);
    GuildCheckTeamWnd* w = openOwn({member(SELF, 6, 2)});
    ASSERT_NE(w, nullptr);
    qz_net::guild_war_team_member_update_s2c up;
    up.member = member(9, 6, 3);
    receive(up);
    // A single member's update goes to the cell of its slot alone. The team record and the count
    // made from it stay as they were until the whole team is sent again.
    EXPECT_TRUE(shown(slotCell(w, 3)->gameObject(), "rolenode")) << "the slot shows the member";
    EXPECT_EQ(text(w->gameObject(), "numLb"), "(1/5)") << "the count is not recounted";
    EXPECT_EQ(w->data().p_roledatas.size(), 1u) << "nothing is added to the team record";

    qz_net::guild_war_self_team_update_s2c whole;
    // The list is empty on purpose: if the different team id were not noticed, the record would
    // drop to no members instead of keeping its one.
    whole.teamid = TEAM + 1;
    whole.members = {};
    receive(whole);
    EXPECT_EQ(w->data().p_roledatas.size(), 1u) << "another team's update is not this one's";
    // With the matching id the message replaces the record, so the count becomes two of five and
    // the countdown takes the new time of 0.
    whole.teamid = TEAM;
    whole.members = {member(SELF, 6, 2), member(9, 6, 3)};
    whole.apply_left_sec = 0;
    receive(whole);
    EXPECT_EQ(text(w->gameObject(), "numLb"), "(2/5)");
    EXPECT_EQ(text(w->gameObject(), "time/timeLb"), "00:00:00");
}

} // namespace guild_check_team_wnd_test
} // namespace kt
