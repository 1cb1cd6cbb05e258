#include "battle/core/BattleContext.h"

namespace kt {

size_t BattleDeferred::flush() {
    size_t ran = 0;
    // Work posted while flushing runs in the same flush, after what was already there.
    for (size_t i = 0; i < m_work.size(); ++i) { // NOLINT(modernize-loop-convert): it grows while walked
        auto work = std::move(m_work[i]);
        work();
        ++ran;
    }
    m_work.clear();
    return ran;
}

BattleContext::BattleContext(std::shared_ptr<const BattleTables> tables, MapLayout layout, BattleData data,
                             BattleSettings settings)
    : m_tables(std::move(tables)), m_layout(std::move(layout)), m_data(std::move(data)), m_settings(settings) {}

const std::shared_ptr<const SkillBuffData>& BattleContext::buffRecord(int32_t buffId) const {
    return m_tables->buffRecord(buffId);
}

} // namespace kt
