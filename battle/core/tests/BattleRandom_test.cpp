/*
 * Seeds generators from key bytes or from numbers and compares their states and draws with fixed
 * values, with bounds or with a second generator. Both ways of seeding store each number plus 1,
 * so a seeded state starts above 0. The same seeds must give the same draws, whatever the
 * generator did before and whichever thread it runs on.
 */
#include "battle/core/BattleRandom.h"

#include <gtest/gtest.h>

#include <array>
#include <thread>
#include <vector>

namespace kt {

TEST(BattleRandom, KeyZeroGivesTheCheckValue) {
    BattleRandom r;
    const std::array<uint8_t, 3> key{0, 0, 0};
    ASSERT_TRUE(r.seedFromKey(key));
    EXPECT_EQ(r.seed1(), 1);
    EXPECT_EQ(r.seed2(), 1);
    EXPECT_EQ(r.seed3(), 1);
    EXPECT_EQ(r.uniform(1000), 17);
}

TEST(BattleRandom, KeyBytesAreUnsignedAndOnlyThreeCount) {
    BattleRandom r;
    const std::array<uint8_t, 5> key{255, 128, 7, 99, 99};
    ASSERT_TRUE(r.seedFromKey(key));
    // Read as a signed byte, 255 would be -1 and give 0 here instead of 256.
    EXPECT_EQ(r.seed1(), 256);
    EXPECT_EQ(r.seed2(), 129);
    EXPECT_EQ(r.seed3(), 8);
}

TEST(BattleRandom, ShortKeyIsRefusedAndLeavesTheStates) {
    BattleRandom r;
    r.seed(4, 5, 6);
    const std::array<uint8_t, 2> key{1, 2};
    const Status s = r.seedFromKey(key);
    ASSERT_FALSE(s);
    EXPECT_EQ(s.error().kind, ErrorKind::Refused);
    EXPECT_NE(s.error().message.find("at least 3"), std::string::npos);
    // Still 4 + 1 from the earlier seed; taking the short key's first byte would have given 2.
    EXPECT_EQ(r.seed1(), 5);
    EXPECT_FALSE(r.seedFromKey(std::span<const uint8_t>{}));
}

TEST(BattleRandom, SmallRangesAndTheUnseededState) {
    BattleRandom unseeded;
    EXPECT_EQ(unseeded.uniform(), 0.0);
    // With the states at 0 the fraction is 0.0, which maps to 1, the lowest value of a range.
    EXPECT_EQ(unseeded.uniform(1000), 1);
    BattleRandom r;
    r.seed(11, 22, 33);
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(r.uniform(0), 1);
        EXPECT_EQ(r.uniform(1), 1);
        const int32_t v = r.uniform(6);
        EXPECT_GE(v, 1);
        EXPECT_LE(v, 6);
        const double u = r.uniform();
        EXPECT_GE(u, 0.0);
        EXPECT_LT(u, 1.0);
    }
}

TEST(BattleRandom, SeedingRepeatsTheSequenceWhateverCameBefore) {
    BattleRandom a;
    BattleRandom b;
    a.seed(9, 8, 7);
    for (int i = 0; i < 50; ++i) {
        a.uniform();
    }
    a.seed(1, 2, 3);
    b.seed(1, 2, 3);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(a.uniform(1000), b.uniform(1000));
    }
    // The states stay within their ranges, never 0, over a long run.
    for (int i = 0; i < 100000; ++i) {
        a.uniform();
        ASSERT_GT(a.seed1(), 0);
        ASSERT_LT(a.seed1(), BattleRandom::PRIME1);
        ASSERT_GT(a.seed3(), 0);
        ASSERT_LT(a.seed3(), BattleRandom::PRIME3);
    }
}

TEST(BattleRandom, GeneratorsOnTwoThreadsDoNotMeet) {
    auto draw = [](std::vector<int32_t>& out) {
        BattleRandom r;
        // Equal seeds on each thread make any shared state visible, since mixed draws would break
        // the sequence.
        r.seed(3, 3, 3);
        for (int i = 0; i < 20000; ++i) {
            out.push_back(r.uniform(1000));
        }
    };
    std::vector<int32_t> x, y, z;
    std::thread t1(draw, std::ref(x));
    std::thread t2(draw, std::ref(y));
    // Both threads must have ended before x and y are read.
    t1.join();
    t2.join();
    draw(z);
    EXPECT_EQ(x, z);
    EXPECT_EQ(y, z);
}

} // namespace kt
