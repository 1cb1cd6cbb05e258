// From the main city against the loopback peer: the world map opens, an outpost is challenged,
// its live battle runs through the battle flow to its result, the result is reported and
// answered, the player returns to the field the battle started from, and the progress the peer
// pushes moves the chain on. The tower the same way: a floor is challenged from the tower scene,
// its battle's result is the tower's, and the tower comes back one floor higher. A city area's
// outpost as well: its battle's result is the area's, and the area chain moves on.
#include "battle/flow/BattleFlowServices.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/tests/BattleFlowTestSupport.h"
#include "defs/UIDefine.h"
#include "features/campaign/CampaignSetup.h"
#include "features/campaign/FiledManager.h"
#include "features/campaign/OutPostManager.h"
#include "features/campaign/field/FieldSceneWnds.h"
#include "features/campaign/outposts/FieldResultWnd.h"
#include "features/campaign/tower/PataManager.h"
#include "features/city/map/AreaUnlockManager.h"
#include "features/login/loading/LoadingManager.h"
#include "features/mainui/UICenterManager.h"
#include "features/world_map/WorldMapServices.h"
#include "features/world_map/testing/WorldEntry.h"
#include "tables/tests/FedTables.h"
#include "tools/peer/BattleAnswers.h"
#include "tools/peer/CampaignAnswers.h"
#include "tools/peer/CityUnlockAnswers.h"
#include "tools/peer/TowerAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "world/scene/SceneManager.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kt {
namespace {

constexpr int32_t FIELD = 2;
constexpr int32_t LEVEL = 101;
constexpr int32_t NEXT = 102;
constexpr int32_t TOWER = 801;
constexpr int32_t FLOOR = 3002;

class CampaignEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        // The field with its two outposts, the tower's floors and the city's quarters; the maps are
        // the package's, whose scene documents load as blanks.
        tables.feed(R"({
          "out_scene_proto": {"2": {"fieldtype": 1, "mapid": 12001, "rolelevel_restrict": 1, "name": "Meadow"}},
          "wild_outpost_proto": {
            "101": {"sceneId": 2, "player_type": 1, "type": 1, "totalcount": 5, "is_effect": 1, "instanceId": 1, "model_id": 1},
            "102": {"sceneId": 2, "player_type": 1, "type": 1, "totalcount": 5, "is_effect": 1, "instanceId": 1, "model_id": 1},
            "3001": {"sceneId": 801, "player_type": 4, "per_levelid": 0, "next_levelid": 3002, "model_id": 1},
            "3002": {"sceneId": 801, "player_type": 4, "per_levelid": 3001, "next_levelid": 3003, "model_id": 1},
            "3003": {"sceneId": 801, "player_type": 4, "per_levelid": 3002, "next_levelid": 0, "model_id": 1},
            "7001": {"player_type": 7, "instanceId": 1, "model_id": 1},
            "7002": {"player_type": 7, "instanceId": 1, "model_id": 1}},
          "outpost_process_proto": {"1": {"star": 3}},
          "map_monsterproto": {"101": {"posx": 1.5, "posz": 2.5, "scax": 1, "level": 101},
                               "102": {"posx": 6, "posz": 2.5, "scax": 1, "level": 102}}
        })");
        // The battle answers take the challenge, the result and the leave; the campaign's follow
        // the result with the progress.
        battle = std::make_unique<peer::BattleAnswers>(*peer);
        campaign = std::make_unique<peer::CampaignAnswers>(*peer, &world, battle.get());
        const auto input = testing::battleInput("battle_normal5v5.json");
        battle->with([&](peer::PeerBattleWorld& w) {
            w.live = testing::initMessage(input);
            w.live.battle_type = 0;
            w.rewards = {qz_net::rw(5, 2)};
        });
        tower = std::make_unique<peer::TowerAnswers>(*peer, &world, battle.get());
        tower->with([&](peer::PeerTowerWorld& w) {
            w.towers = {qz_net::tower_data(TOWER, FLOOR)};
            w.nextOf = {{FLOOR, 3003}};
            w.live = testing::initMessage(input);
            w.rewards = {qz_net::rw(3, 40)};
        });
        unlock = std::make_unique<peer::CityUnlockAnswers>(*peer, &world, battle.get());
        unlock->with([&](peer::PeerCityUnlockWorld& w) { w.live = testing::initMessage(input); });
        campaign->with([&](peer::PeerCampaignWorld& w) {
            w.progress.next_outpostid = LEVEL;
            w.sceneOf = {{LEVEL, FIELD}, {NEXT, FIELD}};
            w.nextOf = {{LEVEL, NEXT}};
        });
    }
    void TearDown() override {
        testing::FlowRecorder::resetFlowHooks();
        WorldMapHooks::reset();
        ClientHarness::TearDown();
        unlock.reset();
        tower.reset();
        campaign.reset();
        battle.reset();
    }
    bool enterCity() { return bootToCity({}, testing::cityShown); }
    bool play(const std::function<bool()>& pred) { return playBattle(pred); }

    std::unique_ptr<peer::BattleAnswers> battle;
    std::unique_ptr<peer::CampaignAnswers> campaign;
    std::unique_ptr<peer::TowerAnswers> tower;
    std::unique_ptr<peer::CityUnlockAnswers> unlock;
};

