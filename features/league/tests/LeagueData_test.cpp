// The league's own state and rules: the rights of positions, attribute updates (leaving included),
// invitations kept in arrival order, the red dots of the league button, the member orderings and a
// log's running time.
#include "features/league/tests/LeagueTestSupport.h"

#include "defs/LeagueDefine.h"
#include "defs/MainUIDefine.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "features/league/LeagueUtil.h"
#include "protocol/league_membership.h"

#include <gtest/gtest.h>

namespace kt {
namespace league_data_test {

using Opt = LeagueDefine::LeagueOptType;
using D = LeagueDefine;

class LeagueDataTest : public testing::LeagueTest {};

TEST_F(LeagueDataTest, ARightOverAPositionNeedsTheOperationAndPositionOneOrAStrictlyHigherRank) {
    struct Case {
        int32_t own;
        int32_t target;
        Opt type;
        bool allowed;
    };
    // Position numbers are not ranks. Positions 2 and 4 share one order and 3 stands below both,
    // so 2 may appoint over 3 but not over 4. Position 1 skips the rank comparison, yet still
    // needs the operation to be listed for it.
    const Case cases[] = {
        {1, 1, Opt::ADD_OR_KICKOUT_MEMBER, true}, // position 1 over another position 1
        {1, 3, Opt::ADD_OR_KICKOUT_MEMBER, true},
        {1, 99, Opt::ADD_OR_KICKOUT_MEMBER, true}, // position 1, whatever the target
        {1, 3, Opt::DROPOUT, false},               // position 1 without the operation
        {2, 3, Opt::APPOINTMENT, true},            // strictly smaller order
        {2, 4, Opt::APPOINTMENT, false},           // equal order
        {4, 2, Opt::APPOINTMENT, false},
        {2, 1, Opt::APPOINTMENT, false},            // a higher rank
        {3, 3, Opt::ADD_OR_KICKOUT_MEMBER, false},  // not listed for a member
        {99, 3, Opt::ADD_OR_KICKOUT_MEMBER, false}, // own position without a row
        {2, 99, Opt::ADD_OR_KICKOUT_MEMBER, false}, // target without a row
    };
    for (const Case& c : cases) {
        // Any league id other than 0 will do here; the case's own position is what changes from
        // round to round.
        joinLeague(5, c.own);
        EXPECT_EQ(league().getIshaveCompetenceToPosition(c.type, c.target), c.allowed)
            << "own " << c.own << " target " << c.target << " type " << static_cast<int>(c.type);
    }
    // Position 3 is absent from this operation's list, which is why the case of 3 over 3 fails
    // before rank matters.
    EXPECT_EQ(league().getOptList(Opt::ADD_OR_KICKOUT_MEMBER), (std::vector<int32_t>{1, 2, 4}));
}

TEST_F(LeagueDataTest, OutsideALeagueNoRightHolds) {
    // Position 1 with league id 0: the position alone grants nothing, because membership is
    // required as well. The same position in league 5 then has the right, except for DROPOUT,
    // which is not listed for it.
    joinLeague(0, 1);
    EXPECT_FALSE(league().getIshaveCompetence(Opt::ADD_OR_KICKOUT_MEMBER));
    EXPECT_FALSE(league().getIshaveCompetenceToPosition(Opt::ADD_OR_KICKOUT_MEMBER, 3));
    joinLeague(5, 1);
    EXPECT_TRUE(league().getIshaveCompetence(Opt::ADD_OR_KICKOUT_MEMBER));
    EXPECT_FALSE(league().getIshaveCompetence(Opt::DROPOUT));
}

TEST_F(LeagueDataTest, UpdatesSetTheirFieldsAndSkipUnknownKeysAndMistypedValues) {
    joinLeague(5, 3);
    qz_net::league_update_info_s2c up;
    // One update mixes three good values with an unknown key, 3007, and a position sent as a
    // string. The bad entries are passed over one by one and do not stop the others. The leader id
    // of 1 << 40 does not fit in 32 bits, so it would show any narrowing on the way.
    up.keyvalues = {qz_net::kvobject(D::LEAGUE_ATTR_FLAG, qz_net::KvValue(int32_t{30012})),
                    qz_net::kvobject(D::LEAGUE_ATTR_LEADERID, qz_net::KvValue(int64_t{1} << 40)),
                    qz_net::kvobject(D::LEAGUE_ATTR_LEAGUENAME, qz_net::KvValue(std::string("Harbor"))),
                    qz_net::kvobject(3007, qz_net::KvValue(int32_t{9})),
                    qz_net::kvobject(D::LEAGUE_ATTR_POSITION, qz_net::KvValue(std::string("2")))};
    receive(up);
    // std::get throws when the variant holds another type, so these lines check the stored type
    // along with the value.
    EXPECT_EQ(std::get<int32_t>(league().getSelfAttrData(D::LEAGUE_ATTR_FLAG)), 30012);
    EXPECT_EQ(std::get<int64_t>(league().getSelfAttrData(D::LEAGUE_ATTR_LEADERID)), int64_t{1} << 40);
    EXPECT_EQ(std::get<std::string>(league().getSelfAttrData(D::LEAGUE_ATTR_LEAGUENAME)), "Harbor");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(league().getSelfAttrData(3007)));
    EXPECT_EQ(league().data().p_position, 3) << "a value of another type is not stored";
    EXPECT_TRUE(league().GetIsHaveLeague());

