// The frame tweens that fly an interface object: in, hold and out; and a flight to a world point.
#include "ui/fly/FlyTweens.h"

#include "core/KetravoBehaviour.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/UIWidget.h"

#include <gtest/gtest.h>

#include <memory>

namespace kt::testing {
namespace {

using engine::GameObject;

class FlyTweensTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        title = GameObject::Create("waveTitle");
        widget = title->AddComponent<engine::ui::UIWidget>();
        // Runs tweens as tasks on an object of its own, so destroying the title does not take the
        // runner with it.
        host = GameObject::Create("host")->AddComponent<KetravoBehaviour>();
    }
    GameObject* title = nullptr;
    engine::ui::UIWidget* widget = nullptr;
    KetravoBehaviour* host = nullptr;
};

TEST_F(FlyTweensTest, TheWaveTitleFliesInHoldsAndFliesOut) {
    int finished = 0;
    FlyCenterAndOutTween t(
        title->transform(), 1.8f, 0.8f, [&](engine::Transform*) { ++finished; }, nullptr);
    // Expected values by game time: at 0.25 s x = -568 * 0.75 = -426 with alpha 0.25; at 1 s the
    // title is centred and opaque; at 1.55 s x = 568 * 0.25 = 142 with a quarter of the alpha
    // gone. The end comes at 1.8 s, the first duration given.
    struct Step {
        double ms;
        float x;
        float alpha;
    };
    // Each step is one frame of that length, then one tween step.
    const Step steps[] = {{250, -426.0f, 0.25f}, {750, 0.0f, 1.0f}, {550, 142.0f, 0.75f}};
    for (const Step& s : steps) {
        frame(s.ms);
        t.onUpdate();
        EXPECT_FLOAT_EQ(title->transform()->localPosition().x, s.x) << t.elapsed();
        EXPECT_FLOAT_EQ(widget->alpha(), s.alpha) << t.elapsed();
        EXPECT_FALSE(t.isEnd());
    }
    frame(250);
    t.onUpdate();
    EXPECT_TRUE(t.isEnd());
    // No behaviour runs this tween, so the test makes the closing call itself.
    t.onFininsh();
    EXPECT_EQ(finished, 1);
}

TEST_F(FlyTweensTest, AFlightWhoseObjectIsDestroyedEndsWithoutItsFinish) {
    int finished = 0;
    int steps = 0;
    host->StartTween(std::make_shared<FlyCenterAndOutTween>(
        title->transform(), 1.8f, 0.8f, [&](engine::Transform*) { ++finished; }, [&] { ++steps; }));
    frames(5);
    engine::Object::Destroy(title);
    frames(3);
    // The baseline is taken some frames after Destroy, so a last step around the destruction does
    // not count against the test.
    const int stepsAfter = steps;
    frames(300);
    EXPECT_EQ(steps, stepsAfter) << "the task ended";
    EXPECT_EQ(finished, 0);
}

TEST_F(FlyTweensTest, AnItemFlightSwingsBackInHeightAndEndsAtItsTarget) {
    GameObject* icon = GameObject::Create("icon");
    int finished = 0;
    FlyItemTween t(
        icon->transform(), {0, 0, 0}, {100, 50, 7}, 1.0f, [&](engine::Transform*) { ++finished; }, nullptr);
    frame(200);
    t.onUpdate();
    // x follows the square of the elapsed share: 100 * 0.2 * 0.2 = 4.
    EXPECT_FLOAT_EQ(icon->transform()->position().x, 4.0f);
    EXPECT_LT(icon->transform()->position().y, 0.0f) << "the backward swing";
    frame(800);
    t.onUpdate();
    EXPECT_TRUE(t.isEnd());
    EXPECT_NEAR(icon->transform()->position().x, 100.0f, 1e-4f);
    EXPECT_NEAR(icon->transform()->position().y, 50.0f, 1e-4f);
    // The target's z of 7 is not taken over: the flight ends with the z it started from.
    EXPECT_EQ(icon->transform()->position().z, 0.0f);
    t.onFininsh();
    EXPECT_EQ(finished, 1);

    FlyItemTween instant(icon->transform(), {0, 0, 0}, {3, 4, 0}, 0.0f, nullptr, nullptr);
    // No frame has passed since construction, so this single step must land on the target. It also
    // has to cope with both callbacks being null.
    instant.onUpdate();
    EXPECT_EQ(icon->transform()->position(), engine::Vector3(3, 4, 0)) << "no time to fly, no division by it";
}

} // namespace
} // namespace kt::testing
