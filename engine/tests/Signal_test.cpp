/*
 * Checks who gets called when handlers are added, removed or destroyed around and during an emit.
 * add() returns an id for remove(), while connect() returns a Connection that cuts its handler
 * when destroyed. Handlers log into local vectors or counters, so the expected values show both
 * who ran and who did not. The fixture supplies the engine whose exception handler receives what a
 * handler throws.
 */
#include "engine/Signal.h"

#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace kt::engine {
namespace {

using SignalTest = kt::testing::EngineTest;

TEST_F(SignalTest, ConnectionsCutTheirHandlerWhenDestroyedAndOutliveTheSignalSafely) {
    std::vector<int> calls;
    // Declared outside the block so that it outlives the signal it is connected to.
    Connection kept;
    {
        Signal<int> s;
        kept = s.connect([&](int v) { calls.push_back(v); });
        {
            Connection scoped = s.connect([&](int v) { calls.push_back(100 + v); });
            s.emit(1);
        }
        s.emit(2);
        EXPECT_TRUE(kept.connected());
        EXPECT_EQ(s.size(), 1u);
    }
    EXPECT_FALSE(kept.connected());
    kept.disconnect(); // the signal is gone: nothing to cut, nothing to crash
    EXPECT_EQ(calls, (std::vector<int>{1, 101, 2}));
}

TEST_F(SignalTest, AnEmitRunsOnlyTheHandlersPresentWhenItBeganAndStillConnected) {
    Signal<> s;
    std::vector<std::string> calls;
    uint64_t second = 0;
    Connection late;
    bool nested = false;
    // Captures second and late by reference because both get their values only after this handler
    // is added.
    s.add([&] {
        calls.push_back("a");
        if (nested) {
            return;
        }
        nested = true;
        s.remove(second);                                    // cut before its turn: skipped
        late = s.connect([&] { calls.push_back("late"); }); // waits for the next emit
        s.emit();                                            // nested: runs neither of them
    });
    second = s.add([&] { calls.push_back("b"); });
    s.add([&] { calls.push_back("c"); });
    s.emit();
    // The outer emit gives a, the nested one a and c, then the outer one resumes with c. b was
    // removed before either reached it, and late was added after the outer emit began.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a", "c", "c"}));
    calls.clear();
    late.disconnect();
    s.clear();
    s.emit();
    EXPECT_TRUE(calls.empty());
}

TEST_F(SignalTest, NestedAddsWaitForTheOutermostEmitToEnd) {
    Signal<> s;
    int lateCalls = 0;
    bool added = false;
    s.add([&] {
        if (!added) {
            added = true;
            s.add([&] { ++lateCalls; });
            s.emit(); // the inner emit must not run the handler added by the outer one
        }
    });
    s.emit();
    EXPECT_EQ(lateCalls, 0);
    // No emit is in progress any more, so the added handler takes part.
    s.emit();
    EXPECT_EQ(lateCalls, 1);
}

TEST_F(SignalTest, OneShotHandlersLeaveBeforeTheyRunSoTheyMayRearm) {
    Signal<> s;
    int runs = 0;
    std::function<void()> rearm = [&] {
        ++runs;
        if (runs < 3) {
            // A handler added during an emit waits for the next one, so each emit gives one run:
            // the first three count to 3 and the last two find nothing.
            s.add(rearm, true);
        }
    };
    s.add(rearm, true);
    for (int i = 0; i < 5; ++i) {
        s.emit();
    }
    EXPECT_EQ(runs, 3);
    EXPECT_TRUE(s.empty());
}

TEST_F(SignalTest, SetReplacesAndIdsAreNeverZero) {
    Signal<> s;
    int a = 0, b = 0;
    // An empty handler gets id 0, which sets it apart from a real one.
    EXPECT_EQ(s.add(nullptr), 0u);
    const uint64_t ia = s.add([&] { ++a; });
    EXPECT_NE(ia, 0u);
    const uint64_t ib = s.set([&] { ++b; });
    EXPECT_FALSE(s.contains(ia));
    EXPECT_TRUE(s.contains(ib));
    s.emit();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_FALSE(s.remove(ia));
}

TEST_F(SignalTest, OwnerBoundHandlersStopWithTheirOwner) {
    struct Owner : Anchored {};
    Signal<int> s;
    int calls = 0;
    auto owner = std::make_unique<Owner>();
    // release() gives up the temporary Connection's hold; otherwise it would cut the handler at
    // the end of this statement. After that the owner's lifetime decides.
    s.connect(*owner, [&](int) { ++calls; }).release();
    s.emit(1);
    owner.reset();
    s.emit(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(s.size(), 0u);
}

TEST_F(SignalTest, AThrowingHandlerIsReportedByNameAndTheRestStillRun) {
    std::vector<std::string> reports;
    engine().setExceptionHandler(
        [&](const std::exception& e, const std::string& where) { reports.push_back(where + "|" + e.what()); });
    Signal<> s("click");
    int after = 0;
    s.add([] { throw std::runtime_error("boom"); });
    s.add([&] { ++after; });
    s.emit();
    // emitAs reports under the given name instead of the signal's own.
    s.emitAs("submit");
    EXPECT_EQ(after, 2);
    EXPECT_EQ(reports, (std::vector<std::string>{"click|boom", "submit|boom"}));
}

TEST_F(SignalTest, AHandlerMayDestroyTheSignalItRunsFrom) {
    auto s = std::make_unique<Signal<>>();
    int after = 0;
    // This frees the signal while its emit is still on the stack, so emit must not touch the
    // signal's members once this handler has returned.
    s->add([&] { s.reset(); });
    s->add([&] { ++after; }); // present when the emit began: still runs, from the held handlers
    s->emit();
    EXPECT_FALSE(s);
    EXPECT_EQ(after, 1);
}

TEST_F(SignalTest, HandlersThatOwnConnectionsToTheirOwnSignalCanBeCleared) {
    Signal<> s;
    int calls = 0;
    auto inner = std::make_shared<Connection>(s.connect([&] { ++calls; }));
    auto other = std::make_shared<Connection>();
    *other = s.connect([inner] {}); // destroying this handler cuts `inner` on the same signal
    s.add([other] {});
    // After these two resets the only references to both connections sit inside the signal's own
    // handlers, so destroying one handler disconnects another during clear().
    other.reset();
    inner.reset();
    s.clear(); // must not re-enter a list that is being torn down
    s.emit();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(s.empty());
}

TEST_F(SignalTest, ConnectionsGroupCutsEverythingAtOnce) {
    Signal<> s;
    int calls = 0;
    {
        Connections group;
        group += s.connect([&] { ++calls; });
        group += s.connect([&] { ++calls; });
        group += s.connect(nullptr); // empty: not kept
        EXPECT_EQ(group.size(), 2u);
        s.emit();
    }
    s.emit();
    EXPECT_EQ(calls, 2);
}

TEST_F(SignalTest, WeakSelfAndWhileAliveFollowTheOwnersLifetime) {
    struct Service : Anchored {
        int hits = 0;
    };
    auto svc = std::make_unique<Service>();
    Ref<Service> self = weakSelf(svc.get());
    // The lambda dereferences svc, which is null after the reset below, so the guard has to test
    // the owner before calling it.
    auto cb = whileAlive(svc.get(), [&svc](int n) { svc->hits += n; });
    cb(2);
    EXPECT_EQ(svc->hits, 2);
    Service copy(*svc); // a copy has a lifetime of its own
    EXPECT_NE(copy.anchor(), svc->anchor());
    svc.reset();
    EXPECT_FALSE(self);
    cb(5); // nothing happens: the owner is gone
    EXPECT_THROW(self->hits++, MissingReferenceError);
}

} // namespace
} // namespace kt::engine
