/*
 * Fixes the order in which the engine calls components and frame hooks, and what creating,
 * activating, moving and destroying objects does to them. Recorder writes each callback into
 * g_log, and the tests compare that log with the exact sequence they expect. Some effects happen
 * inside the call itself, such as Awake or OnDisable, while Start, updates and deferred
 * destruction need a frame(). Ref handles are used wherever an object may be gone, since a raw
 * pointer could not be asked.
 */
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace kt::engine;

namespace {

// Shared by the recorders and hooks of all tests here. SetUp clears it, and tests clear it again
// midway so that a comparison covers only the steps after that point.
std::vector<std::string> g_log;

// Logs "tag.Callback" for each call, so one comparison checks both which callbacks ran and in what
// order.
class Recorder : public Behaviour {
public:
    std::string tag = "r";
    void Awake() override { g_log.push_back(tag + ".Awake"); }
    void OnEnable() override { g_log.push_back(tag + ".OnEnable"); }
    void Start() override { g_log.push_back(tag + ".Start"); }
    void Update() override { g_log.push_back(tag + ".Update"); }
    void LateUpdate() override { g_log.push_back(tag + ".LateUpdate"); }
    void OnEndOfFrame() override { g_log.push_back(tag + ".EndOfFrame"); }
    void OnDisable() override { g_log.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(tag + ".OnDestroy"); }
};

class Thrower : public Behaviour {
public:
    void Update() override { throw std::runtime_error("boom"); }
};

class LifecycleTest : public kt::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_log.clear();
    }
};

TEST_F(LifecycleTest, AwakeAndEnableAtOnceStartBeforeFirstUpdateThenFrameOrder) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    // No frame has run yet: Awake and OnEnable come from within AddComponent, and Start waits for
    // the first frame.
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    g_log.clear();
    frame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate", "r.EndOfFrame"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeUntilActivated) {
    GameObject* parent = GameObject::Create("p");
    // The parent is switched off before the child exists, so the Recorder is added to an object
    // that is inactive from the start. The child's own flag stays true; only activeInHierarchy
    // takes the parent into account.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("c", parent);
    child->AddComponent<Recorder>();
    EXPECT_TRUE(g_log.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    parent->SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    g_log.clear();
    parent->SetActive(false);
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.OnDisable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndRefsTurnFalse) {
    GameObject* go = GameObject::Create("a");
    GameObject* kid = GameObject::Create("k", go);
    auto* r = kid->AddComponent<Recorder>();
    Ref<GameObject> ref(go);
    Ref<Recorder> rref(r);
    // Gets Start out of the way, so the log below holds only what the last frame does.
    frame();
    g_log.clear();
    // Destroy only marks the object: it stays usable until the next frame ends. After that frame
    // go and r dangle, and only the refs may be asked.
    Object::Destroy(go);
    EXPECT_TRUE(ref);
    EXPECT_TRUE(go->isDestroyPending());
    frame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(rref);
    EXPECT_TRUE(ref == nullptr);
    // The last frame still updated it, then disabled and destroyed it.
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"r.Update", "r.LateUpdate", "r.EndOfFrame", "r.OnDisable", "r.OnDestroy"}));
    EXPECT_THROW(rref->enabled(), MissingReferenceError);
}

TEST_F(LifecycleTest, DestroyImmediateOfAComponentLeavesTheObject) {
    GameObject* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    Object::DestroyImmediate(r);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(g_log.back(), "r.OnDestroy");
    // The transform cannot be taken off its object: this call leaves it in place.
    Object::DestroyImmediate(go->transform());
    EXPECT_NE(go->transform(), nullptr);
}

TEST_F(LifecycleTest, AThrowingUpdateDoesNotStopTheOthers) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Thrower>();
    // Added after the Thrower, so in each frame its Update comes after the throw. Two frames must
    // give two caught errors and two recorded updates.
    go->AddComponent<Recorder>();
    std::vector<std::string> caught;
    engine().setExceptionHandler(
        [&](const std::exception& e, const std::string& where) { caught.push_back(where + ":" + e.what()); });
    frames(2);
    EXPECT_EQ(caught.size(), 2u);
    EXPECT_EQ(caught[0], "Update:boom");
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "r.Update"), 2);
}

