/*
 * Checks that a pool hands objects back per key in the order they were parked and that a purge
 * ends those still inside, using a shared list of callbacks that the test clears first.
 */
#include "core/ObjectPool.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace kt;

namespace {

std::vector<std::string> g_calls;

struct Pooled : BaseObjectNeedPool {
    explicit Pooled(std::string n) : name(std::move(n)) {}
    std::string name;
    void Remove() override { g_calls.push_back("remove " + name); }
    void setCachedOrReuse(bool reuse) override { g_calls.push_back((reuse ? "reuse " : "park ") + name); }
};

struct EffectPool : ObjectPool {};

TEST(ObjectPool, FirstInFirstOutPerKeyAndPurgeEndsEachOnce) {
    g_calls.clear();
    EffectPool pool;
    auto a = std::make_shared<Pooled>("a"), b = std::make_shared<Pooled>("b"), c = std::make_shared<Pooled>("c");
    pool.cache(5, a);
    pool.cache(5, b);
    pool.cache(6, c);
    // A null object is ignored: the count stays 2 and no call is recorded.
    pool.cache(5, nullptr);
    EXPECT_EQ(pool.getCacheObjectNum(5), 2);
    EXPECT_EQ(pool.obtain(5), a);
    EXPECT_EQ(pool.getCacheObjectNum(5), 1);
    EXPECT_EQ(pool.getCacheObjectNum(6), 1);
    EXPECT_EQ(pool.obtain(5), b);
    EXPECT_EQ(pool.obtain(5), nullptr);
    EXPECT_EQ(pool.obtain(99), nullptr);
    pool.cache(5, a);
    pool.purgeCached();
    // b was taken out before the purge, so it gets no Remove, and obtain itself records no "reuse"
    // call.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"park a", "park b", "park c", "park a", "remove a", "remove c"}));
    EXPECT_EQ(pool.getCacheObjectNum(5), 0);
    EXPECT_EQ(pool.obtain(6), nullptr);
}

} // namespace
