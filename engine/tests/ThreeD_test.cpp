// The headless 3D layer: transforms in single precision, layers by name, the animator's states
// and their behaviours, renderers with their materials and bounds through prefabs and copies,
// the recorder of visual calls, and the load completion rule.
#include "engine/Animator.h"
#include "engine/Instantiate.h"
#include "engine/Layers.h"
#include "engine/LoadCompletion.h"
#include "engine/Prefab.h"
#include "engine/Renderer.h"
#include "engine/VisualRecorder.h"
#include "engine/testing/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace kt::engine;
using ::testing::ElementsAre;

namespace {

class ThreeDTest : public kt::testing::EngineTest {};

// Compares component by component, since positions worked out in floats rarely match to the bit. A
// failure is reported at the lines in here, so the calling check has to be found from the printed
// values.
void expectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(ThreeDTest, TransformsComposeThroughParentsAndRotationsReadBack) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->setLocalPosition({1, 2, 3});
    parent->transform()->setLocalScale({2, 2, 2});
    parent->transform()->setLocalEulerAngles({0, 90, 0});
    GameObject* c = GameObject::Create("child", parent);
    c->transform()->setLocalPosition({1, 0, 0});
    // The doubled offset (2,0,0) turns to (0,0,-2), because +x goes to -z, and adding the parent's
    // (1,2,3) gives (1,2,1).
    expectNear(c->transform()->position(), {1, 2, 1}); // (1,0,0) scaled 2, turned 90° about y
    c->transform()->setPosition({0, 0, 0});
    expectNear(c->transform()->position(), {0, 0, 0});
    // Re-parenting keeps the local values.
    GameObject* other = GameObject::Create("other");
    // The new parent sits at the origin unturned and unscaled, so world and local positions must
    // agree. The kept local value is not zero: the earlier world origin was (1.5,-1,-0.5) under
    // the old parent, so a reset would show only if both values were not compared to each other.
    c->setParent(other);
    expectNear(c->transform()->position(), c->transform()->localPosition());

    // Euler angles are not unique, so these triples stay where reading back gives the same
    // numbers: 350 about x is -10, within the quarter turn either way, and results lie in 0 to
    // 360.
    for (Vector3 e : {Vector3(1, 1, 1), Vector3(30, 45, 60), Vector3(350, 200, 10)}) {
        Quaternion q = Quaternion::Euler(e);
        c->transform()->setLocalRotation(q);
        expectNear(c->transform()->localEulerAngles(), e, 2e-3f);
    }
    c->setParent(parent);
    // Setting a world rotation must solve for the local one: 135° under a parent turned 90° leaves
    // 45°.
    c->transform()->setRotation(Quaternion::Euler({0, 135, 0}));
    EXPECT_NEAR(c->transform()->eulerAngles().y, 135.0f, 1e-3f);
    EXPECT_NEAR(c->transform()->localEulerAngles().y, 45.0f, 1e-3f);

    // The target has length 5, yet the turned vector keeps length 1, so only the directions may
    // count.
    Quaternion turn = Quaternion::FromToRotation(Vector3::right(), {0, 0, 5});
    expectNear(turn * Vector3::right(), {0, 0, 1});
    // Opposite vectors have a zero cross product, which gives no axis to turn about. The check
    // looks only at where the vector lands, because any perpendicular axis would do.
    expectNear(Quaternion::FromToRotation(Vector3::right(), {-1, 0, 0}) * Vector3::right(), {-1, 0, 0});
    // Found again by path, deep copies are whole.
    EXPECT_EQ(GameObject::Find("parent/child"), c);
    GameObject* copy = Instantiate(parent);
    ASSERT_TRUE(copy->findChildExact("child"));
    EXPECT_NE(copy->findChildExact("child"), c);
    expectNear(copy->findChildExact("child")->transform()->localEulerAngles(), c->transform()->localEulerAngles(),
               1e-3f);
}

TEST_F(ThreeDTest, LayersAreLookedUpByName) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_GT(LayerMask::NameToLayer("Character"), 7);
    EXPECT_EQ(LayerMask::NameToLayer("nope"), -1);
    EXPECT_EQ(LayerMask::LayerToName(LayerMask::NameToLayer("UIModel")), "UIModel");
    // The unknown name adds no bit: 32 | 1 = 33. Its layer number is -1, which must not be used as
    // a shift count.
    EXPECT_EQ(LayerMask::GetMask({"UI", "Default", "nope"}), (1 << 5) | 1);
}

