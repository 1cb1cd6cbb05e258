/*
 * Drives a scheduler through frames of known length and checks which jobs fire, in what order and
 * with what elapsed time. Jobs enter through register_, which returns a handle, or through
 * connect, which returns a connection; the two differ in how quickly a removal takes effect during
 * a pass. A frame runs a pass only while the scheduler is started and has jobs, and elapsed time
 * is measured from the previous pass, not the previous frame.
 */
#include "core/SchedulerManager.h"
#include "core/testing/CoreFixture.h"
#include "engine/Time.h"

#include <gtest/gtest.h>
#include <vector>

using namespace kt;

namespace {

// Lets a test place the handle counter close to its maximum instead of registering jobs until it
// gets there.
class TestScheduler : public SchedulerManager {
public:
    void setHandlerIndex(int32_t v) { m_handler_index = v; }
};

// Every test starts with a new scheduler, whose first handle is 1; the log text expected from the
// throwing job relies on that.
class SchedulerTest : public kt::testing::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        sched = engine::GameObject::Create("GameStart")->AddComponent<TestScheduler>();
    }
    TestScheduler* sched = nullptr;
};

TEST_F(SchedulerTest, IntervalsFireAtMostOncePerPassAndDropTheRemainder) {
    // interval -> passes (10 ms frames) on which the job fires, over 6 frames
    struct Case {
        int32_t interval;
        std::vector<int> fires;
    };
    // With 16 ms the job fires at 20 ms and the extra 4 ms are lost, so it fires next on pass 4
    // and then on pass 6; carrying them over would give 2, 4, 5. An interval of 5 ms fits twice
    // into a frame and still fires once.
    const Case cases[] = {
        {0, {1, 2, 3, 4, 5, 6}}, {5, {1, 2, 3, 4, 5, 6}}, {16, {2, 4, 6}}, {20, {2, 4, 6}}, {30, {3, 6}}};
    for (const Case& c : cases) {
        std::vector<int> fired;
        int frameNo = 0;
        int32_t h = sched->register_([&](int32_t, int32_t) { fired.push_back(frameNo); }, c.interval, false);
        for (frameNo = 1; frameNo <= 6; ++frameNo) {
            frame(10);
        }
        EXPECT_EQ(fired, c.fires) << "interval " << c.interval;
        // The listener holds references to fired and frameNo, which end with this iteration, so
        // the job must be gone before the next case runs frames.
        sched->unregister(h);
    }
}

TEST_F(SchedulerTest, ListenersGetRealElapsedSinceThePreviousPassAndTheRealClock) {
    frames(100, 10); // no jobs: no pass, so the first pass measures from start-up
    std::vector<std::pair<int32_t, int32_t>> calls;
    sched->register_([&](int32_t e, int32_t n) { calls.emplace_back(e, n); }, 1000, true);
    // The 1000 ms without jobs plus this frame make 1010, enough for the 1000 ms interval on the
    // very first pass.
    frame(10);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], std::make_pair(1010, 1010));
}

TEST_F(SchedulerTest, AddsAndRemovalsDuringAPassTakeEffectAfterIt) {
    std::vector<std::string> log;
    // Declared ahead of the first job because its listener refers to both. victim gets its handle
    // before the first frame runs.
    int32_t victim = 0, late = 0;
    sched->register_(
        [&](int32_t, int32_t) {
            log.push_back("a");
            sched->unregister(victim); // still fires this pass
            // Handles start at 1, so 0 means that nothing was added yet; the additions happen on
            // the first pass only. The unregister above runs again on the second pass, when victim
            // is already gone, and changes nothing.
            if (!late) {
                late = sched->register_([&](int32_t, int32_t) { log.push_back("late"); }, 0, false);
                int32_t ghost = sched->register_([&](int32_t, int32_t) { log.push_back("ghost"); }, 0, false);
                // Added and removed within one pass, so it never gets to run.
                sched->unregister(ghost);
            }
        },
        0, false);
    victim = sched->register_([&](int32_t, int32_t) { log.push_back("victim"); }, 0, false);
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "victim"}));
    EXPECT_FALSE(sched->hasJob(victim));
    log.clear();
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "late"}));
    EXPECT_EQ(sched->jobCount(), 2u);
}

TEST_F(SchedulerTest, ACutConnectionTakesItsJobOutAtOnceEvenMidPass) {
    std::vector<std::string> log;
    engine::Connection late, fresh;
    bool freshWasConnected = false;
    engine::Connection first = sched->connect(
        [&](int32_t, int32_t) {
            log.push_back("first");
            late.disconnect(); // later in this pass: does not run now
            // An id of 0 marks a connection that was never made, so fresh is created on the first
            // pass.
            if (fresh.id() == 0) {
                fresh = sched->connect([&](int32_t, int32_t) { log.push_back("fresh"); }, 0, false);
                freshWasConnected = fresh.connected(); // waiting for the next pass, yet held
                fresh.disconnect();                    // never runs
            }
        },
        0, false);
    late = sched->connect([&](int32_t, int32_t) { log.push_back("late"); }, 0, false);
    // The connection's id is the job's handle. It is read before the cut so that the scheduler can
    // be asked about the job afterwards.
    const auto lateHandle = static_cast<int32_t>(late.id());
    EXPECT_TRUE(sched->hasJob(lateHandle));
    frame();
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "first"}));
    EXPECT_TRUE(freshWasConnected);
    EXPECT_FALSE(sched->hasJob(lateHandle));
    EXPECT_EQ(sched->jobCount(), 1u);
    EXPECT_TRUE(first.connected());
}

