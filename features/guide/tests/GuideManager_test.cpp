// The guide manager: triggers and the kept-over step, the finish action, battle deferral, the
// windows a trigger closes, scene changes, pause and resume.
#include "features/guide/tests/GuideTestSupport.h"

#include "defs/WndNameDefine.h"
#include "features/guide/GuideWnd.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using T = Module::GuideDefine::GuideTriggerType;

// Feeds a small set of guide tables that the cases below share. A trigger row is keyed by trigger
// type and parameter, as in "4_7", and lists candidate steps in order; a step names its successor
// in next_show. Changing a row or a level bound here shifts the expected ids in several tests.
class GuideManagerTest : public testing::GuideTest {
protected:
    void SetUp() override {
        GuideTest::SetUp();
        // 1 -> 2 survives scene changes; 3 needs lord level 50; 20 opens a window no step may open.
        tables.feed(R"json({
            "guide_trigger_config": {
                "1_10002": {"show_type": [1]},
                "4_7": {"show_type": [3, 5]},
                "5_3001": {"show_type": [5]},
                "2_TaskWnd": {"show_type": [5]},
                "6_1": {"show_type": [3]},
                "6_2": {"show_type": [20]}
            },
            "guide_show_config": {
                "1": {"type": 1, "pos_type": 3, "next_show": 2, "changescene_goon": 1, "buildingPreload": 7,
                      "fix_show_type": 1, "fix_show_params": 4},
                "2": {"type": 1, "pos_type": 3, "condition": "1(5,99)"},
                "3": {"type": 1, "pos_type": 3, "condition": "1(50,99)"},
                "5": {"type": 1, "pos_type": 3, "next_show": 6},
                "6": {"type": 1, "pos_type": 3},
                "20": {"type": 2, "wnd_name": "NoSuchWnd"}
            }})json");
        // Level 10 lies within step 2's range of 5 to 99 and below step 3's minimum of 50, so by
        // default 2 holds and 3 fails.
        setLordLevel(10);
        registerWnd("MailWnd");
    }
    // Runs frames until the guide window shows the running step (or a limit).
    void settle() { frames(4); }
    GuideWnd* guideWnd() { return dynamic_cast<GuideWnd*>(pw->getWndByname(WndNameDefine::GUIDE_WND_NAME)); }
};

// Each case brings the manager into a start state, fires one trigger and checks which step runs,
// that no step is still kept over, and whether the trigger was put off.
TEST_F(GuideManagerTest, TriggersAndTheKeptOverStepGoWhereTheStateSays) {
    enum class Start { Idle, Running1, Kept1, Kept1NextFails };
    struct Case {
        const char* what;
        Start start;
        T type;
        Args args;
        bool inBattle;
        int32_t running; // 0: no guide runs afterwards
        bool deferred;
    };
    const Case cases[] = {
        {"join from idle", Start::Idle, T::JoinScene, {int32_t{10002}}, false, 1, false},
        {"join with a text parameter", Start::Idle, T::JoinScene, {std::string("10002")}, false, 1, false},
        {"no row", Start::Idle, T::JoinScene, {int32_t{99}}, false, 0, false},
        {"first candidate fails, second holds", Start::Idle, T::NewFuncOpen, {int32_t{7}}, false, 5, false},
        {"no usable parameter", Start::Idle, T::NewFuncOpen, {std::string("seven")}, false, 0, false},
        {"running guide is not interrupted", Start::Running1, T::NewFuncOpen, {int32_t{7}}, false, 1, false},
        {"kept step continues, table not read", Start::Kept1, T::JoinScene, {int32_t{99}}, false, 2, false},
        {"kept step whose next fails stops, then as idle",
         Start::Kept1NextFails,
         T::JoinScene,
         {int32_t{10002}},
         false,
         1,
         false},
        {"new item in a battle scene waits", Start::Idle, T::GetNewItem, {int32_t{3001}}, true, 0, true},
        {"joining a battle scene is not deferred", Start::Idle, T::JoinScene, {int32_t{10002}}, true, 1, false},
    };
    for (const Case& c : cases) {
        // The manager and the fixture's fields are shared by all cases, so whatever the previous
        // one left running, deferred or changed is cleared first.
        guide().stopGuide();
        setLordLevel(10);
        inBattle = false;
        sceneChange = nullptr;
        if (c.start != Start::Idle) {
            guide().TriggerEvent(T::JoinScene, {int32_t{10002}});
            ASSERT_EQ(guide().currentGuideId(), 1) << c.what;
        }
        if (c.start == Start::Kept1 || c.start == Start::Kept1NextFails) {
            // Step 1 has changescene_goon set, so the scene change keeps it rather than ending the
            // guide.
            guide().onBeforeChangeScene();
            ASSERT_TRUE(guide().isKeptOverScene()) << c.what;
        }
        if (c.start == Start::Kept1NextFails) {
            // Lowered only after step 1 is kept, so the failure is met when the next trigger tries
            // to go on to step 2. The manager then reads the table and starts step 1 again.
            setLordLevel(4); // step 2 needs level 5
        }
        // Set after the preparation, so only the trigger under test sees the battle.
        inBattle = c.inBattle;
        guide().TriggerEvent(c.type, c.args);
        // The id counts only while a guide runs; otherwise 0 stands for none, as in the table.
        EXPECT_EQ(guide().getIsGuiding() ? guide().currentGuideId() : 0, c.running) << c.what;
        EXPECT_FALSE(guide().isKeptOverScene()) << c.what;
        // A deferred trigger shows as a callback stored in the fixture's sceneChange.
        EXPECT_EQ(static_cast<bool>(sceneChange), c.deferred) << c.what;
    }
}

