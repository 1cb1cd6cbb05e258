/*
 * Plays single script lines through a scenario runner on a test battle and checks what each
 * command does to units, models, camera, sounds, windows and dialogues. A test writes its line as
 * row 1 with script(), starts it with runAction(1) and steps it in passes of 30 ms. The fixture
 * puts recording functions into the scenario hooks, so animations and tutorials end only when a
 * test calls the stored callback. Hooks, camera manager and window manager are shared state: SetUp
 * installs the hooks and the camera after the base fixture is ready, and TearDown lets go of the
 * fixture's own objects before the base tears down.
 */
#include "battle/flow/scenario/ScenarioActions.h"
#include "battle/flow/scenario/tests/ScenarioTestSupport.h"
#include "core/util/UtilsGame.h"
#include "defs/WndNameDefine.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"
#include "world/action/ActionController.h"
#include "world/camera/CameraManager.h"
#include "world/model/BaseModel.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <utility>

namespace kt::testing {
namespace {

using engine::Vector3;

// The battle flow as the actions see it: the scene's points, a model per battle unit, and every
// animation, sound, dialogue and return of hidden units recorded.
class ScenarioActions : public ScenarioTest {
protected:
    // An animation request as the hook received it. Nothing here calls onEnd by itself, so an
    // action that waits for the animation stays unfinished until the test calls it.
    struct Played {
        int64_t unit;
        std::string action;
        std::function<void()> onEnd;
    };

    void SetUp() override {
        ScenarioTest::SetUp();
        root = engine::GameObject::Create("BattleRoot");
        point("MapPoints/Cam1", {10, 5, 0}, {30, 10, 0});
        point("P1", {0, 0, 50}, {});
        point("P2", {30, 0, 40}, {});
        cameraGo = engine::GameObject::Create("WorldCamera");
        camera = cameraGo->AddComponent<engine::Camera>();
        cameraGo->transform()->setPosition({0, 0, 0});
        // The yaw of 350 lies just across the 0 seam from Cam1's yaw of 10, which lets the camera
        // test tell a turn of +20 from one of -340.
        cameraGo->transform()->setEulerAngles({0, 350, 0});
        Global::use<CameraManager>().setWorldCamera(camera);

        ScenarioHost& h = ScenarioHooks::get();
        h.battleRoot = [this] { return root; };
        // The model lookup goes by unit id, so asking twice for the same unit yields the same
        // model and its changes can be inspected afterwards.
        h.unitModel = [this](const BattleBaseController& u) { return modelOf(u.id()); };
        h.unitAction = [this](const BattleBaseController& u, const std::string& a, std::function<void()> end) {
            played.push_back({u.id(), a, std::move(end)});
        };
        h.scenarioShow = [this] { ++shows; };
        h.playUnitSound = [this](const BattleBaseController& u, const std::string& s) {
            sounds.emplace_back(u.id(), s);
        };
        h.triggerGuide = [this](int32_t arg, std::function<void()> finish) {
            // Keeps only the latest finish callback; a second dialogue overwrites the first one's.
            guideArgs.push_back(arg);
            guideFinish = std::move(finish);
        };
    }
    void TearDown() override {
        // The camera manager outlives this fixture, so it must not keep pointing at the test's
        // camera.
        Global::use<CameraManager>().setWorldCamera(nullptr);
        played.clear();
        guideFinish = nullptr;
        models.clear();
        ScenarioTest::TearDown();
    }

