/*
 * Exercises calls made through a table of replaceable hooks: what comes back when a hook is filled
 * and when it is empty, and how a miss is logged and listed. The tests pass a label and a member
 * pointer, then compare the result with the log text and the catalog's lists. Hooks, reports and
 * optional declarations are static state shared by the tests, so the fixture clears them after
 * each one.
 */
#include "core/Services.h"

#include "core/testing/CoreFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace kt {
namespace {

struct DemoServices {
    Hook<int(int)> twice;
    Hook<void(const std::string&)> note;
};

class ServicesTest : public testing::CoreTest {
protected:
    // Without this, a note hook declared optional in one test would stay quiet in the other, which
    // expects it to be reported.
    void TearDown() override {
        Services<DemoServices>::reset();
        ServiceCatalog::clearOptionals();
        testing::CoreTest::TearDown();
    }
};

TEST_F(ServicesTest, AnInstalledHookAnswersAndAMissingOneFallsBackAndIsReportedOnce) {
    // The same empty hook gives the caller's -1 through callOr and a plain 0 through call.
    EXPECT_EQ(Services<DemoServices>::callOr("twice", &DemoServices::twice, -1, 4), -1);
    EXPECT_EQ(Services<DemoServices>::call("twice", &DemoServices::twice, 4), 0);
    Services<DemoServices>::call("note", &DemoServices::note, std::string("x"));
    std::string noted;
    Services<DemoServices>::get().twice = [](int v) { return v * 2; };
    // The hook holds a reference to noted, and the reset below drops it before the string goes out
    // of scope.
    Services<DemoServices>::get().note = [&](const std::string& s) { noted = s; };
    EXPECT_EQ(Services<DemoServices>::call("twice", &DemoServices::twice, 4), 8);
    Services<DemoServices>::call("note", &DemoServices::note, std::string("hello"));
    EXPECT_EQ(noted, "hello");
    EXPECT_TRUE(Services<DemoServices>::has(&DemoServices::twice));
    const std::string log = logText();
    // Equal first and last positions rule out a second report, although twice was missed two times
    // above.
    EXPECT_EQ(log.find("DemoServices::twice (twice)"), log.rfind("DemoServices::twice (twice)"));
    EXPECT_NE(log.find("unanswered: kt::(anonymous namespace)::DemoServices::note (note)"), std::string::npos);
    Services<DemoServices>::reset();
    EXPECT_FALSE(Services<DemoServices>::has(&DemoServices::twice));
}

// Each unanswered hook is named with its struct and member, once until the reports are forgotten,
// and a hook declared optional takes its fallback quietly.
TEST_F(ServicesTest, AnUnansweredHookIsNamedOnceAndADeclaredOptionalOneStaysQuiet) {
    EXPECT_EQ(Services<DemoServices>::call("doubling", &DemoServices::twice, 4), 0);
    EXPECT_EQ(Services<DemoServices>::call("doubling", &DemoServices::twice, 5), 0);
    // The name comes from the member pointer, the word in brackets from the caller's label.
    const std::string named = "unanswered: kt::(anonymous namespace)::DemoServices::twice (doubling)";
    std::string log = logText();
    ASSERT_NE(log.find(named), std::string::npos) << log;
    EXPECT_EQ(log.find(named), log.rfind(named));
    EXPECT_EQ(ServiceCatalog::reportedUnanswered(),
              std::vector<std::string>{"kt::(anonymous namespace)::DemoServices::twice"});

    ServiceCatalog::declareOptional("kt::(anonymous namespace)::DemoServices::note", "no note service in this edition");
    Services<DemoServices>::call("note", &DemoServices::note, std::string("x"));
    EXPECT_EQ(logText().find("DemoServices::note"), std::string::npos);
    const auto unanswered = ServiceCatalog::unansweredHooks();
    // Both hooks are empty, but only the one not declared optional is listed.
    EXPECT_NE(std::find(unanswered.begin(), unanswered.end(), "kt::(anonymous namespace)::DemoServices::twice"),
              unanswered.end());
    EXPECT_EQ(std::find(unanswered.begin(), unanswered.end(), "kt::(anonymous namespace)::DemoServices::note"),
              unanswered.end());

    // A reset forgets the reports: the next miss is named again.
    Services<DemoServices>::reset();
    EXPECT_TRUE(ServiceCatalog::reportedUnanswered().empty());
}

} // namespace
} // namespace kt
