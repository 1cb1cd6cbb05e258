// The world manager's pending scene call, the loading overlay's bands during a city show, tip
// gating, the exit dialog when another top dialog is open, and the campaign field's gate.
#include "features/login/loading/LoadingManager.h"
#include "features/player/tests/PlayerTestSupport.h"
#include "features/world_map/WorldManager.h"
#include "features/world_map/WorldMapServices.h"

#include "defs/WndNameDefine.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using P = SceneCallPriority;
using Stage = WorldManager::CityShowStage;

class WorldManagerTest : public testing::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        Global::install<LoadingManager>();
        world = Global::install<WorldManager>();
        world->m_guide.isGuiding = [this] { return guiding; };
        // Clears guiding as well as noting the stop, so later questions see no tutorial step. A
        // test that loops over cases has to set guiding anew each time.
        world->m_guide.stopGuide = [this] {
            guiding = false;
            record("guide stopped");
        };
        world->m_guide.execuitNextGuide = [this] { record("guide next"); };
        auto& h = WorldMapHooks::get();
        h.restartGame = [this](bool kicked) { record(std::string("restart ") + (kicked ? "kicked" : "plain")); };
        h.showField = [this](int32_t id, int32_t level) {
            record("field " + std::to_string(id) + "/" + std::to_string(level));
        };
        // One level at a time counts as beaten: with beaten at 301, only id 301 gives true.
        h.getLevelIsOpen = [this](int32_t id) { return id == beaten; };
        h.getIsInOutPostBuildingMap = [this] { return outpostMap; };
    }
    void TearDown() override {
        WorldMapHooks::reset();
        PlayerTest::TearDown();
    }
    // A call that records its name when it runs and when it is replaced.
    void offer(const std::string& name, P priority, bool needLoading = false) {
        // name is copied into both lambdas because they run after the reference passed to offer
        // may have ended.
        world->addSceneChangedFunc([this, name](const Args&) { record("run " + name); }, {}, priority,
                                   [this, name] { record("replaced " + name); }, needLoading);
    }
    // Drains the shared list, so each call gives only the tips added since the one before.
    std::vector<std::string> tips() {
        auto& l = Global::use<FlyWordManager>().m_tipsList;
        std::vector<std::string> out(l.begin(), l.end());
        l.clear();
        return out;
    }

    std::shared_ptr<WorldManager> world;
    bool guiding = false;
    bool outpostMap = false;
    int32_t beaten = 0;
};

TEST_F(WorldManagerTest, TheSceneCallSlotKeepsTheHigherPriorityAndTheNewerOfEqualOnes) {
    struct Case {
        P first;
        P second;
        bool guide;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        // A lower priority is refused at once; the pending call stays and runs.
        {P::GUIDE_HIGH, P::BACK_WND, false, {"replaced b", "run a"}},
        // A tie goes to the newer call; the older one is told.
        {P::CLICK_WND, P::CLICK_WND, false, {"replaced a", "run b"}},
        {P::BACK_WND, P::GUIDE_HIGH, false, {"replaced a", "run b"}},
        // During a tutorial step a lower call is dropped silently; GUIDE_HIGH stops the step and runs.
        {P::BACK_WND, P::BACK_WND, true, {"replaced a"}},
        {P::BACK_WND, P::GUIDE_HIGH, true, {"replaced a", "guide stopped", "run b"}},
    };
    for (const Case& c : cases) {
        seen.clear();
        guiding = c.guide;
        offer("a", c.first);
        // Offering b settles the contest with a at once; running comes later. In the last case b
        // wins here, giving "replaced a", and callSceneChangedFunc then stops the step and runs b.
        offer("b", c.second);
        EXPECT_TRUE(world->getIsHaveSceneChangedFunc());
        EXPECT_FALSE(world->callSceneChangedFunc());
        // The slot is emptied even when a tutorial step drops the call.
        EXPECT_FALSE(world->getIsHaveSceneChangedFunc());
        EXPECT_EQ(seen, c.expected) << static_cast<int>(c.first) << " then " << static_cast<int>(c.second)
                                    << (c.guide ? " while guiding" : "");
    }
}

TEST_F(WorldManagerTest, ACallOfferedByTheRunningCallIsDiscardedAndNeedLoadingIsReported) {
    // inner has the higher priority, yet offered from inside the running call it does not stay in
    // the slot.
    world->addSceneChangedFunc([this](const Args&) { offer("inner", P::GUIDE_HIGH); }, {}, P::BACK_WND);
    world->callSceneChangedFunc();
    EXPECT_FALSE(world->getIsHaveSceneChangedFunc());

    // A call that takes over the overlay says so once it ran, not when a tutorial step drops it.
    offer("loading", P::CLICK_WND, true);
    EXPECT_TRUE(world->callSceneChangedFunc());
    guiding = true;
    offer("loading", P::CLICK_WND, true);
    EXPECT_FALSE(world->callSceneChangedFunc());
}

