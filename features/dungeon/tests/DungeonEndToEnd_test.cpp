// From the main city against the loopback peer: the dungeon building's way in asks for the status
// and enters the scene; without a fate the cards come first, a tap draws one and the enter fixes
// it, after which the screen shows, the camera moves in and the current level's rival stands there. The level's window
// challenges the rival; the server's fight is played back and won, the peer pushes the beaten level first, the result
// window shows, and leaving the fight loads the scene again with the next level's rival. The first box is then
// claimable and claimed.
#include "battle/flow/BattleManager.h"
#include "battle/flow/tests/BattleFlowTestSupport.h"
#include "engine/ui/UISprite.h"
#include "features/campaign/OutPostManager.h"
#include "features/campaign/outposts/FieldResultWnd.h"
#include "features/city/map/BuildingEntries.h"
#include "features/city/map/CityMapRecords.h"
#include "features/dungeon/DunGeonChallengeWnd.h"
#include "features/dungeon/DunGeonFateWnd.h"
#include "features/dungeon/DunGeonManager.h"
#include "features/dungeon/DunGeonScene.h"
#include "features/dungeon/DunGeonUIWnd.h"
#include "features/login/loading/LoadingManager.h"
#include "features/mainui/BoxRewardServices.h"
#include "features/mainui/UICenterManager.h"
#include "features/world_map/testing/WorldEntry.h"
#include "tools/peer/DungeonAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/utils/WidgetAccess.h"
#include "world/scene/SceneManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

qz_net::dungeon_base_info rivalInfo(int64_t id) {
    qz_net::dungeon_base_info r;
    r.role.roleid = id;
    r.role.rolename = "Rival" + std::to_string(id);
    r.servername = "S9";
    r.guildname = "Guild";
    r.win_percent = 40;
    return r;
}

class DunGeonEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        world.newRoleLevel = 34; // the lord for whom the package opens the dungeon
        tables.feed(R"({
          "dungeon_common_proto": {"1": {"value": 20}, "2": {"value": 3}, "7": {"value": 1}},
          "dungeon_fate_proto": {"1": {"type": 1, "percent": 10, "modelId": 1, "name": "F1", "des": "D1"},
                                 "2": {"type": 2, "percent": 10, "modelId": 2, "name": "F2", "des": "D2"}},
          "dungeon_box_proto": {"1": {"unopenpath": "c", "openpath": "o", "hadgetpath": "g", "fix_rewards": [[4, 50]]},
                                "2": {"unopenpath": "c", "openpath": "o", "hadgetpath": "g"},
                                "3": {"unopenpath": "c", "openpath": "o", "hadgetpath": "g"}},
          "dungeon_outpost_reward_proto": {"1": {"modelId": 1, "modelscal": 100}, "2": {"modelId": 1, "modelscal": 100},
                                           "3": {"modelId": 2, "modelscal": 100}}
        })");
        dungeon = std::make_unique<peer::DungeonAnswers>(*peer, &world);
        const auto input = testing::battleInput("battle_normal5v5.json");
        dungeon->with([&](peer::PeerDungeonWorld& w) {
            w.fatePool = {2, 1};
            w.rivals = {{1, rivalInfo(501)}, {2, rivalInfo(502)}};
            w.battle = testing::replayData(input);
            w.boxRewards[1] = {qz_net::rw(4, 50)};
        });
    }
    void TearDown() override {
        ClientHarness::TearDown();
        dungeon.reset();
    }
    bool play(const std::function<bool()>& pred) { return playBattle(pred); }
    peer::PeerDungeonWorld peerWorld() {
        peer::PeerDungeonWorld copy;
        dungeon->with([&](peer::PeerDungeonWorld& w) { copy = w; });
        return copy;
    }
    bool inScene() {
        return Global::use<SceneManager>().SceneId() == DunGeonManager::SCENE_ID &&
               !Global::use<SceneManager>().isLoading();
    }

    std::unique_ptr<peer::DungeonAnswers> dungeon;
};

// A dungeon scene that does not load leaves the player in the city with its screen back and no
// dungeon window. The package ships the scene's map row; only a table without it refuses the load.
TEST_F(DunGeonEndToEndTest, ADungeonSceneThatDoesNotLoadGivesTheCityScreenBack) {
    tables.feed(testing::shippedTableWithout("map_proto", {"11007"}));
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    DunGeonManager& mgr = Global::use<DunGeonManager>();
    UICenterManager& center = Global::use<UICenterManager>();
    const int32_t mode = center.mainMode();
    ASSERT_NE(mode, 0);

    CityMapBuilding building;
    building.type = DunGeonManager::BUILDING_TYPE;
    ASSERT_TRUE(BuildingEntries::run(DunGeonManager::BUILDING_TYPE, building));
    ASSERT_TRUE(runUntil([&] { return logText().find("dungeon: scene 11007 did not load") != std::string::npos; }))
        << trace();
    ASSERT_TRUE(runUntil([&] { return !Global::use<LoadingManager>().isInSceneLoading() && center.getMainWnd(); }))
        << trace();
    frames(10);
    EXPECT_EQ(Global::use<SceneManager>().SceneId(), 10002);
    EXPECT_EQ(center.mainMode(), mode);
    EXPECT_FALSE(mgr.p_isInDunGeon);
    EXPECT_FALSE(mgr.m_fatewnd);
    EXPECT_FALSE(mgr.m_uiwnd);
}

