// From the login to the main city against the loopback peer: the map joined is answered, the
// city scene loads behind the scene-change overlay, its views are built, the first-entry pop-ups
// open only when nothing else waits, and a technology is researched at once through the peer.
#include "features/guide/GuideManager.h"
#include "features/tech/TechManager.h"
#include "features/world_map/WorldCityBuilding.h"
#include "features/world_map/WorldManager.h"
#include "features/world_map/WorldMapServices.h"
#include "features/world_map/testing/WorldEntry.h"
#include "tools/peer/testing/ClientHarness.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

// Boots a client through enterCity and checks what the world manager did on the way. enterCity
// wraps two world-map hooks so that each call is noted in seen and then passed to the function
// installed before. Several tests compare seen with an exact sequence, so a step that is missing,
// repeated or out of order fails them. A scene call that must already be pending when the city
// appears goes in through arrange, as adding it after enterCity returns would be too late.
class WorldEntryEndToEndTest : public testing::ClientHarness {
protected:
    void TearDown() override {
        // The wrapped hooks capture this fixture, so they are taken out before it goes; left in
        // place they would call into a destroyed object.
        WorldMapHooks::reset();
        ClientHarness::TearDown();
    }
    bool enterCity(std::function<void()> arrange = {}, int realMs = 5000) {
        return bootToCity(
            [this, arrange] {
                // The world manager's calls, noted on their way to the owners that answer them.
                auto& h = WorldMapHooks::get();
                // owner is copied while the lambda is built, before the assignment replaces the
                // hook, so the wrapper calls the earlier function and not itself.
                h.monthActivityFirstJoin = [this, owner = h.monthActivityFirstJoin] {
                    record("first-entry pop-ups");
                    owner();
                };
                // The flags become words: (true, false) is noted as "buildings first none", (true,
                // true) as "buildings first call".
                h.CreateMainCityBuildings = [this, owner = h.CreateMainCityBuildings](bool first, bool hasCall) {
                    record(std::string("buildings ") + (first ? "first " : "again ") + (hasCall ? "call" : "none"));
                    owner(first, hasCall);
                };
                if (arrange) {
                    arrange();
                }
            },
            testing::cityShown, realMs);
    }
    void record(std::string s) { seen.push_back(std::move(s)); }
    std::vector<std::string> seen;
};

TEST_F(WorldEntryEndToEndTest, AfterTheLoginTheMainCityIsShownWithItsViews) {
    // The city's scene comes from the package, so that its building panel stands for the map.
    useShippedContent();
    ASSERT_TRUE(enterCity()) << trace();
    WorldManager& w = Global::use<WorldManager>();
    EXPECT_EQ(w.m_mapId, peer::WorldAnswers::MAP_ID);
    EXPECT_TRUE(runUntil([this] { return worldAnswers->mapCompletes() == 1; }));
    EXPECT_EQ(seen, (std::vector<std::string>{"buildings first none", "first-entry pop-ups"}));
    for (auto t : {MainCityCameraType::City, MainCityCameraType::School, MainCityCameraType::BLACKMARKET,
                   MainCityCameraType::Pub, MainCityCameraType::Guild}) {
        ASSERT_TRUE(w.getBuilding(t)) << static_cast<int>(t);
        // Entering the city loads the City view alone; the four interiors exist but are still
        // unloaded.
        EXPECT_EQ(w.getBuilding(t)->isLoaded, t == MainCityCameraType::City) << static_cast<int>(t);
    }
    EXPECT_NE(logText().find("world: showScene success"), std::string::npos);
    EXPECT_NE(logText().find("buildings placed in the city (on its building map)"), std::string::npos);
    EXPECT_TRUE(w.getIsCanShowTip());
}

