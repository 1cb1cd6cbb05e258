// The city map on the main city's map template of the content: what it builds, where taps go, re-entering the
// city after area and grid battles, building events and the opening of a cloud.
#include "features/city/map/BaseBuildingObject.h"
#include "features/city/map/CloudControler.h"
#include "features/city/map/tests/CityMapTestSupport.h"

#include "engine/ui/UISprite.h"
#include "world/model/ModelCacheManager.h"

namespace kt::testing {
namespace {

using MS = BuildingDefine::BuildingMapState;
using CS = BuildingDefine::BuildingCameraState;
using engine::Vector3;

// The starting city has buildings at locations 1 and 2 and an empty slot at 3, all in area 1.
// Location 4 gets no object while area 2 is closed. Tests change records or progress first and
// then call build(), which makes the map from them.
class CityMapTest : public CityMapFixture {
protected:
    void SetUp() override {
        // Tests look for these windows through saw(), as the window's name followed by the value
        // it was opened with, for example "open MainTowerWnd 1".
        recordedWindows = {"MainTowerWnd", "FieldRewardWnd", "BuildingCreateChooseWnd", "BuildingResWnd",
                           std::string(BuildingMapControl::AREA_OPEN_WND)};
        CityMapFixture::SetUp();
        // The key is the location and the first argument the building's type: building(31, 1) at
        // key 2 is later reported as "entry 31 at 2".
        records[1] = building(1, 3);
        records[2] = building(2, 1);
        ASSERT_NO_FATAL_FAILURE(loadCity());
    }
    // Ten frames of 10 ms give 100 ms, enough for a tap to take effect but far less than the two
    // seconds a cloud needs to open.
    void settle() { frames(10, 10.0); }
    engine::GameObject* sprite(BaseBuildingObject* b) { return b->buildSprite()->gameObject(); }
    // Will-unlock markers and locks both carry their tappable picture under this child name, so
    // one helper serves both.
    engine::GameObject* markerSprite(engine::Behaviour* m) { return m->gameObject()->findChild("locksp"); }
    // Reads the red channel of the first piece only, which is enough to tell a full-colour cloud,
    // 1.0, from a dimmed one.
    float pieceColour(int32_t area) {
        return at("3DUI/BuildPanel/Cloud/Cloud_" + std::to_string(area))
            ->child(0)
            ->GetComponent<engine::ui::UISprite>()
            ->color()
            .r;
    }
};

TEST_F(CityMapTest, BuildsObjectsForOpenAreasAndMarkersAndCloudsByUnlockState) {
    areaProgress(0, 0, 7001); // area 2 is next, its cloud not clicked; area 3 further on
    build();
    EXPECT_EQ(map->buildingCount(), placesOfArea(1));
    for (int32_t loc : {1, 2, 3}) {
        EXPECT_TRUE(map->buildingAt(loc)) << loc;
    }
    EXPECT_FALSE(map->buildingAt(4));
    EXPECT_TRUE(map->willUnlockAt(2));
    EXPECT_FALSE(map->lockAt(2));
    EXPECT_TRUE(map->lockAt(3));
    EXPECT_FALSE(map->willUnlockAt(3));
    // Objects stand on their anchors and face the camera.
    const engine::Transform* t = map->buildingAt(2)->transform();
    // The position comes from the map template of the content, so moving that anchor there changes
    // the expected value.
    EXPECT_EQ(t->position(), (Vector3{-6, 0, 2}));
    EXPECT_NEAR(t->eulerAngles().x, 45.0f, 1e-3);
    EXPECT_FALSE(at("3DUI/BuildPanel/Cloud/Cloud_1")->activeSelf());
    EXPECT_TRUE(at("3DUI/BuildPanel/Cloud/Cloud_2")->activeSelf());
    EXPECT_EQ(map->cloudControl()->currentCloud(), 2);
    EXPECT_FLOAT_EQ(pieceColour(2), 1.0f);
    EXPECT_FLOAT_EQ(pieceColour(3), CloudControler::DIM_COLOR);
    // An empty slot shows its area's picture without a name.
    EXPECT_EQ(map->buildingAt(3)->buildSprite()->spriteName(), "zc_kongdi");
    EXPECT_EQ(map->cameraControl()->cameraState(), CS::WORLD);
}

TEST_F(CityMapTest, AnAreaClickedBeforeTheLastEntryHasNoMarkerAndNoCloud) {
    // Only the first value differs from the test above: 7001 there says that the cloud of area 2
    // was already clicked, while its outpost is still the next one.
    areaProgress(7001, 0, 7001);
    build();
    EXPECT_FALSE(map->willUnlockAt(2));
    EXPECT_FALSE(map->lockAt(2));
    EXPECT_FALSE(at("3DUI/BuildPanel/Cloud/Cloud_2")->activeSelf());
    EXPECT_EQ(map->cloudControl()->cloudState(), BuildingDefine::BuildingCloudMoveState{0});
}

TEST_F(CityMapTest, TapsReachTheWillUnlockMarkerFirstThenBuildingsThenLocks) {
    areaProgress(0, 0, 7001);
    build();
    map->onClickBuildingCollider(markerSprite(map->willUnlockAt(2)));
    settle();
    EXPECT_FALSE(map->willUnlockAt(2));
    // Only 100 ms of the two-second opening have passed, so the cloud is still moving although its
    // marker is already gone.
    EXPECT_EQ(map->cloudControl()->cloudState(), BuildingDefine::BuildingCloudMoveState::MOVE);

    map->onClickBuildingCollider(sprite(map->buildingAt(1)));
    settle();
    EXPECT_EQ(chosenLocation(), 1);
    EXPECT_TRUE(saw("open MainTowerWnd 1"));
    EXPECT_TRUE(map->buildingAt(1)->isChoosing());

    map->onClickBuildingCollider(sprite(map->buildingAt(3))); // an empty slot
    settle();
    EXPECT_TRUE(saw("open BuildingCreateChooseWnd 3"));

    // A lock far off flies to the area that opens next.
    map->onClickBuildingCollider(markerSprite(map->lockAt(3)));
    // No frame has run since the tap, so the flight has begun but not ended. That is why the next
    // camera state is checked here and not the current one.
    EXPECT_TRUE(map->cameraControl()->isFlying());
    EXPECT_EQ(map->cameraControl()->nextCameraState(), CS::OUTPOST);
    EXPECT_EQ(map->cameraControl()->focusId(), 2);
}

TEST_F(CityMapTest, ResourceBuildingsCollectOnTapWhenTheirFeatureTakesItAndOpenTheirWindowOtherwise) {
    // This replaces the record from SetUp. It is early enough because the map is only made by
    // build() on the next line.
    records[2] = building(31, 1);
    build();
    entryTakes = true;
    map->onChooseBuildAtPos(2);
    settle();
    EXPECT_TRUE(saw("entry 31 at 2"));
    EXPECT_FALSE(saw("open BuildingResWnd 2"));
    // Forty frames of 10 ms let 400 ms pass before the same building is tapped again.
    frames(40, 10.0); // the tap highlight ends
    entryTakes = false;
    map->onChooseBuildAtPos(2);
    settle();
    EXPECT_TRUE(saw("open BuildingResWnd 2"));
}

TEST_F(CityMapTest, ReEnteringAfterALostAreaBattleShowsItsOutpostAgain) {
    // Area 2 was clicked and 7001 is still the next outpost, with nothing beaten: this is how a
    // lost area battle looks on return.
    areaProgress(7001, 0, 7001);
    build(MS::OUTPOST, 2);
    settle();
    EXPECT_EQ(map->cameraControl()->cameraState(), CS::OUTPOST);
    EXPECT_EQ(map->p_mapstate, MS::OUTPOST);
    // At the outpost the buildings are hidden as a group through their parent. The objects are not
    // removed.
    EXPECT_FALSE(map->buildParent()->activeSelf());
    EXPECT_TRUE(called("hud off"));
    EXPECT_TRUE(saw("open FieldRewardWnd 7001"));
    EXPECT_TRUE(touch->isTouchLocked());
}

TEST_F(CityMapTest, FirstEntryStartsAtTheWholeCityWhateverWasRemembered) {
    areaProgress(7001, 0, 7001);
    // The remembered state and area are the same as in the test above. The closing true marks the
    // first entry and makes the map ignore them.
    build(MS::OUTPOST, 2, 0, 1, true);
    EXPECT_EQ(map->cameraControl()->cameraState(), CS::WORLD);
    // The camera is compared right after build(), with no frames run, so it must be placed at the
    // origin and not fly there.
    EXPECT_EQ(camera->transform()->position(), map->cameraControl()->originPos());
    EXPECT_TRUE(map->buildParent()->activeSelf());
}

TEST_F(CityMapTest, ReturningFromTheLastGridBattleFlashesThatBuildingAndTheFormerRuins) {
    // With 8001 in first place the grid battle is won; the next test has it in second place, where
    // it is still to be won. The 3 given to build() is the location the battle was for.
    gridProgress(8001, 0);
    build(MS::WORLD, 0, 3);
    EXPECT_TRUE(map->buildingAt(3)->isFlashing());
    EXPECT_TRUE(map->buildingAt(1)->isFlashing()); // fixed default buildings
    EXPECT_TRUE(map->buildingAt(2)->isFlashing());
}

TEST_F(CityMapTest, GridBattleNotWonLeavesTheBuildingsStillAndRuinsStand) {
    gridProgress(0, 8001);
    build(MS::WORLD, 0, 3);
    EXPECT_FALSE(map->buildingAt(3)->isFlashing());
    // Location 1 has a building in the records, but the ruin picture takes precedence until the
    // grid battle is won.
    EXPECT_EQ(map->buildingAt(1)->buildSprite()->spriteName(), BaseBuildingObject::RUIN_SPRITE);
}

TEST_F(CityMapTest, QueueQuitOfAnotherQueueTypeChangesNothingAndABuildingQueueRefreshesItsLocation) {
    build();
    ASSERT_FALSE(map->buildingAt(1)->isConstructing());
    // This changes only the data behind the map. The object keeps its drawn state until an event
    // makes it refresh, which is what the next two events tell apart.
    setConstructing(1, true);
    // The event carries the queue type and then the location. Type 3 is ignored even though
    // location 1 has a changed state waiting; type 1 is the building queue and refreshes it.
    Global::get<EventCenterManager>()->disPatch(EventCenterType::CONSTRUCT_QUEUE_QUIT, {int32_t{3}, int32_t{1}});
    EXPECT_FALSE(map->buildingAt(1)->isConstructing());
    Global::get<EventCenterManager>()->disPatch(EventCenterType::CONSTRUCT_QUEUE_QUIT, {int32_t{1}, int32_t{1}});
    EXPECT_TRUE(map->buildingAt(1)->isConstructing());
    // A finished level-up refreshes the object and plays the arrival at once; a build rises first.
    setConstructing(1, false);
    Global::get<EventCenterManager>()->disPatch(EventCenterType::CREATE_BUILDING_FINISH, {int32_t{1}});
    EXPECT_FALSE(map->buildingAt(1)->isConstructing());
    EXPECT_TRUE(map->buildingAt(1)->isRising());
    // 120 frames of 10 ms are 1.2 seconds, by which time the arrival has to be over.
    frames(120, 10.0);
    EXPECT_FALSE(map->buildingAt(1)->isRising());
}

TEST_F(CityMapTest, TheOpeningCloudFadesAndGrowsOverTwoSecondsThenHides) {
    areaProgress(0, 0, 7001);
    build();
    engine::GameObject* piece = at("3DUI/BuildPanel/Cloud/Cloud_2")->child(0);
    // Taken before the click, because the growth is checked relative to the size the piece had at
    // the start.
    const Vector3 scale0 = piece->transform()->localScale();
    map->onClickCanOpenCloud(2);
    frames(11, 100.0); // the 11th step is drawn with one second gone
    // Halfway through the two seconds the piece has lost only 1/32 of its opacity and grown by 7.5
    // percent, so the fade does not run evenly with time.
    EXPECT_NEAR(piece->GetComponent<engine::ui::UISprite>()->color().a, 0.96875f, 1e-4);
    EXPECT_NEAR(piece->transform()->localScale().x, scale0.x * 1.075f, 1e-4);
    // Together with the first 11 frames this makes 25 steps of 100 ms, past the end of the two
    // seconds.
    frames(14, 100.0);
    EXPECT_FALSE(at("3DUI/BuildPanel/Cloud/Cloud_2")->activeSelf());
    EXPECT_EQ(map->cloudControl()->cloudState(), BuildingDefine::BuildingCloudMoveState::READY);
}

TEST_F(CityMapTest, MovingToTheAreaBeforeWithNoNextAreaAnswersFalseWithoutMoving) {
    areaProgress(0, 7002, 0);
    build();
    // Collecting the answers in a list proves two things at once: the callback ran exactly once,
    // and it ran inside the call, as no frame follows.
    std::vector<bool> got;
    map->MoveToMapBeforeArea([&](bool ok) { got.push_back(ok); });
    EXPECT_EQ(got, std::vector<bool>{false});
    EXPECT_FALSE(map->cameraControl()->isFlying());
    // The guide arrow shown on the way to a building stays until a building is tapped.
    map->MoveToMapLocation(2, nullptr);
    EXPECT_TRUE(map->guideRow()->activeSelf());
    frames(20, 100.0);
    EXPECT_TRUE(map->guideRow()->activeSelf());
    map->onChooseBuildAtPos(2);
    EXPECT_FALSE(map->guideRow()->activeSelf());
}

} // namespace
} // namespace kt::testing

