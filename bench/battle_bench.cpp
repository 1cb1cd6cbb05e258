// Battles without a screen: the benchmark battles F1 to F8, each over its fixed set of 256 keys
// (one battle per key and iteration): battles, steps and unit-steps per second, the median and
// 99th percentile time of a battle, and heap allocations per step and per steady-state step (after
// an untimed run over the key set has grown the recycled storage). With the per-step digest on,
// the key set's digest is checked against the golden file the battle tests check, so the
// optimised build proves the same determinism; F7 is timed as the replay of a recorded live run,
// whose digest must equal the live one.
#include "battle/core/tests/BattleBenchFixtures.h"
#include "engine/testing/AllocCount.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

namespace kt {
namespace {

using Clock = std::chrono::steady_clock;

double percentile(std::vector<double> v, double p) {
    if (v.empty()) {
        return 0.0;
    }
    std::sort(v.begin(), v.end());
    const auto i = static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

// Whole battles, one per key in key order: only the steps are timed, set-up and the live run of a
// replayed fixture are not.
void BM_BattleFixture(benchmark::State& state) {
    const benchdata::Fixture& f = benchdata::fixtures()[static_cast<size_t>(state.range(0))];
    const bool digesting = state.range(1) != 0;
    uint64_t steps = 0;
    uint64_t unitSteps = 0;
    uint64_t allocs = 0;
    uint64_t steadySteps = 0;
    uint64_t steadyAllocs = 0;
    std::vector<double> battleMs;
    benchdata::KeySetDigest digest;
    bool replayMatches = true;
    int key = 0;
    // The key set once first, untimed and uncounted: the recycled storage grows to what the
    // fixture's battles need, as it has in a client that has fought before.
    for (int k = 0; k < benchdata::KEY_COUNT; ++k) {
        benchdata::playKey(f, k);
    }
    for (auto _ : state) {
        BattleInput in = benchdata::inputOf(f, key);
        if (f.replay) {
            in = benchdata::replayOf(std::move(in), benchdata::play(benchdata::inputOf(f, key)));
        }
        const MapLayout& layout = benchdata::layoutOf(in);
        HeadlessBattle battle(benchdata::zooTables(), layout, std::move(in));
        battle.setDigesting(digesting);
        if (!battle.start()) {
            state.SkipWithError("a battle did not start");
            return;
        }
        Clock::duration spent{};
        uint64_t n = 0;
        while (!battle.ended() && n < HeadlessBattle::MAX_STEPS) {
            const benchdata::StepShape shape = benchdata::StepShape::of(battle.core());
            unitSteps += static_cast<uint64_t>(shape.living);
            const uint64_t before = testing::allocations();
            const auto t0 = Clock::now();
            battle.step();
            spent += Clock::now() - t0;
            const uint64_t made = testing::allocations() - before;
            allocs += made;
            if (shape.steadyTo(benchdata::StepShape::of(battle.core()))) {
                ++steadySteps;
                steadyAllocs += made;
            }
            ++n;
        }
        const double seconds = std::chrono::duration<double>(spent).count();
        state.SetIterationTime(seconds);
        battleMs.push_back(seconds * 1000.0);
        steps += n;
        if (digesting && key < benchdata::KEY_COUNT && digest.battles() == key) {
            const HeadlessResult r = battle.result();
            if (f.replay) {
                replayMatches = replayMatches && r.digest == benchdata::play(benchdata::inputOf(f, key)).digest;
            }
            digest.add(r);
        }
        key = (key + 1) % benchdata::KEY_COUNT;
    }
    const double total = std::accumulate(battleMs.begin(), battleMs.end(), 0.0) / 1000.0;
    const auto perSecond = [total](double n) { return total > 0 ? n / total : 0.0; };
    state.counters["battles/s"] = perSecond(static_cast<double>(battleMs.size()));
    state.counters["steps/s"] = perSecond(static_cast<double>(steps));
    state.counters["unit-steps/s"] = perSecond(static_cast<double>(unitSteps));
    state.counters["p50_ms"] = percentile(battleMs, 0.5);
    state.counters["p99_ms"] = percentile(battleMs, 0.99);
    state.counters["steps/battle"] = battleMs.empty() ? 0.0 : static_cast<double>(steps) / battleMs.size();
    state.counters["allocs/step"] = steps ? static_cast<double>(allocs) / static_cast<double>(steps) : 0.0;
    // Allocations of the steady-state steps alone (see StepShape), per such step, and their share.
    state.counters["steady_allocs/step"] =
        steadySteps ? static_cast<double>(steadyAllocs) / static_cast<double>(steadySteps) : 0.0;
    state.counters["steady_allocs"] = static_cast<double>(steadyAllocs);
    state.counters["steady_share"] = steps ? static_cast<double>(steadySteps) / static_cast<double>(steps) : 0.0;
    std::string label = fmt::format("{} {}", f.id, f.file);
    if (digesting && digest.battles() == benchdata::KEY_COUNT) {
        const bool golden = digest.text() == benchdata::readText(benchdata::fixturePath(benchdata::goldenName(f)));
        state.counters["golden"] = golden ? 1.0 : 0.0;
        label += golden ? " digests as golden" : " DIGESTS DIFFER FROM THE GOLDEN FILE: " + digest.hex();
        if (f.replay) {
            label += replayMatches ? ", replay = live" : ", REPLAY DIFFERS FROM LIVE";
        }
    }
    if (!digesting) {
        label += " without digest";
    }
    state.SetLabel(label);
}
// Each fixture over its 256 keys, with the per-step digest (checked against the golden files) and
// without it (the digest's own cost).
BENCHMARK(BM_BattleFixture)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7}, {1, 0}})
    ->Iterations(benchdata::KEY_COUNT)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A long battle replayed: the stall fixture (F6), whose sides cannot bring each other down before
