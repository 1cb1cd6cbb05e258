// Where the road stands: milestones, stops with their cause, and retries that come back.
#include "core/road/RoadReport.h"
#include "core/testing/CoreFixture.h"
#include "engine/Time.h"

#include <gtest/gtest.h>

#include <vector>

namespace kt {
namespace {

class RoadReportTest : public testing::CoreTest {};

TEST_F(RoadReportTest, AStopHoldsThroughRetriesUntilTheRoadGoesOn) {
    bool ok = true;
    EXPECT_EQ(RoadReport::summary(&ok), "stopped before the launcher started");
    EXPECT_FALSE(ok);

    RoadReport::reached("at the login (channel login)");
    EXPECT_EQ(RoadReport::summary(&ok).rfind("stopped on the way after ", 0), 0u);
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

// Each state the road can end in, and its closing line; the frames stand for the road's time (the
// test's virtual clock, so the seconds are the road's own).
TEST_F(RoadReportTest, TheClosingLineOfEachStateTheRoadCanEndIn) {
    struct Step {
        enum Kind { WAIT, REACH, REACH_WAITING, PASS, CAUSE, STOP } kind;
        const char* text = "";
        double ms = 0;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        const char* line;
        bool ok;
    };
    const std::vector<Case> cases = {
        {"nothing yet", {}, "stopped before the launcher started", false},
        {"on the way, at a milestone",
         {{Step::WAIT, "", 1000}, {Step::REACH, "at the login (channel login)"}, {Step::WAIT, "", 2000}},
         "stopped on the way after 3.0 s: at the login (channel login) after 1.0 s",
         false},
        // A stop shortly after the opening battle: the road was past the login, on its way to
        // where the battle leads.
        {"on the way, past a milestone",
         {{Step::WAIT, "", 2900},
          {Step::REACH, "at the login (first entry: opening scenario)"},
          {Step::WAIT, "", 13100},
          {Step::PASS, "first battle played"},
          {Step::WAIT, "", 100}},
         "stopped on the way after 16.1 s: at the login (first entry: opening scenario) after 2.9 s, then first "
         "battle played after 16.0 s",
         false},
        {"on the way, at a milestone after something passed",
         {{Step::WAIT, "", 1000},
          {Step::PASS, "first battle played"},
          {Step::WAIT, "", 1000},
          {Step::REACH, "at the launcher (game start)"},
          {Step::WAIT, "", 500}},
         "stopped on the way after 2.5 s: first battle played after 1.0 s, then at the launcher (game start) after "
         "2.0 s",
         false},
        {"something passed before any milestone",
         {{Step::WAIT, "", 1000}, {Step::PASS, "first battle played"}},
         "stopped on the way after 1.0 s: first battle played after 1.0 s",
         false},
        {"at a screen that waits",
         {{Step::WAIT, "", 2000}, {Step::REACH_WAITING, "in the main city"}, {Step::WAIT, "", 5000}},
         "in the main city after 2.0 s",
         true},
        {"at a screen that waits, after what it passed",
         {{Step::WAIT, "", 1000},
          {Step::PASS, "first battle played"},
          {Step::WAIT, "", 1000},
          {Step::REACH_WAITING, "in field 2"}},
         "in field 2 after 2.0 s (first battle played)",
         true},
        {"stopped, with its cause",
         {{Step::REACH, "at the login (channel login)"},
          {Step::CAUSE, "channel request http://x/devicelogin: refused"},
          {Step::STOP, "channel login failed"},
          {Step::WAIT, "", 1000}},
         "stopped at the login: channel login failed (channel request http://x/devicelogin: refused)",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoadReport::reset();
        engine::Time::reset();
        for (const Step& step : c.steps) {
            switch (step.kind) {
            case Step::WAIT:
                frame(step.ms);
                break;
            case Step::REACH:
                RoadReport::reached(step.text);
                break;
            case Step::REACH_WAITING:
                RoadReport::reached(step.text, true);
                break;
            case Step::PASS:
                RoadReport::passed(step.text);
                break;
            case Step::CAUSE:
                RoadReport::noteCause(step.text);
                break;
            case Step::STOP:
                RoadReport::stopped("the login", step.text);
                break;
            }
        }
        bool ok = !c.ok;
        EXPECT_EQ(RoadReport::summary(&ok), c.line);
        EXPECT_EQ(ok, c.ok);
    }
}

} // namespace
} // namespace kt
