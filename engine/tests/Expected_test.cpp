/*
 * Pins down how Expected and Status carry either a value or an error with a kind and a message.
 * parsePositive and store are small sources of both outcomes, and the first test reads their
 * results directly. sumOfPositives chains them through the KT_TRY macros, so the second test can
 * see where a chain stops and what comes back.
 */
#include "engine/Expected.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace kt {
namespace {

// Zero is accepted: the check is v < 0, so parsePositive(0) would carry the value 0.
Expected<int> parsePositive(int v) {
    if (v < 0) {
        return fail(ErrorKind::Range, "negative: " + std::to_string(v));
    }
    return v;
}

Status store(bool ok) {
    if (!ok) {
        return fail(ErrorKind::Io, "disk full");
    }
    return {};
}

TEST(ExpectedTest, CarriesAValueOrAKindedError) {
    auto good = parsePositive(4);
    ASSERT_TRUE(good);
    EXPECT_EQ(*good, 4);
    auto bad = parsePositive(-1);
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error().kind, ErrorKind::Range);
    EXPECT_EQ(bad.error().describe(), "range: negative: -1");
    EXPECT_EQ(bad.valueOr(7), 7);
    EXPECT_THROW((void)bad.value(), BadExpectedAccess);

    EXPECT_TRUE(store(true));
    EXPECT_EQ(store(false).error().message, "disk full");

    Expected<std::unique_ptr<int>> moved = std::make_unique<int>(3);
    std::unique_ptr<int> taken = *std::move(moved);
    EXPECT_EQ(*taken, 3);
    Expected<std::string> text = "abc"; // converts from what the value type takes
    EXPECT_EQ(text->size(), 3u);
}

// steps goes out by reference because a failed result cannot say how far the chain got. With a = 1
// and b = -2 the first increment runs and the second does not, so steps ends at 1.
Expected<int> sumOfPositives(int a, int b, bool stored, int& steps) {
    KT_TRY_ASSIGN(const int first, parsePositive(a));
    ++steps;
    int second = 0;
    // The macro also assigns to a variable that already exists; the call above declares its own.
    KT_TRY_ASSIGN(second, parsePositive(b));
    ++steps;
    KT_TRY(store(stored));
    ++steps;
    return first + second;
}

TEST(ExpectedTest, PropagationReturnsTheFirstFailureAndTakesTheValuesOtherwise) {
    struct Case {
        int a, b;
        bool stored;
        int steps;
        const char* error; // none: the sum comes back
    };
    for (const Case& c : {Case{1, 2, true, 3, nullptr}, Case{-1, 2, true, 0, "negative: -1"},
                          Case{1, -2, true, 1, "negative: -2"}, Case{1, 2, false, 2, "disk full"}}) {
        int steps = 0;
        const Expected<int> r = sumOfPositives(c.a, c.b, c.stored, steps);
        EXPECT_EQ(steps, c.steps) << c.a << " " << c.b;
        if (c.error) {
            ASSERT_FALSE(r);
            EXPECT_EQ(r.error().message, c.error);
        } else {
            ASSERT_TRUE(r);
            EXPECT_EQ(*r, c.a + c.b);
        }
    }
}

} // namespace
} // namespace kt