// the time limit, with every unit given the skill of the replay fixture and the lord casting, so
// that its 6,000 steps are all fighting and casting. The live run records the lord's casts once;
// each iteration times the replay of that record alone, with the per-step digest on, and checks
// that it ends as the live run did.
void BM_BattleReplayLong(benchmark::State& state) {
    const benchdata::Fixture& stall = benchdata::fixtures()[5];
    auto castingInput = [&stall] {
        BattleInput in = benchdata::inputOf(stall, 0);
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
    const HeadlessResult live = benchdata::play(castingInput());
    uint64_t steps = 0;
    uint64_t allocs = 0;
    std::vector<double> battleMs;
    bool matches = true;
    for (auto _ : state) {
        BattleInput in = benchdata::replayOf(castingInput(), live);
        const MapLayout& layout = benchdata::layoutOf(in);
        HeadlessBattle battle(benchdata::zooTables(), layout, std::move(in));
        if (!battle.start()) {
            state.SkipWithError("the replay did not start");
            return;
        }
        const uint64_t before = testing::allocations();
        const auto t0 = Clock::now();
        while (!battle.ended() && battle.stepCount() < HeadlessBattle::MAX_STEPS) {
            battle.step();
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
        allocs += testing::allocations() - before;
        state.SetIterationTime(seconds);
        battleMs.push_back(seconds * 1000.0);
        steps += battle.stepCount();
        matches = matches && battle.result().digest == live.digest;
    }
    state.counters["steps/battle"] = battleMs.empty() ? 0.0 : static_cast<double>(steps) / battleMs.size();
    state.counters["p50_ms"] = percentile(battleMs, 0.5);
    state.counters["p99_ms"] = percentile(battleMs, 0.99);
    state.counters["casts"] = static_cast<double>(live.actions.size());
    state.counters["allocs/step"] = steps ? static_cast<double>(allocs) / static_cast<double>(steps) : 0.0;
    state.SetLabel(matches ? "replay = live" : "REPLAY DIFFERS FROM LIVE");
}
BENCHMARK(BM_BattleReplayLong)->Iterations(64)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kt
