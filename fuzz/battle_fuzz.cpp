// Battle data from outside, through the battle runner's loader: read, checked against the tables
// and the layouts, and, when accepted, one battle played for a few hundred steps. Runs on the
// content's tables with the effect zoo's rows, so the seeds can reach every effect family.
#include "FuzzSupport.h"

#include "battle/core/HeadlessBattle.h"
#include "battle/core/tests/BattleBenchFixtures.h"

#include <cstddef>
#include <cstdint>

namespace {

// Enough for the entrance, the first fights and the first casts and deaths of any seed.
constexpr uint64_t STEPS = 400;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kt::fuzz::quiet();
    static const auto tables = kt::benchdata::zooTables();
    auto battle = kt::loadHeadlessBattle(tables, kt::benchdata::layouts(), kt::fuzz::asText(data, size));
    if (!battle) {
        kt::fuzz::check(!battle.error().message.empty());
        return 0;
    }
    kt::HeadlessBattle& b = **battle;
    if (!b.start()) {
        return 0;
    }
    while (!b.ended() && b.stepCount() < STEPS) {
        b.step();
    }
    kt::fuzz::check(b.stepCount() <= STEPS);
    return 0;
}
