#include "core/Global.h"
#include "core/ScheduledJob.h"
#include "core/testing/CoreFixture.h"

#include <gtest/gtest.h>
#include <memory>

using namespace kt;

namespace {

class ScheduledJobTest : public kt::testing::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Global::install<SchedulerManager>(engine::GameObject::Create("GameStart")->AddComponent<SchedulerManager>());
    }
};

TEST_F(ScheduledJobTest, RunsUntilItsHolderGoesEvenWhenTheHolderGoesMidPass) {
    auto holder = std::make_unique<ScheduledJob>();
    int runs = 0;
    // A job earlier in the pass drops the holder; the held job must not run in that same pass.
    ScheduledJob killer;
    bool kill = false;
    killer.start(
        [&](int32_t, int32_t) {
            if (kill) {
                holder.reset();
            }
        },
        0, false, "killer");
    holder->start([&](int32_t, int32_t) { ++runs; }, 0, false, "counted");
    frame();
    EXPECT_EQ(runs, 1);
    kill = true;
    frame();
    frame();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Global::get<SchedulerManager>()->jobCount(), 1u);
}

TEST_F(ScheduledJobTest, AJobStoppedAfterARestartLeavesTheNewerScheduler) {
    ScheduledJob old;
    ASSERT_TRUE(old.start([](int32_t, int32_t) {}, 0, false, "old"));
    engine::Ref<SchedulerManager> first = Global::get<SchedulerManager>();
    // The restart: a newer scheduler takes the registry's place; its first job gets the same handle.
    Global::install<SchedulerManager>(engine::GameObject::Create("GameStart")->AddComponent<SchedulerManager>());
    int runs = 0;
    ScheduledJob fresh;
    ASSERT_TRUE(fresh.start([&](int32_t, int32_t) { ++runs; }, 0, false, "fresh"));
    ASSERT_EQ(fresh.handle(), old.handle());
    old.stop();
    EXPECT_EQ(first->jobCount(), 0u);
    EXPECT_TRUE(fresh.running());
    frame();
    EXPECT_EQ(runs, 1);
}

TEST_F(ScheduledJobTest, WithoutASchedulerItLogsAndOutlivesTheSchedulerSafely) {
    ScheduledJob job;
    int runs = 0;
    ASSERT_TRUE(job.start([&](int32_t, int32_t) { ++runs; }, 0, false, "survivor"));
    engine::Object::DestroyImmediate(Global::get<SchedulerManager>());
    EXPECT_FALSE(job.running());
    job.stop(); // no scheduler left to unregister from: nothing happens
    Global::slot<SchedulerManager>().reset();
    EXPECT_FALSE(job.start([&](int32_t, int32_t) { ++runs; }, 0, false, "orphan"));
    EXPECT_NE(logText().find("orphan: there is no scheduler"), std::string::npos);
}

} // namespace
