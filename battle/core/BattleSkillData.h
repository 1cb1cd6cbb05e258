#pragma once
// A unit's skills in one battle, and the one model of a skill that the hero windows share: the
// skill id, its active-skill row with the buff it lands, the skill additions the hero bought
// applied over them, and how often it was and may be cast. A passive skill is its id and its owner.
#include "engine/Expected.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Proto {
struct active_skill_protoItem;
struct skilladd_protoItem;
} // namespace Proto

namespace kt {

class BattleTables;

// Whether a unit's skill id fights as an active skill: its skill row is of the active release
// kind. Every other id, one without a row included, is set up as a passive skill. The battle builds
// its units' skills by this and the preload loads ahead by it, so that both see the same skills.
bool isActiveSkill(const BattleTables& tables, int32_t skillId);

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
    // An effect record adds nothing to the logged text of the buff that holds it.
    std::string ToString() const { return {}; }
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

    // "BuffId", the id, " m_duration_value", the value, " " and the effect record's text.
    std::string ToString() const;
};

// The skill additions a hero bought, rows of `skilladd_proto` by id. A unit hands its whole list to
// each of its skills, so a list may hold other skills' additions: only the rows naming the skill
// take part, and an id that stands twice applies twice.
struct SkillAdditions {
    // The skill that stands in for skillId: the replacement of the addition naming it with the
    // highest non-zero replace index (the earlier one on a tie); skillId itself without one, or when
    // the winner names skill 0. Ids without a row are passed over here; applying the values reports
    // them.
    static int32_t replaceSkill(const BattleTables& tables, int32_t skillId, const std::vector<int32_t>& adds);
    // Merges the row's values into each non-empty argument list of the effect record, by the rule
    // of the list's effect type.
    static void mergeEffectValues(SkillEffectData& effect, const Proto::skilladd_protoItem& row);
    // Calls `apply` with each row of the list that names skillId, in list order; fails at the first
    // id without a row, after the rows before it.
    static Status forEachRowOf(const BattleTables& tables, int32_t skillId, const std::vector<int32_t>& adds,
                               const std::function<void(const Proto::skilladd_protoItem&)>& apply);
    static Status missingRow(int32_t addId);
};

class BattleActiveSkillData {
public:
    // Empty: no row, no buff; `initDataByServer` sets it up.
    BattleActiveSkillData() : BattleActiveSkillData(0, {}, nullptr) {}
    // From the skill's active-skill row as it stands, without additions; none leaves the kind and
    // targeting fields 0.
    BattleActiveSkillData(int32_t skillId, std::vector<int32_t> skillAdds, const Proto::active_skill_protoItem* row);
    // With the skill's buff record filled from the tables.
    BattleActiveSkillData(int32_t skillId, std::vector<int32_t> skillAdds, const Proto::active_skill_protoItem* row,
                          const BattleTables& tables);

    // The skill as the hero has it: the skill id, the hero's additions, and `resetSkill`.
    Status initDataByServer(const BattleTables& tables, int32_t skillId, std::vector<int32_t> skilladds);
    // The skill in force (an addition may replace it), its row and buff, then the additions of the
    // own id over them, from fresh table values, so reloading never adds twice. Fails on a missing
    // active row or addition row, after the steps before it.
    Status resetSkill(const BattleTables& tables);
    int32_t replaceSkill(const BattleTables& tables) const;
    // Every column of the skill's active row over the record; the buff record is refilled only when
    // the row names a buff. The id, the additions and the use counts stay.
    Status intProtoData(const BattleTables& tables, int32_t skillId);
    // The additions naming the record's own id (also when it was replaced): the rates and damage,
    // and when the skill has a buff, its duration, strength, interval and effect arguments.
    Status addtionAttrbute(const BattleTables& tables);

    int32_t skillId() const { return m_skillId; }
    const std::vector<int32_t>& skillAdds() const { return m_skilladdtion; }

    void setUsed();
    void setCanUseTimes(int32_t n) { m_canusetimes = n; }
    void setUsedTimes(int32_t n) { m_usedtimes = n; }
    bool canUse() const { return m_usedtimes < m_canusetimes; }
    int32_t getLeftCanUseTimes() const;
    // "SkillId:", the id, "m_base_damage:", the base damage, "m_damage_rate", the damage rate,
    // then the buff record's text, with no separators.
    std::string ToString() const;
    bool isNormalAttack() const { return m_skilltype == 1; }
    // Whether the skill's buff record lists the effect type.
    bool isHasEffect(int32_t effectType) const { return m_skillbuffData.m_skilleffectData.checkType(effectType); }
    // Whether the skill's own id has an active row (the random-target count reads it).
    bool hasRow() const { return m_hasRow; }
    // Takes over every field of another skill's data (the avatar effect); the use counts stay.
    void resetAvatarSkillData(const BattleActiveSkillData& other);

    // 1 a normal attack, 2 an active skill.
    int32_t m_skilltype = 0;
    // 1 acts on the enemy side, 2 on the own side.
    int32_t m_effect_type = 0;
    // Kept and raised by additions; no rule of the fight reads it.
    int32_t m_trigger_rate = 0;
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
    // Of the own id's row, also for a replaced skill: the cast reads them by the skill's id.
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
    // The addition ids in the order received; duplicates allowed.
    std::vector<int32_t> m_skilladdtion;

private:
    void copyRow(const Proto::active_skill_protoItem& row);

    bool m_hasRow = false;
    int32_t m_skillId;
};

} // namespace kt
