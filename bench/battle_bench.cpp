// Battles without a screen: the benchmark battles F1 to F7, each over its fixed set of 256 keys
// (one battle per key and iteration): battles, steps and unit-steps per second, the median and
// 99th percentile time of a battle, and heap allocations per step. With the per-step digest on,
// the key set's digest is checked against the golden file the battle tests check, so the
// optimised build proves the same determinism; F7 is timed as the replay of a recorded live run,
// whose digest must equal the live one.
#include "battle/core/tests/BattleBenchFixtures.h"
#include "bench/AllocCount.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

namespace kt {
namespace {

using Clock = std::chrono::steady_clock;

int32_t livingUnits(const BattleCore& core) {
    int32_t n = 0;
    core.unitsInStepOrder([&n](const BattleBaseController& u) { n += u.isDead() ? 0 : 1; });
    return n;
}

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
    std::vector<double> battleMs;
    benchdata::KeySetDigest digest;
    bool replayMatches = true;
    int key = 0;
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
            unitSteps += static_cast<uint64_t>(livingUnits(battle.core()));
            const uint64_t before = bench::allocations();
            const auto t0 = Clock::now();
            battle.step();
            spent += Clock::now() - t0;
            allocs += bench::allocations() - before;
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
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {1, 0}})
    ->Iterations(benchdata::KEY_COUNT)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kt
