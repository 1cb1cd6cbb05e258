// The action controller on a bare animator and on a model: finish rules as a table of cases,
// missing actions, pausing, repeated finish calls, and the two special moves' paths.
#include "world/tests/WorldTestSupport.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace kt::testing {
namespace {

// The model of a world object, for the controller to play through.
class Owner final : public World::ActionOwner {
public:
    explicit Owner(World::BaseModel* m) : model(m) {}
    World::BaseModel* actionModel() override { return model; }
    World::BaseModel* model;
};

class ActionControllerTest : public WorldTest {
protected:
    // A controller on a bare animator whose controller has "skill" (1 s) and "idle_01" (2 s).
    ActionController* bare() {
        auto* go = engine::GameObject::Create("actor");
        auto* anim = go->AddComponent<engine::Animator>();
        controllerAsset = engine::AssetStore::adopt(std::make_unique<engine::AnimatorController>("c.controller", 1.0f));
        engine::readAnimatorStates(R"({"states": [{"name": "skill", "length": 1.0, "behaviours": ["ActionActor"]},
                                                 {"name": "idle_01", "length": 2.0, "behaviours": ["ActionActor"]}]})",
                                   *controllerAsset);
        anim->setRuntimeAnimatorController(controllerAsset);
        auto* c = go->AddComponent<ActionController>();
        c->init(anim, nullptr);
        return c;
    }
    engine::AnimatorController* controllerAsset = nullptr;
};

TEST_F(ActionControllerTest, FinishRulesByNormalisedTimeAndMinimumDuration) {
    struct Case {
        const char* name;
        float finTime;
        float duration;
        int frames;        // frames of 0.125 s up to the first call
        int callsAfterTwo; // calls in the two frames after that
    };
    // "skill" is 1 s long: each frame of 0.125 s adds 0.125 of normalised time.
    for (const Case& c : {Case{"end of the state", 1.0f, ActionController::NO_DURATION, 8, 2},
                          Case{"half way", 0.5f, ActionController::NO_DURATION, 4, 2},
                          Case{"half way, at least 2 s", 0.5f, 2.0f, 16, 2},
                          Case{"no time counted for a zero duration", 0.5f, 0.0f, 4, 2}}) {
        ActionController* ctl = bare();
        int calls = 0;
        std::string name;
        ctl->setAction(
            "skill",
            [&](const std::string& a) {
                ++calls;
                name = a;
            },
            c.finTime, false, c.duration, 1.0f);
        int first = 0;
        for (int i = 1; i <= 40 && calls == 0; ++i) {
            frame(125);
            first = i;
        }
        EXPECT_EQ(first, c.frames) << c.name;
        EXPECT_EQ(name, "skill");
        frames(2, 125);
        EXPECT_EQ(calls, 1 + c.callsAfterTwo) << c.name; // called again on every later update
        engine::Object::DestroyImmediate(ctl->gameObject());
    }
}

TEST_F(ActionControllerTest, AMissingActionFinishesAtOnceAndPlaysNothing) {
    ActionController* ctl = bare();
    engine::VisualRecorder::clear();
    std::vector<std::string> got;
    ctl->setAction(
        "dead", [&](const std::string& a) { got.push_back(a); }, 1.0f, false, ActionController::NO_DURATION, 1.0f);
    EXPECT_THAT(got, ::testing::ElementsAre("dead"));
    EXPECT_TRUE(engine::VisualRecorder::callsOf("animator.play").empty());
    // An animator without a controller has no actions at all.
    auto* empty = engine::GameObject::Create("empty")->AddComponent<ActionController>();
    empty->init(empty->gameObject()->AddComponent<engine::Animator>(), nullptr);
    empty->setAction(
        "idle_01", [&](const std::string& a) { got.push_back(a); }, 1.0f, false, 1.0f, 1.0f);
    EXPECT_EQ(got.size(), 2u);
}

