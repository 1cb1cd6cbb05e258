// The cargo escort's state: the robbery estimate (single precision, halves to even), each van's
// place from the time left it was given and after a resync, the vans that arrive, results held
// while the escort scene is down, the chain of replays, the goods and team pushes, and the red-dot
// flags that refresh the guild only on a change.
#include "core/PlayerIds.h"
#include "features/guild/tests/GuildTestSupport.h"
#include "features/guild_escort/GuildEscortManager.h"

#include "defs/WndNameDefine.h"

#include <gtest/gtest.h>

namespace kt {
namespace guild_escort_manager_test {

constexpr const char* ESCORT_TABLES = R"({
  "guild_common_proto": {"1": {"send_goods_times": 3, "robot_goods_times": 4, "robot_goods_rate": 25,
                               "send_goods_time": 100}},
  "guild_goods_proto": {
    "1": {"quality": 1, "modelId": 5, "modelScale": 1.0, "reward_types": [3, 4], "reward_counts": [100, 10]},
    "2": {"quality": 2, "modelId": 6, "modelScale": 1.0, "reward_types": [4, 7], "reward_counts": [14, 2]},
    "3": {"quality": 3, "modelId": 6, "modelScale": 1.0, "reward_types": [4, 7, 8], "reward_counts": [6]}
  }
})";

qz_net::g_c_role crew(int64_t role, int32_t goods, int32_t level = 1) {
    qz_net::g_c_role r;
    r.roleid = role;
    r.rolename = "R" + std::to_string(role);
    r.rolelevel = level;
    r.goods_id = goods;
    return r;
}

qz_net::g_cargo cargo(int64_t id, int32_t leftSec, std::vector<qz_net::g_c_role> roles, int64_t guild = 9) {
    qz_net::g_cargo c;
    c.id = id;
    c.guildid = guild;
    c.left_sec = leftSec;
    c.roles = std::move(roles);
    return c;
}

class GuildEscortManagerTest : public testing::GuildTest {
protected:
    void SetUp() override {
        GuildTest::SetUp();
        tables.feed(ESCORT_TABLES);
        Global::install<GuildEscortManager>();
        Global::use<MainCharManager>().getMainCharData()->init(AttrKeyDefine::ATTR_ID, int64_t{SELF});
        PlayerIds::joined(RoleId(int64_t{SELF}));
        // The result window as a stand-in that records what it is opened with.
        pw->registFunc(
            WndNameDefine::GUILDESCORT_RESULT_NAME,
            [this](const std::vector<engine::GameObject*>&, const Args& a) -> BaseWnd* {
                results.push_back(std::any_cast<GuildEscortResultVo>(a.at(0)));
                return nullptr;
            },
            [](const Args&) {});
    }
    GuildEscortManager& escort() { return *Global::get<GuildEscortManager>(); }
    // Window opens are taken up over the next frames.
    void settle() {
        for (int i = 0; i < 5; ++i) {
            frame();
        }
    }
    static constexpr int64_t SELF = 700001;
    std::vector<GuildEscortResultVo> results;
};

TEST_F(GuildEscortManagerTest, TheRobberyEstimateTakesTheRateOfEachCrewMembersGoodsRoundedHalfToEven) {
    struct Case {
        const char* what;
        std::vector<qz_net::g_c_role> roles;
        int32_t rate;
        std::map<int32_t, int64_t> want;
    };
    const Case cases[] = {
        // Money counts by the member's level: 100 x 30 = 3000, a quarter of it 750; 10 of type 4
        // gives 2.5, which rounds to the even 2.
        {"level-scaled money", {crew(1, 1, 30)}, 25, {{3, 750}, {4, 2}}},
        // 14 x 0.25 = 3.5 rounds to 4, 2 x 0.25 = 0.5 to 0; both members' shares add up by type.
        {"two members", {crew(1, 1, 1), crew(2, 2, 1)}, 25, {{3, 25}, {4, 6}, {7, 0}}},
        // A member whose goods have no row adds nothing; the lists pair up only as far as both go.
        {"missing row and short counts", {crew(1, 99), crew(2, 3)}, 50, {{4, 3}}},
        {"no crew", {}, 25, {}},
    };
    for (const Case& c : cases) {
        GuildEscortCarVo car;
        car.initData(cargo(1, 50, c.roles), 0, 100);
        EXPECT_EQ(car.getRobReward(c.rate), c.want) << c.what;
    }
}

