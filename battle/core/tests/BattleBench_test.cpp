// The benchmark battles over their key sets against their golden files: the determinism check the
// benchmark repeats in the optimised build with the same files. A replayed fixture also matches its
// live run, battle by battle.
#include "BattleBenchFixtures.h"
#include "BattleTestSupport.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace kt::benchdata {
// Test names and messages show a fixture by its id.
inline void PrintTo(const Fixture& f, std::ostream* os) {
    *os << f.id;
}
} // namespace kt::benchdata

namespace kt::testing {

class BenchFixtureTest : public ::testing::TestWithParam<benchdata::Fixture> {};

TEST_P(BenchFixtureTest, ItsKeySetMatchesItsGoldenFile) {
    const benchdata::Fixture& f = GetParam();
    std::vector<HeadlessResult> results(benchdata::KEY_COUNT);
    std::vector<HeadlessResult> lives(benchdata::KEY_COUNT);
    std::vector<std::string> errors(benchdata::KEY_COUNT);
    std::atomic<int> next{0};
    // Battles never share state, so the keys are shared out among a few threads.
    auto work = [&] {
        for (int k = next++; k < benchdata::KEY_COUNT; k = next++) {
            try {
                results[static_cast<size_t>(k)] = benchdata::playKey(f, k, &lives[static_cast<size_t>(k)]);
            } catch (const std::exception& e) {
                errors[static_cast<size_t>(k)] = e.what();
            }
        }
    };
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < std::clamp(std::thread::hardware_concurrency(), 1u, 3u); ++i) {
        threads.emplace_back(work);
    }
    for (std::thread& t : threads) {
        t.join();
    }
    benchdata::KeySetDigest digest;
    size_t mostWaves = 0;
    for (int k = 0; k < benchdata::KEY_COUNT; ++k) {
        const auto i = static_cast<size_t>(k);
        ASSERT_EQ(errors[i], "") << f.id << " key " << k;
        EXPECT_NE(results[i].winFaction, BattleCoreEnums::AttackStatu::FIGHTING) << f.id << " key " << k;
        if (f.replay) {
            EXPECT_FALSE(lives[i].actions.empty()) << f.id << " key " << k << ": the lord cast nothing";
            EXPECT_EQ(results[i].digest, lives[i].digest) << f.id << " key " << k;
            EXPECT_EQ(results[i].steps, lives[i].steps) << f.id << " key " << k;
        }
        if (std::string_view(f.id) == "F6") {
            EXPECT_EQ(results[i].battleTime, 180000) << "the stall ends at the time limit, key " << k;
        }
        mostWaves = std::max(mostWaves, results[i].waveStartTimes.size());
        digest.add(results[i]);
    }
    if (std::string_view(f.id) == "F3") {
        // A start time is kept for each wave after the first.
        EXPECT_EQ(mostWaves, 2u) << "no battle of the waves fixture reached its final wave";
    }
    if (f.replay) {
        // The record is what drives the replay: without it the lord casts nothing and the battle goes
        // another way.
        const HeadlessResult unrecorded = benchdata::play(benchdata::replayOf(benchdata::inputOf(f, 0), {}));
        EXPECT_NE(unrecorded.digest, lives[0].digest) << f.id;
    }
    EXPECT_EQ(digest.text(), fixtureText(benchdata::goldenName(f))) << f.id << " now reads:\n" << digest.text();
}

INSTANTIATE_TEST_SUITE_P(BattleBench, BenchFixtureTest, ::testing::ValuesIn(benchdata::fixtures()),
                         [](const ::testing::TestParamInfo<benchdata::Fixture>& i) { return std::string(i.param.id); });

} // namespace kt::testing