// Writes one "name@time" entry per update. The log pointer starts null and the test fills it in
// later, so an instance that is not hooked up stays silent.
struct Counter final : StateMachineBehaviour {
    std::vector<std::string>* log = nullptr;
    void OnStateUpdate(Animator& a, const AnimatorStateInfo& info, int32_t) override {
        if (log) {
            log->push_back(info.name + "@" + std::to_string(info.normalizedTime));
        }
        // The name check matters because "idle" has this behaviour too and would otherwise restart
        // itself on reaching 1. The entry is pushed before the switch, so the attack's last time
        // is still logged.
        if (info.normalizedTime >= 1.0f && info.IsName("attack")) {
            a.Play("idle"); // playing another state ends this pass
        }
    }
};

TEST_F(ThreeDTest, TheAnimatorCountsStateTimeAndCallsItsStateBehavioursEachFrame) {
    // Registered before the states are read, so that "Counter" in the JSON has a type to stand
    // for.
    StateMachineBehaviour::registerType<Counter>("Counter");
    auto* ctl = AssetStore::adopt(std::make_unique<AnimatorController>("hero.controller", 1.0f));
    readAnimatorStates(R"({"layers": 2, "states": [{"name": "idle", "length": 2.0, "behaviours": ["Counter"]},
                          {"name": "attack", "length": 0.5, "behaviours": ["Counter", "Unknown"]}, {"length": 1}]})",
                       *ctl);
    // Three entries are given but the one without a name is dropped. The "Unknown" behaviour does
    // not cost "attack" its place.
    ASSERT_EQ(ctl->states().size(), 2u);
    GameObject* go = GameObject::Create("hero");
    auto* a = go->AddComponent<Animator>();
    a->setRuntimeAnimatorController(ctl);
    std::vector<std::string> log;
    // Hooked up after the controller is set, since the behaviours belong to that controller's
    // states.
    for (Counter* c : a->GetBehaviours<Counter>()) {
        c->log = &log;
    }
    EXPECT_EQ(a->layerCount(), 2);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("idle")); // the first state
    EXPECT_TRUE(a->HasState(0, "attack"));
    // The controller has two layers, but its states are found on layer 0 only.
    EXPECT_FALSE(a->HasState(1, "attack"));
    VisualRecorder::clear();
    a->Play("attack", 0, 0.0f);
    // A state that does not exist must leave "attack" running and record nothing, as the list of
    // plays below confirms.
    a->Play("missing");
    // Each frame adds 0.25 s to a state 0.5 s long, so the normalized time reads 0.5 and then 1.
    // At 1 the behaviour plays "idle", which gets no update of its own in that same pass.
    frames(2, 250);
    EXPECT_THAT(log, ElementsAre("attack@0.500000", "attack@1.000000"));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("idle"));
    // The second play comes from Counter during the update, not from a call in this test.
    EXPECT_THAT(VisualRecorder::detailsOf("animator.play", a->GetInstanceID()),
                ElementsAre("attack at 0", "idle at 0"));

    // A disabled animator holds still and tells nobody; speed scales the count.
    log.clear();
    a->setEnabled(false);
    frames(3, 250);
    EXPECT_TRUE(log.empty());
    a->setEnabled(true);
    a->setSpeed(2.0f);
    // At speed 2 the 0.25 s frame counts as 0.5 s, a quarter of idle's 2 s. Had the three disabled
    // frames been counted, the value would be higher.
    frame(250);
    EXPECT_THAT(log, ElementsAre("idle@0.250000"));
    a->Play("idle"); // already playing: keeps its time
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    // The fade takes time, but the current state is "attack" at once, starting from 0.
    a->CrossFade("attack", 0.3f);
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    a->SetBool("Playride", true);
    a->SetLayerWeight(1, 1.0f);
    // Layer 5 lies beyond the two layers, so the call must be harmless.
    a->SetLayerWeight(5, 1.0f);
    EXPECT_TRUE(a->GetBool("Playride"));
    EXPECT_FLOAT_EQ(a->GetLayerWeight(1), 1.0f);
    EXPECT_THAT(VisualRecorder::detailsOf("animator.enabled"), ElementsAre("false", "true"));
    EXPECT_THAT(VisualRecorder::detailsOf("animator.crossfade"), ElementsAre("attack over 0.3"));
}

