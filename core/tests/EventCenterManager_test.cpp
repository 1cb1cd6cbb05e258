/*
 * Registers listeners on the process-wide event bus, dispatches events and checks who was called,
 * in which order and with which handle. Registering returns a number for later removal, while
 * connect returns an object that removes its listener when it goes away. Changes made while a
 * dispatch runs are held back until the outermost dispatch ends, except that a removed listener is
 * skipped at once. Cleaning drops the bus, and the next use creates a new one, which is how the
 * fixture separates the tests.
 */
#include "core/EventCenterManager.h"
#include "core/testing/CoreFixture.h"

#include <gtest/gtest.h>

using namespace kt;

namespace {

using T = EventCenterType;

class EventBusTest : public kt::testing::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        EventCenterManager::Instance()->doClean();
    }
    void TearDown() override {
        EventCenterManager::Instance()->doClean();
        CoreTest::TearDown();
    }
    // Looks the instance up on each call. A reference kept across doClean would refer to the
    // dropped bus and not to its successor.
    EventCenterManager& bus() { return *EventCenterManager::Instance(); }
};

TEST_F(EventBusTest, ListenersOfTheTypeRunInOrderWithTheSameArray) {
    std::vector<std::pair<int, const Args*>> calls;
    int32_t first = bus().register_(T::ITEM_UPDATE, [&](const Args& a) { calls.emplace_back(1, &a); });
    bus().register_(T::ITEM_DELETE, [&](const Args& a) { calls.emplace_back(9, &a); });
    bus().register_(T::ITEM_UPDATE, [&](const Args& a) { calls.emplace_back(2, &a); });
    Args args{int64_t(42)};
    bus().disPatch(T::ITEM_UPDATE, args);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].first, 1);
    EXPECT_EQ(calls[1].first, 2);
    // Comparing addresses shows that listeners get the caller's own array and not a copy.
    EXPECT_EQ(calls[0].second, &args);
    EXPECT_EQ(calls[1].second, &args);
    EXPECT_EQ(argAt<int64_t>(*calls[0].second, 0), 42);
    calls.clear();
    bus().disPatch(T::TECH_START_GRADE);
    EXPECT_TRUE(calls.empty());

    // A listener registered after a removal takes the most recently freed place.
    bus().unregister(first);
    bus().register_(T::ITEM_UPDATE, [&](const Args& a) { calls.emplace_back(3, &a); });
    bus().disPatch(T::ITEM_UPDATE, args);
    ASSERT_EQ(calls.size(), 2u);
    // Removing the first listener freed the first place, so the third one registered runs before
    // the second.
    EXPECT_EQ(calls[0].first, 3);
    EXPECT_EQ(calls[1].first, 2);
}

TEST_F(EventBusTest, HandlesStartAtOneWrapBackToOneAndSkipThoseInUse) {
    auto listen = [&] { return bus().register_(T::ITEM_ADD, [](const Args&) {}); };
    EXPECT_EQ(listen(), 1);
    // The index is the last number handed out, so the next handle is the maximum itself, 10000000.
    // That is not yet past the maximum, so 10000001 follows, and only then does counting start
    // again at 1.
    bus().setHandlerIndexForTests(bus().MAX_HANDLER_INDEX - 1);
    EXPECT_EQ(listen(), 10000000);
    EXPECT_EQ(listen(), 10000001); // the wrap comes once the index is past the highest
    EXPECT_EQ(listen(), 2);        // 1 is still in use
    bus().unregister(1);
    bus().setHandlerIndexForTests(bus().MAX_HANDLER_INDEX + 1);
    EXPECT_EQ(listen(), 1);
    // Five handles were given out and one was removed, which leaves 10000000, 10000001, 2 and the
    // new 1.
    EXPECT_EQ(bus().listenerCount(), 4u);
}

