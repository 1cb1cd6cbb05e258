/*
 * Checks what a battle's flow data reports about the two sides it is given: waves, sides and
 * opponents, leaders and recorded casts. A builder makes small teams, initBattle loads them, and
 * the tests read the queries back without running a battle core.
 */
#include "battle/flow/BattleFlowData.h"
#include "defs/AttrKeyDefine.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

// Derives the values from the index, so a result names its team: index 3 gives icon 30, protoid
// 103, level 3 and fight force 9003. Without locations the team has no members.
qz_net::team_bdata team(int32_t index, int64_t roleid, uint8_t sn, std::vector<uint8_t> locations = {}) {
    qz_net::team_bdata t;
    t.index = index;
    t.roleid = roleid;
    t.sn = sn;
    t.role.icon = index * 10;
    for (uint8_t loc : locations) {
        qz_net::hero_bdata h;
        h.location = loc;
        h.hero_info.attrs = {{AttrKeyDefine::ATTR_PROTOID, int32_t{100 + index}},
                             {AttrKeyDefine::ATTR_LEVEL, int16_t{static_cast<int16_t>(index)}},
                             {AttrKeyDefine::ATTR_NAME, std::string("lord") + std::to_string(index)},
                             {AttrKeyDefine::ATTR_FIGHTFORCE, int64_t{9000 + index}}};
        t.members.push_back(h);
    }
    return t;
}

TEST(BattleFlowDataTest, WavesComeFromTheLargestWaveNumber) {
    BattleFlowData d;
    // Two defending teams, but in waves 1 and 3: the maximum is 3, not the count of 2.
    d.initBattle(1, {team(1, 7, 1)}, {team(2, 0, 1), team(3, 0, 3)}, {0, 0, 0}, 0);
    EXPECT_EQ(d.p_defensemaxwave, 3);
    EXPECT_EQ(d.p_attackmaxwave, 1);
    EXPECT_TRUE(d.getTeamBattleDataByFactionAndWaveIndex(BattleCoreEnums::Faction::DEFENCE, 2).empty());
    EXPECT_EQ(d.getTeamBattleDataByFactionAndWaveIndex(BattleCoreEnums::Faction::DEFENCE, 3).size(), 1u);
}

TEST(BattleFlowDataTest, ThePlayersSideAndTheOpponent) {
    struct Case {
        int64_t player;
        bool attack;
        bool defence;
        int64_t enemy;
    };
    BattleFlowData d;
    // Role 5 owns records on both sides; role 8 only attacks.
    d.initBattle(1, {team(1, 8, 1), team(2, 5, 1)}, {team(4, 5, 1), team(5, 6, 1)}, {0, 0, 0}, 0);
    // Role 6 is found only among the defenders, so its enemy is attacker 8; role 99 is on neither
    // side and gets 0.
    for (const Case c :
         {Case{5, true, true, 8}, Case{8, true, false, 5}, Case{6, false, true, 8}, Case{99, false, false, 0}}) {
        EXPECT_EQ(d.getIsAttack(c.player), c.attack) << c.player;
        EXPECT_EQ(d.getIsDefence(c.player), c.defence) << c.player;
        EXPECT_EQ(d.getEnemyRoleId(c.player), c.enemy) << c.player;
    }
    BattleFlowData empty;
    EXPECT_EQ(empty.getAttackRoleId(), 0);
    EXPECT_TRUE(empty.getDefenceAddEffectIds().empty());
}

TEST(BattleFlowDataTest, LeadersAreListedByTeamIndexAndCastsKeepTheirOrder) {
    BattleFlowData d;
    // Teams 3 and 1 have a unit at location 5 and give a leader; team 2, with its one unit at 2,
    // gives none.
    d.initBattle(1, {team(3, 1, 1, {1, 5}), team(1, 2, 1, {5}), team(2, 3, 1, {2})}, {}, {0, 0, 0}, 0);
    const auto leaders = d.getAttackLeaders();
    ASSERT_EQ(leaders.size(), 2u);
    EXPECT_EQ(leaders[0].teamIndex, 1);
    EXPECT_EQ(leaders[1].teamIndex, 3);
    EXPECT_EQ(leaders[1].protoid, 103);
    EXPECT_EQ(leaders[1].level, 3);
    EXPECT_EQ(leaders[1].name, "lord3");
    EXPECT_EQ(leaders[1].fight, 9003);
    EXPECT_EQ(leaders[1].iconid, 30);
    EXPECT_EQ(leaders[0].CompareTo(leaders[1]), -1);

    // The later time goes in first, to show that the list keeps call order and is not sorted by
    // time.
    d.recordAction(900, 1, 7);
    d.recordAction(300, 1, 8);
    ASSERT_EQ(d.p_actions.size(), 2u);
    EXPECT_EQ(d.p_actions[0].time, 900);
    d.p_result = std::make_shared<qz_net::base_message>(0);
    d.p_winfaction = 2;
    // Cleaning drops the casts and the result but leaves the winning faction readable.
    d.onClean();
    EXPECT_TRUE(d.p_actions.empty());
    EXPECT_FALSE(d.p_result);
    EXPECT_EQ(d.p_winfaction, 2);
}

} // namespace
} // namespace kt