TEST_F(CampaignEndToEndTest, AnOutpostWonFromTheWorldMapReturnsToItsFieldWithTheChainMovedOn) {
    ASSERT_TRUE(enterCity()) << trace();
    OutPostManager& outposts = Global::use<OutPostManager>();
    EXPECT_EQ(outposts.data().getNextOutpostId(), LEVEL);
    EXPECT_EQ(Global::use<PataManager>().data().getCurOutpostIdBySceneId(801), 3002);

    // The world map, then the outpost's field, then its challenge.
    Global::use<PopWindowManager>().open(WndNameDefine::OUTPOST_WND_NAME, {});
    ASSERT_TRUE(runUntil([&] { return bool(outposts.m_worldWnd); })) << trace();
    EXPECT_EQ(outposts.m_worldWnd->m_worldmapId, 1);
    Global::use<FiledManager>().showField(FIELD, LEVEL);
    ASSERT_TRUE(runUntil([] {
        return Global::use<FiledManager>().IsInField() && !Global::use<FiledManager>().isLoading();
    })) << trace();
    ASSERT_TRUE(Global::use<FiledManager>().getMonsterDataByLevelID(LEVEL));
    outposts.send_outpost_challenge_c2s(LEVEL);

    BattleManager& flow = *Global::get<BattleManager>();
    ASSERT_TRUE(play([&] { return flow.m_statu == BattleMgrStatu::FIGHTING; })) << trace();
    EXPECT_EQ(flow.p_battleType, BattleType::FEILD_1V1);
    // The battle scene replaced the field, which was kept to return to.
    EXPECT_FALSE(Global::use<FiledManager>().IsInField());
    EXPECT_EQ(Global::use<FiledManager>().getLastFieldSceneId(), FIELD);
    ASSERT_TRUE(play([&] { return bool(outposts.m_resultWnd); })) << trace();

    std::vector<qz_net::battle_result_c2s> results;
    battle->with([&](peer::PeerBattleWorld& w) { results = w.results; });
    ASSERT_EQ(results.size(), 1u);
    // The fixture's battle is the attackers' win.
    EXPECT_EQ(results[0].win_faction, 1);
    EXPECT_EQ(outposts.m_resultWnd->p_data.outpostId, LEVEL);
    EXPECT_EQ(outposts.m_resultWnd->p_data.result, 1);

    flow.onLeaveBattle(BattleFlowDefine::BattleIsFinish::FINISH, BattleFlowDefine::BattleLevelType::NORMAL);
    ASSERT_TRUE(play([&] {
        return flow.m_statu == BattleMgrStatu::NULL_STATU && Global::use<FiledManager>().FieldId() == FIELD &&
               !Global::use<FiledManager>().isLoading();
    })) << trace();
    EXPECT_EQ(outposts.data().getLeftCountByLevelId(LEVEL), 4);
    EXPECT_TRUE(outposts.getLevelIsOpen(LEVEL));
    EXPECT_EQ(outposts.data().getNextOutpostId(), NEXT);
    EXPECT_EQ(outposts.getFieldProgress(FIELD), 3);
    EXPECT_EQ(outposts.getPassLevelNum(), 1);
    EXPECT_TRUE(outposts.getLevelIsUnlock(NEXT));
}

