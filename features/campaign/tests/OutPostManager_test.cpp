// The campaign manager as the single entry of live battles, and what a campaign result, a
// recorded battle and a purchase of tries leave behind.
#include "features/campaign/outposts/BuyCountWnd.h"
#include "features/campaign/outposts/FieldRewardWnd.h"
#include "features/campaign/tests/CampaignTestSupport.h"
#include "features/world_map/WorldManager.h"
#include "protocol/battle_duel.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

class OutPostManagerTest : public testing::CampaignTest {
protected:
    std::vector<std::string> tips() {
        auto& l = Global::use<FlyWordManager>().m_tipsList;
        std::vector<std::string> out(l.begin(), l.end());
        l.clear();
        return out;
    }
};

TEST_F(OutPostManagerTest, ALiveBattleStartsByTypeAndATeamBattleOnlyWhileAwaitedAndNoSceneLoads) {
    struct Case {
        uint8_t type;
        bool waiting;
        bool loading;
        bool starts;
    };
    const std::vector<Case> cases = {
        {0, false, false, true},  // campaign
        {9, false, true, true},   // tower: the wait and the loading are the team battle's business
        {1, false, false, true},  // exchange
        {2, true, false, true},   // team battle awaited
        {2, true, true, false},   // ... but a scene is loading
        {2, false, false, false}, // not awaited
    };
    for (const auto& c : cases) {
        Global::install<BattleManager>();
        CampaignHooks::get().IsMultiWatting = [&] { return c.waiting; };
        Global::use<LoadingManager>().clearAllLoading();
        if (c.loading) {
            Global::use<LoadingManager>().ShowLoading(LoadingType::CHANGE_SCENE);
        }
        Global::use<MainLordManager>().getMainLordData()->init(AttrKeyDefine::ATTR_ID, int64_t{77});
        setLordLevel(14);
        data().p_beforeInfo = {};
        data().p_allbeforeInfo.clear();
        Global::get<BattleManager>()->p_data.p_protoId = 0;
        qz_net::battle_data_init_s2c m;
        m.battle_type = c.type;
        m.instance_protoid = 4100;
        receive(m);
        const std::string what =
            "type " + std::to_string(c.type) + (c.waiting ? " waiting" : "") + (c.loading ? " loading" : "");
        EXPECT_EQ(Global::get<BattleManager>()->p_data.p_protoId == 4100, c.starts) << what;
        // The experience before the battle is recorded only for a battle that starts.
        EXPECT_EQ(data().p_beforeInfo.p_level == 14, c.starts) << what;
        EXPECT_EQ(outposts().getAllFollowerBeforeExpData().count(77), c.starts ? 1u : 0u) << what;
        if (!c.starts) {
            EXPECT_NE(logText().find(std::string("recv_battle_data_init_s2c 3v1 but IsMultiWatting:") +
                                     (c.waiting ? "True" : "False") +
                                     "isInSceneLoading:" + (c.loading ? "True" : "False")),
                      std::string::npos)
                << what;
        }
    }
}

TEST_F(OutPostManagerTest, AWonSuperBossOpensMainScenesWhichAreAnnouncedAtOnceOrAfterTheBattleScene) {
    Global::install<WorldManager>();
    initProgress({101, 102, 103});
    setLordLevel(5);
    qz_net::outpost_result_s2c won;
    won.result = 1;
    won.outpost_id = 104;
    receive(won);
    // Two main scenes, in table order; the second field (6) is not announced.
    EXPECT_EQ(tips(), (std::vector<std::string>{"New map open: Hills", "New map open: Coast"}));
    EXPECT_EQ(data().getPassLevelNum(), 4);

    // Won again: nothing new, nothing announced.
    receive(won);
    EXPECT_TRUE(tips().empty());
    EXPECT_EQ(data().getPassLevelNum(), 4);

    // During a battle scene only the last announcement waits for the scene change.
    initProgress({101, 102, 103});
    Global::get<BattleManager>()->m_statu = BattleMgrStatu::FIGHTING;
    receive(won);
    EXPECT_TRUE(tips().empty());
    Global::get<BattleManager>()->m_statu = BattleMgrStatu::NULL_STATU;
    Global::get<WorldManager>()->callSceneChangedFunc();
    EXPECT_EQ(tips(), (std::vector<std::string>{"New map open: Coast"}));
}