TEST_F(ThreeDTest, RenderersKeepTheirMaterialsAndBoundsThroughPrefabsAndCopies) {
    // The prefab names its component type as text, so the renderer types have to be registered
    // before parsing.
    registerRendererTypes();
    auto parsed = PrefabIO::parse("Prefabs/Creature/h.prefab", R"({"name": "h", "scale": [2, 2, 2], "children": [
        {"name": "body", "position": [1, 0, 0], "components": [{"type": "SkinnedMeshRenderer", "mesh": "m",
          "bounds": {"center": [0, 1, 0], "size": [1, 2, 1]},
          "materials": [{"shader": "character/base", "mainTexture": "t", "floats": {"_Light": 1},
                         "colors": {"_Color": [1, 0, 0, 1]}}]}]}]})");
    ASSERT_TRUE(parsed) << parsed.error().message;
    AssetRef<GameObject> prefab = *parsed;
    // Two copies of one prefab, so that a change made through one can be looked for in the other.
    GameObject* a = Instantiate(prefab.get());
    GameObject* b = Instantiate(prefab.get());
    auto* ra = a->findChildExact("body")->GetComponent<SkinnedMeshRenderer>();
    auto* rb = b->findChildExact("body")->GetComponent<SkinnedMeshRenderer>();
    ASSERT_TRUE(ra && rb);
    EXPECT_EQ(ra->sharedMaterial()->shaderName(), "character/base");
    EXPECT_EQ(ra->sharedMaterial()->properties().getColor("_Color"), Color(1, 0, 0, 1));
    EXPECT_EQ(ra->mesh(), "m");
    // World bounds follow the object: centre (1,1,0) scaled by the root's 2.
    Bounds w = ra->bounds();
    expectNear(w.center, {2, 2, 0});
    // The size doubles with the scale, (1,2,1) to (2,4,2). Nothing is turned, so the box does not
    // widen to stay aligned with the axes.
    expectNear(w.size(), {2, 4, 2});

    // A renderer's own material is a copy made once; the other copy's stays as it was.
    Material* own = ra->material();
    EXPECT_EQ(ra->material(), own);
    EXPECT_EQ(ra->sharedMaterial(), own);
    own->properties().setFloat("_Light", 2.0f);
    EXPECT_EQ(rb->sharedMaterial()->properties().getFloat("_Light"), 1.0f);
    VisualRecorder::clear();
    // Takes the main texture over from the source material, but not its "_Light" value.
    Material* fresh = CreateMaterial(Shader::Find("Unlit/Texture"), own, false);
    EXPECT_EQ(fresh->properties().mainTexture(), "t");
    EXPECT_FALSE(fresh->properties().hasProperty("_Light"));
    ra->setSharedMaterial(fresh);
    ra->setEnabled(false);
    // Exactly one entry since the clear: assigning a material is recorded, while creating one is
    // not.
    EXPECT_THAT(VisualRecorder::detailsOf("renderer.material"), ElementsAre("Unlit/Texture"));
    EXPECT_EQ(VisualRecorder::callsOf("renderer.enabled").front().target, "h(Clone)/body");
}

// Needs no engine fixture, because the rule is a function of the two frame numbers and the kind
// that was set.
TEST(LoadCompletionRule, WhenARequestMayComplete) {
    struct Case {
        LoadCompletion::Kind kind;
        int32_t frames;
        uint64_t now;
        bool due;
    };
    // Requests are made at frame 10. NextFrame falls due at 11, and AfterFrames with 3 is still
    // waiting at 12 and due at 13. Failed is due too, since a failure also has to be delivered,
    // while Never is not due even at 1000.
    for (const Case& c :
         {Case{LoadCompletion::Kind::AtOnce, 1, 10, true}, Case{LoadCompletion::Kind::NextFrame, 1, 10, false},
          Case{LoadCompletion::Kind::NextFrame, 1, 11, true}, Case{LoadCompletion::Kind::AfterFrames, 3, 12, false},
          Case{LoadCompletion::Kind::AfterFrames, 3, 13, true}, Case{LoadCompletion::Kind::Failed, 1, 11, true},
          Case{LoadCompletion::Kind::Never, 1, 1000, false}}) {
        LoadCompletion::set(c.kind, c.frames);
        // EXPECT rather than ASSERT, so a failing case does not return early and skip the reset
        // that follows the loop.
        EXPECT_EQ(LoadCompletion::dueAt(10, c.now), c.due) << static_cast<int>(c.kind) << " at " << c.now;
    }
    // The rule is static state shared with other tests, so it has to be put back.
    LoadCompletion::reset();
    EXPECT_EQ(LoadCompletion::current().kind, LoadCompletion::Kind::NextFrame);
}

} // namespace
