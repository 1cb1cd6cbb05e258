// The war's store: the hit-point shares of a fight's side and their continuation when a member
// fights again, the sections of a round handed out one by one (also past the last), who leaves
// the round, the applied points and bought streaks, the countdowns and the member orders.
#include "features/guild/tests/GuildTestSupport.h"
#include "features/guild_war/GuildBattleData.h"
#include "features/guild_war/tests/GuildWarTeamMember.h"

#include <gtest/gtest.h>

namespace kt {
namespace guild_battle_data_test {

// One side of a fight. The four hit-point values come in pairs, current then full, first before
// the fight and then after it. By default the side won (result 1) with a streak of 0 out of 3, so
// tests about hit points can leave out the rest.
qz_net::g_war_battle_m side(int64_t role, int64_t before, int64_t fullBefore, int64_t after, int64_t fullAfter,
                            uint8_t result = 1, uint8_t straight = 0, uint8_t straightMax = 3) {
    qz_net::g_war_battle_m m;
    m.roleid = role;
    m.rolename = "R" + std::to_string(role);
    m.hpmax_before = before;
    m.hpmax_full_before = fullBefore;
    m.hpmax_after = after;
    m.hpmax_full_after = fullAfter;
    m.result = result;
    m.straight = straight;
    m.straight_max = straightMax;
    return m;
}

// A fight of two sides in a room and a section; the sides are taken by value so that they can be
// moved into the record.
qz_net::g_war_b_overview fight(int32_t room, int32_t section, qz_net::g_war_battle_m attack,
                               qz_net::g_war_battle_m defense, int32_t time = 10) {
    qz_net::g_war_b_overview f;
    f.room = room;
    f.section = section;
    f.attack = std::move(attack);
    f.defense = std::move(defense);
    f.battle_time = time;
    return f;
}

qz_net::g_war_t_member member(int64_t role, int32_t index, int32_t position = 6, int64_t power = 100) {
    return testing::warTeamMember(role, index, position, power);
}

class GuildBattleDataTest : public testing::GuildTest {
protected:
    // A fixed clock gives the countdown test a known moment of receipt; its later times are
    // offsets from this value.
    void SetUp() override {
        GuildTest::SetUp();
        setNow(1'000'000);
    }
};

// The start and end shares are current over full hit points, and the half share is their midpoint:
// 800/1000 and 200/1000 give 0.8, 0.2 and 0.5. The damage shown per half is then (0.8 - 0.5) *
// 1000 = 300.
TEST_F(GuildBattleDataTest, HitPointSharesAndDamageOfASide) {
    struct Case {
        const char* what;
        int64_t before, fullBefore, after, fullAfter;
        float start, half, end;
        int64_t damage;
    };
    // A full value of 0 makes its share 0 instead of dividing by it, and the damage agrees with
    // the shares, not with the raw difference. In the last row the end share is 0, so each half
    // shows 400, where (800 - 200) / 2 would be 300.
    const Case cases[] = {
        {"the worked example", 800, 1000, 200, 1000, 0.8f, 0.5f, 0.2f, 300},
        {"untouched", 1000, 1000, 1000, 1000, 1.0f, 1.0f, 1.0f, 0},
        {"wiped out", 500, 1000, 0, 1000, 0.5f, 0.25f, 0.0f, 250},
        {"half a damage truncates", 333, 1000, 0, 1000, 0.333f, 0.1665f, 0.0f, 166},
        {"no full hit points before", 800, 0, 200, 1000, 0.0f, 0.1f, 0.2f, 0},
        {"no full hit points after", 800, 1000, 200, 0, 0.8f, 0.4f, 0.0f, 400},
    };
    for (const Case& c : cases) {
        const GuildBattleOverviewBattleVo vo(side(1, c.before, c.fullBefore, c.after, c.fullAfter));
        EXPECT_FLOAT_EQ(vo.p_startHpRate, c.start) << c.what;
        EXPECT_FLOAT_EQ(vo.p_halfHpRate, c.half) << c.what;
        EXPECT_FLOAT_EQ(vo.p_endHpRate, c.end) << c.what;
        EXPECT_EQ(vo.p_damageHalf, c.damage) << c.what;
        EXPECT_EQ(vo.p_damageLast, c.damage) << c.what << ": both halves show the same damage";
    }
}

// The record's shares are scaled so that the start equals the share left from the previous fight.
// With 0.5 left and a start of 0.8 the factor is 0.625, which turns 0.5 into 0.3125 and 0.2 into
// 0.125. A full 1.0 is an exception: it leaves the shares alone and does not scale 0.8 up to 1.
TEST_F(GuildBattleDataTest, AMemberWhoFightsAgainContinuesFromTheShareHisHeadShows) {
    struct Case {
        float lastLeft;
        float start, half, end;
    };
    const Case cases[] = {
        {1.0f, 0.8f, 0.5f, 0.2f},      // exactly full: the record's own shares
        {0.5f, 0.5f, 0.3125f, 0.125f}, // scaled by 0.5 / 0.8
        {0.8f, 0.8f, 0.5f, 0.2f},      // the same share: unchanged
    };
    for (const Case& c : cases) {
        // A fresh value for each case, because adjustHpRate changes the shares in place and a
        // second call would start from scaled ones.
        GuildBattleOverviewBattleVo vo(side(1, 800, 1000, 200, 1000));
        vo.adjustHpRate(c.lastLeft);
        EXPECT_FLOAT_EQ(vo.p_startHpRate, c.start) << c.lastLeft;
        EXPECT_FLOAT_EQ(vo.p_halfHpRate, c.half) << c.lastLeft;
        EXPECT_FLOAT_EQ(vo.p_endHpRate, c.end) << c.lastLeft;
        EXPECT_EQ(vo.p_damageHalf, 300) << "the damage is not rescaled";
    }
    // A side that started with nothing takes the head's share and is not scaled by a zero.
    GuildBattleOverviewBattleVo empty(side(1, 0, 1000, 0, 1000));
    empty.adjustHpRate(0.4f);
    EXPECT_FLOAT_EQ(empty.p_startHpRate, 0.4f);
    EXPECT_FLOAT_EQ(empty.p_endHpRate, 0.0f);
}

// The list is deliberately out of order. Section 1 has its fights in rooms 3 and 1 and must come
// out as 1, 3; section 2 has one fight. The entry with section 0 is never handed out, since the
// counter starts at 0 and moves on before a section is taken.
TEST_F(GuildBattleDataTest, SectionsComeOneByOneByRoomAndPastTheLastOneAreEmpty) {
    qz_net::guild_war_battle_overview_s2c msg;
    msg.protoid = 7;
    msg.index = 2;
    msg.type = 1;
    msg.win_guildid = 55;
    msg.list = {fight(3, 1, side(11, 1, 1, 0, 1, 2), side(21, 1, 1, 1, 1, 1, 1, 3)),
                fight(1, 1, side(12, 1, 1, 1, 1, 1, 3, 3), side(22, 1, 1, 0, 1, 2)),
                fight(2, 2, side(13, 1, 1, 1, 1, 1, 1, 3), side(21, 1, 1, 1, 1, 1, 2, 3)),
                fight(1, 0, side(14, 1, 1, 1, 1), side(24, 1, 1, 1, 1))};
    GuildBattleData data;
    data.initBattleData(msg);
    // A reference into the store, used again after the second initBattleData below, so it also
    // shows that the counter is reset in the same object.
    GuildBattleOverviewData& o = data.p_battleoverviewData;
    EXPECT_EQ(o.p_winguildId, 55);
    EXPECT_EQ(o.getCurrentSection(), 0);
    ASSERT_EQ(o.getNextBattleData().size(), 2u);
    EXPECT_EQ(o.getCurrentSection(), 0) << "looking ahead does not advance";

    auto first = data.OrganNextBattleData();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0]->p_room, 1);
    EXPECT_EQ(first[1]->p_room, 3);
    EXPECT_EQ(data.OrganNextBattleData().size(), 1u);
    // Running past the end is not an error: the lists are empty, but the counter goes on to 3 and
    // 4, so it can't be taken for the number of sections that have fights.
    for (int32_t past = 3; past <= 4; ++past) {
        EXPECT_TRUE(data.OrganNextBattleData().empty()) << "section " << past;
        EXPECT_EQ(o.getCurrentSection(), past) << "the counter still advances";
    }