TEST_F(LifecycleTest, DisableCallsOnDisableAndSkipsUpdates) {
    GameObject* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    frame();
    g_log.clear();
    r->setEnabled(false);
    frame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.OnDisable"}));
    g_log.clear();
    // OnEnable comes from within setEnabled, with no frame in between, and Awake does not run a
    // second time.
    r->setEnabled(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.OnEnable"}));
}

TEST_F(LifecycleTest, ChildLookupsAndRootFind) {
    GameObject* root = GameObject::Create("UIRoot");
    GameObject* audio = GameObject::Create("Audio", root);
    GameObject* src = GameObject::Create("SceneSoundSource", audio);
    GameObject::Create("Other", root);
    // Paths are relative to the object asked and leave out its own name, whereas GameObject::Find
    // below starts with the name of a root.
    EXPECT_EQ(root->findChild("Audio/SceneSoundSource"), src);
    EXPECT_EQ(root->transform()->Find("Audio/SceneSoundSource"), src->transform());
    EXPECT_EQ(root->findChild("Audio/Missing"), nullptr);
    EXPECT_EQ(GameObject::Find("UIRoot/Audio"), audio);
    root->SetActive(false);
    // Find passes over inactive objects, though the root still exists.
    EXPECT_EQ(GameObject::Find("UIRoot"), nullptr);
}

TEST_F(LifecycleTest, ReparentingUpdatesActivityAndOrder) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    b->SetActive(false);
    GameObject* c = GameObject::Create("c", a);
    c->AddComponent<Recorder>();
    g_log.clear();
    // Moving from an active parent to an inactive one switches the child off within the call, so
    // OnDisable is logged without a frame.
    c->setParent(b);
    EXPECT_FALSE(c->activeInHierarchy());
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.OnDisable"}));
    EXPECT_EQ(a->childCount(), 0u);
    GameObject* d = GameObject::Create("d", b);
    d->setSiblingIndex(0);
    EXPECT_EQ(b->child(0), d);
    EXPECT_EQ(b->child(1), c);
    // c is a child of b, so this would put b beneath itself; b stays a root.
    b->setParent(c); // a cycle is refused
    EXPECT_EQ(b->parent(), nullptr);
}

TEST_F(LifecycleTest, DontDestroyOnLoadSurvivesASceneReplace) {
    GameObject* keep = GameObject::Create("keep");
    GameObject* gone = GameObject::Create("gone");
    Object::DontDestroyOnLoad(keep);
    // The refs have to be taken before the scenes are replaced, because gone is a dangling pointer
    // afterwards.
    Ref<GameObject> k(keep), g(gone);
    engine().replaceScenes("login", 1);
    EXPECT_TRUE(k);
    EXPECT_FALSE(g);
    EXPECT_EQ(engine().activeScene()->name(), "login");
}

// A destructor that runs while the engine takes itself down, after every scene is gone, may still
// make a helper object: it lands among the kept objects and goes with them.
class MakesAHelperAsItGoes : public Behaviour {
public:
    // Points at a Ref owned by the test, so the handle can still be read after this component is
    // destroyed.
    Ref<GameObject>* made = nullptr;
    void OnDestroy() override { *made = Ref<GameObject>(GameObject::Create("helper")); }
};

TEST_F(LifecycleTest, AnObjectMadeWhileTheEngineGoesDownGoesWithIt) {
    Ref<GameObject> helper;
    GameObject* kept = GameObject::Create("kept");
    Object::DontDestroyOnLoad(kept);
    kept->AddComponent<MakesAHelperAsItGoes>()->made = &helper;
    // The reset destroys kept, whose OnDestroy creates the helper in the middle of the teardown.
    // Both must be gone when reset() returns, with no root left among the kept objects.
    engine().reset();
    EXPECT_FALSE(helper);
    EXPECT_EQ(engine().dontDestroyScene()->rootCount(), 0u);
}

TEST_F(LifecycleTest, ComponentsByRegisteredName) {
    ComponentRegistry::registerType<Recorder>("Tests.Recorder");
    GameObject* go = GameObject::Create("a");
    EXPECT_NE(go->AddComponentByName("Tests.Recorder"), nullptr);
    EXPECT_NE(go->GetComponent<Recorder>(), nullptr);
    // An unknown name gives null instead of throwing.
    EXPECT_EQ(go->AddComponentByName("Tests.Unknown"), nullptr);
}