TEST_F(DunGeonEndToEndTest, AFateIsDrawnALevelChallengedAndWonAndItsBoxClaimed) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    DunGeonManager& mgr = Global::use<DunGeonManager>();
    EXPECT_FALSE(mgr.getIsHadSureFate());

    // The city's dungeon building: the status check first, whose answer enters the scene.
    CityMapBuilding building;
    building.type = DunGeonManager::BUILDING_TYPE;
    ASSERT_TRUE(BuildingEntries::run(DunGeonManager::BUILDING_TYPE, building));
    ASSERT_TRUE(runUntil([&] { return inScene() && mgr.m_fatewnd; })) << trace();
    EXPECT_TRUE(mgr.p_isInDunGeon);
    EXPECT_TRUE(mgr.getDungeonIsHadCheck());
    EXPECT_FALSE(mgr.m_uiwnd);

    // A card drawn: the peer's first fate turns up on it.
    DunGeonFateWnd& fate = *mgr.m_fatewnd;
    fate.onClickCard(0);
    ASSERT_TRUE(runUntil([&] { return fate.m_fateId != 0; })) << trace();
    EXPECT_EQ(fate.m_fateId, 2);
    EXPECT_EQ(mgr.data().getSureSuspendFate(), 2);

    // Entered: the fate is fixed, the screen replaces the cards and the rival stands there once
    // the camera has moved in.
    fate.onClickEnter();
    ASSERT_TRUE(runUntil([&] { return mgr.m_uiwnd && !mgr.m_fatewnd && mgr.getIsHadSureFate(); })) << trace();
    EXPECT_EQ(mgr.getSureFateId(), 2);
    // The harness builds no models (it has no asset manager), so the level stands without its
    // model and head; its rival and its window are what the fight needs.
    ASSERT_TRUE(runUntil([&] { return mgr.m_levelEntity && !mgr.isCameraMoving(); }, 5000)) << trace();
    EXPECT_EQ(mgr.m_levelEntity->m_data.index, 1);
    EXPECT_EQ(mgr.m_levelEntity->m_data.rival_info.role.roleid, 501);

    // The level's window challenges its rival; the fight is played back and won.
    mgr.m_levelEntity->onClickLevelModel();
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_challengewnd); })) << trace();
    mgr.m_challengewnd->onClickChallenge();
    BattleManager& flow = *Global::get<BattleManager>();
    ASSERT_TRUE(play([&] { return flow.m_statu != BattleMgrStatu::NULL_STATU; })) << trace();
    EXPECT_EQ(flow.p_battleType, BattleType::DUNGEON);
    OutPostManager& outposts = Global::use<OutPostManager>();
    ASSERT_TRUE(play([&] { return bool(outposts.m_resultWnd); })) << trace();
    EXPECT_EQ(outposts.m_resultWnd->p_data.battleType, static_cast<int32_t>(BattleType::DUNGEON));
    EXPECT_EQ(outposts.m_resultWnd->p_data.result, 1);
    // The beaten level came before the result.
    EXPECT_EQ(mgr.getLastBeatIndex(), 1);
    EXPECT_EQ(peerWorld().challenges, std::vector<int64_t>{501});

    // Leaving the fight loads the scene again; the confirmed fate enters at once and the next
    // level's rival stands there.
    outposts.m_resultWnd->onClickSure();
    ASSERT_TRUE(play([&] {
        return flow.m_statu == BattleMgrStatu::NULL_STATU && inScene() && mgr.m_uiwnd && mgr.m_levelEntity &&
               mgr.m_levelEntity->m_data.index == 2;
    })) << trace();
    EXPECT_FALSE(mgr.m_fatewnd);
    EXPECT_EQ(peerWorld().enters, 2);

    // The first box is claimable now; the claim shows its rewards and the box turns claimed.
    EXPECT_TRUE(mgr.getBoxIsCanGet(1));
    watchOpens("BoxSuccessWnd");
    BoxRewardHooks::get().send_dungeon_recv_box_c2s(1);
    ASSERT_TRUE(runUntil([&] { return mgr.getBoxIsHadGet(1) && !opensOf("BoxSuccessWnd").empty(); })) << trace();
    ASSERT_FALSE(mgr.m_uiwnd->m_progresscells.empty());
    DunGeonProgressCell& first = *mgr.m_uiwnd->m_progresscells[0];
    EXPECT_EQ(first.getData(), 1);
    auto* box = widget::spriteAt(first.gameObject(), "boxSp");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->spriteName(), "g");
    EXPECT_EQ(peerWorld().recvedBox, std::vector<int32_t>{1});

    // Closing the screen leaves the dungeon for the city.
    mgr.m_uiwnd->onClickWnd();
    ASSERT_TRUE(runUntil([&] { return inMainCity(); }, 5000)) << trace();
    EXPECT_FALSE(mgr.p_isInDunGeon);
    EXPECT_FALSE(mgr.getDungeonIsHadCheck());
    EXPECT_FALSE(mgr.m_levelEntity);
}

} // namespace
} // namespace kt
