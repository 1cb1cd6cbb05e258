// The building manager: the building messages (store first, then events, tips, window closing
// and camera moves), the queue-shortage error, the city map's life and remembered state, camera
// moves without a building, the function tips, the unlock battles' return and finishing at once.
#include "features/city/tests/CityTestSupport.h"
#include "features/city/tests/FakeBuildingMap.h"

#include "engine/Instantiate.h"
#include "engine/Prefab.h"
#include "features/player/MessageBox.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using testing::buildingRec;
using testing::FakeBuildingMap;
using testing::queueRec;

// Sends server messages and direct calls to the manager while hooks stand in for the city around
// it. The outcome is read from logs: the fake map's calls, the dispatched events, the lines
// written by record and the list of tips. The fake map comes into being when the manager attaches
// its map, so showMap must run before a test uses it. The tables keep area 1 open and area 2
// locked.
class BuildingManagerTest : public testing::CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        // Type 31 may stand in area 1, type 32 just in area 2, which is locked behind outpost 800.
        // Locations 13 and 14 share outpost 900. The effect key joins type and level: 310006 is
        // type 31 at level 6, which asks for type 1 at level 9.
        tables.feed(R"({
            "build_proto": {"31": {"namekey": "BUILDING_NAME_31", "max_level": 20}},
            "build_pos_proto": {"10": {"own_area": 1}, "11": {"own_area": 1}, "12": {"own_area": 2},
                                "13": {"own_area": 1, "unlock_outpostid": 900}, "14": {"own_area": 1, "unlock_outpostid": 900}},
            "build_area_proto": {"1": {"contiditon_type": 0, "building_type": [31]},
                                 "2": {"contiditon_type": 1, "contiditon_params": [800], "building_type": [32]}},
            "building_effect_proto": {"310006": {"prebuildings": [[1, 9]]}}
        })");
        city = engine::Instantiate(engine::PrefabIO::blank("MainCity").get(), wndLayer());
        auto& h = CityHooks::get();
        h.isShowBuilding = [] { return true; };
        // Type 0 alone gives the city object; other types give null.
        h.getBuilding = [this](int32_t type) { return type == 0 ? city : nullptr; };
        // The component is stored in map at each attachment, so after a second showMap the pointer
        // refers to the new map and its fresh list of calls.
        h.attachBuildingMap = [this](engine::GameObject& panel) -> BuildingMapView* {
            map = panel.AddComponent<FakeBuildingMap>();
            return map;
        };
        h.getIsHaveSceneChangedFunc = [this] { return sceneChangePending; };
        h.backToMainCity = [this](bool) { record("back to city"); };
    }
    void TearDown() override {
        // The city hangs under the base fixture's window layer, so it is destroyed while that
        // fixture still stands.
        engine::GameObject::DestroyImmediate(city);
        CityTest::TearDown();
    }
    void showMap() {
        bool done = false;
        // The preload must finish before the call returns; no frame runs in between. The done flag
        // proves that the callback was reached.
        buildings().preLoadModels(
            false, [&] { done = true; }, nullptr);
        ASSERT_TRUE(done);
        ASSERT_TRUE(map);
    }
    MessageBox* dialog() {
        // A dialog may need some frames to appear. After ten frames without one the cast below
        // gives null, which the caller has to check.
        for (int i = 0; i < 10 && !Global::use<DialogManager>().commonDialog(); ++i) {
            frame();
        }
        return dynamic_cast<MessageBox*>(Global::use<DialogManager>().commonDialog());
    }

    engine::GameObject* city = nullptr;
    FakeBuildingMap* map = nullptr;
    bool sceneChangePending = false;
};

