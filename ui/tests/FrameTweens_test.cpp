/*
 * Checks the easing curves and Bezier by their numbers, then runs the tweens built on them frame
 * by frame. The curve tests are plain calls taking elapsed time, start value, total change and
 * duration. The tween tests share a fixture in which one object runs the tween through StartTween
 * and another is moved, with time advanced by frames(count, milliseconds). Callbacks count updates
 * and finishes, which shows when a tween ends as well as where it leaves its object.
 */
#include "core/KetravoBehaviour.h"
#include "core/testing/CoreFixture.h"
#include "engine/Engine.h"
#include "ui/tween/Bezier.h"
#include "ui/tween/EaseFuntion.h"
#include "ui/tween/TransformTween.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace kt::testing {
namespace {

using engine::Vector3;
using E = EaseFuntion;

TEST(EaseFuntionTest, EndsClampWhereTheCurveSaysAndExtrapolateElsewhere) {
    struct Case {
        const char* what;
        float got;
        float want;
    };
    // Compared exactly, so a clamped row must return start plus change itself. In (5, 10, 20, 4)
    // the time is 1 past the duration and the end is 10 + 20 = 30; without a clamp Linear would
    // give 10 + 20 * 5 / 4 = 35.
    const Case exact[] = {
        {"Linear past the end", E::Linear(5, 10, 20, 4), 30},
        {"QuadEaseOut past the end", E::QuadEaseOut(5, 10, 20, 4), 30},
        {"QuadEaseIn past the end", E::QuadEaseIn(5, 10, 20, 4), 30},
        {"ExpoEaseOut past the end", E::ExpoEaseOut(5, 10, 20, 4), 30},
        {"ExpoEaseInOut past the end", E::ExpoEaseInOut(5, 10, 20, 4), 30},
        {"QuartEaseIn past the end", E::QuartEaseIn(5, 10, 20, 4), 30},
        {"QuartEaseIn at the end is not clamped", E::QuartEaseIn(4, 10, 20, 4), 30},
        {"CubicEaseIn extrapolates", E::CubicEaseIn(2, 0, 1, 1), 8},
        {"ExpoEaseIn at 0", E::ExpoEaseIn(0, 3, 5, 2), 3},
        {"ExpoEaseOut at the end", E::ExpoEaseOut(2, 3, 5, 2), 8},
        {"ElasticEaseOut at the end", E::ElasticEaseOut(2, 3, 5, 2), 8},
        {"ElasticEaseInOut at the end", E::ElasticEaseInOut(2, 3, 5, 2), 8},
        {"ElasticEaseIn at the end", E::ElasticEaseIn(2, 3, 5, 2), 8},
        {"QuadEaseOutIn first half", E::QuadEaseOutIn(0.25f, 0, 1, 1), E::QuadEaseOut(0.5f, 0, 0.5f, 1)},
        {"QuadEaseOutIn second half", E::QuadEaseOutIn(0.75f, 0, 1, 1), E::QuadEaseIn(0.5f, 0.5f, 0.5f, 1)},
    };
    for (const Case& c : exact) {
        EXPECT_EQ(c.got, c.want) << c.what;
    }
    // Each half covers half the change: the ease-out gives 0.5 * 0.75 = 0.375, the ease-in starts
    // at 0.5 and adds 0.5 * 0.25, making 0.625.
    EXPECT_FLOAT_EQ(E::QuadEaseOutIn(0.25f, 0, 1, 1), 0.375f);
    EXPECT_FLOAT_EQ(E::QuadEaseOutIn(0.75f, 0, 1, 1), 0.625f);
    EXPECT_NEAR(E::BounceEaseOut(0.5f, 0, 1, 1), 0.765625f, 1e-6f);
    // A curve through the middle: every family starts at b and reaches b + c.
    float (*const fns[])(float, float, float, float) = {
        E::QuadEaseInOut, E::CubicEaseOut,   E::CubicEaseInOut, E::QuartEaseOut,    E::QuartEaseInOut, E::QuintEaseOut,
        E::QuintEaseIn,   E::QuintEaseInOut, E::SineEaseOut,    E::SineEaseIn,      E::SineEaseInOut,  E::CircEaseOut,
        E::CircEaseIn,    E::CircEaseInOut,  E::BounceEaseIn,   E::BounceEaseInOut, E::BackEaseOut,    E::BackEaseIn,
        E::BackEaseInOut, E::BackEaseOutIn,  E::ExpoEaseOutIn,  E::BounceEaseOutIn};
    // Start 2 and change 4 put the ends at 2 and 6; a start other than 0 also catches a curve that
    // leaves it out.
    for (auto f : fns) {
        EXPECT_NEAR(f(0, 2, 4, 1), 2, 1e-3f);
        EXPECT_NEAR(f(1, 2, 4, 1), 6, 1e-3f);
    }
    // Outside [0, d] the circular curves give NaN rather than a clamp.
    EXPECT_TRUE(std::isnan(E::CircEaseIn(2, 0, 1, 1)));
}

// Here Linear runs on past the duration, to 35 where the other set stops at 30, and the Back
// curves take the overshoot as a fifth argument. 1.70158 must reproduce the other set exactly, and
// a larger value lifts the same point higher.
TEST(EaseFuntionTest, EffectSetTakesItsOvershootAndDropsTheLinearClamp) {
    EXPECT_EQ(EasingEffectUtil::Linear(5, 10, 20, 4), 35);
    EXPECT_EQ(EasingEffectUtil::BackEaseOut(0.3f, 0, 1, 1, 1.70158f), E::BackEaseOut(0.3f, 0, 1, 1));
    EXPECT_EQ(EasingEffectUtil::BackEaseInOut(0.7f, 0, 1, 1, 1.70158f), E::BackEaseInOut(0.7f, 0, 1, 1));
    EXPECT_GT(EasingEffectUtil::BackEaseOut(0.7f, 0, 1, 1, 3.0f), EasingEffectUtil::BackEaseOut(0.7f, 0, 1, 1, 1.0f));
    EXPECT_NEAR(EasingEffectUtil::Bounce(0.5f, 0, 1, 1), E::BounceEaseOut(0.5f, 0, 1, 1), 1e-6f);
    EXPECT_EQ(EasingEffectUtil::Quintic(0.5f, 0, 32, 1), 1);
}

// The middle arguments are offsets from the start and the end, so the control points are (0, 1, 0)
// and (1, 1, 0). At 0.5 the weights 1/8, 3/8, 3/8, 1/8 give x = 3/8 + 1/8 = 0.5 and y = 3/8 + 3/8
// = 0.75.
TEST(BezierTest, HandlesAreRelativeToTheirEndPointsAndChangesAreSeen) {
    Bezier b({0, 0, 0}, {0, 1, 0}, {0, 1, 0}, {1, 0, 0});
    Vector3 mid = b.GetPointAtTime(0.5f);
    EXPECT_FLOAT_EQ(mid.x, 0.5f);
    EXPECT_FLOAT_EQ(mid.y, 0.75f);
    EXPECT_FLOAT_EQ(mid.z, 0.0f);
    b.p0 = {1, 1, 1};
    EXPECT_EQ(b.GetPointAtTime(0.0f), Vector3(1, 1, 1));
}

// Runner and moved object are separate, so a test can destroy the target while the host keeps
// running its routines.
class FrameTweenTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        host = engine::GameObject::Create("GameStart")->AddComponent<KetravoBehaviour>();
        target = engine::GameObject::Create("icon");
    }
    KetravoBehaviour* host = nullptr;
    engine::GameObject* target = nullptr;
};

