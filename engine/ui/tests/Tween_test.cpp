/*
 * Checks the timing, end behaviour and written values of the tween components. A test adds tweens
 * to an object, advances simulated frames and reads the transform, colour or alpha they wrote. A
 * frame is 10 ms unless a length in milliseconds is given, so frames(5) is half of the usual 0.1 s
 * duration. Values reached midway are compared with a tolerance, and many end values exactly,
 * because a finished tween must land on its target.
 */
#include "engine/Time.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/tests/UITestSupport.h"

#include <gtest/gtest.h>

using namespace kt::engine;
using namespace kt::engine::ui;

namespace {

class TweenTest : public kt::testing::UITest {
protected:
    GameObject* go = nullptr;
    void SetUp() override {
        UITest::SetUp();
        go = child(layer, "target");
    }
    // The fields are set after the component is added but before any frame runs, so the tween's
    // first update already sees them.
    TweenScale* scale(float from, float to, float delay, float duration) {
        auto* t = go->AddComponent<TweenScale>();
        t->from = Vector3::one() * from;
        t->to = Vector3::one() * to;
        t->delay = delay;
        t->duration = duration;
        return t;
    }
    float sx() const { return go->transform()->localScale().x; }
};

TEST_F(TweenTest, OnceFinishesAtTheFirstFrameReachingDelayPlusDuration) {
    TweenScale* t = scale(0, 1, 0.05f, 0.1f);
    int finished = 0;
    UITweener* sender = nullptr;
    t->addOnFinished([&] {
        ++finished;
        // Read inside the handler, where current() names the tween that is finishing.
        sender = UITweener::current();
    });
    frames(4); // 0.04 s: still in the delay, nothing written
    EXPECT_FLOAT_EQ(sx(), 1.0f);
    frame(); // 0.05 s: the run begins at the start value
    EXPECT_FLOAT_EQ(sx(), 0.0f);
    frames(9); // 0.14 s
    // 0.09 s of the run has passed after the delay: 0.09 / 0.1 = 0.9.
    EXPECT_NEAR(sx(), 0.9f, 1e-5);
    EXPECT_EQ(finished, 0);
    frame(); // 0.15 s = delay + duration
    EXPECT_EQ(sx(), 1.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(sender, t);
    EXPECT_FALSE(t->enabled());
    frames(5);
    EXPECT_EQ(finished, 1);
}

TEST_F(TweenTest, UnevenFramesFinishOnTheFrameThatPassesTheEnd) {
    TweenScale* t = scale(0, 1, 0, 0.1f);
    frames(6, 16.0); // 0.096 s
    EXPECT_TRUE(t->enabled());
    EXPECT_NEAR(sx(), 0.96f, 1e-5);
    // The time overshoots to 1.12 of the duration, but the value stops at exactly 1.
    frame(16.0); // 0.112 s
    EXPECT_FALSE(t->enabled());
    EXPECT_EQ(sx(), 1.0f);
}

TEST_F(TweenTest, PingPongAndLoop) {
    auto* p = go->AddComponent<TweenPosition>();
    p->from = {0, 0, 0};
    p->to = {100, 0, 0};
    p->duration = 0.1f;
    p->style = UITweener::Style::PingPong;
    // Each step is half a duration, so the value turns round at 100 and at 0 without pausing
    // there.
    const float expected[] = {50, 100, 50, 0, 50, 100};
    for (float x : expected) {
        frames(5);
        EXPECT_NEAR(go->transform()->localPosition().x, x, 1e-3);
    }
    EXPECT_TRUE(p->enabled());
    p->style = UITweener::Style::Loop;
    p->resetToBeginning();
    frames(5);
    EXPECT_NEAR(go->transform()->localPosition().x, 50, 1e-3);
    // Twelve frames make 0.12 s; the loop wraps after 0.1 s, which leaves 0.02 s, or 20.
    frames(7);
    EXPECT_NEAR(go->transform()->localPosition().x, 20, 1e-3);
}

TEST_F(TweenTest, SeveralScaleTweensOnOneObject) {
    // A tip: 0.5 -> 1.4 over 0.1 s, then 1.4 -> 1.0 over 0.1 s after 0.1 s.
    TweenScale* a = scale(0.5f, 1.4f, 0, 0.1f);
    TweenScale* b = scale(1.4f, 1.0f, 0.1f, 0.1f);
    a->resetToBeginning();
    b->resetToBeginning(); // no sampling: b does not override a before its delay
    std::vector<TweenScale*> all;
    go->GetComponents(all);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1], b); // told apart by their order on the object
    EXPECT_EQ(sx(), 1.0f);
    frames(5);
    // Halfway through a: 0.5 + 0.9 * 0.5 = 0.95. The delayed b must not write yet.
    EXPECT_NEAR(sx(), 0.95f, 1e-5);
    frames(5); // a ends at 1.4 and b starts at 1.4
    EXPECT_NEAR(sx(), 1.4f, 1e-5);
    frames(5);
    EXPECT_FALSE(a->enabled());
    // Halfway through b: 1.4 - 0.4 * 0.5 = 1.2. By now a has switched itself off, so it no longer
    // writes.
    EXPECT_NEAR(sx(), 1.2f, 1e-5);
    frames(5);
    EXPECT_NEAR(sx(), 1.0f, 1e-5);
    // When two run at once the later one writes last.
    TweenScale* c = scale(0, 1, 0, 0.1f);
    TweenScale* d = scale(2, 3, 0, 0.1f);
    (void)c;
    (void)d;
    frames(5);
    // Halfway, c would give 0.5 and d gives 2.5; d was added last and wins.
    EXPECT_NEAR(sx(), 2.5f, 1e-5);
}