// A battle whose map does not load (the package's map table without it) is not fought on the scene
// that stays: it is turned back as a battle without a layout is, before a unit is made, and the
// player is back in the field the challenge came from, which the battle never replaced.
TEST_F(CampaignEndToEndTest, AnOutpostBattleWhoseMapDoesNotLoadIsTurnedBackToItsField) {
    ASSERT_TRUE(enterCity()) << trace();
    FiledManager& field = Global::use<FiledManager>();
    field.showField(FIELD, LEVEL);
    ASSERT_TRUE(runUntil([&] { return field.IsInField() && !field.isLoading(); })) << trace();
    tables.feed(testing::shippedTableWithout("map_proto", {"13001"}));
    tables.overlay();
    const size_t mark = logText().size();

    Global::use<OutPostManager>().send_outpost_challenge_c2s(LEVEL);
    BattleManager& flow = *Global::get<BattleManager>();
    bool started = false;
    bool fought = false;
    ASSERT_TRUE(play([&] {
        started = started || flow.m_statu != BattleMgrStatu::NULL_STATU;
        fought = fought || flow.p_BattleCore != nullptr;
        return started && flow.m_statu == BattleMgrStatu::NULL_STATU && field.FieldId() == FIELD &&
               !field.isLoading() && !Global::use<LoadingManager>().isInSceneLoading() &&
               !Global::use<SceneManager>().isLoading();
    })) << trace();
    EXPECT_FALSE(fought);
    const std::string log = logText().substr(mark);
    EXPECT_NE(log.find("battle: map 13001 did not load; the battle is turned back"), std::string::npos) << log;
    EXPECT_NE(log.find("battle: no layout of map 13001; the battle is left"), std::string::npos) << log;
    EXPECT_EQ(log.find("no world or interface camera"), std::string::npos) << log;
    EXPECT_EQ(Global::use<SceneManager>().SceneId(), 12001);
    EXPECT_EQ(Global::use<UICenterManager>().mainMode(), UIDefine::UITYPE_WNDUI_FILED);
    EXPECT_FALSE(Global::use<OutPostManager>().m_resultWnd);
    std::vector<qz_net::battle_result_c2s> results;
    battle->with([&](peer::PeerBattleWorld& w) { results = w.results; });
    EXPECT_TRUE(results.empty());
}

