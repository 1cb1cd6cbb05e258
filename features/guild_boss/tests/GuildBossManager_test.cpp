// The guild boss's state: the bosses' standing by the current boss's order, the left time of the
// walk and each boss's place along it, the damage ranking shown, the left count and the guild's
// red dot, and the battle rewards held while a battle scene is up.
#include "features/guild/tests/GuildTestSupport.h"
#include "features/guild_boss/GuildBossManager.h"

#include "engine/Time.h"

#include <gtest/gtest.h>

namespace kt {
namespace guild_boss_manager_test {

constexpr const char* BOSS_TABLES = R"({
  "guild_boss_proto": {
    "101": {"order": 1, "monsterId": 9001, "phy_cost": 5, "scale": 1.0},
    "102": {"order": 2, "monsterId": 9002, "phy_cost": 5, "scale": 1.0},
    "103": {"order": 3, "monsterId": 9003, "phy_cost": 8, "scale": 1.0}
  },
  "times_price_proto": {"0": {"guildboss_count_price": [4, 99]}, "1": {"guildboss_count_price": [4, 10]},
                        "2": {"guildboss_count_price": [4, 20]}, "3": {"guildboss_count_price": [4]}}
})";

qz_net::g_boss_d_rank damage(int64_t role, int64_t amount) {
    qz_net::g_boss_d_rank r;
    r.role.roleid = role;
    r.damage = amount;
    return r;
}

class GuildBossManagerTest : public testing::GuildTest {
protected:
    void SetUp() override {
        GuildTest::SetUp();
        tables.feed(BOSS_TABLES);
        Global::install<GuildBossManager>();
        setNow(1'000'000);
    }
    GuildBossManager& boss() { return *Global::get<GuildBossManager>(); }
    void enterMap(int32_t cur, int32_t leftSec, std::vector<qz_net::g_boss_d_rank> rank = {}) {
        qz_net::guild_boss_refresh_map_s2c m;
        m.cur_protoid = cur;
        m.left_sec = leftSec;
        m.rank = std::move(rank);
        m.inspire = 2;
        m.index = 4;
        receive(m);
    }
};

TEST_F(GuildBossManagerTest, BossesBeforeTheCurrentOneAreBeatenAndUpToItUnlocked) {
    enterMap(102, 100);
    GuildBossData& d = boss().getBossData();
    EXPECT_TRUE(d.getBossIsBeated(101));
    EXPECT_FALSE(d.getBossIsBeated(102));
    EXPECT_FALSE(d.getBossIsBeated(103));
    EXPECT_TRUE(boss().getIsUnLockByBossId(101));
    EXPECT_TRUE(boss().getIsUnLockByBossId(102));
    EXPECT_FALSE(boss().getIsUnLockByBossId(103));
    EXPECT_FALSE(d.getBossIsBeated(999)) << "a boss without a row is not counted beaten";
    EXPECT_EQ(boss().getTotalBossNum(), 3);

    enterMap(0, 100);
    for (int32_t id : {101, 102, 103}) {
        EXPECT_TRUE(d.getBossIsBeated(id)) << "every boss is beaten once the current id is 0: " << id;
    }
}

TEST_F(GuildBossManagerTest, TheLeftTimeRunsDownFromTheMapMessageAndStopsAtZero) {
    enterMap(101, 300);
    GuildBossData& d = boss().getBossData();
    EXPECT_EQ(d.m_curenttime, 1'000'000);
    EXPECT_EQ(d.getBossLeftTime(1'000'000), 300);
    EXPECT_EQ(d.getBossLeftTime(1'000'100), 200);
    EXPECT_EQ(d.getBossLeftTime(1'000'300), 0);
    EXPECT_EQ(d.getBossLeftTime(1'009'999), 0);
}

