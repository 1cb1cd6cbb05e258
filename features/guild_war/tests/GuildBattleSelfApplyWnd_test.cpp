// The guild's applications on their shipped layout: their order, the header's counts against the
// level's caps, a row's heads and free places (each head within a finger's reach), a withdrawal and
// a team update.
#include "engine/GameObject.h"
#include "engine/ui/PlayerTap.h"
#include "engine/ui/UILabel.h"
#include "features/guild/tests/GuildTestSupport.h"
#include "features/guild_war/GuildBattleManager.h"
#include "features/guild_war/GuildBattleSelfApplyWnd.h"
#include "features/guild_war/GuildBattleWindows.h"
#include "features/guild_war/tests/GuildWarTestSupport.h"
#include "features/hero_window/BaseRoleCell.h"
#include "ui/grid/QVGridList.h"

#include <gtest/gtest.h>

namespace kt {
namespace guild_battle_self_apply_wnd_test {

// The seconds left are counted from the moment the data is read, so the fixture fixes the clock
// first. Members get role ids from 500 and team places from 1; the default of none gives a team
// with free places throughout.
qz_net::g_war_applied application(int32_t point, int32_t team, int32_t left, int members = 0) {
    qz_net::g_war_applied a;
    a.protoid = point;
    a.teamid = team;
    a.atk_def_type = 1;
    a.war_left_sec = left;
    for (int i = 0; i < members; ++i) {
        qz_net::g_war_t_member m;
        m.role.roleid = 500 + i;
        m.position = 6;
        m.team_index = i + 1;
        a.members.push_back(m);
    }
    return a;
}

class GuildBattleSelfApplyWndTest : public testing::GuildWarWndTest {
protected:
    void SetUp() override {
        GuildWarWndTest::SetUp();
        setNow(1800000000);
        // Level 3 allows 3 small, 1 middle and 1 big point. Points 101 and 104 share a type, so
        // their order has to be settled by id, and the limit of 10 sets both the row's places and
        // the second number in its text.
        tables.feed(R"({
          "guild_level_proto": {"3": {"maxnum": 30, "little_max": 3, "middle_max": 1, "big_max": 1}},
          "guild_war_point_proto": {"101": {"type": 1, "name": "S1"}, "102": {"type": 2, "name": "M"},
                                    "103": {"type": 3, "name": "B"}, "104": {"type": 1, "name": "S2"}},
          "guild_war_point_type_proto": {"1": {"des": "Small", "max_limit": 10}, "2": {"des": "Middle", "max_limit": 10},
                                         "3": {"des": "Big", "max_limit": 10}}
        })");
        // The guild joins at level 3, the one level with a row in these tables, so the header has
        // caps to compare with.
        joinGuild(8001, 1, 3);
        startWar();
    }
    GuildBattleSelfApplyWnd* open(qz_net::guild_war_guild_applied_list_s2c msg) {
        receive(msg);
        return waitFor(Global::use<GuildBattleManager>().m_selfapplywnd);
    }
    // The point ids in the order of the window's own data, which lets a test compare the whole
    // order after sorting or a withdrawal in one step.
    static std::vector<int32_t> points(const GuildBattleSelfApplyWnd* w) {
        std::vector<int32_t> out;
        for (const auto& a : w->data()->p_applydatas) {
            out.push_back(a->p_protoid);
        }
        return out;
    }
};

TEST_F(GuildBattleSelfApplyWndTest, OrderCountsHeadsAndWithdrawal) {
    qz_net::guild_war_guild_applied_list_s2c msg;
    // The header takes these numbers as they are and does not count the list. The big count is 0
    // although point 103 is listed, and the header must read 0/1.
    msg.small_count = 2;
    msg.middle_count = 1;
    msg.big_count = 0;
    // Three applications have 600 seconds left and 103 has 900, so 103 comes last. Of the three,
    // 102 is the larger type and goes first, then 101 before 104.
    msg.list = {application(104, 41, 600), application(101, 11, 600, 3), application(102, 21, 600),
                application(103, 31, 900)};
    GuildBattleSelfApplyWnd* w = open(msg);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(points(w), (std::vector<int32_t>{102, 101, 104, 103})) << "equal time: bigger point, then smaller id";
    engine::GameObject* root = w->gameObject();
    struct Case {
        int n;
        const char* text;
        bool atCap;
    } cases[] = {{1, "2/3", false}, {2, "1/1", true}, {3, "0/1", false}};
    for (const Case& c : cases) {
        auto* lb = root->findChild("top/countLb" + std::to_string(c.n))->GetComponent<engine::ui::UILabel>();
        EXPECT_EQ(lb->text(), c.text);
        // The green channel is enough to tell the two colours apart: 229 at the cap, 54 below it.
        // 1/1 is at the cap while 2/3 is not.
        EXPECT_NEAR(lb->color().g, c.atCap ? 229 / 255.0f : 54 / 255.0f, 1e-3) << c.n;
    }
    // Rows are found by team id, held as a 64-bit value, and not by point id or position. Team 11
    // belongs to point 101.
    auto* row = dynamic_cast<GuildBattleSelfApplyCell*>(w->grid()->GetCellById(GridDataId(int64_t{11})));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(text(row->gameObject(), "numLb"), "(3/10)");
    const auto* strip = row->memberGrid()->getDatas();
    // The strip has an entry for each of the 10 places, filled or free. Members are therefore
    // counted by their flag and not by the size of the list.
    ASSERT_EQ(strip->size(), 10u);
    int heads = 0;
    for (const auto& d : *strip) {
        heads += d.as<GuildBattleTeamRoleVo>()->p_ishaverole ? 1 : 0;
    }
    EXPECT_EQ(heads, 3);
    // The strip shows its members' heads whole, where a player's finger picks each of them.
    std::vector<BaseRoleCell*> shownHeads;
    // Passing false leaves out inactive objects, so heads that are present but hidden on free
    // places are not counted.
    row->gameObject()->GetComponentsInChildren(shownHeads, false);
    ASSERT_EQ(shownHeads.size(), 3u);
    for (BaseRoleCell* head : shownHeads) {
        engine::GameObject* icon = head->gameObject()->findChild("bgSp/iconSp");
        ASSERT_TRUE(icon);
        EXPECT_TRUE(engine::ui::PlayerTap::aim(icon).lands) << icon->name();
    }

    qz_net::guild_war_self_team_update_s2c up;
    up.teamid = 99;
    receive(up);
    EXPECT_EQ(w->data()->p_applydatas.size(), 4u) << "no row of that team";
    // An update is matched by team id and replaces the members; an empty list takes the row from 3
    // to 0. The row fetched earlier must show it, so the change reaches the cell already on
    // display.
    up.teamid = 11;
    up.members = {};
    receive(up);
    EXPECT_EQ(text(row->gameObject(), "numLb"), "(0/10)");

    receive(qz_net::guild_war_cancel_apply_success_s2c(555));
    EXPECT_EQ(points(w).size(), 4u) << "a point not in the list changes nothing";
    // A withdrawal is matched by point id, unlike the team update. Removing 102 keeps the order of
    // the others and lowers the middle count from 1 to 0.
    receive(qz_net::guild_war_cancel_apply_success_s2c(102));
    EXPECT_EQ(points(w), (std::vector<int32_t>{101, 104, 103}));
    EXPECT_EQ(text(root, "top/countLb2"), "0/1");
    // Team 21 was the one that applied for point 102, so its cell has to be gone from the grid as
    // well as from the data.
    EXPECT_EQ(w->grid()->GetCellById(GridDataId(int64_t{21})), nullptr) << "its row went";
}

TEST_F(GuildBattleSelfApplyWndTest, APassedFightCountsDownToZeroAndNoApplicationShowsTheEmptyText) {
    // The countdown is tested on the data object alone, without a window. Five seconds minus the
    // sixty that passed would be -55, and the result must stop at 0.
    GuildBattleSelfApplyVo vo;
    vo.initData(application(101, 11, 5));
    setNow(1800000000 + 60);
    EXPECT_EQ(vo.getLeftTime(), 0);
    // A default message has an empty list. The window must still open, so that the player sees the
    // text and not just a missing reaction.
    GuildBattleSelfApplyWnd* w = open(qz_net::guild_war_guild_applied_list_s2c());
    ASSERT_NE(w, nullptr);
    auto* empty = w->gameObject()->findChild("emptyLb");
    EXPECT_TRUE(empty && empty->activeInHierarchy());
}

} // namespace guild_battle_self_apply_wnd_test
} // namespace kt