TEST_F(EventBusTest, AConnectionHoldsItsListenerAndCutsNoOther) {
    std::vector<std::string> log;
    {
        // The inner block ends the life of this connection, and its destructor removes the
        // listener. The dispatch after the block must therefore add nothing.
        engine::Connection held = bus().connect(T::ITEM_ADD, [&](const Args&) { log.push_back("held"); });
        EXPECT_TRUE(held.connected());
        bus().disPatch(T::ITEM_ADD);
    }
    bus().disPatch(T::ITEM_ADD);
    EXPECT_EQ(log, (std::vector<std::string>{"held"}));
    EXPECT_EQ(bus().listenerCount(), 0u);

    // Its handle unregistered by number and handed out again: the stale connection leaves the
    // newer listener alone.
    bus().setHandlerIndexForTests(0);
    engine::Connection stale = bus().connect(T::ITEM_ADD, [&](const Args&) { log.push_back("stale"); });
    bus().unregister(1);
    EXPECT_FALSE(stale.connected());
    bus().setHandlerIndexForTests(0);
    ASSERT_EQ(bus().register_(T::ITEM_ADD, [&](const Args&) { log.push_back("newer"); }), 1);
    // The handle number is in use again at this point, so a disconnect going by the number alone
    // would remove the newer listener.
    stale.disconnect();
    log.clear();
    bus().disPatch(T::ITEM_ADD);
    EXPECT_EQ(log, (std::vector<std::string>{"newer"}));

    // Outliving the bus is safe.
    engine::Connection late = bus().connect(T::ITEM_ADD, [](const Args&) {});
    EventCenterManager::Instance()->doClean();
    EXPECT_FALSE(late.connected());
    late.disconnect();
}

TEST_F(EventBusTest, ChangesDuringADispatchAreDeferred) {
    std::vector<std::string> log;
    int32_t later = 0, self = 0, fresh = 0;
    self = bus().register_(T::ITEM_ADD, [&](const Args&) {
        log.push_back("self");
        bus().unregister(self);  // not called again
        bus().unregister(later); // not yet visited: skipped now
        // Registers the extra listeners in the first dispatch only; without this test each later
        // call would add another pair.
        if (!fresh) {
            fresh = bus().register_(T::ITEM_ADD, [&](const Args&) { log.push_back("fresh"); });
            int32_t gone = bus().register_(T::ITEM_ADD, [&](const Args&) { log.push_back("gone"); });
            bus().unregister(gone); // added and removed in one dispatch: absent
        }
    });
    later = bus().register_(T::ITEM_ADD, [&](const Args&) { log.push_back("later"); });
    bus().disPatch(T::ITEM_ADD);
    // Only self has run: later was removed before its turn, and fresh waits for the next dispatch
    // although it has the same type.
    EXPECT_EQ(log, (std::vector<std::string>{"self"}));
    log.clear();
    bus().disPatch(T::ITEM_ADD);
    EXPECT_EQ(log, (std::vector<std::string>{"fresh"}));
    // self, later and gone are all removed, so fresh is the only one left.
    EXPECT_EQ(bus().listenerCount(), 1u);
}

TEST_F(EventBusTest, AThrowingListenerDoesNotSilenceTheOthers) {
    int heard = 0;
    bus().register_(T::ITEM_ADD, [](const Args&) { throw std::runtime_error("bad listener"); });
    bus().register_(T::ITEM_ADD, [&](const Args&) { ++heard; });
    bus().disPatch(T::ITEM_ADD);
    bus().disPatch(T::ITEM_ADD);
    EXPECT_EQ(heard, 2);
    // The throw must not leave the bus marked as dispatching, as changes would then stay pending.
    EXPECT_FALSE(bus().isLooping());
    EXPECT_NE(logText().find("bad listener"), std::string::npos);
}

TEST_F(EventBusTest, NestedDispatchKeepsPendingChangesUntilTheOuterEnds) {
    std::vector<std::string> log;
    bus().register_(T::ITEM_ADD, [&](const Args&) {
        // Still pending when the inner dispatch ends, because the outer one is running. The first
        // log therefore has delete but not new delete, which appears once ITEM_DELETE is
        // dispatched again.
        bus().register_(T::ITEM_DELETE, [&](const Args&) { log.push_back("new delete"); });
        bus().disPatch(T::ITEM_DELETE);
        log.push_back("add");
    });
    bus().register_(T::ITEM_DELETE, [&](const Args&) { log.push_back("delete"); });
    bus().disPatch(T::ITEM_ADD);
    EXPECT_EQ(log, (std::vector<std::string>{"delete", "add"}));
    log.clear();
    bus().disPatch(T::ITEM_DELETE);
    EXPECT_EQ(log, (std::vector<std::string>{"delete", "new delete"}));
}

TEST_F(EventBusTest, UnknownHandleIsIgnoredAndTheBusIsDroppedOnClean) {
    bus().register_(T::ITEM_ADD, [](const Args&) {});
    bus().unregister(12345);
    EXPECT_EQ(bus().listenerCount(), 1u);
    auto first = EventCenterManager::Instance();
    first->doClean();
    EXPECT_NE(EventCenterManager::Instance(), first);
    EXPECT_EQ(bus().listenerCount(), 0u);
}

} // namespace