    struct Dead {
        int32_t type, section, want;
    };
    // Type 1 is the attacking side and 2 the defending one. In section 1, attacker 11 lost and
    // attacker 12 won with a streak of 3 out of 3, so both leave. Section 2 has one fight whose
    // two sides both carry result 1 with streaks below the cap, so nobody leaves there.
    const Dead dead[] = {
        {1, 1, 2},                       // one lost, one reached his cap of 3
        {2, 1, 1},                       // one lost; the other won below his cap
        {1, 2, 0}, {2, 2, 0}, {1, 3, 0}, // a section without fights
        {0, 1, 0}, {3, 1, 0},            // no such side
    };
    // The counter already stands at 4 here; the count goes by the section asked for, not by the
    // current one.
    for (const Dead& d : dead) {
        EXPECT_EQ(data.getRoleDeadBySection(d.type, d.section), d.want) << d.type << " in " << d.section;
    }

    // A new overview starts from section 1 again.
    data.initBattleData(msg);
    EXPECT_EQ(o.getCurrentSection(), 0);
    EXPECT_EQ(data.OrganNextBattleData().size(), 2u);
}

// Neither list removes duplicates. The points go from 4, 5 to 4, 5, 4 after the add, and the
// delete takes the first 4, which leaves 5, 4.
TEST_F(GuildBattleDataTest, AppliedPointsAndBoughtStreaksKeepDuplicatesAndTheFirstEntryCounts) {
    GuildBattleData data;
    qz_net::guild_war_init_s2c init;
    init.applied_points = {4, 5};
    init.war_teamid = 9;
    init.new_self_report_tag = 1;
    data.initSelfData(init);
    EXPECT_EQ(data.p_war_teamid, 9);
    EXPECT_TRUE(data.getIsHaveNewReport());
    data.addAppliedPoint(4);
    data.deleteAppliedPoint(4);
    EXPECT_EQ(data.p_applied_points, (std::vector<int32_t>{5, 4})) << "one delete removes one occurrence";
    data.deleteAppliedPoint(99);
    EXPECT_EQ(data.p_applied_points.size(), 2u);

    // Point 3 now has two entries, bought 1 and 5 times. Lookup, update and delete all act on the
    // first, so the 5 stays hidden until the delete uncovers it.
    data._initStraightData({{3, 1}});
    data.addStraightData({3, 5});
    EXPECT_EQ(data.p_pointStraightData.size(), 2u);
    EXPECT_EQ(data.getStraingtBoughtTimes(3), 1) << "lookups use the first entry";
    data.updateStraightData({3, 2});
    EXPECT_EQ(data.getStraingtBoughtTimes(3), 2);
    data.updateStraightData({8, 2});
    EXPECT_EQ(data.getStraingtBoughtTimes(8), 0) << "an update of a point without an entry adds none";
    data.deleteStraightData(3);
    EXPECT_EQ(data.getStraingtBoughtTimes(3), 5);
    data._initStraightData({});
    EXPECT_TRUE(data.p_pointStraightData.empty());
}

