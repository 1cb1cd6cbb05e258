#pragma once
// The battle's only source of chance: a combined multiplicative congruential generator of three
// small states. Every roll that can change a battle draws from it, in the fixed order of the
// battle step, so the same key and the same recorded casts give the same battle everywhere.
//
// Each battle owns its generator (held by its context) and seeds it afresh before any unit
// exists, so two battles in one process, one after another or on two threads, never share a
// state; the sequence is the same as that of a single process-wide generator seeded per battle.
// Display code never draws from it: it has the engine's own random source.
#include "engine/Expected.h"

#include <cstdint>
#include <span>
#include <vector>

namespace kt {

// Where in the rules a draw is made, for traces of a battle's draws.
enum class DrawSite : uint8_t {
    OTHER = 0,
    BUFF = 1,
    DAMAGE_IMMUNITY = 2,
    DIRECT_HIT = 3,
    DODGE = 4,
    CRITICAL = 5,
    NORMALIZE = 6,
    SHIELD_CRITICAL = 7,
    RANDOM_TARGET_COUNT = 8,
    RANDOM_TARGET_PICK = 9,
    EXTRA_TARGETS = 10,
    ENEMY_BUFF = 11,
    BLOCK = 12,
    SUFFERED_EFFECT = 13,
    PHANTOM_COPY = 14,
    // Drain, cast-triggered and servant effects.
    SUPER_SUCK_HP = 20,
    LORD_TEAM_BUFF = 21,
    LORD_ENEMY_BUFF = 22,
    SERVANT = 23,
    // Active skill effects, summons and attack-triggered effects.
    ACTIVE_HP = 40,
    ACTIVE_EFFECT = 41,
    TEAM_MEMBER_PICK = 42,
    RAND_DURATION_WEIGHT = 43,
    ATTACK_EFFECT = 44,
    ATTACK_BUFF_INDEX = 45,
    ROB_SPEED = 46,
};

struct DrawRecord {
    DrawSite site;
    int32_t n;
    int32_t value;
    bool operator==(const DrawRecord&) const = default;
};

class BattleRandom {
public:
    static constexpr int32_t PRIME1 = 30269;
    static constexpr int32_t PRIME2 = 30307;
    static constexpr int32_t PRIME3 = 30323;

    // Each state becomes its argument modulo (prime - 1), plus 1.
    void seed(int32_t t1, int32_t t2, int32_t t3);
    // Seeds from the first three bytes of a battle's random key, read as unsigned. A key shorter
    // than three bytes cannot seed the generator and is refused; the states stay as they were.
    Status seedFromKey(std::span<const uint8_t> key);

    // The next value in [0, 1).
    double uniform();
    // A whole number from 1 to n (n x u + 1, truncated); 1 for n = 0 and for n = 1.
    int32_t uniform(int32_t n);
    // The same, recorded with its site when a trace is kept.
    int32_t uniform(int32_t n, DrawSite site);
    // Keeps every sited draw in `trace` (none stops keeping); the caller keeps it alive.
    void setTrace(std::vector<DrawRecord>* trace) { m_trace = trace; }

    int32_t seed1() const { return m_seed1; }
    int32_t seed2() const { return m_seed2; }
    int32_t seed3() const { return m_seed3; }
    // How many values were drawn since the last seeding (diagnostics and tests).
    uint64_t draws() const { return m_draws; }

private:
    // Unseeded, the states are 0 and every draw gives 0.
    int32_t m_seed1 = 0;
    int32_t m_seed2 = 0;
    int32_t m_seed3 = 0;
    uint64_t m_draws = 0;
    std::vector<DrawRecord>* m_trace = nullptr;
};

} // namespace kt