TEST_F(ActionControllerTest, PausingWithClearDropsTheFinishAndResumingGoesOn) {
    ActionController* ctl = bare();
    int calls = 0;
    ctl->setAction(
        "skill", [&](const std::string&) { ++calls; }, 1.0f, false, ActionController::NO_DURATION, 1.0f);
    frames(4, 125);
    ctl->pauseAction(true);
    EXPECT_TRUE(ctl->isPauseAnimator());
    frames(10, 125);
    EXPECT_FLOAT_EQ(ctl->animator()->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    ctl->resumeAction();
    frames(10, 125);
    EXPECT_EQ(calls, 0);
    EXPECT_GT(ctl->animator()->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
    // A finish that starts the next action stops its own repetition.
    std::vector<std::string> order;
    ctl->setAction(
        "skill",
        [&](const std::string& a) {
            order.push_back(a);
            ctl->setAction(
                "idle_01", [&](const std::string& b) { order.push_back(b); }, 0.5f, false,
                ActionController::NO_DURATION, 1.0f);
        },
        1.0f, false, ActionController::NO_DURATION, 1.0f);
    frame(125);     // "skill" has run past its end already: it finishes, "idle_01" (2 s) starts
    frames(8, 125); // half of "idle_01" after 1 s
    frame(125);     // and once more
    EXPECT_THAT(order, ::testing::ElementsAre("skill", "idle_01", "idle_01"));
}

TEST_F(ActionControllerTest, OnAModelTheActionPlaysThroughTheModelAndItsMount) {
    auto m = build(1001, World::BaseModel::ModelType::BATTLE, 3002);
    Owner owner(m.get());
    auto* ctl = m->p_ModelNode()->AddComponent<ActionController>();
    ctl->init(m->p_animator.get(), &owner);
    int calls = 0;
    ctl->setAction(
        "dead", [&](const std::string&) { ++calls; }, 1.0f, false, ActionController::NO_DURATION, 1.0f);
    EXPECT_TRUE(m->isAction("dead"));
    EXPECT_TRUE(m->p_rideanimator->GetCurrentAnimatorStateInfo(0).IsName("idle_01")); // no "dead" on the horse
    frames(15, 125);
    EXPECT_EQ(calls, 0);
    frame(125);
    EXPECT_EQ(calls, 1);
    ctl->pauseAction(false);
    EXPECT_TRUE(m->isPauseAnimator());
    EXPECT_FALSE(m->p_rideanimator->enabled());
}

TEST_F(ActionControllerTest, TheEllipseDashesOutAndCurvesBack) {
    auto m = build(1001, World::BaseModel::ModelType::BATTLE);
    Owner owner(m.get());
    m->p_ModelNode()->transform()->setPosition({0, 0, 0});
    m->p_ModelNode()->transform()->setLocalScale({1, 1, 1});
    auto* ctl = m->p_ModelNode()->AddComponent<ActionController>();
    ctl->init(m->p_animator.get(), &owner);
    engine::GameObject* bip = m->p_BoneRoot.get();
    const engine::Vector3 start = bip->transform()->position();
    int finished = 0;
    // As a unit does, the finish starts the next action.
    auto next = [&](const std::string&) {
        ++finished;
        ctl->setAction("idle_01", nullptr, 1.0f, false, ActionController::NO_DURATION, 1.0f);
    };
    EXPECT_TRUE(ctl->setSpecialAction(1, start + engine::Vector3(4, 5, 0), next, 1.0f));
    frames(4, 125); // 0.5 of "skill_01": past its 0.468 finish point, the dash begins
    ASSERT_TRUE(ctl->specialAct());
    EXPECT_FALSE(m->p_animator->enabled());
    auto at = [&] { return bip->transform()->position() - start; };
    frame(125); // the dash's first frame: 0.125 s
    frame(125);
    EXPECT_NEAR(at().x, 2.0f, 1e-4f); // half way at 0.25 s, at the start's height
    EXPECT_NEAR(at().y, 0.0f, 1e-4f);
    frames(2, 125);
    EXPECT_NEAR(at().x, 4.0f, 1e-4f); // at the target at 0.5 s
    frames(2, 125);
    EXPECT_NEAR(at().x, 2.0f, 1e-4f); // the far side of the ellipse at 0.75 s
    EXPECT_NEAR(std::fabs(at().z), 2.0f / 3.0f, 1e-4f);
    frames(2, 125);
    EXPECT_NEAR(at().x, 0.0f, 1e-3f); // back at 1 s
    frames(2, 125);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(bip->transform()->position(), start);
    EXPECT_TRUE(m->p_animator->enabled());

    // A new action during a dash puts the bone back and calls no finish.
    ctl->setSpecialAction(1, start + engine::Vector3(4, 0, 0), next, 1.0f);
    frames(7, 125);
    ASSERT_TRUE(ctl->specialAct());
    EXPECT_NE(bip->transform()->position(), start);
    ctl->setAction("idle_01", nullptr, 1.0f, false, ActionController::NO_DURATION, 1.0f);
    EXPECT_EQ(bip->transform()->position(), start);
    EXPECT_TRUE(m->p_animator->enabled());
    frames(10, 125);
    EXPECT_EQ(finished, 1);
}

TEST_F(ActionControllerTest, TheSlideFollowsTheSkillsNormalisedTime) {
    auto m = build(1001, World::BaseModel::ModelType::BATTLE);
    Owner owner(m.get());
    m->p_ModelNode()->transform()->setPosition({0, 0, 0});
    auto* ctl = m->p_ModelNode()->AddComponent<ActionController>();
    ctl->init(m->p_animator.get(), &owner);
    engine::GameObject* node = m->p_Node();
    const engine::Vector3 start = node->transform()->position();
    const engine::Vector3 back = node->transform()->localPosition();
    int finished = 0;
    EXPECT_TRUE(ctl->setSpecialAction(
        2, start + engine::Vector3(0, 3, 6),
        [&](const std::string& a) {
            ++finished;
            EXPECT_EQ(a, "");
        },
        1.0f));
    ASSERT_TRUE(dynamic_cast<SpecialAnimMoveToTarget*>(ctl->specialAct()));
    auto moved = [&] { return node->transform()->position() - start; };
    frame(125); // 0.125: not started
    EXPECT_NEAR(moved().z, 0.0f, 1e-4f);
    frame(125); // 0.25: a sixth of the way
    EXPECT_NEAR(moved().z, 1.0f, 1e-4f);
    EXPECT_NEAR(moved().y, 0.0f, 1e-4f);
    frames(2, 125); // 0.5: at the target
    EXPECT_NEAR(moved().z, 6.0f, 1e-4f);
    frames(3, 125); // 0.875: still there
    EXPECT_NEAR(moved().z, 6.0f, 1e-4f);
    frame(125); // 1.0: back at its saved place, finished once
    EXPECT_EQ(node->transform()->localPosition(), back);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(ctl->specialAct(), nullptr);
}

// A move that cannot run says why in one line, starts no clip (whose finish would never reach
// `finCall`), records no move, and never calls `finCall`.
TEST_F(ActionControllerTest, AMoveThatCannotRunSaysWhyAndPlaysNothing) {
    enum class On { Hero, Horse, BareAnimator, NoAnimator };
    struct Case {
        const char* what;
        int32_t id;
        On on;
        const char* says;
    };
    const Case cases[] = {
        {"a row of another type", 3, On::Hero, "special_skill_action_proto row 3: type 5 is no special move"},
        {"no row", 77, On::Hero, "special_skill_action_proto has no row 77"},
        {"a slide without a model node", 2, On::BareAnimator, "special move 2: the slide has no model node to move"},
        {"a slide with two times", 4, On::Hero,
         "special_skill_action_proto row 4: action_params needs three times, has 2"},
        {"a slide on a model without the clip", 2, On::Horse,
         "special move 2: the model has no \"skill_01\" for the slide to follow"},
        {"a dash without an animator", 1, On::NoAnimator, "special move 1: the dash has no animator to run on"},
    };
    for (const Case& c : cases) {
        World::BaseModelPtr model;
        std::unique_ptr<Owner> owner;
        ActionController* ctl = nullptr;
        switch (c.on) {
        case On::Hero:
        case On::Horse:
            model = build(c.on == On::Hero ? 1001 : 200002, World::BaseModel::ModelType::BATTLE);
            ASSERT_TRUE(model && model->p_Node()) << c.what;
            owner = std::make_unique<Owner>(model.get());
            ctl = model->p_ModelNode()->AddComponent<ActionController>();
            ctl->init(model->p_animator.get(), owner.get());
            break;
        case On::BareAnimator:
            ctl = bare();
            break;
        case On::NoAnimator:
            ctl = engine::GameObject::Create("no animator")->AddComponent<ActionController>();
            ctl->init(nullptr, nullptr);
            break;
        }
        engine::VisualRecorder::clear();
        const std::string before = logText();
        int finished = 0;
        EXPECT_FALSE(ctl->setSpecialAction(
            c.id, engine::Vector3(0, 0, 6), [&](const std::string&) { ++finished; }, 1.0f))
            << c.what;
        const std::string said = logText().substr(before.size());
        EXPECT_NE(said.find(c.says), std::string::npos) << c.what << ": " << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << c.what << ": " << said;
        EXPECT_EQ(ctl->getCurAction().first, "") << c.what << ": no clip starts";
        EXPECT_TRUE(engine::VisualRecorder::callsOf("animator.play").empty()) << c.what;
        EXPECT_EQ(ctl->specialAct(), nullptr) << c.what;
        frames(15, 100);
        EXPECT_EQ(finished, 0) << c.what;
        engine::Object::DestroyImmediate(ctl);
    }

    // A dash needs no clip: on a model without "skill_01" it starts at once and ends with its finish.
    auto horse = build(200002, World::BaseModel::ModelType::BATTLE);
    Owner owner(horse.get());
    auto* ctl = horse->p_ModelNode()->AddComponent<ActionController>();
    ctl->init(horse->p_animator.get(), &owner);
    int finished = 0;
    EXPECT_TRUE(ctl->setSpecialAction(
        1, engine::Vector3(4, 0, 0), [&](const std::string&) { ++finished; }, 1.0f));
    EXPECT_TRUE(dynamic_cast<SpecialAnimEllipseMove*>(ctl->specialAct()));
    frames(12, 125);
    EXPECT_EQ(finished, 1);
}

} // namespace
} // namespace kt::testing