TEST_F(GuideManagerTest, ADeferredTriggerRunsAfterTheNextSceneAndStopsARunningGuideFirst) {
    inBattle = true;
    guide().TriggerEvent(T::GetNewItem, {int32_t{3001}});
    ASSERT_TRUE(sceneChange);
    inBattle = false;
    EXPECT_FALSE(guide().getIsGuiding());
    // Calling the stored callback by hand plays the part of the next scene; the battle flag is
    // already cleared, so the trigger meets an ordinary scene and starts step 5.
    sceneChange();
    EXPECT_TRUE(guide().getIsGuiding());
    EXPECT_EQ(guide().currentGuideId(), 5);
}

TEST_F(GuideManagerTest, TheFinishActionRunsWhenTheGuideStops) {
    int fins = 0;
    // A trigger while a guide runs: its finish action waits for that guide.
    guide().TriggerEvent(T::JoinScene, {int32_t{10002}});
    // Row "6_1" offers only step 3, which fails at level 10. With no guide running, this action
    // would run at once; here step 1 is running, so it is stored.
    guide().TriggerEvent(T::Scenario, [&] { ++fins; }, {int32_t{1}});
    EXPECT_EQ(fins, 0);
    // A later trigger without one leaves it in place.
    guide().TriggerEvent(T::NewFuncOpen, {int32_t{7}});
    EXPECT_TRUE(guide().hasFinAction());
    guide().execuitNextGuide(); // 1 -> 2
    EXPECT_EQ(guide().currentGuideId(), 2);
    guide().execuitNextGuide(); // 2 ends the guide
    EXPECT_FALSE(guide().getIsGuiding());
    EXPECT_EQ(fins, 1);
    // Stopping with nothing running still closes the window and runs a stored action.
    guide().TriggerEvent(T::JoinScene, {int32_t{10002}});
    guide().TriggerEvent(T::Scenario, [&] { ++fins; }, {int32_t{1}});
    guide().stopGuide();
    EXPECT_EQ(fins, 2);
    guide().stopGuide();
    // The action was given up when it ran, so a second stop leaves the count at 2.
    EXPECT_EQ(fins, 2);
}