    // Builds one object per path segment, each a child of the one before, and places only the
    // last: "MapPoints/Cam1" gives MapPoints under the root and Cam1 under that. Segments are
    // always created anew, so two paths with a common prefix would get two parents of the same
    // name.
    void point(const std::string& path, Vector3 pos, Vector3 euler) {
        engine::GameObject* parent = root;
        size_t start = 0;
        engine::GameObject* go = nullptr;
        while (true) {
            size_t slash = path.find('/', start);
            // Without a further slash the length is npos - start, which substr cuts down to the
            // rest of the path.
            go = engine::GameObject::Create(path.substr(start, slash - start));
            go->setParent(parent);
            parent = go;
            if (slash == std::string::npos) {
                break;
            }
            start = slash + 1;
        }
        go->transform()->setPosition(pos);
        go->transform()->setEulerAngles(euler);
    }
    ScenarioModelPtr makeModel(int32_t modelId, Vector3 at) {
        auto m =
            World::BaseModel::create(modelId, 0, World::BaseModel::ModelType::NORMAL, World::BaseModel::NO_SCALE, 0, 0);
        // The node is a bare object without an animator; it only gives the model a transform that
        // actions can read and move.
        engine::GameObject* node = engine::GameObject::Create(fmt::format("model{}", modelId));
        node->transform()->setPosition(at);
        m->setModelNode(node);
        return m;
    }
    ScenarioModelPtr modelOf(int64_t unitId) {
        // The reference is to the map's own entry, so filling it also stores the model for later
        // calls.
        auto& m = models[unitId];
        if (!m) {
            m = makeModel(static_cast<int32_t>(unitId), {});
        }
        return m;
    }
    // One script line as row 1, its next (a WAIT) as row 2.
    void script(const std::string& optcode, int32_t nexttime = 0, int32_t nextid = 0) {
        // Doubled braces are fmt's escape for the literal JSON braces. The operation code goes in
        // unescaped, so it must not hold quotes or backslashes.
        feed(fmt::format(R"({{"scenario_proto": {{"1": {{"optcode": "{}", "nexttime": {}, "nextid": {}}},
                               "2": {{"optcode": "WAIT"}}}}}})",
                         optcode, nexttime, nextid));
    }
    // Update passes until the runner has no action left.
    int updatesToEnd(ScenarioManager& r, int limit = 200) {
        // The pass that reports no remaining action is counted too, so an action finished at its
        // start gives 1. If the limit is hit the result is limit + 1, which is 201 by default and
        // matches no expected count.
        int n = 0;
        while (n < limit && r.onUpdate(30)) {
            ++n;
        }
        return n + 1;
    }
    std::vector<std::string> playedBy(int64_t unit) const {
        std::vector<std::string> a;
        for (const Played& p : played) {
            if (p.unit == unit) {
                a.push_back(p.action);
            }
        }
        return a;
    }
    // Reads the shown position, not the logic one. The position in the team must be occupied, as
    // the unit is used without a check.
    Vector3 unitAt(int32_t team, int32_t pos) {
        return battle().core().getCreatureInPos(team, pos)->p_creature->getLocation();
    }

    engine::GameObject* root = nullptr;
    engine::GameObject* cameraGo = nullptr;
    engine::Camera* camera = nullptr;
    std::map<int64_t, ScenarioModelPtr> models;
    std::vector<Played> played;
    int shows = 0;
    std::vector<std::pair<int64_t, std::string>> sounds;
    std::vector<int32_t> guideArgs;
    // Held beyond the life of the runner in the dialogue test, to call it after its action is
    // gone.
    std::function<void()> guideFinish;
};

void expectNear(Vector3 a, Vector3 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-3f) << what;
}

TEST_F(ScenarioActions, HowLongEachCommandRuns) {
    runner().setScenarioCreature(1001, makeModel(9, {0, 0, 0}));
    struct Case {
        const char* optcode;
        int updates; // update passes until the script is over (1: done at its start)
    };
    // At 30 ms a pass, 300 ms are reached on pass 10 and exceeded on pass 11 (330).
    // TEAM_ACTION(2,win,1) takes a single pass although the recorder never ends an animation: a
    // last argument of 1 means the action does not wait for the end.
    for (const Case& c : {
             Case{"CAMERA_SHAKE(1,300,50,200,0,0)", 11}, // stops once the summed time exceeds 300
             Case{"BOSS_COME(300)", 10},                 // closes on the update that reaches 300
             Case{"BOSS_COME(0)", 1},
             Case{"CAMERA_MOVE(300,MapPoints/Cam1)", 10},
             Case{"CAMERA_MOVE(0,MapPoints/Cam1)", 1},
             Case{"CREATURE_MOVE(1001,300,P2)", 11},
             Case{"CREATURE_MOVE(1001,0,P2)", 1},
             Case{"TEAM_MOVE(0,1,P1,1)", 1},
             Case{"TEAM_MOVE(-30,1,P1,1)", 1}, // a negative time would walk away for good
             Case{"BOSS_COME(-1)", 1},
             Case{"PLAY_WORLD_FX(100006,P2,1000)", 1},
             Case{"PLAY_FX(11,100006,500)", 1},
             Case{"BATTLE(7)", 1},
             Case{"SKILL(11,2)", 1},
             Case{"CREATURE_CTL(11,1)", 1},
             Case{"PLAY_AUDIO(11,hit.mp3)", 1},
             Case{"TEAM_ACTION(2,win,1)", 1},
             Case{"ACTION(11,win,1)", 1},
             Case{"WAIT", 1},
         }) {
        script(c.optcode);
        ScenarioManager r(battle().core());
        // A new runner and a new model at the origin for each line, so that no case starts from
        // where an earlier one left off.
        r.setScenarioCreature(1001, makeModel(9, {0, 0, 0}));
        r.runAction(1);
        // Needed besides the pass count: a rejected line leaves the runner empty, which would also
        // give 1. An action finished at its start stays listed until the next pass.
        ASSERT_EQ(r.actions().size(), 1u) << c.optcode;
        EXPECT_EQ(updatesToEnd(r), c.updates) << c.optcode;
    }
}

