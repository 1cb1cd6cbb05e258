// The one bounded retry: it ends exactly once, with the value of the try that gave one or with the
// last failure once its tries are spent, waits the policy's pauses between tries, and ignores a
// try's second report and the late report of a try already replaced.
#include "core/util/Retry.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace kt {
namespace {

struct Tries {
    std::vector<Retry<int>::Try> tries;
    std::vector<float> pauses;
    std::vector<std::function<void()>> waiting;
    std::vector<RetryEnd<int>> ends;

    void start(RetryPolicy policy) {
        Retry<int>::run(
            policy,
            [this](float s, std::function<void()> next) {
                pauses.push_back(s);
                waiting.push_back(std::move(next));
            },
            [this](const Retry<int>::Try& t) { tries.push_back(t); },
            [this](RetryEnd<int> e) { ends.push_back(std::move(e)); });
    }
    void resume() {
        auto w = std::move(waiting);
        waiting.clear();
        for (auto& next : w) {
            next();
        }
    }
};

TEST(RetryTest, EndsOnceWithTheValueOrTheLastFailureAfterThePolicysPauses) {
    Tries r;
    r.start(RetryPolicy{4, 1.0f, 3.0f});
    ASSERT_EQ(r.tries.size(), 1u);
    r.tries[0].failed("first");
    r.tries[0].failed("again"); // a second report of the same try
    EXPECT_EQ(r.tries.size(), 1u) << "nothing before the pause";
    r.resume();
    ASSERT_EQ(r.tries.size(), 2u);
    EXPECT_EQ(r.tries[1].number(), 2);
    r.tries[1].failed("second");
    r.resume();
    r.tries[0].done(7); // late: that try was replaced
    r.tries[2].failed("third");
    r.resume();
    ASSERT_EQ(r.tries.size(), 4u);
    EXPECT_TRUE(r.ends.empty());
    r.tries[3].failed("last");
    EXPECT_EQ(r.pauses, (std::vector<float>{1, 2, 3}));
    ASSERT_EQ(r.ends.size(), 1u);
    EXPECT_FALSE(r.ends[0]);
    EXPECT_EQ(r.ends[0].tries, 4);
    EXPECT_EQ(r.ends[0].failure, "last");
    r.tries[3].done(1);
    EXPECT_EQ(r.ends.size(), 1u) << "ended once";

    Tries ok;
    ok.start(RetryPolicy{3, 1.0f, 1.0f});
    ok.tries[0].failed("no");
    ok.resume();
    ok.tries[1].done(42);
    ASSERT_EQ(ok.ends.size(), 1u);
    EXPECT_EQ(ok.ends[0].value, std::optional<int>(42));
    EXPECT_EQ(ok.ends[0].tries, 2);
}

TEST(RetryTest, AThrowingTryFailsAndAPauseOfZeroTriesAgainAtOnce) {
    int calls = 0;
    std::vector<RetryEnd<>> ends;
    Retry<>::run(
        RetryPolicy{3, 0.0f, 0.0f}, nullptr,
        [&calls](const Retry<>::Try&) {
            ++calls;
            throw std::runtime_error("refused");
        },
        [&ends](RetryEnd<> e) { ends.push_back(std::move(e)); });
    EXPECT_EQ(calls, 3);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_FALSE(ends[0]);
    EXPECT_EQ(ends[0].failure, "refused");
}

} // namespace
} // namespace kt
