// A fight that goes on without units joining, dying or leaving touches the heap no more: the
// buffs, effects, keys, lists and flying objects of its casts come from recycled storage. Each
// benchmark battle, and a long replay in which every unit casts, is played once so that the
// storage has grown to what the battle needs, then again, and the steady steps of the second run
// (fighting before and after, the same units in their slots, alive and untransformed, none about
// to join) must allocate nothing. The count comes from the replacement of operator new the benchmarks use.
#include "BattleBenchFixtures.h"
#include "engine/testing/AllocCount.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

namespace kt::testing {

namespace {

using benchdata::StepShape;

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
        const StepShape before = StepShape::of(battle.core());
        const uint64_t was = testing::allocations();
        battle.step();
        const uint64_t made = testing::allocations() - was;
        if (before.steadyTo(StepShape::of(battle.core()))) {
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

// The stall fixture with every unit given one skill and the lord casting: 6,000 steps of fighting
// and casting, replayed from the live run's record.
BattleInput longCastingReplay(int32_t skill) {
    auto casting = [skill] {
        BattleInput in = benchdata::inputOf(benchdata::fixtures()[5], 0);
        for (auto* side : {&in.data.p_attack, &in.data.p_defense}) {
            for (auto& team : *side) {
                for (auto& member : team.members) {
                    member.skillids = {skill};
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
    expectSteadyStepsAllocateNothing([] { return longCastingReplay(2); }, "the long casting replay");
}

// Skill 4 hits every enemy through objects that fly one hit each, over several intervals: a cast
// hands out more hits than a recycled single-hit list has room for. The battle is played on a
// thread of its own, whose recycled storage only its first run has grown: what earlier battles
// of a long run leave there cannot hide an allocation.
TEST(BattleSteadySteps, ALongReplayOfAVolleyFlyingAtEveryEnemyAllocatesNothingOnceItsOwnStorageHasGrown) {
    const BattleInput volley = longCastingReplay(4);
    SteadyCount c;
    std::thread([&] {
        playCounting(volley);
        c = playCounting(volley);
    }).join();
    EXPECT_GT(c.steadySteps * 2, c.steps);
    EXPECT_EQ(c.steadyAllocations, 0u) << c.steadySteps << " steady steps of " << c.steps;
}

} // namespace kt::testing