TEST_F(GuildBossManagerTest, EachBossWalksFromItsOwnStartByTheFirstStartsDistanceToTheEnd) {
    const std::vector<engine::Vector3> starts{{0, 1, 5}, {10, 2, 6}, {20, 3, 7}};
    const engine::Vector3 end{100, 0, 0};
    struct Case {
        int32_t order;
        int32_t leftSec;
        engine::Vector3 want;
    };
    const Case cases[] = {
        {1, 86400, {0, 1, 5}},   // the whole walk still ahead: on the start marker
        {2, 100000, {10, 2, 6}}, // more than a walk left is no earlier than its start
        {2, 0, {110, 2, 6}},     // the walk done: its start x plus E.x - S1.x
        {3, 43200, {70, 3, 7}},  // half way
        {4, 0, {0, 0, 0}},       // no marker for the slot: the origin
        {0, 0, {0, 0, 0}},       // an order below 1 has no slot
    };
    for (const Case& c : cases) {
        const engine::Vector3 got = guildBossPlace(c.order, starts, end, c.leftSec);
        EXPECT_FLOAT_EQ(got.x, c.want.x) << "order " << c.order << " left " << c.leftSec;
        EXPECT_FLOAT_EQ(got.y, c.want.y) << "order " << c.order;
        EXPECT_FLOAT_EQ(got.z, c.want.z) << "order " << c.order;
    }
    // Through the manager: its markers and the left time of its map data.
    boss().p_bossstartpos = starts;
    boss().p_endPos = end;
    enterMap(102, 0);
    EXPECT_FLOAT_EQ(boss().getBossCurrentPosByBossId(102).x, 110.0f);
}

TEST_F(GuildBossManagerTest, TheMapMessageRebuildsTheRankingNumberedFromOneAndTheWindowShowsThree) {
    enterMap(101, 10, {damage(1, 900), damage(2, 800), damage(3, 700), damage(4, 600)});
    GuildBossData& d = boss().getBossData();
    ASSERT_EQ(d.p_g_boss_d_rank.size(), 4u);
    EXPECT_EQ(d.p_g_boss_d_rank[3].p_index, 4);
    const auto shown = d.getUIShowRankData();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].p_index, 1);
    EXPECT_EQ(shown[2].p_damagerank.damage, 700);
    EXPECT_EQ(d.p_inspire, 2);
    EXPECT_EQ(d.p_index, 4);

    enterMap(101, 10);
    EXPECT_TRUE(d.p_g_boss_d_rank.empty());
    EXPECT_TRUE(d.getUIShowRankData().empty());
}

TEST_F(GuildBossManagerTest, TheNextInspireIsPricedByItsCountsRowElseByRowZero) {
    struct Case {
        int32_t bought;
        std::optional<std::pair<int32_t, int32_t>> price;
    };
    const Case cases[] = {
        {0, std::pair{4, 10}}, // the first inspire: row 1
        {1, std::pair{4, 20}},
        {5, std::pair{4, 99}}, // no row 6: row 0
        {2, std::nullopt},     // row 3 lacks the amount, and the count's own row is not passed over
    };
    for (const Case& c : cases) {
        boss().getBossData().p_inspire = c.bought;
        EXPECT_EQ(boss().getBossData().nextInspirePrice(), c.price) << c.bought << " bought";
    }
}

TEST_F(GuildBossManagerTest, OnlyTheCountUpdateRefreshesTheGuildsRedDots) {
    std::vector<int32_t> fanned;
    GuildHooks::get().escortUpdateTipVisible = [&](int32_t t) { fanned.push_back(t); };
    joinGuild(8001, 6);
    fanned.clear();
    qz_net::guild_boss_init_s2c init;
    init.left_count = 3;
    receive(init);
    qz_net::guild_boss_update_s2c update;
    update.left_count = 2;
    receive(update);
    EXPECT_EQ(boss().getBossLeftCount(), 2);
    EXPECT_TRUE(boss().getIshaveCanBeatBoss());
    EXPECT_TRUE(fanned.empty());

    qz_net::guild_boss_count_update_s2c count;
    count.left_count = 0;
    receive(count);
    EXPECT_FALSE(boss().getIshaveCanBeatBoss());
    EXPECT_EQ(fanned, std::vector<int32_t>{static_cast<int32_t>(GuildDefine::GuildTipUpdateType::GUILD_CAN_BEAT_BOSS)});
}

TEST_F(GuildBossManagerTest, RewardsDuringABattleAreHeldTheLaterReplacingTheEarlier) {
    qz_net::guild_boss_battle_rewards_s2c first;
    first.rewards = {qz_net::rw(3, 10)};
    qz_net::guild_boss_battle_rewards_s2c second;
    second.rewards = {qz_net::rw(3, 20)};
    inBattle = true;
    receive(first);
    receive(second);
    ASSERT_TRUE(boss().m_bossrewards);
    ASSERT_EQ(boss().m_bossrewards->rewards.size(), 1u);
    EXPECT_EQ(boss().m_bossrewards->rewards[0].count, 20);

    // Outside a battle they are not held: they show at once.
    boss().m_bossrewards.reset();
    inBattle = false;
    receive(first);
    EXPECT_FALSE(boss().m_bossrewards);
}

} // namespace guild_boss_manager_test
} // namespace kt
