// The activity data: count-downs never below zero, first-record rules of the level packs and the
// group purchases, the star and receive-tag lookups, the dice board and the spending grades.
#include "features/activity/ActivityData.h"

#include "engine/Time.h"
#include "features/player/tests/PlayerTestSupport.h"

#include <gtest/gtest.h>
#include <limits>

namespace kt {
namespace {

class ActivityDataTest : public testing::PlayerTest {
protected:
    // The wall clock takes milliseconds, while the cases below are written in seconds.
    static void setNow(int64_t seconds) { engine::Time::setWallClock(seconds * 1000, 0); }
    ActivityData data;
};

// The expected value is the seconds left on arrival, less the time passed since, held between 0
// and the largest 32-bit number.
TEST_F(ActivityDataTest, RemainingTimeNeverGoesBelowZero) {
    struct Case {
        int32_t leftSec;
        int32_t arrival;
        int64_t now;
        int32_t expected;
    };
    // In the second case 100 + 1000 - 1060 leaves 40; in the third the end is reached exactly and
    // gives 0. With the largest count, adding 990 passes the 32-bit range, so the sum needs a
    // wider type before it is cut back.
    const Case cases[] = {
        {100, 1000, 1000, 100},
        {100, 1000, 1060, 40},
        {100, 1000, 1100, 0},
        {100, 1000, 5000, 0},
        {-50, 1000, 1000, 0},
        {0, 0, 1000, 0},
        // A count that would wrap a 32-bit sum stays the largest number, not a negative one.
        {std::numeric_limits<int32_t>::max(), 1000, 10, std::numeric_limits<int32_t>::max()},
        {std::numeric_limits<int32_t>::min(), 1000, 2000, 0},
    };
    for (const Case& c : cases) {
        setNow(c.now);
        EXPECT_EQ(activityLeftTime(c.leftSec, c.arrival), c.expected)
            << c.leftSec << " left at " << c.arrival << ", now " << c.now;
    }
    setNow(2000);
    data._initAccChargeData(1, 0, 0, 3, 30);
    setNow(2100);
    EXPECT_EQ(data.getAccChargeLeftTimes(), 0) << "a count-down in the past reads 0";
}

TEST_F(ActivityDataTest, FirstRecordRulesAndFallbacks) {
    qz_net::level_pack a;
    a.level = 10;
    a.tag = 3;
    data.addLevelGiftData(a);
    a.tag = 2;
    data.addLevelGiftData(a);
    EXPECT_EQ(data.getLevelGiftDataTag(10), 3) << "two records kept; the first answers";
    EXPECT_TRUE(data.getIsHaveCangetLevelGift());
    a.tag = 1;
    data.updateLevelGiftData(a);
    EXPECT_EQ(data.getLevelGiftDataTag(10), 1);
    a.level = 20;
    // No record exists for level 20, and the lookup answers 3 for such a level. A caller therefore
    // cannot tell a missing record from a stored tag of 3, such as the first one kept for level
    // 10.
    data.updateLevelGiftData(a);
    EXPECT_EQ(data.getLevelGiftDataTag(20), 3) << "an update of an unknown level adds nothing";

    setNow(100);
    qz_net::g_p_data g;
    g.id = 7;
    g.left_sec = 5;
    data.initGrouppurchaseData({g});
    // Five seconds left at 100 end at 105, so by 200 the package has run out without any message
    // from the server.
    setNow(200);
    EXPECT_EQ(data.getIsGrouppurchaseLeftTime(7), 0);
    EXPECT_FALSE(data.getIsGrouppurchaseCanBuy(7)) << "run out on the client is not buyable";
    // A count of 0 sent by the server is not the same as one that ran down: the same package
    // becomes buyable again.
    g.left_sec = 0;
    data.updateoneGrouppurchaseData(g);
    EXPECT_TRUE(data.getIsGrouppurchaseCanBuy(7));
    g.id = 8;
    data.updateoneGrouppurchaseData(g);
    EXPECT_FALSE(data.getIsGrouppurchaseCanBuy(8)) << "an unknown package is never added";

    data._initAccChargeData(1, 0, 1, 2, 0);
    EXPECT_TRUE(data.getAccChargeIsGetbyType(5)) << "any type but 3 reads the 7-day tag";
    EXPECT_FALSE(data.getAccChargeIsGetbyType(3));
    // Stars 3, 4 and 5 start with counts 3, 4 and 5. Reading an unknown star such as 6 falls back
    // to star 5's count, but writing one is ignored, so the 9 below must not land in star 5.
    data._initAccTaskData(1, 3, 4, 5, {}, 0);
    EXPECT_EQ(data.getAccTaskFinishNum(6), 5);
    data.updateAccTaskFinishCount(6, 9);
    EXPECT_EQ(data.getAccTaskFinishNum(3), 3);
    EXPECT_EQ(data.getAccTaskFinishNum(5), 5) << "a star other than 3, 4, 5 changes nothing";
}

// The rows are fed first because the dice, fund and spending answers are all worked out against
// them.
TEST_F(ActivityDataTest, DiceGrowthAndSpendingRules) {
    tables.feed(R"({"dice_proto": {"4": {"rewards": [101, 102], "rewardnums": [5, 6]}},
                    "growth_fund_proto": {"10": {}, "20": {}},
                    "acccost_proto": {"1": {"accgold": 100}, "2": {"accgold": 500}}})");
    // Before any board data the player stands on square 0, and the square stood on counts as
    // passed.
    EXPECT_EQ(data.getCurrentDiceNum(), 0);
    EXPECT_TRUE(data.getIsDicePass(0));
    EXPECT_FALSE(data.getIsDicePass(1));
    qz_net::dice_data sq;
    sq.num = 4;
    sq.reward_index = 2;
    qz_net::dice_data bad;
    bad.num = 5;
    bad.reward_index = 9;
    // The current square comes out as 4, which is neither the first nor the last number of the
    // list given here.
    data._initDiceData({sq, bad}, {2, 4, 3}, 1);
    EXPECT_EQ(data.getCurrentDiceNum(), 4);
    // The reward index counts from 1: index 2 picks the second entries, item 102 and count 6.
    // Square 5 has a record but no table row, and square 6 has no record at all.
    EXPECT_EQ(data.getDiceRewardId(4), std::make_pair(102, 6));
    EXPECT_FALSE(data.getDiceRewardId(5)) << "a square without a table row or reward gives none";
    EXPECT_FALSE(data.getDiceRewardId(6));

    setLordLevel(50);
    data.reinitGrowthData(0, {});
    EXPECT_FALSE(data.getIsCanGetGrowthReward()) << "never before the fund is bought";
    // At level 50 both rows, 10 and 20, are within reach. With 10 taken the 20 is still waiting;
    // once that is taken too, nothing is left to claim.
    data.reinitGrowthData(1, {10});
    EXPECT_TRUE(data.getIsCanGetGrowthReward());
    data.addGrowthRecved(20);
    EXPECT_FALSE(data.getIsCanGetGrowthReward());

    // With 600 spent, both thresholds, 100 and 500, are met. Grade 2 is refused because it is in
    // the taken list, which shows that reaching the sum is not enough.
    data._initAccCostData(1, 10, 600, {2});
    EXPECT_TRUE(data.getIsCanGetAccCostReward(1));
    EXPECT_FALSE(data.getIsCanGetAccCostReward(2)) << "a grade taken is not claimable above its threshold";
    EXPECT_FALSE(data.getIsCanGetAccCostReward(3)) << "a grade without a row";
}

} // namespace
} // namespace kt
