/*
 * Builds the working data of an active skill from its table rows: the skill's own values, the buff
 * it lands and that buff's effect. A reset first picks the skill row in force, since an addition
 * may swap it, then copies that row and its buff, and last applies the additions on top. That
 * order matters, because copying a row overwrites the values the additions changed. The finished
 * buff is published as a shared constant copy, made anew by each reset. Replacement and additions
 * are both looked up by the skill's own id, never by the id of the row that replaced it.
 */
#include "battle/core/BattleSkillData.h"

#include "battle/core/BattleEffectList.h"
#include "battle/core/BattleNumbers.h"
#include "battle/core/BattleTables.h"
#include "defs/SkillDefine.h"
#include "tables/creature_skill.h"
#include "tables/skill_college.h"

#include <fmt/format.h>

#include <algorithm>

namespace kt {

// An id without a row in the skill table counts as not active rather than as an error.
bool isActiveSkill(const BattleTables& tables, int32_t skillId) {
    const auto* row = tables.skills().Find(static_cast<int64_t>(skillId));
    return row && row->type == static_cast<int32_t>(SkillDefine::SkillReleaseType::ACTIVE);
}

// A null row is allowed and leaves the row fields at their defaults. Neither a replacement nor an
// addition is applied here; the ids are only kept for a later resetSkill.
BattleActiveSkillData::BattleActiveSkillData(int32_t skillId, std::vector<int32_t> skillAdds,
                                             const Proto::active_skill_protoItem* row)
    : m_skilladdtion(std::move(skillAdds)), m_skillId(skillId) {
    if (row) {
        copyRow(*row);
    }
}

// Leaves m_skillId alone, so a skill filled from a replacement's row keeps its own identity. Every
// field that addtionAttrbute raises outside the buff is overwritten here, which keeps repeated
// resets from piling additions up.
void BattleActiveSkillData::copyRow(const Proto::active_skill_protoItem& row) {
    m_hasRow = true;
    m_skilltype = row.type;
    m_effect_type = row.effect_type;
    m_trigger_rate = row.trigger_rate;
    m_target_type = row.target_type;
    m_target_effect_type = row.target_effect_type;
    m_base_damage = row.base_damage;
    m_damage_rate = row.damage_rate;
    m_buffid = row.buffid;
    m_buff_rate = row.buff_rate;
    m_sing_action = row.sing_action;
    m_special_sing_action = row.sing_special_action;
    m_sing_time = row.sing_time;
    m_sing_fx = row.sing_fx;
    m_sing_sound = row.sing_sound;
    m_cast_action = row.cast_action;
    m_cast_time = row.cast_time;
    m_damage_interval = row.damage_interval;
    m_cast_fx = row.cast_fx;
    m_cast_fx_scale = row.cast_fx_scale;
    m_cast_sound = row.cast_sound;
    m_vitro_type = row.vitro_type;
    m_vitro_id = row.vitro_id;
    m_vitro_time = row.vitro_time;
    m_hit_fx = row.hit_fx;
    m_hit_fx_scale = row.hit_fx_scale;
    m_hit_sound = row.hit_sound;
    m_shake_type = row.shake_type;
    m_shake_duration = row.shake_duration;
    m_shake_interval = row.shake_interval;
    m_shake_range = row.shake_range;
    m_shake_blur = row.shake_burl;
    m_rand_target_delay_time = row.mutil_rand_target_delay_time;
    m_rand_target_min = row.mutil_rand_target_min;
    m_rand_target_max = row.mutil_rand_target_max;
}

BattleActiveSkillData::BattleActiveSkillData(int32_t skillId, std::vector<int32_t> skillAdds,
                                             const Proto::active_skill_protoItem* row, const BattleTables& tables)
    : BattleActiveSkillData(skillId, std::move(skillAdds), row) {
    // The delegated constructor has already run, so m_buffid holds the row's value by now.
    m_skillbuffData = SkillBuffData::initSkillBuffData(tables, m_buffid);
    m_sharedBuffData = std::make_shared<const SkillBuffData>(m_skillbuffData);
}

Status BattleActiveSkillData::initDataByServer(const BattleTables& tables, int32_t skillId,
                                               std::vector<int32_t> skilladds) {
    // The id and the additions are stored before the reset and stay stored even when it fails. The
    // use counters are not touched.
    m_skillId = skillId;
    m_skilladdtion = std::move(skilladds);
    return resetSkill(tables);
}

Status BattleActiveSkillData::resetSkill(const BattleTables& tables) {
    const int32_t inForce = replaceSkill(tables);
    Status s = intProtoData(tables, inForce);
    // With a replacement in force, the random target minimum and maximum and the has-row flag
    // still come from the skill's own row, or become 0 and false without one. Everything else, the
    // random target delay included, stays the replacement's.
    if (s && inForce != m_skillId) {
        const auto* own = tables.activeSkills().Find(static_cast<int64_t>(m_skillId));
        m_hasRow = own != nullptr;
        m_rand_target_min = own ? own->mutil_rand_target_min : 0;
        m_rand_target_max = own ? own->mutil_rand_target_max : 0;
    }
    if (s) {
        // Runs after the copy, as it adds to the values just read; a failed copy skips it.
        s = addtionAttrbute(tables);
    }
    // The buffs the skill lands share what the additions made of its buff.
    m_sharedBuffData = std::make_shared<const SkillBuffData>(m_skillbuffData);
    return s;
}

int32_t BattleActiveSkillData::replaceSkill(const BattleTables& tables) const {
    return SkillAdditions::replaceSkill(tables, m_skillId, m_skilladdtion);
}

// A missing skill row is an error and leaves the fields as they were, whereas a missing buff row
// quietly gives a default buff.
Status BattleActiveSkillData::intProtoData(const BattleTables& tables, int32_t skillId) {
    const auto* row = tables.activeSkills().Find(static_cast<int64_t>(skillId));
    if (!row) {
        return fail(ErrorKind::Format, fmt::format("active_skill_proto: no row {}", skillId));
    }
    copyRow(*row);
    if (m_buffid != 0) {
        m_skillbuffData = SkillBuffData::initSkillBuffData(tables, m_buffid);
    }
    return {};
}

Status BattleActiveSkillData::addtionAttrbute(const BattleTables& tables) {
    using N = BattleNumbers;
    // An id listed twice counts twice: a trigger rate of 1000 with a row adding 500 ends at 2000.
    // When an id has no row the walk stops with an error, and the rows before it stay applied.
    return SkillAdditions::forEachRowOf(
        tables, m_skillId, m_skilladdtion, [this](const Proto::skilladd_protoItem& row) {
            m_trigger_rate = N::wrapAdd(m_trigger_rate, row.trigger_add);
            m_base_damage = N::wrapAdd(m_base_damage, row.basedamage_add);
            m_damage_rate = N::wrapAdd(m_damage_rate, row.damagerate_add);
            m_buff_rate = N::wrapAdd(m_buff_rate, row.buffrate_add);
            if (m_buffid == 0) {
                // Leaves only this row's callback; the following rows are still visited.
                return;
            }
            SkillBuffData& buff = m_skillbuffData;
            buff.m_duration_time = N::wrapAdd(buff.m_duration_time, row.buffdurationtime_add);
            buff.m_duration_value = N::wrapAdd(buff.m_duration_value, row.buffdurationvalue_add);
            // The interval never drops below 0: 500 less 800 gives 0, not -300.
            buff.m_interval = std::max(0, N::wrapSub(buff.m_interval, row.buffinterval_dec));
            if (buff.m_effectid != 0) {
                SkillAdditions::mergeEffectValues(buff.m_skilleffectData, row);
            }
        });
}

// The highest replace_index wins, and the earlier id on a tie: of 1, 3, 3 the first 3 is taken.
// Ids without a row are skipped here, unlike in forEachRowOf.
int32_t SkillAdditions::replaceSkill(const BattleTables& tables, int32_t skillId, const std::vector<int32_t>& adds) {
    const Proto::skilladd_protoItem* winner = nullptr;
    for (int32_t id : adds) {
        const auto* row = tables.skillAdditions().Find(static_cast<int64_t>(id));
        if (!row || row->replace_index == 0 || row->skillid != skillId) {
            continue;
        }
        if (!winner || row->replace_index > winner->replace_index) {
            winner = row;
        }
    }
    // A winner whose replace_skillid is 0 keeps the original skill, even if a lower index named a
    // replacement.
    return winner && winner->replace_skillid != 0 ? winner->replace_skillid : skillId;
}

// Argument lists pair with the row's additions by position, so there must be no more than four. A
// slot empty on either side is left unchanged.
void SkillAdditions::mergeEffectValues(SkillEffectData& effect, const Proto::skilladd_protoItem& row) {
    const Proto::TableList<int32_t>* adds[4] = {&row.effect_add1, &row.effect_add2, &row.effect_add3, &row.effect_add4};
    for (size_t n = 0; n < effect.m_argsList.size(); ++n) {
        std::vector<int32_t>& args = effect.m_argsList[n];
        if (!args.empty() && !adds[n]->empty()) {
            BattleEffectManager::effect_values_add(effect.m_types[n], args, adds[n]->vec());
        }
    }
}

Status SkillAdditions::forEachRowOf(const BattleTables& tables, int32_t skillId, const std::vector<int32_t>& adds,
                                    const std::function<void(const Proto::skilladd_protoItem&)>& apply) {
    for (int32_t id : adds) {
        const auto* row = tables.skillAdditions().Find(static_cast<int64_t>(id));
        if (!row) {
            return missingRow(id);
        }
        if (row->skillid == skillId) {
            apply(*row);
        }
    }
    return {};
}

Status SkillAdditions::missingRow(int32_t addId) {
    return fail(ErrorKind::Format, fmt::format("skilladd_proto: no row {}", addId));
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

// Takes over everything from the other skill but the use counters: with 2 of 5 uses spent, 3
// remain afterwards. The shared buff is then the same object for both, until one is reset.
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

// Not held at 0: setUsed checks no limit, so 4 uses of 3 allowed give -1.
int32_t BattleActiveSkillData::getLeftCanUseTimes() const {
    return BattleNumbers::wrapSub(m_canusetimes, m_usedtimes);
}

std::string SkillBuffData::ToString() const {
    return fmt::format("BuffId{} m_duration_value{} {}", m_buffId, m_duration_value, m_skilleffectData.ToString());
}

std::string BattleActiveSkillData::ToString() const {
    return fmt::format("SkillId:{}m_base_damage:{}m_damage_rate{}{}", m_skillId, m_base_damage, m_damage_rate,
                       m_skillbuffData.ToString());
}

} // namespace kt