TEST_F(ScenarioActions, BadArgumentsStartNoAction) {
    // In turn: a word for a number, an unknown point, a missing argument, a number above
    // 2147483647, an empty point name and a number with trailing characters.
    for (const char* optcode : {"CAMERA_SHAKE(1,abc,50,200,0,0)", "TEAM_MOVE(0,1,Nowhere,1)", "ACTION(11)",
                                "BOSS_COME(99999999999)", "CAMERA_MOVE(300,)", "SKILL(11, 2x)"}) {
        script(optcode);
        ScenarioManager r(battle().core());
        r.runAction(1);
        EXPECT_TRUE(r.actions().empty()) << optcode;
    }
    // Arguments count from 1 after the command name, so "abc" is the second one of CAMERA_SHAKE.
    EXPECT_NE(logText().find("argument 2 \"abc\" is not a 32-bit number"), std::string::npos);
    EXPECT_NE(logText().find("names point \"Nowhere\", which the battle scene lacks"), std::string::npos);
    // Spaces around arguments are allowed.
    script("CREATURE_CTL( 13 , 1 )");
    runner().runAction(1);
    // Creature 13 is team 13 / 10 = 1, position 13 % 10 = 3.
    EXPECT_TRUE(battle().core().getCreatureInPos(1, 3)->IsScenarioControl);
}

TEST_F(ScenarioActions, TeamMoveAtOnceKeepsTheFormationAndPlaysNoRun) {
    // Taken before the script runs, because a move of 0 ms is complete when runAction returns. The
    // unit at position 5 is the one that lands on the point; the others keep their offset to it.
    const Vector3 leader = unitAt(1, 5);
    const Vector3 front = unitAt(1, 1);
    script("TEAM_MOVE(0,1,P1,1)");
    runner().runAction(1);
    expectNear(unitAt(1, 5), {0, 0, 50}, "leader");
    expectNear(unitAt(1, 1) - unitAt(1, 5), front - leader, "offset kept");
    EXPECT_TRUE(played.empty());
    // The logic position went with the shown one.
    const auto& logic = battle().core().getCreatureInPos(1, 5)->p_creature->getLogicLocation();
    ASSERT_TRUE(logic);
    EXPECT_NEAR(logic->toVector3().x, 0.0f, 0.01f);
    EXPECT_NEAR(logic->toVector3().z, 50.0f, 0.01f);
}

