#include "battle/core/BattleSkillData.h"

#include "battle/core/BattleNumbers.h"
#include "battle/core/BattleTables.h"
#include "tables/creature_skill.h"

#include <fmt/format.h>

namespace kt {

BattleActiveSkillData::BattleActiveSkillData(int32_t skillId, std::vector<int32_t> skillAdds,
                                             const Proto::active_skill_protoItem* row)
    : m_skillId(skillId), m_skillAdds(std::move(skillAdds)) {
    if (row) {
        m_hasRow = true;
        m_skilltype = row->type;
        m_effect_type = row->effect_type;
        m_target_type = row->target_type;
        m_target_effect_type = row->target_effect_type;
        m_base_damage = row->base_damage;
        m_damage_rate = row->damage_rate;
        m_buffid = row->buffid;
        m_buff_rate = row->buff_rate;
        m_sing_action = row->sing_action;
        m_special_sing_action = row->sing_special_action;
        m_sing_time = row->sing_time;
        m_sing_fx = row->sing_fx;
        m_sing_sound = row->sing_sound;
        m_cast_action = row->cast_action;
        m_cast_time = row->cast_time;
        m_damage_interval = row->damage_interval;
        m_cast_fx = row->cast_fx;
        m_cast_fx_scale = row->cast_fx_scale;
        m_cast_sound = row->cast_sound;
        m_vitro_type = row->vitro_type;
        m_vitro_id = row->vitro_id;
        m_vitro_time = row->vitro_time;
        m_hit_fx = row->hit_fx;
        m_hit_fx_scale = row->hit_fx_scale;
        m_hit_sound = row->hit_sound;
        m_shake_type = row->shake_type;
        m_shake_duration = row->shake_duration;
        m_shake_interval = row->shake_interval;
        m_shake_range = row->shake_range;
        m_shake_blur = row->shake_burl;
        m_rand_target_delay_time = row->mutil_rand_target_delay_time;
        m_rand_target_min = row->mutil_rand_target_min;
        m_rand_target_max = row->mutil_rand_target_max;
    }
}

BattleActiveSkillData::BattleActiveSkillData(int32_t skillId, std::vector<int32_t> skillAdds,
                                             const Proto::active_skill_protoItem* row, const BattleTables& tables)
    : BattleActiveSkillData(skillId, std::move(skillAdds), row) {
    m_skillbuffData = SkillBuffData::initSkillBuffData(tables, m_buffid);
    m_sharedBuffData = std::make_shared<const SkillBuffData>(m_skillbuffData);
}

bool SkillEffectData::checkType(int32_t t) const {
    for (int32_t x : m_types) {
        if (x == t) {
            return true;
        }
    }
    return false;
}

SkillBuffData SkillBuffData::initSkillBuffData(const BattleTables& tables, int32_t buffId) {
    SkillBuffData d;
    if (buffId == 0) {
        return d;
    }
    const auto* row = tables.buffs().Find(static_cast<int64_t>(buffId));
    if (!row) {
        return d;
    }
    d.m_buffId = buffId;
    d.m_type = row->type;
    d.m_forceclear = row->forceclear;
    d.m_combintype = row->combintype;
    d.m_duration_type = row->duration_type;
    d.m_duration_time = row->duration_time;
    d.m_duration_value = row->duration_value;
    d.m_interval = row->interval;
    d.m_effectid = row->effectid;
    d.m_displayid = row->displayid;
    d.m_displaytype = row->displaytype;
    d.m_maxLevel = row->max_level;
    d.caster_fly_name = row->caster_fly_name;
    d.fly_name = row->fly_name;
    d.m_skilleffectData = SkillEffectData::fromTables(tables, row->effectid);
    return d;
}

SkillEffectData SkillEffectData::fromTables(const BattleTables& tables, int32_t effectId) {
    SkillEffectData d;
    if (effectId != 0) {
        if (const auto* e = tables.effects().Find(static_cast<int64_t>(effectId))) {
            d.m_effectId = effectId;
            d.m_types = {e->type_1, e->type_2, e->type_3, e->type_4};
            d.m_argsList = {e->args_1, e->args_2, e->args_3, e->args_4};
        }
    }
    return d;
}

void BattleActiveSkillData::resetAvatarSkillData(const BattleActiveSkillData& other) {
    const int32_t used = m_usedtimes;
    const int32_t canUse = m_canusetimes;
    *this = other;
    m_usedtimes = used;
    m_canusetimes = canUse;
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
