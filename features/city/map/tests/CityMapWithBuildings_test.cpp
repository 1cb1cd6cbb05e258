// The city map made by the city's building manager from the server's building records: it is
// attached to the scene's build panel, shows the records, follows a level-up and is torn down
// when the player leaves the city.
#include "engine/ui/UISprite.h"
#include "features/city/BuildingManager.h"
#include "features/city/Feature.h"
#include "features/city/SlgEffectManager.h"
#include "features/city/map/BaseBuildingObject.h"
#include "features/city/map/tests/CityMapTestSupport.h"
#include "features/city/queues/ConstructQueueManager.h"
#include "features/city/tests/CityTestSupport.h"
#include "features/player/tests/GuideTargetCases.h"
#include "protocol/building.h"
#include "ui/effects/UIParticleEffectManager.h"

namespace kt::testing {
namespace {

// The tests here never call the fixture's own build(). They reach the map through shown(), which
// asks for the current control each time, so it follows the manager as it makes and removes the
// map.
class CityMapWithBuildingsTest : public CityMapFixture {
protected:
    void SetUp() override {
        CityMapFixture::SetUp();
        Global::install<SlgEffectManager>();
        Global::install<BuildingManager>();
        Global::install<ConstructQueueManager>();
        Global::install<UIParticleEffectManager>()->start();
        // A fatal failure inside a helper only returns from that helper. The macro is what ends
        // SetUp here when the city could not be loaded.
        ASSERT_NO_FATAL_FAILURE(loadCity(false));
        auto& city = CityHooks::get();
        city.isShowBuilding = [] { return true; };
        // The answer is the fixture's one city object whatever id is asked for. The local
        // reference to the hooks has the same name as the fixture's member, hence this->city.
        city.getBuilding = [this](int32_t) { return this->city.get(); };
    }
    BuildingMapControl* shown() { return BuildingMapControl::current(); }
};

TEST_F(CityMapWithBuildingsTest, TheManagerBuildsTheMapFromItsRecordsAndTheMapFollowsALevelUp) {
    qz_net::building_init_s2c init;
    init.list = {buildingRec(1, 1, 3, 1), buildingRec(2, 2, 1, 1)};
    receive(init);
    areaProgress(0, 0, 7001);
    // No frame runs between the call and the check, so the end callback has to come from inside
    // preLoadModels.
    bool loaded = false;
    Global::use<BuildingManager>().preLoadModels(
        false, [&] { loaded = true; }, nullptr);
    EXPECT_TRUE(loaded);
    Global::use<BuildingManager>().CreateMainCityBuildings(false, false);
    ASSERT_TRUE(shown());
    EXPECT_TRUE(Global::use<BuildingManager>().getIsInMapBuildingScene());
    // Two records came in, yet the count is that of the area's places: a location without a record
    // gets an object too.
    EXPECT_EQ(shown()->buildingCount(), placesOfArea(1));
    BaseBuildingObject* tower = shown()->buildingAt(1);
    ASSERT_TRUE(tower);
    EXPECT_FALSE(tower->isConstructing());

    // Only the last value differs from the first record, 3 instead of 1. The tower pointer taken
    // earlier is read again below, so the map has to update that object in place and not put a new
    // one there.
    receive(qz_net::building_update_data_s2c(buildingRec(1, 1, 3, 3)));
    receive(qz_net::building_start_upgrade_s2c(1));
    EXPECT_TRUE(tower->isConstructing());
    EXPECT_NE(tower->hammerKey(), 0);

    // A tap on its picture reaches the building through the manager.
    touch->onClickCollider(tower->buildSprite()->gameObject());
    EXPECT_EQ(Global::use<BuildingManager>().p_lastbuildinglocationId, 1);

    Global::use<BuildingManager>().LeaveMainCityBuildings();
    EXPECT_FALSE(shown());
    EXPECT_EQ(Global::use<BuildingManager>().p_lastmapstate,
              static_cast<int32_t>(BuildingDefine::BuildingMapState::WORLD));
}

TEST_F(CityMapWithBuildingsTest, TheTutorialPointsAtAnAreasOutpostAndALocationOnlyWhileTheMapShows) {
    features::city::installGuideTargets();
    using Area = GuideTargets::AreaType;
    qz_net::building_init_s2c init;
    init.list = {buildingRec(1, 1, 3, 1)};
    receive(init);
    areaProgress(0, 0, 7001);
    // Before the map exists both lookups answer null, even though the records and the area
    // progress have already arrived.
    testing::expectGuideTargets(Area::BUILDING_AREA_CHOOSE, {{"2", nullptr}});
    testing::expectGuideTargets(Area::BUILDING_POS_AREA, {{"1", nullptr}});

    Global::use<BuildingManager>().preLoadModels(
        false, [] {}, nullptr);
    Global::use<BuildingManager>().CreateMainCityBuildings(false, false);
    ASSERT_TRUE(shown());
    engine::Transform* outpost = shown()->getoutpostModelPosTransform(2);
    ASSERT_TRUE(outpost);
    testing::expectGuideTargets(Area::BUILDING_AREA_CHOOSE, {{"2", outpost->gameObject()}, {"two", nullptr}});
    // A location's building, or the bare anchor of a location without one; nothing for a location
    // the map does not have.
    ASSERT_TRUE(shown()->buildingAt(1));
    // The case "4" below stands for the bare anchor only as long as this location has no building.
    ASSERT_FALSE(shown()->buildingAt(4));
    struct Case {
        const char* param;
        bool found;
        int32_t location;
    };
    for (const Case& c : {Case{"1", true, 1}, Case{"4", true, 4}, Case{"99", false, 99}, Case{"1a", false, 0}}) {
        engine::GameObject* target = GuideTargets::find(Area::BUILDING_POS_AREA, c.param);
        // The assertion ends the whole test at the first mismatch. For the two cases not found the
        // target is null, so their location is never read.
        ASSERT_EQ(target != nullptr, c.found) << c.param;
        if (target) {
            EXPECT_EQ(target->transform()->position(), shown()->getTrueMapLocationPos(c.location)) << c.param;
        }
    }
    // Without this the loop would also pass if both locations resolved to one and the same point.
    EXPECT_NE(shown()->getTrueMapLocationPos(1), shown()->getTrueMapLocationPos(4));

    Global::use<BuildingManager>().LeaveMainCityBuildings();
    // The same parameters that found objects a moment ago give null again, so the lookup must not
    // hold on to objects of the map that was left.
    testing::expectGuideTargets(Area::BUILDING_AREA_CHOOSE, {{"2", nullptr}});
    testing::expectGuideTargets(Area::BUILDING_POS_AREA, {{"1", nullptr}});
}

} // namespace
} // namespace kt::testing
