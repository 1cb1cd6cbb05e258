// The city's views: what enabling and disabling do before and after a view has loaded, the music
// each view starts, and a rebuilt set of views after a city load.
#include "features/login/loading/LoadingManager.h"
#include "features/player/tests/PlayerTestSupport.h"
#include "features/settings/SettingSetup.h"
#include "features/world_map/WorldManager.h"
#include "tables/map_scene.h"
#include "tools/peer/testing/ShippedTables.h"

#include "core/sound/SoundManager.h"
#include "core/testing/CoreFixture.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using T = MainCityCameraType;

class WorldCityBuildingTest : public testing::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // The music obeys the settings' switch, as their set-up installs it.
        installSettingServices();
        Global::install<LoadingManager>();
        Global::install<SoundManager>();
        world = Global::install<WorldManager>();
        tables.feed(testing::shippedTables({"map_proto"}));
    }
    void TearDown() override {
        saved.restore();
        PlayerTest::TearDown();
    }
    testing::SavedServices saved;
    std::shared_ptr<WorldManager> world;
};

TEST_F(WorldCityBuildingTest, AViewNeverLoadedIgnoresADisableAndALoadedOneAnswersAPreloadAtOnce) {
    WorldCityBuilding school(T::School);
    EXPECT_EQ(school.p_sceneId, 10003);
    bool called = false;
    school.setCityEnable(false, [&] { called = true; });
    EXPECT_FALSE(called);

    // Loaded already: the caller's chain goes on at once rather than waiting for good.
    school.isLoaded = true;
    school.preLoad([&] { called = true; }, {}, true);
    EXPECT_TRUE(called);
    EXPECT_FALSE(Global::use<LoadingManager>().isInSceneLoading());
}

TEST_F(WorldCityBuildingTest, AViewWhoseSceneHasNoMapRowPutsUpNoOverlayStaysUnloadedAndLetsTheCallerGoOn) {
    // The package ships the pub's row; the test's table leaves it out.
    tables.feed(testing::shippedTableWithout("map_proto", {"10005"}));
    WorldCityBuilding pub(T::Pub);
    ASSERT_FALSE(Proto::map_proto::Instance().Find(int64_t{pub.p_sceneId}));
    bool called = false;
    pub.preLoad([&] { called = true; }, {}, false);
    EXPECT_TRUE(called) << "the caller's chain (and the overlay it keeps up) goes on without the view";
    frame();
    frame();
    EXPECT_FALSE(pub.isLoaded);
    for (const auto& job : Global::use<LoadingManager>().getLoading()) {
        EXPECT_NE(job.p_type, Module::LoadingDefine::LoadingType::BUILDING_LOAD) << "no overlay waits for it";
    }
}

TEST_F(WorldCityBuildingTest, TheGuildHallStartsItsMusicTheOtherInteriorsKeepWhatPlays) {
    world->initWorldBuilding();
    for (T t : {T::School, T::BLACKMARKET, T::Pub, T::Guild}) {
        ASSERT_TRUE(world->getBuilding(t));
        EXPECT_FALSE(world->getBuilding(t)->isLoaded);
        world->getBuilding(t)->isLoaded = true;
    }
    // Other music than the guild hall's (the package gives the hall the city's music).
    Global::get<SoundManager>()->playSceneSound("bgm_field.mp3", true);
    world->setShowBuilding(T::School, {}, false);
    EXPECT_EQ(Global::get<SoundManager>()->wantedMusic(), "bgm_field.mp3");
    bool fin = false;
    world->setShowBuilding(
        T::Guild, [&] { fin = true; }, false);
    EXPECT_TRUE(fin);
    EXPECT_EQ(Global::get<SoundManager>()->wantedMusic(), "bgm_city.mp3");

    // A new city load replaces every view: the interiors start unloaded again.
    world->initWorldBuilding();
    EXPECT_FALSE(world->getBuilding(T::Guild)->isLoaded);
    EXPECT_TRUE(world->getBuilding(T::City)->isLoaded);
}

} // namespace
} // namespace kt
