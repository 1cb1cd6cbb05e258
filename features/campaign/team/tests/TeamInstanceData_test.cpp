// The team store: the open teams' order and their pushes, the own team and its leader, the passed
// team levels, and the daily box timers counted on the device clock.
#include "features/campaign/team/TeamInstanceData.h"

#include "core/testing/CoreFixture.h"
#include "protocol/team_instance.h"
#include "protocol/team_lobby.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kt {
namespace {

using qz_net::group_member_o;
using qz_net::group_o;
using qz_net::group_outpost_box;

// Exercises MutilPlayerInstanceData on its own, with hand-built protocol records in place of a
// server. The tests fill the store through its init calls, make the add, update or delete calls
// that a push would lead to, and read the result back through the getters. gtest builds a new
// fixture, and so a new store, for each test, so no state passes between them. Log lines are part
// of what is checked: an unexpected push is logged and the list stays usable. Times are passed in
// as plain seconds.
class TeamInstanceDataTest : public testing::CoreTest {
protected:
    static std::vector<int64_t> ids(const MutilPlayerInstanceData& d) {
        std::vector<int64_t> out;
        for (const auto& t : d.getTeamList()) {
            out.push_back(t.ID);
        }
        return out;
    }
    MutilPlayerInstanceData data;
};

TEST_F(TeamInstanceDataTest, TheTeamListRanksTwoThenOneThenFullThenOddCountsAndTiesByAscendingId) {
    // The third argument is the member count. Two members rank first (10, 30), then one (5, 40),
    // then three (50), and the counts 4 and 0 share the last rank (1, 20); within a rank the lower
    // id leads.
    data.initTeamList(7, {group_o(50, "a", 3), group_o(40, "b", 1), group_o(30, "c", 2), group_o(20, "d", 0),
                          group_o(10, "e", 2), group_o(5, "f", 1), group_o(1, "g", 4)});
    EXPECT_EQ(data.LevelId(), 7);
    EXPECT_EQ(ids(data), (std::vector<int64_t>{10, 30, 5, 40, 50, 1, 20}));
    EXPECT_EQ(data.getTeamList().front().TotalNum, 3);
    EXPECT_EQ(data.getTeamList().front().Name, "e");
}

TEST_F(TeamInstanceDataTest, TeamPushesUpdateAppendOrRemoveAndLogTheUnexpectedOnes) {
    data.initTeamList(7, {group_o(10, "a", 1), group_o(20, "b", 1)});

    data.addTeam(group_o(20, "b2", 2)); // a duplicate updates in place
    // The list is ranked again after the change: team 20 now has two members and passes team 10,
    // which still has one.
    EXPECT_EQ(ids(data), (std::vector<int64_t>{20, 10}));
    EXPECT_EQ(data.getTeamList().front().Name, "b2");
    EXPECT_NE(logText().find("find dup team id = 20"), std::string::npos);

    data.updateTeam(group_o(30, "c", 3)); // an unknown team is appended
    EXPECT_EQ(ids(data), (std::vector<int64_t>{20, 10, 30}));
    EXPECT_NE(logText().find("can't find team id = 30"), std::string::npos);

    data.deleteTeam(99);
    EXPECT_EQ(data.getTeamList().size(), 3u);
    EXPECT_NE(logText().find("can't find team id = 99"), std::string::npos);
    data.deleteTeam(20);
    EXPECT_EQ(ids(data), (std::vector<int64_t>{10, 30}));
}

TEST_F(TeamInstanceDataTest, TheOwnTeamCarriesItsLeaderAndTeamAndOnePositionHoldsOneMember) {
    // Leadership comes from the member records: role 2 carries the leader flag in the fifth
    // argument, and its id is then found as LeaderId in role 1's record too. The sixth argument is
    // the ready flag and the last one the position.
    data.initMembers(900, {group_member_o(1, "m1", 100, 0, 0, 1, 2), group_member_o(2, "lead", 200, 7, 1, 0, 1)});
    ASSERT_TRUE(data.hasTeam());
    EXPECT_EQ(data.LeaderId(), 2);
    const TeamMemberVo* m = data.getTeamMember(1);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->LeaderId, 2);
    EXPECT_EQ(m->TeamId, 900);
    EXPECT_TRUE(m->IsReady);
    EXPECT_EQ(m->Index, 2);
    EXPECT_EQ(data.getTeamMember(2)->Title, 7);
    EXPECT_EQ(TeamMemberVo{}.Title, 1) << "a member made without a record has the first title";