TEST_F(ScenarioActions, TeamMoveWalksToThePointAndArrivesOnTheOvershootingStep) {
    const Vector3 start = unitAt(1, 5);
    const Vector3 offset = unitAt(1, 2) - start;
    const Vector3 target{0, 0, 50};
    script("TEAM_MOVE(1000,1,P1,1)");
    runner().runAction(1);
    // Units 101 to 105 are team 1's positions 1 to 5, and the run starts with the action, before
    // any pass.
    for (int64_t id = 101; id <= 105; ++id) {
        EXPECT_EQ(playedBy(id), std::vector<std::string>{"run"}) << id;
    }
    const float distance = Vector3::Distance(start, target);
    // 1000 / 30 is 33.3, so 34 steps. The small amount taken off keeps a time that divides evenly
    // from being rounded up by float error.
    const int steps = static_cast<int>(std::ceil(1000.0f / 30.0f - 1e-4f));
    int n = 0;
    // The list is checked before its first element is read, since a finished action may already be
    // gone; the limit of 100 ends the loop if the team never arrives.
    while (!runner().actions().empty() && !runner().actions()[0]->isFinished() && n < 100) {
        runner().onUpdate(30);
        ++n;
        if (n == 1) {
            // One pass covers 30 / 1000 of the way, that is 3 percent.
            EXPECT_NEAR(Vector3::Distance(start, unitAt(1, 5)), distance * 30.0f / 1000.0f, 1e-2f);
        }
    }
    // One step of tolerance, because the arrival depends on summed float steps.
    EXPECT_NEAR(n, steps, 1);
    expectNear(unitAt(1, 5), target, "leader arrived");
    expectNear(unitAt(1, 2) - unitAt(1, 5), offset, "formation kept");
    EXPECT_EQ(playedBy(103), (std::vector<std::string>{"run", "idle_01"}));

    // A leader already on the point finishes on the first update.
    ScenarioManager again(battle().core());
    again.runAction(1);
    // Start and target coincide here, yet the move is not finished at its start like a 0 ms move;
    // it takes a pass to notice the arrival.
    EXPECT_FALSE(again.actions()[0]->isFinished());
    again.onUpdate(30);
    EXPECT_FALSE(again.onUpdate(30));
}

TEST_F(ScenarioActions, CameraMoveTurnsTheShortWay) {
    EXPECT_FLOAT_EQ(SACameraMove::wrap360(-10.0f), 350.0f);
    EXPECT_FLOAT_EQ(SACameraMove::wrap360(725.0f), 5.0f);
    // The target may leave the 0 to 360 range so that a straight interpolation takes the short
    // way: from 350 to 10 becomes 370 (+20, not -340), and from 10 to 300 becomes -60 (-70, not
    // +290).
    const Vector3 t = SACameraMove::shortTurnTarget({0, 350, 10}, {0, 10, 300});
    EXPECT_FLOAT_EQ(t.y, 370.0f);
    EXPECT_FLOAT_EQ(t.z, -60.0f);

    script("CAMERA_MOVE(300,MapPoints/Cam1)");
    runner().runAction(1);
    for (int i = 0; i < 5; ++i) {
        runner().onUpdate(30);
    }
    // Half way: yaw 360 (shown as 0), not 180.
    const float yaw = SACameraMove::wrap360(cameraGo->transform()->eulerAngles().y + 0.5f) - 0.5f;
    // Adding half a degree before the wrap and taking it off afterwards moves the seam away from
    // 0: a yaw of 359.999 reads as -0.001 instead of almost 360.
    EXPECT_NEAR(yaw, 0.0f, 1e-2f);
    expectNear(cameraGo->transform()->position(), {5, 2.5f, 0}, "half way");
    for (int i = 0; i < 5; ++i) {
        runner().onUpdate(30);
    }
    EXPECT_NEAR(cameraGo->transform()->eulerAngles().y, 10.0f, 1e-2f);
    EXPECT_NEAR(cameraGo->transform()->eulerAngles().x, 30.0f, 1e-2f);
    expectNear(cameraGo->transform()->position(), {10, 5, 0}, "arrived");
}