// The objects are filled once and never refreshed; the time left is worked out from the clock on
// each call. After 60 seconds, 100 and 300 become 40 and 240, while the team's 50 has run out and
// stays at 0 instead of going to -10.
TEST_F(GuildBattleDataTest, CountdownsRunDownFromReceiptAndStopAtZero) {
    qz_net::guild_war_point_details_s2c msg;
    msg.apply_left_sec = 100;
    msg.war_left_sec = 300;
    GuildDetailPointVo vo;
    vo.initData(msg);
    GuildBattleTeamVo team;
    team.initApplyLeftTime(50);
    struct Case {
        int64_t now;
        int32_t apply, war, team;
    };
    for (const Case& c : {Case{1'000'000, 100, 300, 50}, Case{1'000'060, 40, 240, 0}, Case{1'009'000, 0, 0, 0}}) {
        setNow(c.now);
        EXPECT_EQ(vo.getApplyLeftTime(), c.apply) << c.now;
        EXPECT_EQ(vo.getWarLeftTime(), c.war) << c.now;
        EXPECT_EQ(team.getApplyLeftTime(), c.team) << c.now;
    }
}

TEST_F(GuildBattleDataTest, TeamMembersByIndexAndTheWaitingListsOfARound) {
    GuildBattleTeamVo team;
    // Slots 3, 1, 2 arrive for roles 1, 2, 3, so the order by slot is 2, 3, 1. The later update of
    // slot 2 puts role 9 in place of role 3.
    team.initMembers({member(1, 3), member(2, 1), member(3, 2)});
    const auto& ordered = team.getOrderRoleDatas();
    ASSERT_EQ(ordered.size(), 3u);
    EXPECT_EQ(ordered[0].p_role.roleid, 2);
    EXPECT_EQ(ordered[2].p_role.roleid, 1);
    team.updateOneMember(member(9, 7));
    EXPECT_EQ(team.getRoleDataByIndex(7), nullptr) << "an unknown slot index changes nothing";
    team.updateOneMember(member(9, 2));
    ASSERT_NE(team.getRoleDataByIndex(2), nullptr);
    EXPECT_EQ(team.getRoleDataByIndex(2)->p_role.roleid, 9);

    qz_net::guild_war_about_to_begin_s2c begin;
    // Role 1 waits twice. Removing ids 1 and 8 takes only his first entry and skips the unknown 8,
    // which leaves 2, 1.
    begin.attack = {member(1, 1), member(2, 2), member(1, 3)};
    begin.defense = {member(5, 1)};
    begin.war_left_sec = 30;
    GuildBattleToBeginData data;
    data.initData(begin);
    EXPECT_FALSE(data.p_isBattleing);
    EXPECT_EQ(data.p_type, 1);
    data.removeAttackRole({1, 8});
    ASSERT_EQ(data.p_attackroledatas.size(), 2u) << "each id removes its first match only";
    EXPECT_EQ(data.p_attackroledatas[0].p_role.roleid, 2);
    data.removeDefRole({5});
    EXPECT_TRUE(data.p_defensekroledatas.empty());
    EXPECT_EQ(data.getMaxMemberNum(), 0) << "a point without a row has no cap";
    tables.feed(
        R"({"guild_war_point_proto": {"7": {"type": 2}}, "guild_war_point_type_proto": {"2": {"max_limit": 15}}})");
    // The cap takes two lookups, from the point's row to its type and from there to the limit: 7
    // gives type 2, and type 2 gives 15. Until now no row matched the point.
    data.p_protoid = 7;
    EXPECT_EQ(data.getMaxMemberNum(), 15);
}