TEST_F(TweenTest, ResetWritesNothingAndFinishHandlersMayReplayOrReplace) {
    auto* p = go->AddComponent<TweenPosition>();
    p->from = {5, 0, 0};
    p->to = {10, 0, 0};
    p->duration = 0.05f;
    p->setEnabled(false);
    p->resetToBeginning();
    // Still 0 and not the start value 5: resetting only rewinds, and the tween is disabled.
    EXPECT_EQ(go->transform()->localPosition().x, 0.0f);
    int runs = 0;
    p->setOnFinished([&] {
        // Replays twice from inside its own finish handler and stops at the third run. Three runs
        // of 5 frames fit in the 20 below.
        if (++runs < 3) {
            p->resetToBeginning();
            p->playForward();
        }
    });
    p->playForward();
    frames(20);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(go->transform()->localPosition().x, 10.0f);
    // Setting the only handler drops the others; adding keeps them.
    int a = 0, b = 0;
    p->addOnFinished([&] { ++a; });
    // Drops the replaying handler as well as the one that counts a, so the next run finishes only
    // once.
    p->setOnFinished([&] { ++b; });
    p->resetToBeginning();
    p->playForward();
    frames(10);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    // Playing backwards from the end returns to the start value.
    p->playReverse();
    frames(10);
    EXPECT_EQ(go->transform()->localPosition().x, 5.0f);
    // Reaching the start in reverse counts as finishing too.
    EXPECT_EQ(b, 2);
}

TEST_F(TweenTest, TimeScaleInactivityAndRealTime) {
    TweenScale* scaled = scale(0, 1, 0, 0.1f);
    GameObject* other = child(layer, "other");
    auto* real = other->AddComponent<TweenScale>();
    real->from = Vector3::zero();
    real->to = Vector3::one();
    real->duration = 0.1f;
    real->ignoreTimeScale = true;
    frames(2);
    Time::setTimeScale(0.0);
    frames(3);
    EXPECT_NEAR(sx(), 0.2f, 1e-5);
    // All five frames count here, but only the two before the pause count for the scaled tween.
    EXPECT_NEAR(other->transform()->localScale().x, 0.5f, 1e-5);
    Time::setTimeScale(1.0);
    // Inactive time does not count.
    go->SetActive(false);
    frames(30);
    go->SetActive(true);
    frame();
    // Two frames before the pause and this one make 0.03 s; the 30 inactive frames add nothing.
    EXPECT_NEAR(sx(), 0.3f, 1e-5);
    EXPECT_TRUE(scaled->enabled());
}

TEST_F(TweenTest, RotationLerpsEulerWithoutWrapping) {
    auto* r = go->AddComponent<TweenRotation>();
    // Seven full turns. Taking the shortest way between angles would give no movement at all,
    // since -2520 is a multiple of 360.
    r->to = {0, 0, -2520};
    r->duration = 6.0f;
    frames(300); // 3 s
    EXPECT_NEAR(go->transform()->localEulerAngles().z, -1260.0f, 1e-2);
    frames(300);
    EXPECT_EQ(go->transform()->localEulerAngles().z, -2520.0f);
}

TEST_F(TweenTest, AlphaColourCurvesAndBegin) {
    auto* s = go->AddComponent<UISprite>();
    auto* a = go->AddComponent<TweenAlpha>();
    a->from = 1;
    a->to = 0;
    a->duration = 0.1f;
    a->method = UITweener::Method::EaseOut;
    frames(5);
    // Ease-out at half time is sin(45°), about 0.707, so alpha has already fallen to about 0.293.
    EXPECT_NEAR(s->alpha(), 1.0f - std::sin(3.14159265f * 0.25f), 1e-5);
    // A panel fades when there is no widget.
    auto* pa = layer->AddComponent<TweenAlpha>();
    pa->from = 1;
    pa->to = 0.5f;
    pa->duration = 0.1f;
    frames(10);
    EXPECT_FLOAT_EQ(panel->alpha(), 0.5f);

    auto* c = TweenColor::begin(go, 0.1f, Color(0, 0, 0, 1));
    // Rises to 1 at half time and returns to 0, so the target colour shows in the middle of the
    // run.
    c->animationCurve = AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 1, 0, 0}});
    frames(5);
    EXPECT_EQ(s->color().r, 0.0f); // the curve reaches 1 at half time

    go->transform()->setLocalScale({2, 2, 2});
    // Starts from the object's current scale: halfway from 2 to 1 is 1.5, and this easing passes
    // through one half at half time.
    TweenScale* b = TweenScale::begin(go, 0.1f, {1, 1, 1});
    b->method = UITweener::Method::EaseInOut;
    frames(5);
    EXPECT_NEAR(sx(), 1.5f, 1e-5);
    TweenScale::begin(go, 0.0f, {4, 4, 4});
    // Checked without running a frame, so the value must be written during begin itself.
    EXPECT_EQ(sx(), 4.0f); // a zero duration lands at once
}

} // namespace