TEST_F(LifecycleTest, WorldPositionComposesThroughParents) {
    GameObject* a = GameObject::Create("a");
    a->transform()->setLocalPosition({10, 0, 0});
    a->transform()->setLocalScale({2, 2, 2});
    GameObject* b = GameObject::Create("b", a);
    b->transform()->setLocalPosition({1, 1, 0});
    // The parent's scale applies to the local position before its own position is added: x = 10 +
    // 2 * 1 = 12 and y = 0 + 2 * 1 = 2.
    EXPECT_EQ(b->transform()->position(), Vector3(12, 2, 0));
    // Setting a world position runs the same sum backwards: local x = (0 - 10) / 2 = -5.
    b->transform()->setPosition({0, 0, 0});
    EXPECT_EQ(b->transform()->localPosition(), Vector3(-5, 0, 0));
}

TEST_F(LifecycleTest, FrameHooksRunInTheirPhasesInConnectionOrder) {
    GameObject::Create("a")->AddComponent<Recorder>();
    frame(); // past Start
    Connections hooks;
    // The hooks are connected out of phase order, "end" first and "input" fifth, so the sequence
    // below can only come from the phases. The two Systems hooks show that connection order
    // decides within one phase.
    for (auto [phase, name] : {std::pair{FramePhase::EndOfFrame, "end"}, std::pair{FramePhase::GUI, "gui"},
                               std::pair{FramePhase::Fill, "fill"}, std::pair{FramePhase::Systems, "systems"},
                               std::pair{FramePhase::Input, "input"}, std::pair{FramePhase::Systems, "systems2"}}) {
        // Copied into the lambda by value, because the hook runs long after this loop variable is
        // gone.
        std::string tag = name;
        hooks += engine().onFrame(phase, [tag] { g_log.push_back(tag); });
    }
    g_log.clear();
    frame();
    // Systems and Fill hooks run between Update and LateUpdate, and GUI hooks before OnEndOfFrame.
    // EndOfFrame hooks come last, after the components' own OnEndOfFrame.
    EXPECT_EQ(g_log, (std::vector<std::string>{"input", "r.Update", "systems", "systems2", "fill", "r.LateUpdate",
                                               "gui", "r.EndOfFrame", "end"}));
    hooks.clear();
    g_log.clear();
    frame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.Update", "r.LateUpdate", "r.EndOfFrame"}));
}

TEST_F(LifecycleTest, HooksChangedWhileTheirPhaseRunsTakeEffectInOrder) {
    int later = 0;
    int self = 0;
    Connection added;
    // Both ids are declared ahead of the hook, which captures them by reference. They are filled
    // in when addHook returns, and the hook first runs in frame(), when both are set.
    int selfId = 0;
    int victim = 0;
    selfId = engine().addHook(FramePhase::Systems, [&] {
        ++self;
        engine().removeHook(selfId); // runs once, to its end
        engine().removeHook(victim);
        added = engine().onFrame(FramePhase::Systems, [&] { ++later; });
        g_log.push_back("self done");
    });
    // Added after the first hook and so due after it in the phase; it is removed before its turn
    // and must not log, even in this frame.
    victim = engine().addHook(FramePhase::Systems, [&] { g_log.push_back("victim"); });
    frame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"self done"}));
    EXPECT_EQ(later, 0) << "a hook connected during its phase waits for the next frame";
    frames(2);
    EXPECT_EQ(self, 1);
    // One call for each of the two frames that followed the frame in which it was connected.
    EXPECT_EQ(later, 2);
    added.disconnect();
    frame();
    EXPECT_EQ(later, 2);
}

TEST_F(LifecycleTest, AThrowingHookIsReportedAndAResetCutsEveryHook) {
    std::vector<std::string> caught;
    engine().setExceptionHandler(
        [&](const std::exception& e, const std::string& where) { caught.push_back(where + ":" + e.what()); });
    int runs = 0;
    Connection c = engine().onFrame(FramePhase::Fill, [] { throw std::runtime_error("boom"); });
    // Connected after the throwing hook in the same phase, so runs == 1 shows that the throw did
    // not end the phase.
    engine().addHook(FramePhase::Fill, [&] { ++runs; });
    frame();
    EXPECT_EQ(caught, (std::vector<std::string>{"frame hook:boom"}));
    EXPECT_EQ(runs, 1);
    // The reset cuts both kinds of hook: the one tied to a Connection, which then reports itself
    // as disconnected, and the one from addHook, which no Connection holds.
    engine().reset();
    EXPECT_FALSE(c.connected());
    frame();
    EXPECT_EQ(runs, 1);
}

} // namespace