TEST_F(FrameTweenTest, BezierTweenReachesTheEndAtTheStepThatPassesItsTime) {
    int finished = 0;
    int updates = 0;
    auto tween = std::make_shared<BezierTween>(
        target->transform(), Vector3(0, 0, 0), Vector3(0, 0, 0), Vector3(0, 0, 0), Vector3(100, 0, 0), 1.0f,
        [&](engine::Transform* t) { finished += t != nullptr; }, [&] { ++updates; });
    host->StartTween(tween);
    EXPECT_EQ(updates, 1); // the first step runs inside the call
    frames(50, 10.0);      // 0.5 s
    // Quadratic ease-in timing: a quarter of the way along the parameter at half time.
    Bezier curve({0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {100, 0, 0});
    // With zero handles x is 100 * (3u^2 - 2u^3), which is 15.625 at u = 0.25. One frame moves x
    // by about 1.1 here, so the tolerance also notices a step too many.
    EXPECT_NEAR(target->transform()->position().x, curve.GetPointAtTime(0.25f).x, 0.5f);
    // This reaches 0.99 s, just short of the end; the two frames after it pass 1 s with room for
    // rounding in the summed time.
    frames(49, 10.0);
    EXPECT_EQ(finished, 0);
    frames(2, 10.0);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(target->transform()->position().x, 100.0f);
}

TEST_F(FrameTweenTest, CameraMoveTurnsTheAnglesWithoutWrapping) {
    auto* cam = engine::GameObject::Create("WorldCamera")->AddComponent<KetravoBehaviour>();
    cam->transform()->setLocalEulerAngles({0, 350, 0});
    bool done = false;
    host->StartTween(std::make_shared<CameraTargetMoveTween>(
        cam, Vector3(10, 0, 0), Vector3(0, 10, 0), 1.0f, [&] { done = true; }, nullptr));
    frames(50, 10.0);
    // The angle is interpolated as a plain number, so halfway from 350 to 10 is 180. Turning the
    // short way would be near 0 here.
    EXPECT_NEAR(cam->transform()->localEulerAngles().y, 180.0f, 1.0f);
    EXPECT_NEAR(cam->transform()->position().x, 5.0f, 0.1f);
    frames(51, 10.0);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(cam->transform()->localEulerAngles().y, 10.0f);
}

TEST_F(FrameTweenTest, ZeroDurationAppliesTheEndAtOnceAndALostTargetEndsTheTask) {
    int finished = 0;
    host->StartTween(std::make_shared<TransformTween>(
        target->transform(), TransformTween::TransfromType::LOCAL_SCALE, Vector3(1, 1, 1), Vector3(2, 2, 2), 0.0f,
        [&](engine::Transform*) { ++finished; }, nullptr));
    EXPECT_EQ(target->transform()->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(finished, 1);

    // The moved object goes mid-way: the task ends without its finish call instead of running on.
    const size_t before = engine::Engine::instance().runningRoutineCount();
    host->StartTween(std::make_shared<TransformTween>(
        target->transform(), TransformTween::TransfromType::LOCAL_POSITION, Vector3(0, 0, 0), Vector3(10, 0, 0), 1.0f,
        [&](engine::Transform*) { ++finished; }, nullptr));
    int bezierUpdates = 0;
    host->StartTween(std::make_shared<BezierTween>(
        target->transform(), Vector3(), Vector3(), Vector3(), Vector3(1, 1, 1), 1.0f,
        [&](engine::Transform*) { ++finished; }, [&] { ++bezierUpdates; }));
    frames(10, 10.0);
    // Destroy takes effect late: the next frame still moves the object, the one after finds it
    // gone, and the rest add nothing. Updates are thus 1 + 10 + 1 + 1 = 13, the ending step
    // included, while finished keeps the 1 from the zero-duration tween.
    engine::Object::Destroy(target);
    frames(5, 10.0);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(engine::Engine::instance().runningRoutineCount(), before);
    // One step inside the call, eleven while it exists, and the step that finds it gone.
    EXPECT_EQ(bezierUpdates, 13);
}

} // namespace
} // namespace kt::testing
