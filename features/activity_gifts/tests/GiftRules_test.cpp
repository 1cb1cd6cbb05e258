// Where the gift lists open, which open-gift step comes next and the meal hours, as tables.
#include "features/activity_gifts/GiftRules.h"

#include <gtest/gtest.h>

namespace kt::gifts {
namespace {

// Positions count from 1, and 0 means there is no level left to go to, which covers an empty table
// too. With only 20 taken the answer stays 1, because level 10 comes first and is still open.
TEST(GiftRulesTest, TheGrowthFundOpensAtTheFirstLevelNotTaken) {
    const std::vector<int32_t> levels{10, 20, 30};
    EXPECT_EQ(growthStartPos(levels, {}), 1);
    EXPECT_EQ(growthStartPos(levels, {10, 20, 30, 10}), 0) << "everything taken: the top";
    EXPECT_EQ(growthStartPos(levels, {10}), 2);
    EXPECT_EQ(growthStartPos(levels, {20}), 1);
    EXPECT_EQ(growthStartPos({}, {}), 0);
}

// The position is that of the first true flag, counted from 1: the third flag gives 3. Without a
// claimable grade it falls back to 1, where the growth fund gives 0.
TEST(GiftRulesTest, SpendingGradesSortAndOpenAtTheFirstClaimable) {
    EXPECT_EQ(sortedGrades({10, 2, 1}), (std::vector<int32_t>{1, 2, 10}));
    const std::vector<int32_t> five{1, 2, 3, 4, 5};
    EXPECT_EQ(accCostStartPos(five, {false, false, true, false, true}), 3);
    EXPECT_EQ(accCostStartPos(five, {false, false, false, false, false}), 1);
    EXPECT_EQ(accCostStartPos({}, {}), 1);
    EXPECT_EQ(accCostStartPos(five, {false}), 1) << "a short list of claims counts the rest as not claimable";
}

TEST(GiftRulesTest, TheOpenGiftStepAfterTheOpenedCount) {
    struct Case {
        int32_t opened, steps, next;
    };
    // Inside the range the next step is opened + 1, so 4 of 5 gives 5. A count at or past the last
    // step, a negative one or an empty table gives step 1.
    const Case cases[] = {{0, 5, 1}, {2, 5, 3}, {4, 5, 5}, {5, 5, 1}, {7, 5, 1}, {-1, 5, 1}, {0, 0, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(openGiftNextStep(c.opened, c.steps), c.next) << c.opened << " of " << c.steps;
    }
}

TEST(GiftRulesTest, MealHoursCountWholeHours) {
    EXPECT_EQ(mealSpan(12, 7200), "12-14");
    EXPECT_EQ(mealSpan(18, 7200), "18-20");
    EXPECT_EQ(mealSpan(21, 7200), "21-23");
    // 5400 / 3600 is cut down to 1, so the end hour is 12 + 1.
    EXPECT_EQ(mealSpan(12, 5400), "12-13") << "an hour and a half counts as one";
    EXPECT_EQ(mealSpan(12, 0), "12-12");
}

} // namespace
} // namespace kt::gifts