    // Key 3001 set to 0: the player has left, and no right holds any more.
    qz_net::league_update_info_s2c left;
    // Leaving changes the id and does not wipe the rest: the flag is still 30012 afterwards. Code
    // that reads such fields has to ask GetIsHaveLeague first.
    left.keyvalues = {qz_net::kvobject(D::LEAGUE_ATTR_ID, qz_net::KvValue(int32_t{0}))};
    receive(left);
    EXPECT_FALSE(league().GetIsHaveLeague());
    EXPECT_FALSE(league().getIshaveCompetence(Opt::DROPOUT));
    EXPECT_EQ(league().data().p_flag, 30012);
}

TEST_F(LeagueDataTest, InvitationsKeepArrivalOrderAndAReinitReplacesThem) {
    // League 8 invites twice and both entries are kept. The deletion takes out only the first 8,
    // so 8, 9, 8 becomes 9, 8 and league 8 still counts as inviting.
    for (int32_t id : {8, 9, 8}) {
        qz_net::league_add_be_invited_s2c add;
        add.leagueid = id;
        receive(add);
    }
    qz_net::league_be_invited_delete_s2c del;
    del.leagueid = 8;
    receive(del);
    EXPECT_EQ(league().data().p_be_invited_leagueids, (std::vector<int32_t>{9, 8}));
    EXPECT_TRUE(league().getIsInviteLeagueId(8));

    // Set before the reinit to show that the reinit replaces the invitations, 9, 8 by 4, but
    // leaves this mark alone.
    league().setIsUnJoinLeagueCheck(true);
    qz_net::league_reinit_s2c re;
    re.be_invited_leagueids = {4};
    receive(re);
    EXPECT_EQ(league().data().p_be_invited_leagueids, (std::vector<int32_t>{4}));
    EXPECT_TRUE(league().data().p_isCheckLeague);
    receive(qz_net::league_be_invited_clear_s2c{});
    EXPECT_TRUE(league().data().p_be_invited_leagueids.empty());
}

TEST_F(LeagueDataTest, TheLeagueDotShowsUntilALeagueWindowIsSeenOrWhileApplicationsWait) {
    struct Case {
        int32_t leagueId;
        bool seen;
        int32_t applications;
        bool dot;
    };
    // The dot shows when there is no league and none was looked at yet, or when the application
    // count is above 0. Having a league makes the unseen state irrelevant (third case), while
    // waiting applications count even without a league (last case).
    const Case cases[] = {
        {0, false, 0, true}, {0, true, 0, false}, {5, false, 0, false}, {5, true, 3, true}, {0, true, 1, true},
    };
    for (const Case& c : cases) {
        // Blank data for each case, so no value of the case before can decide the result.
        league().data() = LeagueData{};
        joinLeague(c.leagueId, 3);
        league().setIsUnJoinLeagueCheck(c.seen);
        qz_net::league_be_applied_count_update_s2c count;
        count.be_applied_count = c.applications;
        receive(count);
        EXPECT_EQ(league().getTipVisible(), c.dot) << c.leagueId << " " << c.seen << " " << c.applications;
        // The main screen asks by tip id through TipSources, so that path must give the same
        // answer as the manager.
        EXPECT_EQ(TipSources::getTipVisible(MainUIDefine::LEAGUETIP), c.dot);
    }
    // The league list seen for the first time turns the dot off; waiting applications turn it on
    // and their end off.
    league().data() = LeagueData{};
    // No league and nothing seen yet, so the dot starts on; the arrival of the league list is what
    // marks it as seen.
    joinLeague(0, 0);
    EXPECT_TRUE(league().getTipVisible());
    receive(qz_net::league_list_s2c{});
    EXPECT_FALSE(league().getTipVisible());
    qz_net::league_be_applied_count_update_s2c three;
    three.be_applied_count = 3;
    receive(three);
    EXPECT_TRUE(league().getIsHaveMemberApply());
    three.be_applied_count = 0;
    receive(three);
    EXPECT_FALSE(league().getTipVisible());
}

TEST_F(LeagueDataTest, MemberOrderingsAreStrictAndBreakPositionTiesByRoleId) {
    auto member = [](int64_t id, int32_t position, int32_t level, int32_t offline) {
        qz_net::league_member_info m;
        m.roleid = id;
        m.position = position;
        m.role.rolelevel = level;
        m.offline_time = offline;
        return LeagueMemberInfoVo(m);
    };
    // Vice and twin differ only in role id and in position, 2 against 4, and those positions have
    // the same order. That leaves the role id to decide between them by position, and nothing to
    // decide by level.
    const auto chief = member(1, 1, 10, 50);
    const auto vice = member(2, 2, 30, 0);
    const auto twin = member(3, 4, 30, 0);
    EXPECT_LT(LeagueManager::ComPareMemberByPosition(chief, vice), 0);
    EXPECT_LT(LeagueManager::ComPareMemberByPosition(twin, vice), 0) << "equal orders: the higher role id first";
    // A member compared with itself must give 0, since a sort needs a strict ordering. The level
    // comparison has no tie-break, so two members at level 30 also give 0.
    EXPECT_EQ(LeagueManager::ComPareMemberByPosition(vice, vice), 0);
    EXPECT_LT(LeagueManager::ComPareMemberByLevel(vice, chief), 0);
    EXPECT_EQ(LeagueManager::ComPareMemberByLevel(vice, twin), 0);
    EXPECT_LT(LeagueManager::ComPareMemberByOffLine(vice, chief), 0) << "online members lead";
    // The two position comparisons run in opposite directions: for 3 against 1 this one is
    // negative and the next positive. Swapping one for the other reverses a list.
    EXPECT_LT(LeagueUtil::ComparePositionOrder(3, 1), 0) << "lower ranks first";
    EXPECT_GT(LeagueUtil::ComparePosition(3, 1), 0);
    // Sorted by rank and not by number, so 4 comes before 3.
    EXPECT_EQ(LeagueUtil::getOrderPosition(), (std::vector<int32_t>{1, 2, 4, 3}));
}

TEST_F(LeagueDataTest, ALogCountsTheWholeSecondsSinceItArrived) {
    qz_net::league_log rec;
    // This is 14 November, 22:13:20 in UTC, and 90 seconds later it is still that day; the month
    // and day expected below are the UTC ones.
    rec.timestamp = 1700000000;
    const LeagueLogVo log(rec);
    // The log is made before the clock moves on by 90700 ms, so 90.7 seconds have passed for it
    // and the fraction is dropped.
    engine::Engine::instance().runFrame(90700.0);
    EXPECT_EQ(log.getCurrentTimeStamp(), 1700000000 + 90);
    EXPECT_EQ(log.getMonth(), 11);
    EXPECT_EQ(log.getDay(), 14);
}

} // namespace league_data_test
} // namespace kt