// The battle waits for its finish action, so a trigger that starts nothing must run it itself. The
// three cases fail at different points: no table row, step 3's level condition, and step 20's
// unknown window.
TEST_F(GuideManagerTest, AScriptedBattleWhoseTriggerStartsNoGuideGoesOnAtOnce) {
    struct Case {
        const char* what;
        Args args;
        int fins;
    };
    const Case cases[] = {
        {"no row", {int32_t{9}}, 1},
        {"no candidate holds", {int32_t{1}}, 1},
        {"its step opens a window no step may open", {int32_t{2}}, 1},
    };
    for (const Case& c : cases) {
        int fins = 0;
        guide().TriggerEvent(
            T::Scenario, [&] { ++fins; }, c.args);
        EXPECT_EQ(fins, c.fins) << c.what;
        EXPECT_FALSE(guide().getIsGuiding()) << c.what;
        // Nothing may stay stored, or a later stop would run the action a second time.
        EXPECT_FALSE(guide().hasFinAction()) << c.what;
    }
}

// Both triggers lead to step 5, so the trigger type alone decides whether MailWnd stays open.
TEST_F(GuideManagerTest, OnlyWindowTriggersLeaveTheOpenWindows) {
    EXPECT_NE(openWnd("MailWnd"), nullptr);
    guide().TriggerEvent(T::OpenWnd, {std::string("TaskWnd")});
    EXPECT_EQ(guide().currentGuideId(), 5);
    // Gives window changes a few frames to take effect before checking; the later check needs the
    // same wait.
    frames(3);
    EXPECT_TRUE(pw->isOpen("MailWnd"));
    guide().stopGuide();
    guide().TriggerEvent(T::GetNewItem, {int32_t{3001}});
    frames(3);
    EXPECT_FALSE(pw->isOpen("MailWnd"));
    EXPECT_TRUE(pw->isOpen(WndNameDefine::GUIDE_WND_NAME));
}

// Level and trigger are the same both times; only the answer of the isMainWndHidden hook differs.
TEST_F(GuideManagerTest, AHiddenMainWindowHoldsEveryStep) {
    mainWndHidden = true;
    guide().TriggerEvent(T::JoinScene, {int32_t{10002}});
    EXPECT_FALSE(guide().getIsGuiding());
    mainWndHidden = false;
    guide().TriggerEvent(T::JoinScene, {int32_t{10002}});
    EXPECT_TRUE(guide().getIsGuiding());
}

TEST_F(GuideManagerTest, SceneChangesPauseAndTheStepsFieldsFollowTheRunningStep) {
    EXPECT_EQ(guide().getGuideIdPreLoad(), 0);
    guide().TriggerEvent(T::JoinScene, {int32_t{10002}});
    EXPECT_EQ(guide().getGuideIdPreLoad(), 7);
    EXPECT_EQ(guide().getGuideFixShowType(), 1);
    EXPECT_EQ(guide().getGuideFixShowParams(), 4);
    guide().pauseGuide();
    // The paused id is remembered apart from the running one: the two calls below go from 1 to 2
    // and then end the guide, and resuming still starts from 1.
    EXPECT_EQ(guide().pausedGuideId(), 1);
    guide().execuitNextGuide();
    guide().execuitNextGuide();
    EXPECT_FALSE(guide().getIsGuiding());
    // With no guide running the step's fields read as 0, not as the last step's values.
    EXPECT_EQ(guide().getGuideFixShowType(), 0);
    // Resume executes the remembered step's successor whether or not a guide still runs.
    guide().resumeGuide();
    EXPECT_EQ(guide().currentGuideId(), 2);
    // Resuming uses up the remembered id; -1 means nothing is paused.
    EXPECT_EQ(guide().pausedGuideId(), -1);
    // Step 2 does not go on across scenes.
    guide().onBeforeChangeScene();
    EXPECT_FALSE(guide().getIsGuiding());
    frames(3);
    EXPECT_FALSE(pw->isOpen(WndNameDefine::GUIDE_WND_NAME));
}

// Goes through the player and interface hooks instead of the manager, checking that the fixture's
// set-up has connected them to the same guide.
TEST_F(GuideManagerTest, TheLowerLayersReachTheTutorialThroughTheirHooks) {
    PlayerHooks::call("trigger", &PlayerServices::TriggerEvent, T::JoinScene, std::string("10002"));
    EXPECT_TRUE(Services<UIServices>::call("guide", &UIServices::getIsGuiding));
    Services<UIServices>::call("guide", &UIServices::execuitNextGuide);
    EXPECT_EQ(guide().currentGuideId(), 2);
}

} // namespace
} // namespace kt
