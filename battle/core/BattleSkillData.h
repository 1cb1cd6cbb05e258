#pragma once
// A unit's skills in one battle, as far as the battle so far reads them: the skill id, what its
// active-skill row says of its kind and its targets, and how often it was and may be cast. A
// passive skill is its id and its owner.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Proto {
struct active_skill_protoItem;
}

namespace kt {

class BattleTables;

// An effect record: up to four effect types with their argument lists.
struct SkillEffectData {
    int32_t m_effectId = 0;
    std::array<int32_t, 4> m_types{};
    std::array<std::vector<int32_t>, 4> m_argsList;

    // The type of place 1 to 4, 0 for other places; place 1 decides immunity and resistance.
    int32_t type(int32_t index) const { return index >= 1 && index <= 4 ? m_types[index - 1] : 0; }
    bool checkType(int32_t t) const;
    bool checkNull() const { return m_types == std::array<int32_t, 4>{}; }
    // The effect record of an id; empty for id 0 or an id without a row.
    static SkillEffectData fromTables(const BattleTables& tables, int32_t effectId);
};

// A buff's record, from its buff row and the row's effect record; id 0 (or a missing row) is empty.
struct SkillBuffData {
    static SkillBuffData initSkillBuffData(const BattleTables& tables, int32_t buffId);

    int32_t m_buffId = 0;
    int32_t m_type = 0;
    int32_t m_forceclear = 0;
    int32_t m_combintype = 0;
    int32_t m_duration_type = 0;
    int32_t m_duration_time = 0;
    int32_t m_duration_value = 0;
    int32_t m_interval = 0;
    int32_t m_effectid = 0;
    int32_t m_displayid = 0;
    int32_t m_displaytype = 0;
    int32_t m_maxLevel = 0;
    std::string caster_fly_name;
    std::string fly_name;
    SkillEffectData m_skilleffectData;
};

class BattleActiveSkillData {
public:
    // From the skill's active-skill row; none leaves the kind and targeting fields 0.
    BattleActiveSkillData(int32_t skillId, std::vector<int32_t> skillAdds, const Proto::active_skill_protoItem* row);
    // With the skill's buff record filled from the tables.
    BattleActiveSkillData(int32_t skillId, std::vector<int32_t> skillAdds, const Proto::active_skill_protoItem* row,
                          const BattleTables& tables);

    int32_t skillId() const { return m_skillId; }
    const std::vector<int32_t>& skillAdds() const { return m_skillAdds; }

    void setUsed();
    void setCanUseTimes(int32_t n) { m_canusetimes = n; }
    void setUsedTimes(int32_t n) { m_usedtimes = n; }
    bool canUse() const { return m_usedtimes < m_canusetimes; }
    int32_t getLeftCanUseTimes() const;
    std::string ToString() const;
    bool isNormalAttack() const { return m_skilltype == 1; }
    // Whether the skill's buff record lists the effect type.
    bool isHasEffect(int32_t effectType) const { return m_skillbuffData.m_skilleffectData.checkType(effectType); }
    bool hasRow() const { return m_hasRow; }
    // Takes over every field of another skill's data (the avatar effect); the use counts stay.
    void resetAvatarSkillData(const BattleActiveSkillData& other);

    // 1 a normal attack, 2 an active skill.
    int32_t m_skilltype = 0;
    // 1 acts on the enemy side, 2 on the own side.
    int32_t m_effect_type = 0;
    int32_t m_target_type = 0;
    int32_t m_target_effect_type = 0;
    int32_t m_base_damage = 0;
    // Percent; 0 deals no damage.
    int32_t m_damage_rate = 0;
    int32_t m_buffid = 0;
    int32_t m_buff_rate = 0;
    int32_t m_sing_action = 0;
    int32_t m_special_sing_action = 0;
    int32_t m_sing_time = 0;
    int32_t m_cast_action = 0;
    int32_t m_cast_time = 0;
    int32_t m_damage_interval = 0;
    int32_t m_cast_fx_scale = 0;
    int32_t m_vitro_type = 0;
    int32_t m_vitro_id = 0;
    int32_t m_vitro_time = 0;
    int32_t m_hit_fx_scale = 0;
    int32_t m_shake_type = 0;
    int32_t m_shake_duration = 0;
    int32_t m_shake_interval = 0;
    int32_t m_shake_range = 0;
    int32_t m_shake_blur = 0;
    int32_t m_rand_target_delay_time = 0;
    int32_t m_rand_target_min = 0;
    int32_t m_rand_target_max = 0;
    // Texts "0" mean none.
    std::string m_sing_fx = "0";
    std::string m_sing_sound = "0";
    std::string m_cast_fx = "0";
    std::string m_cast_sound = "0";
    std::string m_hit_fx = "0";
    std::string m_hit_sound = "0";
    SkillBuffData m_skillbuffData;
    // The same record, shared with the buffs the skill lands.
    std::shared_ptr<const SkillBuffData> m_sharedBuffData;
    int32_t m_usedtimes = 0;
    int32_t m_canusetimes = 1;

private:
    bool m_hasRow = false;
    int32_t m_skillId;
    std::vector<int32_t> m_skillAdds;
};

} // namespace kt
