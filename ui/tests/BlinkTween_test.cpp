#include "ui/anim/BlinkTween.h"

#include "engine/Time.h"
#include "engine/ui/Tweens.h"
#include "ui/tests/WidgetTestSupport.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using BlinkTweenTest = testing::WidgetTest;

TEST_F(BlinkTweenTest, TheHintFadesAfterASecondAndAgainEveryFourWholeSeconds) {
    auto* w = child(layer, "hint")->AddComponent<engine::ui::UIWidget>();
    auto* blink = w->gameObject()->AddComponent<BlinkTween>();
    auto* fade = w->gameObject()->findComponent<engine::ui::TweenAlpha>();
    ASSERT_TRUE(fade);
    EXPECT_EQ(fade->delay, 1.0f);
    EXPECT_EQ(fade->duration, 2.0f);
    frames(50, 10); // 0.5 s: the first frame replayed it, still in its delay
    EXPECT_EQ(blink->m_lasttime, static_cast<int32_t>(engine::Time::utcNowSeconds()));
    EXPECT_EQ(w->alpha(), 1.0f);
    frames(200, 10); // 2.5 s: halfway through the fade
    EXPECT_NEAR(w->alpha(), 0.25f, 0.02f);
    const int64_t first = blink->m_lasttime;
    // The next replay comes once the device clock has moved more than 3 whole seconds on.
    int64_t replayAt = -1;
    for (int i = 0; i < 500 && replayAt < 0; ++i) {
        frame(10);
        if (blink->m_lasttime != first) {
            replayAt = engine::Time::utcNowMs();
        }
    }
    EXPECT_EQ(replayAt / 1000, first + 4);
    EXPECT_LT(replayAt % 1000, 20);
    EXPECT_EQ(w->alpha(), 0.0f) << "replayed, it waits its delay before fading again";
    frames(150, 10);
    EXPECT_NEAR(w->alpha(), 0.75f, 0.02f);
}

} // namespace
} // namespace kt