TEST_F(SchedulerTest, FreedPlacesAreReusedMostRecentFirst) {
    std::vector<int> order;
    std::vector<int32_t> h;
    for (int i = 0; i < 4; ++i) {
        h.push_back(sched->register_([&, i](int32_t, int32_t) { order.push_back(i); }, 0, false));
    }
    // The place freed last is given out first. Jobs run by place and not by age, so 11 runs before
    // 10 although it was added later.
    sched->unregister(h[1]);
    sched->unregister(h[2]);
    sched->register_([&](int32_t, int32_t) { order.push_back(10); }, 0, false); // takes 2's place
    sched->register_([&](int32_t, int32_t) { order.push_back(11); }, 0, false); // takes 1's place
    frame();
    EXPECT_EQ(order, (std::vector<int>{0, 11, 10, 3}));
}

TEST_F(SchedulerTest, PauseHoldsNormalJobsAndResumeRestoresScaleOne) {
    int normal = 0, nopause = 0;
    sched->register_([&](int32_t, int32_t) { ++normal; }, 20, false);
    sched->register_([&](int32_t, int32_t) { ++nopause; }, 20, true);
    frame(10);
    sched->pauseGame();
    EXPECT_EQ(engine::Time::timeScale(), 0.0);
    frames(10, 10);
    EXPECT_EQ(normal, 0);
    // One frame before the pause and ten during it make 11 passes of 10 ms; a 20 ms job fires on
    // passes 2, 4, 6, 8 and 10.
    EXPECT_EQ(nopause, 5);
    sched->resumeGame();
    EXPECT_EQ(engine::Time::timeScale(), 1.0);
    // The 10 ms gathered before the pause survive it: with this frame they reach 20. Had they been
    // lost, the job would not fire yet.
    frame(10); // carries on from its 10 ms
    EXPECT_EQ(normal, 1);
}

TEST_F(SchedulerTest, StopHandsTheWholeStoppedTimeToTheFirstPassAfterStart) {
    std::vector<int32_t> elapsed;
    sched->register_([&](int32_t e, int32_t) { elapsed.push_back(e); }, 0, true);
    frame(10);
    sched->stop();
    frames(50, 10);
    sched->start();
    frame(10);
    // The clock runs on while the scheduler is stopped: 50 frames of 10 ms plus the first one
    // after start give 510.
    EXPECT_EQ(elapsed, (std::vector<int32_t>{10, 510}));
}

TEST_F(SchedulerTest, HandlesWrapAfterTheHighestAndSkipThoseInUse) {
    // The counter holds the last handle given, so the next is one higher. After the maximum it
    // goes on at 1, not 0.
    sched->setHandlerIndex(SchedulerManager::MAX_HANDLER_INDEX - 1);
    EXPECT_EQ(sched->register_([](int32_t, int32_t) {}, 0, false), SchedulerManager::MAX_HANDLER_INDEX);
    int32_t one = sched->register_([](int32_t, int32_t) {}, 0, false);
    EXPECT_EQ(one, 1);
    sched->setHandlerIndex(SchedulerManager::MAX_HANDLER_INDEX);
    EXPECT_EQ(sched->register_([](int32_t, int32_t) {}, 0, false), 2); // 1 is in use
}

TEST_F(SchedulerTest, AThrowingListenerIsLoggedAndDoesNotStarveLaterJobs) {
    int after = 0;
    sched->register_([](int32_t, int32_t) { throw std::runtime_error("broken job"); }, 0, false);
    sched->register_([&](int32_t, int32_t) { ++after; }, 0, false);
    frames(3);
    // The exception is caught around the single job, so the later job still runs in all three
    // passes.
    EXPECT_EQ(after, 3);
    EXPECT_NE(logText().find("[EXCEPT]: scheduler job 1\nbroken job"), std::string::npos);
}

TEST_F(SchedulerTest, AnEmptySchedulerDoesNotMoveItsLastPassTime) {
    std::vector<int32_t> elapsed;
    int32_t h = sched->register_([&](int32_t e, int32_t) { elapsed.push_back(e); }, 0, true);
    frame(10);
    sched->unregister(h);
    frames(5, 10);
    sched->register_([&](int32_t e, int32_t) { elapsed.push_back(e); }, 0, true);
    frame(10);
    // The last pass was at 10 ms and the next is at 70, so the new job is told 60 although it was
    // registered only one frame earlier.
    EXPECT_EQ(elapsed, (std::vector<int32_t>{10, 60}));
}

} // namespace