TEST_F(WorldManagerTest, TheOverlayRisesInBandsDuringACityShow) {
    struct Case {
        Stage stage;
        int32_t p;
        int32_t expected;
    };
    // The percentage is clamped to 0..100, scaled into the stage's band and rounded down. Scene
    // spans 0 to 40, so 99 gives 39.6 and shows 39; BuildingModels at 250 counts as 100 and gives
    // the band's end, 90.
    for (const Case& c :
         {Case{Stage::Scene, 50, 20}, Case{Stage::HeroModels, 50, 60}, Case{Stage::BuildingModels, 50, 85},
          Case{Stage::SubBuilding, 50, 94}, Case{Stage::Scene, 100, 40}, Case{Stage::HeroModels, 0, 40},
          Case{Stage::SubBuilding, 100, 99}, Case{Stage::Scene, 99, 39}, Case{Stage::BuildingModels, 250, 90},
          Case{Stage::Scene, -5, 0}}) {
        EXPECT_EQ(WorldManager::showProgress(c.stage, c.p), c.expected)
            << "stage " << static_cast<int>(c.stage) << " at " << c.p;
    }
}

TEST_F(WorldManagerTest, TipsWaitForBattlesLoadsTutorialsAndTheOutpostMap) {
    EXPECT_TRUE(world->getIsCanShowTip());
    Global::use<LoadingManager>().ShowLoading(Module::LoadingDefine::LoadingType::CHANGE_SCENE);
    EXPECT_FALSE(world->getIsCanShowTip());
    EXPECT_TRUE(world->getIsCanShowTipWithOutLoading());
    // Taken down first, so that the next refusals come from the tutorial and then the outpost map,
    // not from the overlay.
    Global::use<LoadingManager>().HideLoading(Module::LoadingDefine::LoadingType::CHANGE_SCENE);
    guiding = true;
    EXPECT_FALSE(world->getIsCanShowTipWithOutLoading());
    guiding = false;
    outpostMap = true;
    EXPECT_FALSE(world->getIsCanShowTip());
}

TEST_F(WorldManagerTest, TheExitDialogWaitsForAnOpenTopDialogAndOnlyThenPausesTheGame) {
    DialogArgs other;
    other.info = "another";
    ASSERT_TRUE(Global::use<DialogManager>().ShowTopDialog(other));
    frames(3);
    world->showExitOrReLogin("USER_EXIT_ERRNO_7");
    // The exit dialog is only queued, so the game keeps running while the other one is open.
    EXPECT_FALSE(scheduler->isPaused());
    EXPECT_TRUE(world->hasPendingExitDialog());

    // Once the other dialog has gone, the exit dialog shows and the game pauses behind it.
    pw->hide(WndNameDefine::TOP_DIALOG, {});
    // The limit of 40 frames makes a dialog that stays pending fail the next check instead of
    // looping forever.
    for (int i = 0; i < 40 && world->hasPendingExitDialog(); ++i) {
        frame(50);
    }
    EXPECT_FALSE(world->hasPendingExitDialog());
    EXPECT_TRUE(scheduler->isPaused());
}

TEST_F(WorldManagerTest, AFieldOpensOnlyWhenItsGateLevelIsBeaten) {
    // Field 3 has no gate level, field 4 is gated by level 301, field 5 has a restriction of -1,
    // and 99 has no row.
    tables.feed(R"({"out_scene_proto": {"3": {"prelevelid": 0, "name": "Meadow"},
                                        "4": {"prelevelid": 301, "name": "Hills"},
                                        "5": {"rolelevel_restrict": -1}},
                    "wild_outpost_proto": {"301": {"sceneId": 3, "name": "Gate"}}})");
    world->goToWorldScene(3);
    world->goToWorldScene(4);
    // Gate is the name of level 301, and Meadow that of field 3, which the level's sceneId points
    // to.
    EXPECT_EQ(tips(), std::vector<std::string>{"Clear Gate in Meadow first."});
    beaten = 301;
    world->goToWorldScene(4);
    world->goToWorldScene(5);
    world->goToWorldScene(99);
    EXPECT_EQ(tips(), (std::vector<std::string>{"This map is not open yet.", "This map is not open yet."}));
    // Each of the five requests adds "guide next", refused ones too. A refusal has no "field"
    // entry before it, so fields 5 and 99 leave three "guide next" in a row at the end.
    EXPECT_EQ(seen, (std::vector<std::string>{"field 3/0", "guide next", "guide next", "field 4/0", "guide next",
                                              "guide next", "guide next"}));
}

} // namespace
} // namespace kt