TEST_F(BuildingManagerTest, SuccessMessagesAnnounceTipAndOnlyTheImmediateOnesMoveTheCamera) {
    showMap();
    // The record is stored before any message arrives, because the tips take the name and level
    // from it.
    setBuildings({buildingRec(10, 31, 4)});
    qz_net::building_start_upgrade_s2c start;
    start.location = 10;
    receive(start);
    qz_net::building_construct_success_s2c built;
    built.location = 10;
    receive(built);
    // The start and the finished construction, whose immediate flag is left unset, add no call to
    // the two made by showMap.
    EXPECT_EQ(map->calls, (std::vector<std::string>{"init", "preload 0 0"}));
    qz_net::building_upgrade_success_s2c up;
    up.location = 10;
    up.is_immediately = 1;
    receive(up);
    EXPECT_EQ(map->calls.back(), "move 10");
    // The event for 77 is still announced although the tip is left out: the list below ends with
    // "event 4: 77".
    up.location = 77; // no record: no tip
    up.is_immediately = 0;
    receive(up);
    EXPECT_EQ(events, (std::vector<std::string>{"event 3: 10", "event 2: 10", "event 4: 10", "event 4: 77"}));
    // Four messages give two tips. The start has none, and neither has the upgrade at the unknown
    // location.
    ASSERT_EQ(Global::use<FlyWordManager>().m_tipsList.size(), 2u);
    EXPECT_EQ(Global::use<FlyWordManager>().m_tipsList[0], "Farm built (level 4).");
    // The level is the stored one. No update message raised the record, so the tip says 4.
    EXPECT_EQ(Global::use<FlyWordManager>().m_tipsList[1], "Farm upgraded to level 4.");
}

TEST_F(BuildingManagerTest, QueueShortageOffersTheMonthCardUnlessOneIsHeld) {
    bool hasCard = false;
    // The hook answers for card type 1, so a question about another type would count as no card.
    CityHooks::get().getIshaveCard = [&](int32_t type) { return type == 1 && hasCard; };
    CityHooks::get().onOpenChargeWnd = [this](int32_t a, int32_t b, int32_t c) {
        record("charge " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c));
    };
    qz_net::building_error_s2c err;
    err.err_no = 11691;
    receive(err);
    MessageBox* box = dialog();
    ASSERT_TRUE(box && box->data());
    EXPECT_EQ(box->data()->info, "No builder is free. The month card gives you one more builder.");
    ASSERT_TRUE(box->data()->btnLeftFunc);
    // Running the left button's handler directly stands in for a press. The charge window is asked
    // for once, with -1, 0 and -1.
    box->data()->btnLeftFunc(MessageResult{});
    EXPECT_EQ(seen, std::vector<std::string>{"charge -1 0 -1"});
}

TEST_F(BuildingManagerTest, TheMapRemembersItsStateAcrossScenesAndUnlockBattles) {
    showMap();
    // State and area are set on the fake map itself. Leaving must copy them into the manager,
    // since the map is gone afterwards.
    map->state = 2;
    map->area = 5;
    buildings().LeaveMainCityBuildings();
    EXPECT_FALSE(buildings().getIsInMapBuildingScene());
    EXPECT_EQ(buildings().p_lastmapstate, 2);

    // A grid challenge remembers the last location of its outpost; a lost battle with a pending
    // scene change keeps that location but forgets the state and area.
    buildings().onChallengeBuildingUnLock(900);
    // Locations 13 and 14 both name outpost 900; the later one, 14, is kept.
    EXPECT_EQ(buildings().p_lastbeatlocationId, 14);
    sceneChangePending = true;
    buildings().onBackFromBuildingUnLockBattle(false);
    EXPECT_EQ(buildings().p_lastbeatlocationId, 14);
    EXPECT_EQ(buildings().p_lastmapstate, 1);
    EXPECT_EQ(buildings().p_lastareaId, 0);
    // The area battle's return also clears the remembered location, so that a later map does not
    // go to 14. The scene change is still pending, and the way back to the city is taken a second
    // time.
    buildings().onBackFromAreaUnLockBattle(false);
    EXPECT_EQ(buildings().p_lastbeatlocationId, 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"back to city", "back to city"}));

    buildings().onChallengeBuildingUnLock(900);
    // Leaving dropped the first map, so a new one has to be attached before the city buildings can
    // be created on it.
    showMap();
    buildings().CreateMainCityBuildings(false, true);
    // The first two numbers are the remembered state 1 and area 0, and both 14s come from the
    // challenged location.
    EXPECT_EQ(map->calls.back(), "create 1 0 14 14");
    // The location is used up by one creation; the next one starts without it.
    EXPECT_EQ(buildings().p_lastbeatlocationId, 0);
    EXPECT_EQ(buildings().p_lastmapstate, 1);
}

