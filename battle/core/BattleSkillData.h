#pragma once
// A unit's skills in one battle, as far as the battle so far reads them: the skill id, what its
// active-skill row says of its kind and its targets, and how often it was and may be cast. A
// passive skill is its id and its owner.
#include <cstdint>
#include <string>
#include <vector>

namespace Proto {
struct active_skill_protoItem;
}

namespace kt {

class BattleActiveSkillData {
public:
    // From the skill's active-skill row; none leaves the kind and targeting fields 0.
    BattleActiveSkillData(int32_t skillId, std::vector<int32_t> skillAdds, const Proto::active_skill_protoItem* row);

    int32_t skillId() const { return m_skillId; }
    const std::vector<int32_t>& skillAdds() const { return m_skillAdds; }

    void setUsed();
    void setCanUseTimes(int32_t n) { m_canusetimes = n; }
    void setUsedTimes(int32_t n) { m_usedtimes = n; }
    bool canUse() const { return m_usedtimes < m_canusetimes; }
    int32_t getLeftCanUseTimes() const;
    std::string ToString() const;

    // 1 a normal attack, 2 an active skill.
    int32_t m_skilltype = 0;
    // 1 acts on the enemy side, 2 on the own side.
    int32_t m_effect_type = 0;
    int32_t m_target_type = 0;
    int32_t m_target_effect_type = 0;
    int32_t m_usedtimes = 0;
    int32_t m_canusetimes = 1;

private:
    int32_t m_skillId;
    std::vector<int32_t> m_skillAdds;
};

struct BattleDeActiveSkillData {
    int32_t skillId = 0;
    int64_t ownerId = 0;
    std::vector<int32_t> skillAdds;
};

} // namespace kt
