/*
 * Tests a scale animation that runs through a list of target scales, each with its own time in
 * seconds. The tests step frames of 10 ms and read the object's scale midway, at the end, after a
 * restart and after the component is destroyed.
 */
#include "ui/anim/QVTweenScale.h"

#include "ui/tests/WidgetTestSupport.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using engine::Vector3;

using QVTweenScaleTest = testing::WidgetTest;

TEST_F(QVTweenScaleTest, GrowsShrinksThenStopsAndCallsTheEndCallback) {
    engine::GameObject* go = child(layer, "pulse");
    auto* pulse = go->AddComponent<QVTweenScale>();
    pulse->tweens = {Vector3(1.2f, 1.2f, 1.2f), Vector3(1, 1, 1)};
    pulse->tweenTimes = {0.1f, 0.1f};
    int ended = 0;
    pulse->start([&] { ++ended; });
    frames(5, 10);
    // 50 ms is half of the first 0.1 s segment, and halfway from 1 to 1.2 is 1.1.
    EXPECT_NEAR(go->transform()->localScale().x, 1.1f, 1e-4);
    frames(10, 10);
    EXPECT_NEAR(go->transform()->localScale().y, 1.1f, 1e-4);
    EXPECT_EQ(ended, 0);
    frames(6, 10);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(pulse->enabled());
    // The scale need not land exactly on the target: one 10 ms frame moves it by 0.02, inside the
    // 0.03 allowed.
    EXPECT_NEAR(go->transform()->localScale().x, 1.0f, 0.03f);
    frames(5, 10);
    EXPECT_EQ(ended, 1);

    // Restarted from the scale it had when enabled.
    go->transform()->setLocalScale({3, 3, 3});
    pulse->start(nullptr);
    frames(5, 10);
    EXPECT_NEAR(go->transform()->localScale().x, 2.1f, 1e-4) << "enabled again: starts from its scale then";
}

TEST_F(QVTweenScaleTest, MismatchedListsUseTheShorterAndDestructionRestoresTheScale) {
    engine::GameObject* go = child(layer, "pulse");
    go->transform()->setLocalScale({2, 2, 2});
    auto* pulse = go->AddComponent<QVTweenScale>();
    pulse->tweens = {Vector3(4, 4, 4), Vector3(9, 9, 9)};
    pulse->tweenTimes = {0.1f};
    pulse->start(nullptr);
    EXPECT_EQ(pulse->mLenth, 1);
    frames(20, 10);
    EXPECT_FALSE(pulse->enabled());
    // Staying below 4.01 shows that the second target, 9, which has no time of its own, is not
    // played.
    EXPECT_LT(go->transform()->localScale().x, 4.01f);
    engine::Object::DestroyImmediate(pulse);
    EXPECT_EQ(go->transform()->localScale(), Vector3(2, 2, 2));

    // No segments: it stops at its first frame.
    auto* empty = go->AddComponent<QVTweenScale>();
    int ended = 0;
    empty->start([&] { ++ended; });
    frame(10);
    EXPECT_EQ(ended, 1);
}

} // namespace
} // namespace kt
