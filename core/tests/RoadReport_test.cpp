// Where the road stands: milestones, stops with their cause, and retries that come back.
#include "core/road/RoadReport.h"
#include "core/testing/CoreFixture.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

class RoadReportTest : public testing::CoreTest {};

TEST_F(RoadReportTest, AStopHoldsThroughRetriesUntilTheRoadGoesOn) {
    bool ok = true;
    EXPECT_EQ(RoadReport::summary(&ok), "stopped before the launcher started");
    EXPECT_FALSE(ok);

    RoadReport::reached("at the login (channel login)");
    EXPECT_EQ(RoadReport::summary(&ok).rfind("stopped on the way, last at the login (channel login) after ", 0), 0u);
    EXPECT_FALSE(ok);

    RoadReport::noteCause("channel request http://x/devicelogin: refused");
    RoadReport::stopped("the login", "channel login failed");
    const std::string stop =
        "stopped at the login: channel login failed (channel request http://x/devicelogin: refused)";
    EXPECT_EQ(RoadReport::summary(&ok), stop);
    EXPECT_FALSE(ok);
    const uint32_t stops = RoadReport::state().stops;

    // The retry comes back to the same milestone and fails the same way: still one stop.
    RoadReport::reached("at the login (channel login)");
    RoadReport::noteCause("channel request http://x/devicelogin: refused");
    RoadReport::stopped("the login", "channel login failed");
    EXPECT_EQ(RoadReport::summary(), stop);
    EXPECT_EQ(RoadReport::state().stops, stops);

    // A new milestone: the road went on, and a screen that waits for the player is a good end.
    RoadReport::reached("at the login (authenticated)");
    EXPECT_FALSE(RoadReport::state().stop);
    RoadReport::reached("in the main city", true);
    EXPECT_EQ(RoadReport::summary(&ok).rfind("in the main city after ", 0), 0u);
    EXPECT_TRUE(ok);

    // What the road went through is told behind where it stands, each once.
    RoadReport::passed("first battle played");
    RoadReport::reached("in the field", true);
    RoadReport::passed("first battle played");
    EXPECT_EQ(RoadReport::summary(&ok).rfind("in the field after ", 0), 0u);
    EXPECT_TRUE(RoadReport::summary().ends_with(" s (first battle played)")) << RoadReport::summary();

    // A stop after it is told, without the cause of the stop before.
    RoadReport::stopped("the city", "the scene failed");
    EXPECT_EQ(RoadReport::summary(&ok), "stopped at the city: the scene failed");
    EXPECT_FALSE(ok);
}

} // namespace
} // namespace kt
