#include "battle/core/BattleDigest.h"

#include "battle/core/BattleCore.h"

#include <fmt/format.h>

namespace kt {

namespace {
// An odd multiplier whose bits are spread evenly, so one multiply carries every bit of a word
// into the upper half of the running value; the shift then brings the upper half down.
constexpr uint64_t MIX = 0x9e3779b97f4a7c15ULL;
// Written in place of a logic position a unit does not have yet.
constexpr uint32_t NO_POSITION = 0x80000000u;

// The running value with one 64-bit word folded in. The serial chain is one multiply and a
// shift per word, where a byte-wise fold needs eight multiplies: the digest runs every step.
inline uint64_t fold(uint64_t h, uint64_t v) {
    h = (h ^ v) * MIX;
    return h ^ (h >> 32);
}

// Two 32-bit fields as one word, `lo` in the lower half.
inline uint64_t pair(uint32_t lo, uint32_t hi) {
    return static_cast<uint64_t>(lo) | (static_cast<uint64_t>(hi) << 32);
}

} // namespace

void BattleDigest::addStep(const BattleCore& core) {
    // Folded in a local, which stays in a register over the walk.
    uint64_t h = fold(m_value, static_cast<uint32_t>(core.BattleTime()));
    core.unitsInStepOrder([&h](const BattleBaseController& u) {
        uint32_t x = NO_POSITION;
        uint32_t y = NO_POSITION;
        uint32_t z = NO_POSITION;
        if (const auto& p = u.p_creature->getLogicLocation()) {
            x = static_cast<uint32_t>(p->x);
            y = static_cast<uint32_t>(p->y);
            z = static_cast<uint32_t>(p->z);
        }
        h = fold(h, static_cast<uint64_t>(u.id()));
        h = fold(h, static_cast<uint64_t>(u.hp()));
        h = fold(h, pair(static_cast<uint32_t>(u.ap()), x));
        h = fold(h, pair(y, z));
        h = fold(h, pair(static_cast<uint32_t>(u.statu()), static_cast<uint32_t>(u.buffCount())));
    });
    m_value = fold(h, static_cast<uint32_t>(core.WinFaction));
    ++m_steps;
    if (m_keepTrace) {
        m_trace.push_back(m_value);
    }
}

std::string BattleDigest::hex() const {
    return fmt::format("{:016x}", m_value);
}

} // namespace kt
