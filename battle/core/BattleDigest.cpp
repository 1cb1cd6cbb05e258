#include "battle/core/BattleDigest.h"

#include "battle/core/BattleCore.h"

#include <fmt/format.h>

namespace kt {

namespace {
constexpr uint64_t FNV_PRIME = 1099511628211ULL;
// Written in place of a logic position a unit does not have yet.
constexpr uint32_t NO_POSITION = 0x80000000u;
} // namespace

void BattleDigest::add32(uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        m_value ^= (v >> (8 * i)) & 0xffu;
        m_value *= FNV_PRIME;
    }
}

void BattleDigest::add64(uint64_t v) {
    add32(static_cast<uint32_t>(v));
    add32(static_cast<uint32_t>(v >> 32));
}

void BattleDigest::addStep(const BattleCore& core) {
    add32(static_cast<uint32_t>(core.BattleTime()));
    core.unitsInStepOrder([this](const BattleBaseController& u) {
        add64(static_cast<uint64_t>(u.id()));
        add64(static_cast<uint64_t>(u.hp()));
        add32(static_cast<uint32_t>(u.ap()));
        if (const auto& p = u.p_creature->getLogicLocation()) {
            add32(static_cast<uint32_t>(p->x));
            add32(static_cast<uint32_t>(p->y));
            add32(static_cast<uint32_t>(p->z));
        } else {
            add32(NO_POSITION);
            add32(NO_POSITION);
            add32(NO_POSITION);
        }
        add32(static_cast<uint32_t>(u.statu()));
        add32(static_cast<uint32_t>(u.buffCount()));
    });
    add32(static_cast<uint32_t>(core.WinFaction));
    ++m_steps;
    if (m_keepTrace) {
        m_trace.push_back(m_value);
    }
}

std::string BattleDigest::hex() const {
    return fmt::format("{:016x}", m_value);
}

} // namespace kt