TEST_F(OutPostManagerTest, BuyingTriesOpensTheBuyWindowAndItsAnswerClosesItWithATip) {
    initProgress();
    // A level whose tries cannot be bought.
    data().m_chooseOutPostId = 102;
    outposts().openBuyChallengeWnd(OutPostDefine::OutPostBuyLeftType::AUTO);
    EXPECT_EQ(tips(), (std::vector<std::string>{"No tries left today."}));
    // No buy window: an update shows no tip.
    qz_net::outpost_update_record_s2c up;
    up.record = testing::record(101, 1, 1);
    receive(up);
    EXPECT_TRUE(tips().empty());

    data().m_chooseOutPostId = 101;
    outposts().openBuyChallengeWnd(OutPostDefine::OutPostBuyLeftType::BEAUTO);
    for (int i = 0; i < 10 && !outposts().m_buyWnd; ++i) {
        frame();
    }
    ASSERT_TRUE(outposts().m_buyWnd);
    EXPECT_EQ(outposts().m_buyWnd->p_bought, 1);
    EXPECT_EQ(outposts().m_buyWnd->p_kind, 2);
    EXPECT_EQ(outposts().m_buyWnd->p_buyType, 1);
    // The same bought count is no purchase; a new one closes the window with the tip.
    up.record = testing::record(101, 2, 1);
    receive(up);
    EXPECT_TRUE(tips().empty());
    up.record = testing::record(101, 2, 2);
    receive(up);
    EXPECT_EQ(tips(), (std::vector<std::string>{"Tries bought."}));
    for (int i = 0; i < 10 && outposts().m_buyWnd; ++i) {
        frame();
    }
    EXPECT_FALSE(outposts().m_buyWnd);
}

TEST_F(OutPostManagerTest, ARecordedBattleReplaysAsItsLevelsKindAndOnlyACampaignLevelReopensItsWindow) {
    tables.feed(R"({"wild_outpost_proto": {
        "1": {"player_type": 1, "instanceId": 1}, "2": {"player_type": 2, "instanceId": 1},
        "4": {"player_type": 4, "instanceId": 1}, "6": {"player_type": 6, "instanceId": 1},
        "9": {"player_type": 9, "instanceId": 1}, "10": {"player_type": 10, "instanceId": 1}}})");
    std::vector<BattleType> asked;
    BattleFlowHooks::get().battleTables = [&]() -> std::shared_ptr<const BattleTables> {
        asked.push_back(Global::get<BattleManager>()->p_battleType);
        return nullptr;
    };
    const std::vector<std::pair<int32_t, BattleType>> cases = {
        {4, BattleType::PATA},          {6, BattleType::TREASURE_OUTPOST}, {9, BattleType::FEILD_3WAVE},
        {10, BattleType::REAL_OUTPOST}, {1, BattleType::FEILD_1V1},        {2, BattleType::FEILD_1V1}};
    for (const auto& [level, type] : cases) {
        asked.clear();
        qz_net::outpost_hint_s2c m;
        m.outpost_id = level;
        receive(m);
        EXPECT_EQ(asked, std::vector<BattleType>{type}) << "player type " << level;
        EXPECT_EQ(outposts().getCurReplayOutPostId(), level);
        EXPECT_EQ(Global::get<BattleManager>()->p_replayType, ReplayType::SERVER_REPLAY);
    }
    BattleFlowHooks::reset();

    // After a team level's replay the field's entry opens nothing; after a campaign level's it
    // opens that level's window again. Both forget the watched level.
    outposts().onJoinField();
    EXPECT_EQ(outposts().getCurReplayOutPostId(), -1);
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    EXPECT_FALSE(outposts().m_rewardWnd);
    qz_net::outpost_hint_s2c m;
    m.outpost_id = 1;
    receive(m);
    outposts().onJoinField();
    for (int i = 0; i < 10 && !outposts().m_rewardWnd; ++i) {
        frame();
    }
    ASSERT_TRUE(outposts().m_rewardWnd);
    EXPECT_EQ(outposts().m_rewardWnd->m_levelId, 1);
    EXPECT_EQ(data().m_chooseOutPostId, 1);
    EXPECT_EQ(outposts().getCurReplayOutPostId(), -1);
}

} // namespace
} // namespace kt