// The battle flow asks the campaign for an outpost's stars and replay instance; an outpost the
// tables do not know answers 0 and says so once, naming the table and the outpost.
TEST_F(CampaignEndToEndTest, AnOutpostTheTablesDoNotKnowAnswersNoStarsAndNoInstanceWithALine) {
    ASSERT_TRUE(enterCity()) << trace();
    auto& leave = BattleLeaveHooks::get();
    EXPECT_EQ(leave.outpostStars(LEVEL), 3);
    EXPECT_EQ(leave.outpostInstanceId(LEVEL), 1);
    const size_t mark = logText().size();
    EXPECT_EQ(leave.outpostStars(424242), 0);
    EXPECT_EQ(leave.outpostInstanceId(424242), 0);
    const std::string log = logText().substr(mark);
    EXPECT_NE(log.find("wild_outpost_proto has no row 424242; outpost 424242: its result shows no stars"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("wild_outpost_proto has no row 424242; outpost 424242: its replay has no instance"),
              std::string::npos)
        << log;
}

TEST_F(CampaignEndToEndTest, AFloorWonInTheTowerBringsTheTowerResultAndTheTowerBackOneFloorHigher) {
    ASSERT_TRUE(enterCity()) << trace();
    PataManager& pata = Global::use<PataManager>();
    ASSERT_EQ(pata.data().getCurOutpostIdBySceneId(TOWER), FLOOR);
    pata.JoinTowerScene(TOWER);
    ASSERT_TRUE(runUntil([&] {
        return pata.m_uiwnd && pata.loadFinCount() == 3 && !Global::use<LoadingManager>().isInSceneLoading();
    })) << trace();
    EXPECT_EQ(pata.curLevelAtJoin(), 2);
    const auto& floors = pata.showLevels();
    const auto at =
        std::find_if(floors.begin(), floors.end(), [](const LevelModel& l) { return l.p_outpostid == FLOOR; });
    ASSERT_NE(at, floors.end());
    const LevelModel current = *at;
    pata.onClickModel(current);

    BattleManager& flow = *Global::get<BattleManager>();
    ASSERT_TRUE(play([&] { return flow.m_statu == BattleMgrStatu::FIGHTING; })) << trace();
    EXPECT_EQ(flow.p_battleType, BattleType::PATA);
    // The battle's map left the tower scene, which is kept to come back to.
    EXPECT_TRUE(pata.showLevels().empty());
    EXPECT_EQ(pata.lastSceneId(), TOWER);
    OutPostManager& outposts = Global::use<OutPostManager>();
    ASSERT_TRUE(play([&] { return bool(outposts.m_resultWnd); })) << trace();
    EXPECT_EQ(outposts.m_resultWnd->p_data.outpostId, FLOOR);
    EXPECT_EQ(outposts.m_resultWnd->p_data.result, 1);
    std::vector<int32_t> challenges;
    std::vector<uint8_t> results;
    tower->with([&](peer::PeerTowerWorld& w) {
        challenges = w.challenges;
        results = w.results;
    });
    EXPECT_EQ(challenges, std::vector<int32_t>{FLOOR});
    EXPECT_EQ(results, std::vector<uint8_t>{1});
    EXPECT_EQ(pata.data().getCurOutpostIdBySceneId(TOWER), 3003);

    flow.onLeaveBattle(BattleFlowDefine::BattleIsFinish::FINISH, BattleFlowDefine::BattleLevelType::NORMAL);
    ASSERT_TRUE(play([&] {
        return flow.m_statu == BattleMgrStatu::NULL_STATU && pata.loadFinCount() > 0 &&
               pata.loadFinCount() == static_cast<int32_t>(pata.showLevels().size()) &&
               !Global::use<LoadingManager>().isInSceneLoading();
    })) << trace();
    EXPECT_EQ(pata.getCurrentTowerSceneId(), TOWER);
    EXPECT_EQ(pata.curLevelAtJoin(), 3);
    EXPECT_EQ(pata.posType(), PosType::Top);
}

TEST_F(CampaignEndToEndTest, ACityAreaBattlePlaysToItsEndAndTheAreaChainMovesOn) {
    ASSERT_TRUE(enterCity()) << trace();
    AreaUnlockManager& areas = Global::use<AreaUnlockManager>();
    ASSERT_EQ(areas.getNextoutpostid(), 7001);
    areas.send_area_unlock_challenge_c2s(7001);

    BattleManager& flow = *Global::get<BattleManager>();
    ASSERT_TRUE(play([&] { return flow.m_statu == BattleMgrStatu::FIGHTING; })) << trace();
    EXPECT_EQ(flow.p_battleType, BattleType::AREAOPEN);
    // The battle's result is answered as the area's, not as a campaign outpost's.
    ASSERT_TRUE(play([&] { return areas.getLastBeatenoutpostid() == 7001; })) << trace();
    EXPECT_EQ(areas.getNextoutpostid(), 7002);
    std::vector<qz_net::battle_result_c2s> results;
    std::vector<int32_t> outpostChallenges;
    battle->with([&](peer::PeerBattleWorld& w) {
        results = w.results;
        outpostChallenges = w.challenges;
    });
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].win_faction, 1);
    EXPECT_TRUE(outpostChallenges.empty());
    EXPECT_EQ(Global::use<OutPostManager>().data().getNextOutpostId(), LEVEL); // the campaign's chain stays

    flow.onLeaveBattle(BattleFlowDefine::BattleIsFinish::FINISH, BattleFlowDefine::BattleLevelType::NORMAL);
    ASSERT_TRUE(play([&] { return flow.m_statu == BattleMgrStatu::NULL_STATU; })) << trace();
}

} // namespace
} // namespace kt
