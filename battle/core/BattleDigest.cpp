#include "battle/core/BattleDigest.h"

#include "battle/core/BattleCore.h"

#include <fmt/format.h>

namespace kt {

namespace {
constexpr uint64_t FNV_PRIME = 1099511628211ULL;
// Written in place of a logic position a unit does not have yet.
constexpr uint32_t NO_POSITION = 0x80000000u;

// The running value with the four bytes of `v` folded in, lowest byte first.
inline uint64_t fold32(uint64_t h, uint32_t v) {
    h = (h ^ (v & 0xffu)) * FNV_PRIME;
    h = (h ^ ((v >> 8) & 0xffu)) * FNV_PRIME;
    h = (h ^ ((v >> 16) & 0xffu)) * FNV_PRIME;
    return (h ^ (v >> 24)) * FNV_PRIME;
}

inline uint64_t fold64(uint64_t h, uint64_t v) {
    return fold32(fold32(h, static_cast<uint32_t>(v)), static_cast<uint32_t>(v >> 32));
}

} // namespace

void BattleDigest::addStep(const BattleCore& core) {
    // Folded in a local, which stays in a register over the walk.
    uint64_t h = fold32(m_value, static_cast<uint32_t>(core.BattleTime()));
    core.unitsInStepOrder([&h](const BattleBaseController& u) {
        h = fold64(h, static_cast<uint64_t>(u.id()));
        h = fold64(h, static_cast<uint64_t>(u.hp()));
        h = fold32(h, static_cast<uint32_t>(u.ap()));
        if (const auto& p = u.p_creature->getLogicLocation()) {
            h = fold32(h, static_cast<uint32_t>(p->x));
            h = fold32(h, static_cast<uint32_t>(p->y));
            h = fold32(h, static_cast<uint32_t>(p->z));
        } else {
            h = fold32(h, NO_POSITION);
            h = fold32(h, NO_POSITION);
            h = fold32(h, NO_POSITION);
        }
        h = fold32(h, static_cast<uint32_t>(u.statu()));
        h = fold32(h, static_cast<uint32_t>(u.buffCount()));
    });
    m_value = fold32(h, static_cast<uint32_t>(core.WinFaction));
    ++m_steps;
    if (m_keepTrace) {
        m_trace.push_back(m_value);
    }
}

std::string BattleDigest::hex() const {
    return fmt::format("{:016x}", m_value);
}

} // namespace kt
