// The once-a-second poll against the loopback peer: nothing is sent while no queue stands at 0,
// one empty request a second while one does, until the server deletes it; a second start adds no
// second job.
#include "features/city/tests/CityTestSupport.h"
#include "net/HttpClientManager.h"
#include "tools/peer/testing/ClientHarness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace kt {
namespace {

using testing::queueRec;

class ConstructQueuePollTest : public testing::CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        session.wire(scheduler->gameObject());
        ASSERT_TRUE(session.startPeer());
    }
    void TearDown() override {
        queues().stop();
        session.tearDown();
        CityTest::TearDown();
    }
    int polls() {
        int n = 0;
        for (const auto& rq : session.peer->requests()) {
            n += rq.ids.empty() ? 1 : 0;
        }
        return n;
    }
    // Seconds of game time, one frame each, each followed by frames of no game time until what the
    // second sent has been answered, however long a busy machine takes to answer it.
    void seconds(int n) {
        for (int i = 0; i < n; ++i) {
            frame(1000.0);
            frame(0.0); // the second's poll, if any, goes out
            ASSERT_TRUE(testing::PeerSession::runRealTime([this](double) { frame(0.0); }, [] {
                const HttpClientManager* http = Global::get<HttpClientManager>();
                return !http || !http->inFlight();
            }));
        }
    }

    testing::PeerSession session;
};

TEST_F(ConstructQueuePollTest, OneEmptyRequestASecondOnlyWhileAQueueStandsAtZero) {
    queues().start();
    const int32_t handle = queues().handle();
    queues().start();
    EXPECT_EQ(queues().handle(), handle);
    EXPECT_NE(handle, 0);

    seconds(3);
    EXPECT_EQ(polls(), 0); // no queue at all

    setQueues({queueRec(1, 1, 2, {10}), queueRec(2, 1, 500, {11})});
    seconds(1);
    EXPECT_EQ(polls(), 0); // still running
    advanceClock(2);
    seconds(3);
    ASSERT_TRUE(testing::PeerSession::runRealTime([this](double) { frame(0.0); }, [this] { return polls() >= 3; }));
    EXPECT_EQ(polls(), 3);

    qz_net::construct_queue_delete_data_s2c del;
    del.id = 1;
    receive(del);
    seconds(3);
    EXPECT_EQ(polls(), 3);
}

} // namespace
} // namespace kt
