#pragma once
// A fingerprint of a battle's course: after every step, the battle time and, per unit in the
// order of the fighting step, its id, HP, AP, logic position, state and buff count, then the
// outcome, folded into a running 64-bit value one word at a time (a multiply and an xor-shift per
// word; the id and HP are a word each, the 32-bit fields go two to a word).
// Two runs of the same battle data give the same digest on every build and machine, or the
// simulation is not deterministic.
#include <cstdint>
#include <string>
#include <vector>

namespace kt {

class BattleCore;

class BattleDigest {
public:
    void addStep(const BattleCore& core);

    uint64_t value() const { return m_value; }
    // 16 lower-case hex digits.
    std::string hex() const;
    uint64_t steps() const { return m_steps; }
    // The running value after each step, when kept.
    const std::vector<uint64_t>& trace() const { return m_trace; }
    void keepTrace(bool keep) { m_keepTrace = keep; }

private:
    uint64_t m_value = 14695981039346656037ULL;
    uint64_t m_steps = 0;
    bool m_keepTrace = false;
    std::vector<uint64_t> m_trace;
};

} // namespace kt