TEST_F(WorldEntryEndToEndTest, FirstEntryPopUpsWaitForAPendingCall) {
    ASSERT_TRUE(enterCity([this] {
        Global::use<WorldManager>().addSceneChangedFunc([this](const Args&) { record("call ran"); }, {},
                                                        SceneCallPriority::GUIDE_HIGH);
    })) << trace();
    // The pending call turns "none" into "call", and no pop-up entry follows it.
    EXPECT_EQ(seen, (std::vector<std::string>{"buildings first call", "call ran"}));
}

TEST_F(WorldEntryEndToEndTest, FirstEntryPopUpsWaitForATutorialStep) {
    // The packaged welcome tutorial starts as the city is entered.
    keepTutorial();
    ASSERT_TRUE(enterCity()) << trace();
    EXPECT_TRUE(Global::use<GuideManager>().getIsGuiding());
    // No scene call is pending, hence "none"; the tutorial step alone keeps the pop-ups away.
    EXPECT_EQ(seen, std::vector<std::string>{"buildings first none"});
}

TEST_F(WorldEntryEndToEndTest, ACallThatTakesOverTheOverlayKeepsItUpAfterTheShow) {
    // Expected to fail: the final true passed to addSceneChangedFunc leaves the overlay to the
    // call, so the city does not count as entered. The limit is 1500 instead of 5000 because it is
    // meant to run out.
    ASSERT_FALSE(enterCity(
        [this] {
            Global::use<WorldManager>().addSceneChangedFunc([this](const Args&) { record("call ran"); }, {},
                                                            SceneCallPriority::CLICK_WND, {}, true);
        },
        1500));
    ASSERT_TRUE(runUntil([] { return testing::cityShown() && Global::use<SceneManager>().SceneId() == 10002; }));
    EXPECT_TRUE(Global::use<LoadingManager>().isInSceneLoading());
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "call ran"), 1);
    // The call's own chain ends the overlay.
    Global::use<LoadingManager>().HideLoading(Module::LoadingDefine::LoadingType::CHANGE_SCENE);
    EXPECT_TRUE(inMainCity());
}

TEST_F(WorldEntryEndToEndTest, APreloadAskedWhileAViewLoadsGoesOnWhenTheLoadEnds) {
    useShippedContent();
    ASSERT_TRUE(enterCity()) << trace();
    WorldCityBuilding* hall = Global::use<WorldManager>().getBuilding(MainCityCameraType::Guild);
    ASSERT_TRUE(hall && !hall->isLoaded);
    std::vector<int> done;
    // Neither callback may run inside preLoad here, as the view is not loaded yet; the second
    // request joins the load the first one started.
    hall->preLoad([&] { done.push_back(1); }, {}, true);
    hall->preLoad([&] { done.push_back(2); }, {}, true);
    EXPECT_TRUE(done.empty()) << "both wait for the load";
    ASSERT_TRUE(runUntil([&] { return done.size() == 2; })) << trace();
    EXPECT_EQ(done, (std::vector<int>{1, 2})) << "the later caller goes on with the one load, not never";
    EXPECT_TRUE(hall->isLoaded);
    for (const auto& job : Global::use<LoadingManager>().getLoading()) {
        EXPECT_NE(job.p_type, Module::LoadingDefine::LoadingType::BUILDING_LOAD) << "the load's overlay came down";
    }
}

TEST_F(WorldEntryEndToEndTest, ATechnologyFinishedAtOnceReachesItsNextLevel) {
    ASSERT_TRUE(enterCity()) << trace();
    // Starts the peer with no technologies, so level 1 has to come from the request sent next.
    techAnswers->with([](peer::PeerTechWorld& w) { w.techs.clear(); });
    Global::use<TechManager>().send_tech_upgrade_c2s(201, 1);
    // The lookup may give null until the answer arrives, so the pointer is tested before the
    // level.
    ASSERT_TRUE(runUntil([] {
        TechVoPtr t = Global::use<TechManager>().getTechDataByTechId(201);
        return t && t->p_level == 1;
    })) << trace();
    EXPECT_FALSE(Global::use<TechManager>().getTechDataByTechId(201)->getIsInConstructQueue());
}

} // namespace
} // namespace kt
