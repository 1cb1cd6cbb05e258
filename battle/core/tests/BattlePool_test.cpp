// The recycled storage of buffs and effects, and the battle's number conversions whose in-range
// path is inline: a recycled block must never be handed out twice or to a larger request, and the
// inline conversion must agree with the checked one everywhere.
#include "battle/core/BattleNumbers.h"
#include "battle/core/BattlePool.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <thread>
#include <vector>

namespace kt::testing {

namespace {

struct Payload {
    explicit Payload(int v) : value(v) { std::memset(bytes, v & 0xff, sizeof(bytes)); }
    int value;
    unsigned char bytes[40];
};

} // namespace

TEST(BattlePool, AGivenBackBlockServesTheNextRequestOfItsClassOnly) {
    void* a = battlepool::allocate(40);
    battlepool::deallocate(a, 40);
    // Same class (33 to 48 bytes): the block comes back.
    void* b = battlepool::allocate(48);
    EXPECT_EQ(a, b);
    // Another class never gets it.
    battlepool::deallocate(b, 48);
    void* c = battlepool::allocate(64);
    EXPECT_NE(c, a);
    void* d = battlepool::allocate(33);
    EXPECT_EQ(d, a);
    battlepool::deallocate(c, 64);
    battlepool::deallocate(d, 33);
}

TEST(BattlePool, LiveBlocksAreDistinctAndKeepTheirContents) {
    std::vector<std::shared_ptr<Payload>> live;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 200; ++i) {
            live.push_back(battlepool::makeShared<Payload>(i));
        }
        // Drop every other one, so later ones reuse blocks between live ones.
        for (size_t i = 0; i < live.size(); i += 2) {
            live[i].reset();
        }
    }
    std::set<const void*> seen;
    for (const auto& p : live) {
        if (!p) {
            continue;
        }
        EXPECT_TRUE(seen.insert(p.get()).second) << "one block handed out twice";
        for (unsigned char byte : p->bytes) {
            ASSERT_EQ(byte, static_cast<unsigned char>(p->value & 0xff));
        }
    }
}

TEST(BattlePool, LargeRequestsAndBlocksFreedOnAnotherThreadAreSafe) {
    void* big = battlepool::allocate(battlepool::LARGEST_CLASS + 1);
    std::memset(big, 1, battlepool::LARGEST_CLASS + 1);
    battlepool::deallocate(big, battlepool::LARGEST_CLASS + 1);

    auto made = battlepool::makeShared<Payload>(7);
    std::thread other([p = std::move(made)]() mutable {
        // Given back here, onto this thread's list, which goes with the thread.
        p.reset();
        auto again = battlepool::makeShared<Payload>(9);
        EXPECT_EQ(again->value, 9);
    });
    other.join();
    auto here = battlepool::makeShared<Payload>(11);
    EXPECT_EQ(here->value, 11);
}

TEST(BattlePool, SpareListsComeBackEmptyWithTheirStorage) {
    using List = std::vector<int>;
    List l(100, 5);
    const size_t capacity = l.capacity();
    battlepool::SpareLists<List>::give(std::move(l));
    List back = battlepool::SpareLists<List>::take();
    EXPECT_TRUE(back.empty());
    EXPECT_GE(back.capacity(), capacity);
    // None left: a fresh list without storage.
    List fresh = battlepool::SpareLists<List>::take();
    EXPECT_EQ(fresh.capacity(), 0u);
}

TEST(BattleNumbers, InlineConversionAgreesWithTheCheckedOneAtEveryEdge) {
    const double cases[] = {0.0,
                            -0.0,
                            0.999,
                            -0.999,
                            2147483647.9,
                            2147483648.0,
                            -2147483648.0,
                            -2147483648.5,
                            -2147483649.0,
                            9.2233720368547748e18,
                            -9.2233720368547758e18,
                            9.2233720368547758e18,
                            -1e300,
                            1e300,
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(),
                            std::nan("")};
    for (double v : cases) {
        EXPECT_EQ(BattleNumbers::doubleToInt32(v), BattleNumbers::doubleToInt32Checked(v)) << v;
        EXPECT_EQ(BattleNumbers::doubleToInt64(v), BattleNumbers::doubleToInt64Checked(v)) << v;
    }
    EXPECT_EQ(BattleNumbers::doubleToInt32(-2147483648.5), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(BattleNumbers::doubleToInt64(std::nan("")), 0);
    EXPECT_EQ(BattleNumbers::divOrZero(std::numeric_limits<int32_t>::min(), -1), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(BattleNumbers::divOrZero(int64_t{7}, int64_t{0}), 0);
    EXPECT_EQ(BattleNumbers::divOrZero(-7, 2), -3);
}

} // namespace kt::testing
