/*
 * Tests a once-per-second check against a wall clock set by hand. due() answers true only when the
 * clock reaches a later second, moved() when the second differs either way, and note() marks the
 * current second as seen.
 */
#include "ui/utils/SecondTick.h"

#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

class SecondTickTest : public testing::EngineTest {
protected:
    static void at(int64_t seconds, int64_t ms = 0) { engine::Time::setWallClock(seconds * 1000 + ms, 0); }
};

TEST_F(SecondTickTest, DueOncePerNewSecondAndNotAfterANote) {
    SecondTick tick;
    at(1000);
    EXPECT_TRUE(tick.due());
    EXPECT_FALSE(tick.due());
    at(1000, 900);
    EXPECT_FALSE(tick.due());
    at(1001);
    EXPECT_TRUE(tick.due());
    at(1002);
    tick.note();
    EXPECT_FALSE(tick.due());
    EXPECT_FALSE(tick.moved());
}

TEST_F(SecondTickTest, AClockSetBackStopsDueButNotMoved) {
    // Two ticks, because an answer of true uses up the second for the tick that gave it.
    SecondTick due;
    SecondTick moved;
    at(2000);
    EXPECT_TRUE(due.due());
    EXPECT_TRUE(moved.moved());
    at(1990);
    EXPECT_FALSE(due.due());
    EXPECT_TRUE(moved.moved());
    EXPECT_FALSE(moved.moved());
    at(2001);
    EXPECT_TRUE(due.due());
    EXPECT_TRUE(moved.moved());
}

} // namespace
} // namespace kt
