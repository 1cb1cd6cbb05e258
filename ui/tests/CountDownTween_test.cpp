#include "ui/anim/CountDownTween.h"

#include "engine/ui/Tweens.h"
#include "ui/tests/WidgetTestSupport.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using CountDownTweenTest = testing::WidgetTest;

TEST_F(CountDownTweenTest, HalfTurnsAlternateForAsLongAsTheObjectLives) {
    engine::GameObject* go = child(layer, "hourglass");
    go->AddComponent<CountDownTween>();
    auto z = [&] { return go->transform()->localEulerAngles().z; };
    frames(20, 10); // 0.2 s: still in the delay
    EXPECT_EQ(z(), 0.0f);
    frames(50, 10); // 0.7 s: 0.3 s into 180 -> 360
    EXPECT_NEAR(z(), 270.0f, 0.5f);
    frames(31, 10); // 1.01 s: the first half turn is done, the next waits its delay
    EXPECT_EQ(z(), 360.0f);
    // Each half turn starts in the frame the previous one ended, so within a frame (3 degrees) of
    // the ideal timeline.
    frames(70, 10); // 1.71 s: 0.3 s into 0 -> 180
    EXPECT_NEAR(z(), 90.0f, 3.5f);
    frames(40, 10); // 2.11 s
    EXPECT_EQ(z(), 180.0f);
    frames(60, 10); // 2.71 s: 0.3 s into 180 -> 360 again
    EXPECT_NEAR(z(), 270.0f, 6.5f);
    std::vector<engine::ui::TweenRotation*> tweens;
    go->GetComponents(tweens);
    EXPECT_EQ(tweens.size(), 1u);
}

} // namespace
} // namespace kt