TEST_F(BuildingManagerTest, MovesGoToABuildingAFreeLocationOrTheCurrentArea) {
    showMap();
    // With levels 2 and 6 the highest is at 11 and the lowest at 10, so each move has its own
    // target.
    setBuildings({buildingRec(10, 31, 2), buildingRec(11, 31, 6)});
    buildings().MoveToMaxLevelBuild(31);
    buildings().MoveToMinLevelBuild(31);
    // No building of type 32 stands anywhere and no open location takes one, so the camera falls
    // back to the current area.
    buildings().MoveToMaxLevelBuild(32); // its only area is locked
    setBuildings({buildingRec(10, 31, 2)});
    buildings().MoveToMaxLevelBuild(99);
    // Location 10 is taken again by the building of level 2, which leaves 11 as the free place in
    // the open area.
    EXPECT_EQ(buildings().getCanBuildingLocationByBuildingType(31), 11);
    // The first two calls, init and preload, come from showMap and are skipped.
    EXPECT_EQ(std::vector<std::string>(map->calls.begin() + 2, map->calls.end()),
              (std::vector<std::string>{"move 11", "move 10", "move area", "move area"}));
    buildings().LeaveMainCityBuildings();
    // The flag starts as true so that a false can come just from the callback: without a map the
    // move must still answer.
    bool answered = true;
    buildings().MoveToMapLocation(10, [&](bool ok) { answered = ok; });
    EXPECT_FALSE(answered);
}

TEST_F(BuildingManagerTest, FunctionTipsAskTheirOwners) {
    Global::use<MainCharManager>().getMainCharData()->init(AttrKeyDefine::ATTR_SELF_PHYSICAL, int32_t{0});
    // The expected value is the player manager's own answer, so this test holds no limit of its
    // own.
    EXPECT_EQ(buildings().getBuildingTipVisibleByBuildingType(103, 0),
              Global::use<MainCharManager>().getIsOverPhyTip());
    EXPECT_FALSE(buildings().getBuildingTipVisibleByBuildingType(106, 0));
    EXPECT_TRUE(buildings().getBuildingTipVisibleByBuildingType(2, 0)); // a research queue is free
    // A queue of type 3 takes up the research place, and the tip for type 2 goes out.
    setQueues({queueRec(1, 3, 60, {501})});
    EXPECT_FALSE(buildings().getBuildingTipVisibleByBuildingType(2, 0));
    // The hook agrees to one pair alone, location 10 with type 33, so the tip shows that both
    // arguments arrive in the right order.
    CityHooks::get().checkResReachBuildingMaxLimit = [](int32_t location, int32_t type) {
        return location == 10 && type == 33;
    };
    EXPECT_TRUE(buildings().getBuildingTipVisibleByBuildingType(33, 10));
    CityHooks::get().collegeDiscountTag = [] { return 1; };
    EXPECT_TRUE(buildings().getBuildingTipVisibleByBuildingType(5, 0));
    EXPECT_FALSE(BuildingManager::getBuildingShareOneFuncTipByBuildingType(34));
    EXPECT_TRUE(BuildingManager::getBuildingShareOneFuncTipByBuildingType(35));
}

TEST_F(BuildingManagerTest, FinishingAtOnceWithoutPrerequisitesOnlyShowsTheTip) {
    // The cost window is registered so that it could open; its absence at the end then means
    // something.
    registerWnd("CommonResAndTimeCostWnd");
    Global::use<DialogManager>().setResAndTimeTagChoose(true);
    // Finishing at level 5 aims at level 6, whose row asks for type 1 at level 9. No such building
    // is stored.
    setBuildings({buildingRec(10, 31, 5)});
    buildings().onImmiteFinishBuilding(*buildings().getBuildDataAtPos(10));
    frame();
    ASSERT_EQ(Global::use<FlyWordManager>().m_tipsList.size(), 1u);
    EXPECT_EQ(Global::use<FlyWordManager>().m_tipsList[0], "The required buildings are not ready yet.");
    EXPECT_TRUE(openArgs["CommonResAndTimeCostWnd"].empty());
}

} // namespace
} // namespace kt