TEST_F(ScenarioActions, TeamActionEndsWithTheFirstUnitAndLaterEndsRestartTheWait) {
    script("TEAM_ACTION(2,win,0)", 100, 2);
    runner().runAction(1);
    // One request per unit of team 2, in the order 205, 204, 203, 202, 201.
    ASSERT_EQ(played.size(), 5u);
    // A plain pointer into the runner's list, valid only until the pass that removes the action;
    // it is not used after the loop of four passes below.
    const BaseSA* a = runner().actions()[0].get();
    EXPECT_FALSE(a->isFinished());
    runner().onUpdate(30);
    EXPECT_FALSE(a->isFinished());

    played[0].onEnd();
    EXPECT_EQ(a->fininshTime(), 0);
    runner().onUpdate(30);
    runner().onUpdate(30);
    EXPECT_EQ(a->fininshTime(), 60);
    played[1].onEnd(); // still waiting: the wait starts again
    EXPECT_EQ(a->fininshTime(), 0);
    // Counted from the restart the wait reads 30, 60, 90 and 120. Without the restart it would
    // have passed 100 on the second of these passes.
    for (int i = 0; i < 4; ++i) {
        runner().onUpdate(30);
    }
    // Over (120 > 100) and its next started once; a late end starts nothing again.
    ASSERT_EQ(runner().actions().size(), 1u);
    EXPECT_EQ(std::string_view(runner().actions()[0]->data().id), "2");
    // This is unit 203's callback, and its action no longer exists. It must still put the unit
    // into its idle animation.
    played[2].onEnd();
    runner().onUpdate(30);
    EXPECT_TRUE(runner().actions().empty());
    // Every ended unit idles, also after the action is gone (the team is walked from position 5).
    EXPECT_EQ(playedBy(205), (std::vector<std::string>{"win", "idle_01"}));
    EXPECT_EQ(playedBy(203), (std::vector<std::string>{"win", "idle_01"}));
    // Unit 201's callback was never called, so it gets no idle.
    EXPECT_EQ(playedBy(201), std::vector<std::string>{"win"});
}

TEST_F(ScenarioActions, SwitchesSoundsAndSkillsReachTheBattle) {
    struct Case {
        const char* optcode;
        std::function<bool()> holds;
        const char* what;
    };
    // The core and the recorders are shared by the cases, so their order matters: a switch is
    // turned on before the case that turns it off, and the last case expects the sound count to
    // still be 1.
    auto& core = battle().core();
    for (const Case& c : {
             Case{"BATTLE(1)", [&] { return core.IsScenarioControl; }, "script control on"},
             Case{"BATTLE(2)", [&] { return !core.IsScenarioControl; }, "script control off"},
             Case{"BATTLE(3)", [&] { return shows == 1; }, "hidden units back"},
             Case{"CREATURE_CTL(24,1)", [&] { return core.getCreatureInPos(2, 4)->IsScenarioControl; }, "unit on"},
             Case{"CREATURE_CTL(24,0)", [&] { return !core.getCreatureInPos(2, 4)->IsScenarioControl; }, "unit off"},
             Case{"PLAY_AUDIO(25,roar.mp3)",
                  [&] {
                      return sounds == std::vector<std::pair<int64_t, std::string>>{{205, "roar.mp3"}};
                  },
                  "sound"},
             Case{"PLAY_AUDIO(37,roar.mp3)", [&] { return sounds.size() == 1; }, "no unit there"},
         }) {
        script(c.optcode);
        ScenarioManager r(core);
        r.runAction(1);
        EXPECT_TRUE(c.holds()) << c.what;
    }
}

TEST_F(ScenarioActions, BossAnnouncementOpensAndClosesItsWindow) {
    PopWindowManager& pw = Global::use<PopWindowManager>();
    pw.isgosready = true;
    const std::string_view name = WndNameDefine::SCENARIOBOSS_WND_NAME;
    // The builder returns no window, so the test follows the manager's queue entry instead of a
    // real window.
    ASSERT_TRUE(pw.registFunc(
        name, [](const std::vector<engine::GameObject*>&, const Args&) -> BaseWnd* { return nullptr; },
        [](const Args&) {}));
    Services<UIServices>::get().checkWndCanopenandFly = [](const std::string&) { return true; };
    script("BOSS_COME(300)");
    runner().runAction(1);
    ASSERT_NE(pw.queued(name), nullptr);
    // Nine passes make 270 ms, still short of 300; the tenth closes the window.
    for (int i = 0; i < 9; ++i) {
        runner().onUpdate(30);
    }
    EXPECT_FALSE(pw.queued(name)->isDispose);
    runner().onUpdate(30);
    // The entry can still be looked up after closing and is only marked as disposed.
    EXPECT_TRUE(pw.queued(name)->isDispose);
    // The window manager and the services are global, so the test clears up after itself.
    pw.OnClean();
    Services<UIServices>::reset();
}