// A result of -1 puts the first argument ahead, 1 puts the second ahead, and the keys are position
// order, power and role id. The comparison can't serve as a sort predicate: equal ids give 1
// whichever way they are passed, and an unknown position gives 0 against a known one.
TEST_F(GuildBattleDataTest, MemberOrdersOfTheApplicationsWindow) {
    auto role = [](int64_t id, int32_t position, int64_t power) {
        GuildBattleTeamRoleVo r;
        r.initData(member(id, 0, position, power));
        return r;
    };
    const GuildBattleTeamRoleVo empty;
    EXPECT_EQ(ComppareRole(role(1, 6, 10), role(1, 6, 10)), 1) << "equal role ids give 1";
    EXPECT_EQ(ComppareRole(role(1, 6, 10), role(2, 1, 10)), -1) << "the larger position order first";
    EXPECT_EQ(ComppareRole(role(1, 6, 10), role(2, 6, 20)), -1) << "the smaller power first";
    EXPECT_EQ(ComppareRole(role(1, 6, 10), role(2, 6, 10)), 1) << "the larger role id first";
    EXPECT_EQ(ComppareRole(empty, role(2, 6, 10)), 1);
    EXPECT_EQ(ComppareRole(role(1, 99, 10), role(2, 6, 10)), 0) << "a position without a row";

    // The sort itself is a strict weak order over the same keys, also with duplicates and rows
    // that are missing.
    std::vector<GuildBattleTeamRoleVo> roles{empty,          role(5, 6, 10), role(4, 99, 1),
                                             role(3, 1, 50), role(2, 6, 10), role(5, 6, 10)};
    // The three roles at position 6 with power 10 come first, by falling id: 5, 5, 2. Role 3
    // follows despite his power of 50, because position decides before power. Role 4, whose
    // position has no row, comes after the known ones, and the empty slot, written as 0 below, is
    // last.
    sortRolesForApplications(roles);
    std::vector<int64_t> ids;
    for (const auto& r : roles) {
        ids.push_back(r.p_ishaverole ? r.p_role.roleid : 0);
    }
    EXPECT_EQ(ids, (std::vector<int64_t>{5, 5, 2, 3, 4, 0}));
}

} // namespace guild_battle_data_test
} // namespace kt