    // A second member on position 2 is shown once.
    data.addMemeber(group_member_o(3, "m3", 1, 0, 0, 0, 2));
    const auto byPos = data.getTeamMembers();
    EXPECT_EQ(byPos.size(), 2u);
    EXPECT_EQ(byPos.at(2).RoleId, 3);
    // The same role again replaces its record.
    data.updateMembers({group_member_o(1, "m1", 100, 0, 0, 0, 3)});
    EXPECT_FALSE(data.getTeamMember(1)->IsReady);
    data.deleteMember(3);
    data.deleteMember(42); // unknown: nothing happens
    // Deleting role 3 freed position 2, and role 1 had moved to position 3, so positions 1 and 3
    // remain.
    EXPECT_EQ(data.getTeamMembers().size(), 2u);

    data.resetTeamData();
    EXPECT_FALSE(data.hasTeam());
    EXPECT_EQ(data.LeaderId(), 0);
    EXPECT_TRUE(data.getTeamMembers().empty());
}

TEST_F(TeamInstanceDataTest, ATeamWithoutALeaderIsLoggedAndLeftEmptyButKeepsItsId) {
    data.initMembers(900, {group_member_o(1, "m1", 100, 0, 0, 1, 2)});
    EXPECT_EQ(data.GroupId(), 900);
    EXPECT_TRUE(data.getTeamMembers().empty());
    EXPECT_NE(logText().find("can't find leader team id 900"), std::string::npos);
}

TEST_F(TeamInstanceDataTest, PassedTeamLevelsKeepTheServersListAndAddNoDuplicates) {
    data.setPassLevelIds({5, 3, 5});
    EXPECT_EQ(data.getPassLevelIds(), (std::vector<int32_t>{5, 3, 5}));
    data.addPassLevelId(3);
    data.addPassLevelId(8);
    EXPECT_EQ(data.getPassLevelIds(), (std::vector<int32_t>{5, 3, 5, 8}));
}

TEST_F(TeamInstanceDataTest, ABoxTimerCountsDownOnTheDeviceClockAndNeverBelowZero) {
    // Box 31 has 100 s left at time 1000, so it runs out at 1100: asked at 1040 it gives 60, and
    // at 5000 the negative difference is cut to 0.
    data.initBox({group_outpost_box(31, 100, 0), group_outpost_box(32, 0, 0)}, 1000);
    struct Case {
        int32_t box;
        int32_t now;
        int32_t left;
    };
    for (const Case& c : std::vector<Case>{
             {31, 1000, 100},
             {31, 1040, 60},
             {31, 1100, 0},
             {31, 5000, 0},
             {31, 900, 200}, // clock set back
             {32, 1000, 0},
             {99, 1000, 0}, // unknown box
         }) {
        EXPECT_EQ(data.getBoxLeftTime(c.box, c.now), c.left) << c.box << " at " << c.now;
    }
    // An update restarts the count; an unknown box adds nothing.
    data.updateBox(group_outpost_box(31, 10, 0), 2000);
    EXPECT_EQ(data.getBoxLeftTime(31, 2004), 6);
    data.updateBox(group_outpost_box(77, 10, 0), 2000);
    EXPECT_EQ(data.boxes().size(), 2u);
    // Seconds near the limit do not wrap into a negative count.
    data.initBox({group_outpost_box(31, INT32_MAX, 0)}, 100);
    // At time 50 the sum would be INT32_MAX + 50, beyond int32_t, so the result is held at the
    // limit.
    EXPECT_EQ(data.getBoxLeftTime(31, 50), INT32_MAX);
}

TEST_F(TeamInstanceDataTest, FriendsNotYetInvitedComeFirstThenByPowerLevelAndId) {
    auto f = [](int64_t id, bool invited, int64_t power, int32_t level) {
        InvFriendVo v;
        v.RoleId = id;
        v.InvTag = invited;
        v.Power = power;
        v.Level = level;
        return v;
    };
    std::vector<InvFriendVo> list = {f(1, true, 900, 9), f(2, false, 100, 1), f(3, false, 500, 1), f(4, false, 500, 5),
                                     f(5, false, 500, 5)};
    // Friend 1 has the most power but is already invited, so it goes last. Of the rest, 2 has the
    // least power, 3 a lower level than 4 and 5, and those two tie, which the higher id wins.
    std::sort(list.begin(), list.end());
    std::vector<int64_t> order;
    for (const auto& v : list) {
        order.push_back(v.RoleId);
    }
    EXPECT_EQ(order, (std::vector<int64_t>{5, 4, 3, 2, 1}));
}

} // namespace
} // namespace kt