TEST_F(GuildEscortManagerTest, AVansPlaceComesFromItsStoredTimeAndAResyncMovesItBack) {
    GuildEscortCarVo car;
    car.initData(cargo(1, 50, {crew(SELF, 1)}), 10'000, 100);
    EXPECT_FLOAT_EQ(car.escortTimeMs, 100'000.0f);
    struct Case {
        int64_t nowMs;
        int64_t leftMs;
        float share;
    };
    const Case cases[] = {
        {10'000, 50'000, 0.5f}, // as stored
        {30'000, 30'000, 0.7f}, // 20 s later
        {60'000, 0, 1.0f},      // time up: at the end, never past it
        {90'000, 0, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(car.getLeftTimeMs(c.nowMs), c.leftMs) << c.nowMs;
        EXPECT_FLOAT_EQ(car.routeShare(c.nowMs), c.share) << c.nowMs;
    }
    // The server's resync restarts the countdown: the van goes back along the route.
    car.p_isEndPos = true;
    car.updateLeftTime(80, 90'000);
    EXPECT_FLOAT_EQ(car.routeShare(90'000), 0.2f);
    EXPECT_FALSE(car.p_isEndPos) << "it may arrive and report again";

    // More time left than the whole run: at the start until it falls below it.
    GuildEscortCarVo late;
    late.initData(cargo(2, 150, {crew(3, 1)}), 0, 100);
    EXPECT_FLOAT_EQ(late.routeShare(0), 0.0f);
    EXPECT_FLOAT_EQ(late.routeShare(60'000), 0.1f);
}

TEST_F(GuildEscortManagerTest, AtZeroLeftOtherVansAreDroppedAndTheOwnVanStaysToReport) {
    GuildEscortData& d = escort().data();
    escort().p_isInEscort = true;
    d.rebuildCars({cargo(1, 0, {crew(SELF, 1)}), cargo(2, 0, {crew(5, 1)}), cargo(3, 60, {crew(6, 2)})}, false, 0);
    for (auto& car : d.p_carDatas) {
        car->p_isCreate = true; // as if their models were built
    }
    escort().onUpdate();
    ASSERT_EQ(d.p_carDatas.size(), 2u);
    EXPECT_EQ(d.p_carDatas[0]->p_carId, 1);
    EXPECT_TRUE(d.p_carDatas[0]->p_isEndPos);
    EXPECT_EQ(d.p_carDatas[1]->p_carId, 3);
    EXPECT_FALSE(d.p_carDatas[1]->p_isEndPos);
    // The own van reports once: a later frame finds it arrived already.
    escort().onUpdate();
    EXPECT_EQ(d.p_carDatas.size(), 2u);
}

TEST_F(GuildEscortManagerTest, ResultsWaitWhileTheSceneIsDownTheLaterReplacingTheEarlier) {
    qz_net::g_cargo_result_s2c own;
    own.goods_id = 1;
    own.result = 1;
    own.rewards = {qz_net::rw(3, 40)};
    own.partner.roleid = 42;
    qz_net::g_cargo_rob_result_s2c rob;
    rob.result = 1;
    rob.other_guildname = "Wolves";
    rob.others.resize(2);
    receive(own);
    receive(rob);
    settle();
    EXPECT_TRUE(results.empty());
    ASSERT_TRUE(escort().m_notifyResult);
    escort().onAllSceneReady();
    settle();
    EXPECT_TRUE(escort().p_isInEscort);
    EXPECT_FALSE(escort().m_notifyResult);
    ASSERT_EQ(results.size(), 1u) << "only the later one shows";
    EXPECT_EQ(results[0].p_result_type, EscortIds::MY_ROBOT_GOODS_RESULT);
    EXPECT_EQ(results[0].p_other_guildname, "Wolves");
    EXPECT_EQ(results[0].p_otherrole.size(), 2u);

    // In the scene a result shows at once; a lost robbery shows nothing.
    receive(own);
    settle();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1].p_result_type, EscortIds::MY_GOODS_RESULT);
    ASSERT_TRUE(results[1].p_partner);
    EXPECT_EQ(results[1].p_partner->roleid, 42);
    rob.result = EscortIds::LOST;
    receive(rob);
    settle();
    EXPECT_EQ(results.size(), 2u);
}

TEST_F(GuildEscortManagerTest, ReplaysChainWhileBattlesRemain) {
    struct Case {
        size_t battles;
        int32_t index;
        bool more;
    };
    const Case cases[] = {{1, 0, false}, {3, 0, true}, {3, 1, true}, {3, 2, false}};
    for (const Case& c : cases) {
        escort().p_battleReply.assign(c.battles, qz_net::battle_data());
        escort().m_curReplyIndex = c.index;
        EXPECT_EQ(escort().isStillHasReply(), c.more) << c.battles << " battles, at " << c.index;
    }
    // An answer without battles starts nothing and keeps what there was.
    qz_net::g_cargo_battle_hint_s2c empty;
    receive(empty);
    EXPECT_EQ(escort().p_battleReply.size(), 3u);
}

TEST_F(GuildEscortManagerTest, GoodsAndTeamPushesKeepTheListsWithoutDuplicates) {
    qz_net::g_cargo_add_recved_s2c add;
    add.goods_id = 2;
    receive(add);
    receive(add);
    EXPECT_EQ(escort().data().p_goods_ids, std::vector<int32_t>{2});
    EXPECT_TRUE(escort().getGoodsIdIsSend(2));

    qz_net::g_cargo_add_team_s2c team;
    team.team.index = 4;
    team.team.left_role = crew(SELF, 1);
    receive(team);
    team.team.right_role = crew(8, 2);
    receive(team);
    ASSERT_EQ(escort().data().p_teamDatas.size(), 1u) << "an existing index is updated, not appended";
    EXPECT_EQ(escort().getTeamDataByIndex(4)->p_rightRole.p_roleid, 8);
    qz_net::g_cargo_delete_team_s2c del;
    del.index = 4;
    receive(del);
    EXPECT_EQ(escort().getTeamDataByIndex(4), nullptr);

    // Deleting the own van clears the player's van.
    escort().data().p_self_cargo_id = 11;
    escort().data().rebuildCars({cargo(11, 30, {crew(SELF, 1)})}, false, 0);
    EXPECT_TRUE(escort().data().selfCarOnMap());
    qz_net::g_cargo_delete_van_s2c gone;
    gone.id = 11;
    receive(gone);
    EXPECT_EQ(escort().data().p_self_cargo_id, 0);
    EXPECT_TRUE(escort().data().p_carDatas.empty());
}

TEST_F(GuildEscortManagerTest, RedDotFlagsRefreshTheGuildOnlyWhenTheyChange) {
    std::vector<int32_t> fanned;
    GuildHooks::get().escortUpdateTipVisible = [&](int32_t t) { fanned.push_back(t); };
    joinGuild(8001, 6);
    fanned.clear();
    qz_net::g_cargo_rmder_statu_init_s2c init;
    init.res_statu = 1;
    init.invade_statu = 0;
    receive(init);
    EXPECT_TRUE(fanned.empty());
    EXPECT_TRUE(escort().getIsResultTip());
    EXPECT_FALSE(escort().getIsInvadeTip());

    qz_net::g_cargo_rmder_statu_update_s2c same;
    same.res_statu = 1;
    same.invade_statu = 0;
    receive(same);
    EXPECT_TRUE(fanned.empty()) << "equal values refresh nothing";

    qz_net::g_cargo_invade_statu_update_s2c invade;
    invade.invade_statu = 1;
    receive(invade);
    EXPECT_TRUE(escort().getIsInvadeTip());
    escort().setRecordRead();
    EXPECT_FALSE(escort().getIsInvadeTip());
    using Tip = GuildDefine::GuildTipUpdateType;
    EXPECT_EQ(fanned, (std::vector<int32_t>{static_cast<int32_t>(Tip::GUILDESCORT_INVATE),
                                            static_cast<int32_t>(Tip::GUILDESCORT_INVATE)}));

    // Goods left to escort: three a day, one taken.
    qz_net::g_cargo_update_recved_times_s2c times;
    times.recved_times = 1;
    receive(times);
    EXPECT_EQ(escort().escortsLeft(), 2);
    EXPECT_TRUE(escort().getIsHaveCanEscortGoods());
    times.recved_times = 3;
    receive(times);
    EXPECT_FALSE(escort().getIsHaveCanEscortGoods());
}

} // namespace guild_escort_manager_test
} // namespace kt
