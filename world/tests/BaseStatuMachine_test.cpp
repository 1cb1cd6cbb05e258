// The order machine: orders posted during a turn wait and run newest first, enter callbacks run
// on every turn (also to the same state), init callbacks only from outside, and registrations
// keep what they are not given.
#include "world/objects/BaseStatuMachine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace kt::testing {
namespace {

using ::testing::ElementsAre;
using World::BaseFsmOrder;
using World::BaseStatuMachine;
using World::OrderPtr;

OrderPtr order(int32_t type) {
    return std::make_shared<BaseFsmOrder>(type);
}

TEST(BaseStatuMachine, OrdersPostedDuringATurnRunAfterItNewestFirst) {
    BaseStatuMachine m;
    EXPECT_EQ(m.getStatu(), BaseStatuMachine::STATU_NULL);
    std::vector<int32_t> seen;
    m.proc(order(1)); // no process callback for -1: dropped
    OrderPtr a = order(10);
    OrderPtr b = order(20);
    m.registProc(0, [&](const OrderPtr& o) {
        seen.push_back(o->OrderType);
        if (o->OrderType == 1) {
            m.proc(a);
            m.proc(b);
        }
        return BaseStatuMachine::STATU_NULL;
    });
    m.initStatu(0, nullptr);
    m.proc(order(1));
    EXPECT_THAT(seen, ElementsAre(1, 20, 10));
    EXPECT_FALSE(m.isStatuChanging());

    // One order queued twice: the first of its entries goes when the later one is taken.
    seen.clear();
    OrderPtr x = order(30);
    m.registProc(0, [&](const OrderPtr& o) {
        seen.push_back(o->OrderType);
        if (o->OrderType == 2) {
            m.proc(x);
            m.proc(b);
            m.proc(x);
        }
        return BaseStatuMachine::STATU_NULL;
    });
    m.proc(order(2));
    EXPECT_THAT(seen, ElementsAre(2, 30, 30, 20));
}

TEST(BaseStatuMachine, TurnsRunEnterCallbacksAndInitRunsOnlyFromOutside) {
    BaseStatuMachine m;
    std::vector<std::string> log;
    m.registProc(
        3, [](const OrderPtr& o) { return o->OrderType; },
        [&](const OrderPtr&, int32_t last) { log.push_back("enter3 from " + std::to_string(last)); },
        [&](const OrderPtr&) { log.push_back("init3"); });
    m.registProc(
        5, [](const OrderPtr&) { return 3; }, [&](const OrderPtr&, int32_t) { log.push_back("enter5"); },
        [&](const OrderPtr&) { log.push_back("init5"); });
    m.initStatu(3, nullptr);
    EXPECT_TRUE(log.empty());
    m.initStatu(3, order(0));
    EXPECT_THAT(log, ElementsAre("init3"));
    log.clear();
    m.proc(order(3)); // a turn to its own state
    m.proc(order(5));
    m.proc(order(0));
    EXPECT_THAT(log, ElementsAre("enter3 from 3", "enter5", "enter3 from 5"));
    EXPECT_EQ(m.getStatu(), 3);

    // A new process callback keeps the enter and init callbacks it is not given.
    log.clear();
    m.registProc(5, [](const OrderPtr&) { return -1; });
    m.proc(order(5));
    m.initStatu(5, order(0));
    m.proc(order(9));
    EXPECT_THAT(log, ElementsAre("enter5", "init5"));
    EXPECT_EQ(m.getStatu(), 5);
}

TEST(BaseStatuMachine, AFailingCallbackLeavesTheMachineUsable) {
    BaseStatuMachine m;
    int runs = 0;
    m.registProc(0, [&](const OrderPtr& o) -> int32_t {
        ++runs;
        if (o->OrderType == 1) {
            throw std::runtime_error("broken");
        }
        return 0;
    });
    m.initStatu(0, nullptr);
    EXPECT_THROW(m.proc(order(1)), std::runtime_error);
    EXPECT_FALSE(m.isStatuChanging());
    m.proc(order(2));
    EXPECT_EQ(runs, 2);
}

} // namespace
} // namespace kt::testing