TEST_F(ScenarioActions, DialogueLastsUntilTheTutorialFinishesIt) {
    script("DIALOG(5)");
    {
        ScenarioManager r(battle().core());
        r.runAction(1);
        EXPECT_EQ(guideArgs, std::vector<int32_t>{5});
        EXPECT_TRUE(r.onUpdate(30));
        // The finish only marks the action done; the next pass removes it.
        guideFinish();
        EXPECT_FALSE(r.onUpdate(30));
        // A finish after the battle dropped its runner does nothing.
        r.runAction(1);
    }
    // This callback comes from the second start, whose action was destroyed with its runner while
    // still waiting.
    guideFinish();
    // Without a tutorial the dialogue is skipped, not waited for.
    ScenarioHooks::get().triggerGuide = nullptr;
    ScenarioManager r(battle().core());
    r.runAction(1);
    EXPECT_FALSE(r.onUpdate(30));
}

TEST_F(ScenarioActions, CreatureActionAddsAControllerAndWaitsForTheEnd) {
    // Creature 11 is unit 101, so this is the very model that the hook hands to the action.
    ScenarioModelPtr m = modelOf(101);
    script("ACTION(11,win,0)");
    runner().runAction(1);
    // The model has no animator here, so its controller ends the animation at once.
    EXPECT_NE(m->p_ModelNode()->findComponent<ActionController>(), nullptr);
    EXPECT_TRUE(runner().actions()[0]->isFinished());
    // A creature without a model: logged, done.
    script("ACTION(1002,win,0)");
    ScenarioManager r(battle().core());
    r.runAction(1);
    // With no model there is no animation end to wait for, so the action has to finish at once or
    // the script would hang.
    EXPECT_TRUE(r.actions()[0]->isFinished());
    EXPECT_NE(logText().find("no model for creature 1002"), std::string::npos);
}

TEST_F(ScenarioActions, CreatureMoveFacesAndReachesThePoint) {
    ScenarioModelPtr m = makeModel(9, {0, 0, 0});
    runner().setScenarioCreature(1001, m);
    script("CREATURE_MOVE(1001,300,P2)");
    runner().runAction(1);
    // The expected yaw is wrapped because the transform is read back as an angle from 0 to 360.
    const float yaw = SACameraMove::wrap360(UtilsGame::caclLookAtAngleY({0, 0, 0}, {30, 0, 40}));
    EXPECT_NEAR(m->p_ModelNode()->transform()->eulerAngles().y, yaw, 1e-2f);
    for (int i = 0; i < 5; ++i) {
        runner().onUpdate(30);
    }
    expectNear(m->p_ModelNode()->transform()->position(), {15, 0, 20}, "half way");
    // Six more passes make 11 in total, the count this command also needs in the duration table.
    for (int i = 0; i < 6; ++i) {
        runner().onUpdate(30);
    }
    expectNear(m->p_ModelNode()->transform()->position(), {30, 0, 40}, "arrived");
    EXPECT_TRUE(runner().actions().empty());
}

TEST_F(ScenarioActions, DestroyGivesTheModelBackAndCreateOfAnUnbuildableModelGoesOn) {
    runner().setScenarioCreature(1001, makeModel(9, {}));
    script("DESTROY(1001)");
    runner().runAction(1);
    EXPECT_EQ(runner().getCreature(1001), nullptr);

    // No model row: the model is never built, and the script does not wait for it once the load
    // has told so (on a later frame, as a load does).
    script("CREATE(1002,424242,P2)");
    ScenarioManager r(battle().core());
    r.runAction(1);
    // Lets the failed load report back; until then the action is still waiting for its model.
    frames(2);
    EXPECT_FALSE(r.onUpdate(30));
    EXPECT_EQ(r.getCreature(1002), nullptr);
    const std::string log = logText();
    const std::string line = "scenario action 1: model 424242 could not be built; it finishes without it";
    const size_t at = log.find(line);
    EXPECT_NE(at, std::string::npos);
    // Searches again from just behind the first hit. If there was none, at + 1 wraps to 0 and the
    // whole log is searched, with the check above already failing.
    EXPECT_EQ(log.find(line, at + 1), std::string::npos) << "told once";
}

} // namespace
} // namespace kt::testing
