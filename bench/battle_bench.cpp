// Battles without a screen: steps per second and unit-steps per second of three fixtures (5 v 5
// normal attacks, 5 v 5 skills, a stall to the time limit), each over 256 random keys, and the
// heap allocations per step once the fight is under way.
#include "bench/AllocCount.h"
#include "battle/core/BattleStatuMachine.h"
#include "battle/core/HeadlessBattle.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace kt {
namespace {

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct Content {
    std::shared_ptr<const BattleTables> tables;
    BattleLayouts layouts;
};

const Content& content() {
    static const Content c = [] {
        auto t = BattleTables::load(std::string(KT_SOURCE_DIR) + "/content");
        auto l =
            BattleLayouts::load(std::string(KT_SOURCE_DIR) + "/content/" + std::string(BattleLayouts::CONTENT_PATH));
        if (!t || !l) {
            std::abort();
        }
        return Content{std::make_shared<const BattleTables>(std::move(*t)), std::move(*l)};
    }();
    return c;
}

const char* fixtureName(int64_t i) {
    switch (i) {
    case 0:
        return "battle_normal5v5.json";
    case 1:
        return "battle_skills5v5.json";
    default:
        return "battle_stall.json";
    }
}

BattleInput inputWithKey(const std::string& json, int key) {
    auto in = readBattleInput(json, *content().tables);
    if (!in) {
        std::abort();
    }
    in->data.p_random_key = {static_cast<uint8_t>(key), static_cast<uint8_t>(key * 7 + 3),
                             static_cast<uint8_t>(key * 13 + 1)};
    return std::move(*in);
}

int32_t livingUnits(const BattleCore& core) {
    int32_t n = 0;
    core.unitsInStepOrder([&n](const BattleBaseController& u) { n += u.isDead() ? 0 : 1; });
    return n;
}

bool anyWalking(const BattleCore& core) {
    bool walking = false;
    core.unitsInStepOrder([&walking](const BattleBaseController& u) {
        walking = walking || (!u.isDead() && u.statu() == BattleStatu::STATU_MOVE);
    });
    return walking;
}

// Whole battles, one per key: the time of the fighting steps, with battle set-up outside it.
void BM_BattleSteps(benchmark::State& state) {
    const std::string json =
        readText(std::string(KT_SOURCE_DIR) + "/battle/core/tests/fixtures/" + fixtureName(state.range(0)));
    const MapLayout* layout = content().layouts.find(inputWithKey(json, 0).mapId);
    uint64_t steps = 0;
    uint64_t unitSteps = 0;
    uint64_t steadySteps = 0;
    uint64_t steadyAllocs = 0;
    uint64_t fightSteps = 0;
    uint64_t fightAllocs = 0;
    int key = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto battle = std::make_unique<HeadlessBattle>(content().tables, *layout, inputWithKey(json, key));
        key = (key + 1) % 256;
        battle->setDigesting(state.range(1) != 0);
        if (!battle->start()) {
            std::abort();
        }
        state.ResumeTiming();
        uint64_t n = 0;
        while (!battle->ended() && n < HeadlessBattle::MAX_STEPS) {
            const int32_t units = livingUnits(battle->core());
            // Fighting: the fight is on and its first second has passed (every unit has attacked).
            // Steady: besides, nobody walks (to a new target) and nobody dies in the step.
            const bool fighting =
                battle->core().Statu() == BattleCoreEnums::BattleStatu::BATTLE && battle->core().BattleTime() > 1000;
            const bool walking = anyWalking(battle->core());
            const uint64_t before = bench::allocations();
            battle->step();
            const uint64_t allocs = bench::allocations() - before;
            if (fighting) {
                ++fightSteps;
                fightAllocs += allocs;
                if (!walking && livingUnits(battle->core()) == units) {
                    ++steadySteps;
                    steadyAllocs += allocs;
                }
            }
            unitSteps += static_cast<uint64_t>(units);
            ++n;
        }
        steps += n;
        state.PauseTiming();
        battle.reset();
        state.ResumeTiming();
    }
    state.counters["steps/s"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
    state.counters["unit-steps/s"] = benchmark::Counter(static_cast<double>(unitSteps), benchmark::Counter::kIsRate);
    state.counters["allocs/steady-step"] =
        steadySteps ? static_cast<double>(steadyAllocs) / static_cast<double>(steadySteps) : 0.0;
    state.counters["allocs/fight-step"] =
        fightSteps ? static_cast<double>(fightAllocs) / static_cast<double>(fightSteps) : 0.0;
    state.SetLabel(std::string(fixtureName(state.range(0))) + (state.range(1) ? " with digest" : ""));
}
// Each fixture over 256 keys, without and with the per-step digest of the headless runner.
BENCHMARK(BM_BattleSteps)->ArgsProduct({{0, 1, 2}, {0, 1}})->Iterations(256)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kt
