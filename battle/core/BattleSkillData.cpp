#include "battle/core/BattleSkillData.h"

#include "battle/core/BattleNumbers.h"
#include "tables/creature_skill.h"

#include <fmt/format.h>

namespace kt {

BattleActiveSkillData::BattleActiveSkillData(int32_t skillId, std::vector<int32_t> skillAdds,
                                             const Proto::active_skill_protoItem* row)
    : m_skillId(skillId), m_skillAdds(std::move(skillAdds)) {
    if (row) {
        m_skilltype = row->type;
        m_effect_type = row->effect_type;
        m_target_type = row->target_type;
        m_target_effect_type = row->target_effect_type;
    }
}

void BattleActiveSkillData::setUsed() {
    m_usedtimes = BattleNumbers::wrapAdd(m_usedtimes, 1);
}

int32_t BattleActiveSkillData::getLeftCanUseTimes() const {
    return BattleNumbers::wrapSub(m_canusetimes, m_usedtimes);
}

std::string BattleActiveSkillData::ToString() const {
    return fmt::format("[skill {}]", m_skillId);
}

} // namespace kt
