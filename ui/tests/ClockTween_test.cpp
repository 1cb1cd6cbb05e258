#include "ui/anim/ClockTween.h"

#include "engine/Time.h"
#include "ui/tests/WidgetTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>

namespace kt {
namespace {

constexpr double FRAME_MS = 1000.0 / 64; // exact in binary, so swing ends fall on known frames

class ClockTweenTest : public testing::WidgetTest {
protected:
    float z() const { return go->transform()->localEulerAngles().z; }

    // Runs one round and returns the angles where the wobble turned, then the angle it ended on.
    std::vector<float> round(SwingTween* t) {
        std::vector<float> turns;
        float prev = z();
        int dir = 0;
        for (int i = 0; i < 200 && !t->m_isdelay; ++i) {
            frame(FRAME_MS);
            float now = z();
            int d = now > prev ? 1 : (now < prev ? -1 : 0);
            if (d != 0 && dir != 0 && d != dir) {
                turns.push_back(prev);
            }
            if (d != 0) {
                dir = d;
            }
            prev = now;
        }
        turns.push_back(z());
        return turns;
    }

    // Frames until the angle changes again; the wall-clock time of that frame.
    int64_t resumeTimeMs() {
        float held = z();
        for (int i = 0; i < 1000; ++i) {
            frame(FRAME_MS);
            if (z() != held) {
                return engine::Time::utcNowMs();
            }
        }
        return -1;
    }

    engine::GameObject* go = nullptr;
};

TEST_F(ClockTweenTest, AClockRingsThroughItsSwingsAndPausesTwoWholeSecondsOfTheDeviceClock) {
    go = child(layer, "clock");
    auto* clock = go->AddComponent<ClockTween>();
    std::vector<float> turns = round(clock);
    ASSERT_EQ(turns.size(), 5u);
    const float expected[] = {-5, 5, -5, 5};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(turns[i], expected[i], 0.1f) << i;
    }
    EXPECT_EQ(turns[4], 0.0f);
    EXPECT_EQ(turns[0], -5.0f) << "the first swing ends exactly on -r";
    EXPECT_EQ(clock->m_index, 4);

    const int64_t pausedAt = engine::Time::utcNowMs();
    const int64_t due = (pausedAt / 1000 + 2) * 1000;
    int64_t resumed = resumeTimeMs();
    EXPECT_GE(resumed, due);
    // The frame that sees the pause over only ends it; the next one moves.
    EXPECT_LE(resumed, due + 2 * FRAME_MS);
    EXPECT_EQ(clock->m_index, 0);
    EXPECT_LT(z(), 0.0f) << "the next round starts towards -r again";
}

TEST_F(ClockTweenTest, ARockingButtonSwingsLinearlyAndEndsAtRest) {
    go = child(layer, "rock");
    auto* rock = go->AddComponent<RockTween>();
    std::vector<float> turns = round(rock);
    // It jumps from rest to near +5 at its first frame, then swings -5 +5 -5 +5 -5 (each end
    // exact: the linear curve holds its end) and comes to rest at 0.
    ASSERT_EQ(turns.size(), 7u);
    EXPECT_GT(turns[0], 4.0f);
    const float expected[] = {-5, 5, -5, 5, -5, 0};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(turns[i + 1], expected[i]) << i;
    }
    int64_t due = (engine::Time::utcNowMs() / 1000 + 2) * 1000;
    EXPECT_GE(resumeTimeMs(), due);
}

} // namespace
} // namespace kt
