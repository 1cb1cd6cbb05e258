#include "engine/Expected.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace kt {
namespace {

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

} // namespace
} // namespace kt
