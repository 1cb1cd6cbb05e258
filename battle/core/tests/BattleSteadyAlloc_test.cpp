// A fight that goes on without units joining, dying or leaving touches the heap no more: the
// buffs, effects, keys, lists and flying objects of its casts come from recycled storage. Each
// benchmark battle, and a long replay in which every unit casts, is played once so that the
// storage has grown to what the battle needs, then again, and the steady steps of the second run
// (fighting before and after, the same units in their slots, alive and untransformed, none about
// to join) must
// allocate nothing. The count comes from this test program's own operator new.
#include "BattleBenchFixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <new>
#include <string>

namespace {

thread_local uint64_t t_allocations = 0;

void* allocate(std::size_t n) {
    ++t_allocations;
    if (void* p = std::malloc(n == 0 ? 1 : n)) {
        return p;
    }
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t n) {
    return allocate(n);
}
void* operator new[](std::size_t n) {
    return allocate(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    ++t_allocations;
    return std::malloc(n == 0 ? 1 : n);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    ++t_allocations;
    return std::malloc(n == 0 ? 1 : n);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace kt::testing {

namespace {

using Statu = BattleCoreEnums::BattleStatu;

struct Shape {
    Statu statu;
    int32_t units = 0;
    int32_t living = 0;
    // Units transformed into another creature, with its model and attack.
    int32_t transformed = 0;
    size_t joining = 0;

    static Shape of(const BattleCore& core) {
        Shape s{core.Statu()};
        core.unitsInStepOrder([&s](const BattleBaseController& u) {
            ++s.units;
            s.living += u.isDead() ? 0 : 1;
            s.transformed += u.effectList().hasEffect(SpellEffectDefine::SPELL_EFFECT_DEACTIVE_AVATAR) ? 1 : 0;
        });
        s.joining = core.dynamicCreating().size();
        return s;
    }
    bool steadyTo(const Shape& after) const {
        return statu == Statu::BATTLE && after.statu == statu && after.units == units && after.living == living &&
               after.transformed == transformed && joining == 0 && after.joining == 0;
    }
};

struct SteadyCount {
    uint64_t steps = 0;
    uint64_t steadySteps = 0;
    uint64_t steadyAllocations = 0;
};

SteadyCount playCounting(BattleInput in) {
    const MapLayout& layout = benchdata::layoutOf(in);
    HeadlessBattle battle(benchdata::zooTables(), layout, std::move(in));
    SteadyCount c;
    if (!battle.start()) {
        ADD_FAILURE() << "the battle did not start";
        return c;
    }
    while (!battle.ended() && c.steps < HeadlessBattle::MAX_STEPS) {
        const Shape before = Shape::of(battle.core());
        const uint64_t was = t_allocations;
        battle.step();
        const uint64_t made = t_allocations - was;
        if (before.steadyTo(Shape::of(battle.core()))) {
            ++c.steadySteps;
            c.steadyAllocations += made;
        }
        ++c.steps;
    }
    return c;
}

// The battle of a fixture and key as the benchmark times it: a replayed fixture from its live run.
BattleInput timedInput(const benchdata::Fixture& f, int key) {
    BattleInput in = benchdata::inputOf(f, key);
    return f.replay ? benchdata::replayOf(std::move(in), benchdata::play(benchdata::inputOf(f, key))) : in;
}

// The stall fixture with every unit given the replayed fixture's skill and the lord casting: 6,000
// steps of fighting and casting, replayed from the live run's record.
BattleInput longCastingReplay() {
    auto casting = [] {
        BattleInput in = benchdata::inputOf(benchdata::fixtures()[5], 0);
        for (auto* side : {&in.data.p_attack, &in.data.p_defense}) {
            for (auto& team : *side) {
                for (auto& member : team.members) {
                    member.skillids = {2};
                }
            }
        }
        in.lookOnly = true;
        return in;
    };
    return benchdata::replayOf(casting(), benchdata::play(casting()));
}

void expectSteadyStepsAllocateNothing(const std::function<BattleInput()>& input, const std::string& what) {
    playCounting(input());
    const SteadyCount c = playCounting(input());
    // Most of a battle is steady fighting; a count over a handful of steps would prove nothing.
    EXPECT_GT(c.steadySteps * 2, c.steps) << what;
    EXPECT_EQ(c.steadyAllocations, 0u) << what << ": " << c.steadySteps << " steady steps of " << c.steps;
}

} // namespace

TEST(BattleSteadySteps, TheBenchmarkBattlesAllocateNothingOnceTheirStorageHasGrown) {
    for (const benchdata::Fixture& f : benchdata::fixtures()) {
        for (int key : {0, 97}) {
            expectSteadyStepsAllocateNothing([&] { return timedInput(f, key); }, fmt::format("{} key {}", f.id, key));
        }
    }
}

TEST(BattleSteadySteps, ALongReplayOfCastingUnitsAllocatesNothingOnceItsStorageHasGrown) {
    expectSteadyStepsAllocateNothing(longCastingReplay, "the long casting replay");
}

} // namespace kt::testing
