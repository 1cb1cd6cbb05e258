// From the main city against the loopback peer: the guild's escort entry asks for the map and the
// escort scene loads with another guild's van, whose goods have no row (it must not hold the
// loading up). The player takes goods, opens a team, starts the van, which runs its time out on the
// client; the client reports it and the result comes, the van leaves the map and the collected
// rewards reach the player's money. A robbery of the other guild's van is won and counted. A
// record's three battles are replayed one after another, and leaving the last goes back to the
// escort map.
#include "battle/flow/BattleManager.h"
#include "battle/flow/tests/BattleFlowTestSupport.h"
#include "core/util/TimeUtils.h"
#include "defs/AttrKeyDefine.h"
#include "defs/SceneDefine.h"
#include "features/campaign/OutPostManager.h"
#include "features/campaign/outposts/FieldResultWnd.h"
#include "features/guild_escort/GuildEscortManager.h"
#include "features/guild_escort/testing/EscortHarness.h"
#include "features/login/loading/LoadingManager.h"
#include "features/mail/MailServices.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/MainCharManager.h"
#include "features/world_map/testing/WorldEntry.h"
#include "world/scene/SceneManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace guild_escort_end_to_end_test {

class GuildEscortEndToEndTest : public testing::GuildEscortHarness {
protected:
    void SetUp() override {
        GuildEscortHarness::SetUp();
        tables.feed(R"({
          "guild_common_proto": {"1": {"send_goods_times": 3, "robot_goods_times": 3, "robot_goods_rate": 20,
                                       "send_goods_time": 5}},
          "guild_goods_proto": {"1": {"quality": 1, "modelId": 5, "modelScale": 1.0, "reward_types": [3],
                                      "reward_counts": [100]}}
        })");
        escort = std::make_unique<peer::GuildEscortAnswers>(*peer, &world);
        const auto input = testing::battleInput("battle_normal5v5.json");
        escort->with([&](peer::PeerGuildEscortWorld& w) {
            w.sendGoodsTime = 5;
            w.cargos = {otherVan(99)}; // its goods have no row: no goods model
            w.runRewards = {qz_net::rw(3, 300)};
            w.robRewards = {qz_net::rw(3, 200)};
            w.recordBattles[RECORD] = std::vector<qz_net::battle_data>(3, testing::replayData(input));
        });
    }
    bool play(const std::function<bool()>& pred) { return playBattle(pred); }
    static int64_t money() { return Global::use<MainCharManager>().getAttrValueInt64(AttrKeyDefine::ATTR_SELF_COPPER); }
};

// An escort scene that does not load (no map row for it: the package ships one, so the test's
// table leaves it out) leaves the player in the city with its screen back, no escort window and
// no vans waiting for a scene.
TEST_F(GuildEscortEndToEndTest, AnEscortSceneThatDoesNotLoadGivesTheCityScreenBack) {
    tables.feed(testing::shippedTableWithout("map_proto", {"11001"}));
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    GuildEscortManager& mgr = Global::use<GuildEscortManager>();
    UICenterManager& center = Global::use<UICenterManager>();
    const int32_t mode = center.mainMode();
    ASSERT_NE(mode, 0);

    mgr.applyGoCargoMap(true);
    ASSERT_TRUE(runUntil([&] { return logText().find("escort: scene 11001 did not load") != std::string::npos; }))
        << trace();
    ASSERT_TRUE(runUntil([&] { return !Global::use<LoadingManager>().isInSceneLoading() && center.getMainWnd(); }))
        << trace();
    frames(10);
    EXPECT_EQ(Global::use<SceneManager>().SceneId(), SceneDefine::SCENE_ID_MAINCITY);
    EXPECT_EQ(center.mainMode(), mode);
    EXPECT_FALSE(mgr.m_wnd);
    EXPECT_FALSE(mgr.p_isLoading);
    EXPECT_FALSE(mgr.p_isInEscort);
    EXPECT_TRUE(mgr.data().p_carDatas.empty());
}