namespace kt::testing {
namespace {

// Adds the model cache and its table, which the guardians of locked areas need. The tests call
// preLoadModels on the map directly, before any build.
class CityMapGuardianTest : public CityMapTest {
protected:
    void SetUp() override {
        CityMapTest::SetUp();
        tables.feed(shippedTables({"model_config"})); // beside the city tables of the fixture
        Global::install<ModelCacheManager>();
        Global::get<ModelCacheManager>()->start();
    }
    void TearDown() override {
        // The map is destroyed while the model cache still exists, and only then are the cache's
        // instance and its Global slot cleared. The check covers a SetUp that ended before there
        // was a map.
        if (map) {
            map->toDestory();
        }
        ModelCacheManager::resetInstance();
        Global::slot<ModelCacheManager>().reset();
        CityMapTest::TearDown();
    }
};

TEST_F(CityMapGuardianTest, WithNoLockedAreaThereAreNoGuardiansAndTheLoadEndsAtOnce) {
    // 7002 is clicked and beaten and no outpost comes next, so no area is left locked.
    areaProgress(7002, 7002, 0);
    int ends = 0;
    bool reported = false;
    map->preLoadModels(
        false, static_cast<int32_t>(MS::WORLD), 0, [&] { ++ends; }, [&](float) { reported = true; });
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(reported);
    EXPECT_TRUE(map->models().empty());
}

TEST_F(CityMapGuardianTest, AGuardianThatCannotBeBuiltIsLeftOutAndTheLoadStillEnds) {
    // Fed after SetUp, so it takes the place of the shipped model table loaded there.
    tables.feed(R"({"model_config": {}})"); // the guardian's model has no row
    areaProgress(0, 0, 7001);               // area 2 is locked and current: it has a guardian
    int ends = 0;
    std::vector<float> progress;
    map->preLoadModels(
        false, static_cast<int32_t>(MS::WORLD), 0, [&] { ++ends; }, [&](float p) { progress.push_back(p); });
    frames(5, 10.0);
    EXPECT_EQ(ends, 1);
    // The failed guardian counts as done: progress goes to 100 in a single report, and the end
    // callback still runs once.
    EXPECT_EQ(progress, std::vector<float>{100.0f});
    EXPECT_TRUE(map->models().empty());
    EXPECT_NE(logText().find("the guardian of area 2 could not be built"), std::string::npos);
    // The map is built without it.
    map->CreateBuildings(false, false, static_cast<int32_t>(MS::WORLD), 0, 0, 0);
    EXPECT_TRUE(map->lockAt(3));
}

} // namespace
} // namespace kt::testing
