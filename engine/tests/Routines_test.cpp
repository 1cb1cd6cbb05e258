/*
 * Drives coroutines and the engine clocks by hand, frame by frame, and checks on which frame each
 * step runs. A routine is a lambda that is called again for each step and returns a Yield saying
 * what to wait for, so its progress lives in captured counters. StartCoroutine runs the first step
 * before it returns; later steps run inside frame() or frames(), which makes the counts exact.
 */
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

using namespace kt::engine;

namespace {

class Host : public Behaviour {};

class RoutinesTest : public kt::testing::EngineTest {
protected:
    // Created on first use and then shared, so one StopAllCoroutines or SetActive(false) reaches
    // every routine of a test. Each test gets a fresh fixture, so the pointer starts null again.
    Host* host() {
        if (!m_host) {
            m_host = GameObject::Create("host")->AddComponent<Host>();
        }
        return m_host;
    }
    Host* m_host = nullptr;
};

TEST_F(RoutinesTest, FirstStepRunsInsideTheCallAndEachWaitResumesOnALaterFrame) {
    int steps = 0;
    Coroutine h = host()->StartCoroutine([&]() -> Yield {
        ++steps;
        return steps < 3 ? Yield::nextFrame() : Yield::done();
    });
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(engine().isRoutineRunning(h));
    frame();
    EXPECT_EQ(steps, 2);
    frame();
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(engine().isRoutineRunning(h));
    frame();
    EXPECT_EQ(steps, 3);
}

TEST_F(RoutinesTest, ScaledWaitsFreezeAtTimeScaleZeroAndRealWaitsDoNot) {
    int scaled = 0, real = 0;
    int s1 = 0, s2 = 0;
    // The first call returns the wait; the next one bumps the counter through the comma operator
    // and finishes, so 1 means the wait ended.
    host()->StartCoroutine([&]() -> Yield { return s1++ == 0 ? Yield::waitSeconds(0.05) : (++scaled, Yield::done()); });
    host()->StartCoroutine(
        [&]() -> Yield { return s2++ == 0 ? Yield::waitRealSeconds(0.05) : (++real, Yield::done()); });
    Time::setTimeScale(0);
    frames(10);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
    Time::setTimeScale(1);
    // Nothing accrued while the scale was 0: the 0.05 s wait still needs five running frames, so
    // four leave it pending.
    frames(4);
    EXPECT_EQ(scaled, 0);
    frame();
    EXPECT_EQ(scaled, 1);
}

TEST_F(RoutinesTest, ZeroSecondWaitResumesNextFrameNotInsideTheCall) {
    int fired = 0;
    int n = 0;
    host()->StartCoroutine([&]() -> Yield { return n++ == 0 ? Yield::waitSeconds(0) : (++fired, Yield::done()); });
    EXPECT_EQ(fired, 0);
    frame();
    EXPECT_EQ(fired, 1);
}

TEST_F(RoutinesTest, StoppedByHandleByStopAllAndWithTheirObject) {
    int a = 0, b = 0, c = 0;
    Coroutine ha = host()->StartCoroutine([&] {
        ++a;
        return Yield::nextFrame();
    });
    host()->StartCoroutine([&] {
        ++b;
        return Yield::nextFrame();
    });
    host()->StopCoroutine(ha);
    frame();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    host()->StopAllCoroutines();
    frame();
    EXPECT_EQ(b, 2);

    host()->StartCoroutine([&] {
        ++c;
        return Yield::nextFrame();
    });
    // Deactivation ends the routine for good; switching the object back on does not resume it, so
    // c stays at its starting 1.
    host()->gameObject()->SetActive(false);
    host()->gameObject()->SetActive(true);
    frame();
    EXPECT_EQ(c, 1);
    EXPECT_EQ(engine().runningRoutineCount(), 0u);
}

TEST_F(RoutinesTest, RefusedOnAnInactiveObjectAndEndedByItsDestruction) {
    host()->gameObject()->SetActive(false);
    Coroutine refused = host()->StartCoroutine([] { return Yield::nextFrame(); });
    EXPECT_FALSE(refused);
    host()->gameObject()->SetActive(true);
    int n = 0;
    host()->StartCoroutine([&] {
        ++n;
        return Yield::nextFrame();
    });
    Object::Destroy(host()->gameObject());
    frame(); // stepped once more before the end-of-frame destruction
    frame();
    EXPECT_EQ(n, 2);
    EXPECT_EQ(engine().runningRoutineCount(), 0u);
}

TEST_F(RoutinesTest, AThrowingStepEndsOnlyItsRoutine) {
    int good = 0;
    bool first = true;
    host()->StartCoroutine([&]() -> Yield {
        if (!first) {
            throw std::runtime_error("bad step");
        }
        first = false;
        return Yield::nextFrame();
    });
    host()->StartCoroutine([&] {
        ++good;
        return Yield::nextFrame();
    });
    int reported = 0;
    engine().setExceptionHandler([&](const std::exception&, const std::string&) { ++reported; });
    // The first frame throws and drops that routine, so two more add no report. The other runs
    // once at start and once per frame: 1 + 3 = 4.
    frames(3);
    EXPECT_EQ(reported, 1);
    EXPECT_EQ(good, 4);
}

TEST_F(RoutinesTest, WaitUntilIsCheckedEachFrame) {
    bool ready = false;
    int done = 0, n = 0;
    host()->StartCoroutine(
        [&]() -> Yield { return n++ == 0 ? Yield::waitUntil([&] { return ready; }) : (++done, Yield::done()); });
    frames(3);
    EXPECT_EQ(done, 0);
    ready = true;
    frame();
    EXPECT_EQ(done, 1);
}

TEST_F(RoutinesTest, ClocksAndWallClock) {
    Time::setWallClock(1000000, 3600);
    Time::setTimeScale(0.5);
    // Four frames of 25 ms make 100 ms real; at scale 0.5 game time gets half, 12.5 ms a frame.
    // The wall clock follows real time: 1000000 + 100 ms.
    frames(4, 25);
    EXPECT_EQ(Time::realtimeMicros(), 100000);
    EXPECT_EQ(Time::timeMicros(), 50000);
    EXPECT_EQ(Time::deltaTimeMicros(), 12500);
    EXPECT_EQ(Time::frameCount(), 4u);
    EXPECT_EQ(Time::utcNowMs(), 1000100);
    EXPECT_EQ(Time::localOffsetSeconds(), 3600);
}

} // namespace
