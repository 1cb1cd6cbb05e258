#include "core/Services.h"

#include "core/testing/CoreFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace kt {
namespace {

struct DemoServices {
    std::function<int(int)> twice;
    std::function<void(const std::string&)> note;
};

// A lower layer's own answers: a counter that starts over with fresh stand-ins.
struct CountingServices {
    std::function<int(int)> next;
    std::function<std::string(const std::string&, const std::vector<std::string>&)> join;

    static inline int standInsMade = 0;
    static CountingServices standIns() {
        ++standInsMade;
        CountingServices s;
        auto count = std::make_shared<int>(0);
        s.next = [count](int step) { return *count += step; };
        s.join = [](const std::string& head, const std::vector<std::string>& tail) {
            return head + ":" + std::to_string(tail.size());
        };
        return s;
    }
};

class ServicesTest : public testing::CoreTest {
protected:
    void TearDown() override {
        Services<DemoServices>::reset();
        Services<CountingServices>::reset();
        testing::CoreTest::TearDown();
    }
};

TEST_F(ServicesTest, AnInstalledHookAnswersAndAMissingOneFallsBackAndIsReportedOnce) {
    EXPECT_EQ(Services<DemoServices>::callOr("twice", &DemoServices::twice, -1, 4), -1);
    EXPECT_EQ(Services<DemoServices>::call("twice", &DemoServices::twice, 4), 0);
    Services<DemoServices>::call("note", &DemoServices::note, std::string("x"));
    std::string noted;
    Services<DemoServices>::get().twice = [](int v) { return v * 2; };
    Services<DemoServices>::get().note = [&](const std::string& s) { noted = s; };
    EXPECT_EQ(Services<DemoServices>::call("twice", &DemoServices::twice, 4), 8);
    Services<DemoServices>::call("note", &DemoServices::note, std::string("hello"));
    EXPECT_EQ(noted, "hello");
    EXPECT_TRUE(Services<DemoServices>::has(&DemoServices::twice));
    const std::string log = logText();
    EXPECT_EQ(log.find("twice: not available"), log.rfind("twice: not available"));
    EXPECT_NE(log.find("note: not available"), std::string::npos);
    Services<DemoServices>::reset();
    EXPECT_FALSE(Services<DemoServices>::has(&DemoServices::twice));
}

TEST_F(ServicesTest, StandInsAnswerQuietlyUntilAHookIsInstalledAndAgainOnceItIsEmptied) {
    using Counting = Services<CountingServices>;
    EXPECT_EQ(Counting::call("next", &CountingServices::next, 2), 2);
    EXPECT_EQ(Counting::call("next", &CountingServices::next, 3), 5);
    EXPECT_FALSE(Counting::has(&CountingServices::next)); // a stand-in is not an installed hook
    // The arguments take the hook's parameter types: braces and conversions work.
    EXPECT_EQ(Counting::call("join", &CountingServices::join, "head", {}), "head:0");

    Counting::get().next = [](int step) { return -step; };
    EXPECT_TRUE(Counting::has(&CountingServices::next));
    EXPECT_EQ(Counting::call("next", &CountingServices::next, 4), -4);
    // A partial install leaves the other hooks to their stand-ins.
    CountingServices partial;
    partial.join = [](const std::string& head, const std::vector<std::string>&) { return head + "!"; };
    Counting::install(partial);
    EXPECT_EQ(Counting::call("join", &CountingServices::join, "x", {"a", "b"}), "x!");
    EXPECT_EQ(Counting::call("next", &CountingServices::next, 1), 6); // the stand-in kept its count

    const int made = CountingServices::standInsMade;
    Counting::reset();
    EXPECT_EQ(CountingServices::standInsMade, made + 1);
    EXPECT_EQ(Counting::call("next", &CountingServices::next, 1), 1); // fresh stand-ins start over
    EXPECT_EQ(logText().find("not available"), std::string::npos);
}

} // namespace
} // namespace kt
