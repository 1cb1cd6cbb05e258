#include "core/util/TimeUtils.h"
#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

using namespace kt;

namespace {

class TimeUtilsTest : public kt::testing::EngineTest {};

TEST_F(TimeUtilsTest, CountdownTexts) {
    struct Case {
        int64_t sec;
        const char* full;
        const char* shortText;
    };
    for (const Case& c : {Case{59, "00:00:59", "00:59"}, Case{3661, "01:01:01", "61:01"},
                          Case{360000, "100:00:00", "6000:00"}, Case{3600, "01:00:00", "60:00"}}) {
        EXPECT_EQ(TimeUtils::formatTime(c.sec), c.full);
        EXPECT_EQ(TimeUtils::formatShotTime(c.sec), c.shortText);
    }
}

TEST_F(TimeUtilsTest, DatePatternsAreUtcWhateverTheOffset) {
    engine::Time::setWallClock(0, 9 * 3600);
    EXPECT_EQ(TimeUtils::formatTime("yyyy/MM/dd", 0), "1970/01/01");
    EXPECT_EQ(TimeUtils::formatTime(" yy/MM/dd HH:mm:ss ", 1706691907), "24/01/31 09:05:07");
    EXPECT_EQ(TimeUtils::formatTime("MM-dd HH:mm", 951782400), "02-29 00:00"); // leap day 2000
    DateTime d = TimeUtils::getDateTime(-1);
    EXPECT_EQ(d, (DateTime{1969, 12, 31, 23, 59, 59, 0}));
}

TEST_F(TimeUtilsTest, ClocksAndCountdowns) {
    engine::Time::setWallClock(1706691907042, 3600);
    EXPECT_EQ(TimeUtils::GetTime(), 1706691907);
    EXPECT_EQ(TimeUtils::getLeftTime(1706691900, 5), 0);
    EXPECT_EQ(TimeUtils::getLeftTime(1706691900, 100), 93);
    // A server's extreme left time neither wraps into "ended" nor past the 32-bit range.
    EXPECT_EQ(TimeUtils::getLeftTime(1706691900, int64_t{INT32_MAX} + 100), INT32_MAX);
    EXPECT_EQ(TimeUtils::getLeftTime(1706691900, INT32_MIN), 0);
    // Against a clock of the caller's own.
    EXPECT_EQ(TimeUtils::getLeftTime(1000, 50, 1030), 20);
    // A local date-time maps back to its Unix time with the device offset.
    EXPECT_EQ(TimeUtils::getUnixTimeInt(DateTime{2024, 1, 31, 10, 5, 7, 0}), 1706691907);
    engine::Time::setWallClock(int64_t(4102444800) * 1000, 0); // 2100: past the 32-bit range
    EXPECT_EQ(TimeUtils::GetTime(), INT32_MAX);
    EXPECT_EQ(TimeUtils::GetTime64(), 4102444800);
    // A countdown synchronised after 2038 still counts down.
    EXPECT_EQ(TimeUtils::getLeftTime(4102444800 - 10, 70), 60);
    EXPECT_EQ(TimeUtils::GetCostByTime(100, 0, 10), 0);
    EXPECT_EQ(TimeUtils::GetCostByTime(10, 4, 3601), 5);
}

TEST_F(TimeUtilsTest, MillisecondClockKeepsFullPrecisionOnALongRun) {
    engine::Time::setTimeScale(0.5);
    frames(3, 1000);
    EXPECT_EQ(TimeUtils::GetTimeStampMS(true), 3000);
    EXPECT_EQ(TimeUtils::GetTimeStampMS(false), 1500);
    engine::Time::setTimeScale(1);
    frame(40000.0 * 1000); // far past the point where a float clock coarsens
    frame(1);
    EXPECT_EQ(TimeUtils::GetTimeStampMS64(true), 40003001);
    frame(30.0 * 24 * 3600 * 1000); // beyond 24.8 days the 32-bit value saturates
    EXPECT_EQ(TimeUtils::GetTimeStampMS(true), INT32_MAX);
}

} // namespace