TEST_F(GuildEscortEndToEndTest, AVanRunsItsTimeOutItsRewardsArriveAndARecordsBattlesReplayInTurn) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    GuildEscortManager& mgr = Global::use<GuildEscortManager>();

    // The guild's escort entry.
    mgr.applyGoCargoMap(true);
    ASSERT_TRUE(runUntil([&] { return inEscort(); }, 5000)) << trace();
    ASSERT_EQ(mgr.data().p_carDatas.size(), 1u);
    EXPECT_EQ(mgr.data().p_carDatas[0]->p_carId, OTHER_VAN);
    EXPECT_NE(mgr.m_timer.handle(), 0);

    // Goods, a team of its own, and the start.
    mgr.send_g_cargo_query_goods_c2s();
    mgr.send_g_cargo_recv_c2s(1);
    ASSERT_TRUE(runUntil([&] { return mgr.data().p_recved_times == 1; })) << trace();
    EXPECT_EQ(mgr.data().p_goods_ids, std::vector<int32_t>{1});
    EXPECT_EQ(mgr.escortsLeft(), 2);
    mgr.send_g_cargo_goto_team_c2s();
    mgr.send_g_cargo_join_team_c2s(1, EscortIds::LEFT);
    ASSERT_TRUE(runUntil([&] { return mgr.getTeamDataByIndex(1) != nullptr; })) << trace();
    mgr.send_g_cargo_start_c2s();
    ASSERT_TRUE(runUntil([&] { return mgr.data().selfCarOnMap(); })) << trace();
    EXPECT_EQ(mgr.data().p_self_state, EscortIds::GOING);
    EXPECT_EQ(mgr.getTeamDataByIndex(1), nullptr) << "the team is gone once its van runs";
    EXPECT_LE(mgr.data().getLeftTime(TimeUtils::GetTime()), 5);
    EXPECT_GE(mgr.data().getLeftTime(TimeUtils::GetTime()), 4);

    // The van runs out its five seconds; the client reports it once and the result comes.
    ASSERT_TRUE(play([&] { return mgr.data().p_self_state == EscortIds::FINISH_NOGET; })) << trace();
    EXPECT_EQ(peerWorld().overs, 1);
    EXPECT_EQ(mgr.data().p_self_cargo_id, 0);
    EXPECT_FALSE(mgr.data().selfCarOnMap());
    EXPECT_EQ(mgr.data().p_result_tip, 1);

    // The result's confirmation collects the rewards.
    watchOpens("BoxSuccessWnd");
    const int64_t before = money();
    mgr.send_g_cargo_rewards_c2s();
    ASSERT_TRUE(runUntil([&] { return !opensOf("BoxSuccessWnd").empty(); })) << trace();
    EXPECT_EQ(money(), before + 300);
    EXPECT_EQ(mgr.data().p_self_state, EscortIds::NOGOOD);

    // A robbery of the other guild's van.
    mgr.send_g_cargo_rob_c2s(OTHER_VAN);
    ASSERT_TRUE(runUntil([&] { return mgr.data().p_rob_times == 1; })) << trace();
    EXPECT_EQ(money(), before + 500);
    EXPECT_EQ(mgr.robberiesLeft(), 2);
    EXPECT_EQ(mgr.m_recommondCarId, OTHER_VAN);

    // A record's three battles, one after another, asked for as a foe letter's check asks.
    MailHooks::call("escort replay", &MailServices::escortReplay, int64_t{RECORD});
    BattleManager& flow = *Global::get<BattleManager>();
    ASSERT_TRUE(play([&] { return flow.m_statu != BattleMgrStatu::NULL_STATU; })) << trace();
    EXPECT_EQ(flow.p_battleType, BattleType::GUILD_SCROT);
    EXPECT_FALSE(mgr.p_isInEscort) << "the escort map is left for the battles";
    ASSERT_TRUE(play([&] { return mgr.m_curReplyIndex == 2; })) << trace();
    OutPostManager& outposts = Global::use<OutPostManager>();
    EXPECT_FALSE(outposts.m_resultWnd) << "no result window between the battles";
    ASSERT_TRUE(play([&] { return bool(outposts.m_resultWnd); })) << trace();
    EXPECT_FALSE(mgr.isStillHasReply());
    outposts.m_resultWnd->onClickSure();
    ASSERT_TRUE(play([&] { return flow.m_statu == BattleMgrStatu::NULL_STATU && inEscort(); })) << trace();
    EXPECT_EQ(peerWorld().mapQueries, (std::vector<uint8_t>{1, 2}));
    EXPECT_TRUE(mgr.p_battleReply.empty());
    EXPECT_EQ(mgr.getRecommondCar(), mgr.data().getCarById(OTHER_VAN)) << "the robbed van is kept across the battle";
}

} // namespace guild_escort_end_to_end_test
} // namespace kt
