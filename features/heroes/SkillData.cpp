/*
 * Builds skill records for display: the texts come from the skill row, the numbers from the
 * battle's own record, which both concrete classes inherit beside the text record. Their
 * initDataByServer and resetSkill first reload the battle part and then go through withTexts,
 * which reads the texts of the id in force and fills the description's tags. That order matters,
 * because the battle record is asked for the replacement id and supplies the tag values. The
 * unfilled description is kept in m_skillEffectDescProto, so it can be filled again after a
 * change.
 */
#include "features/heroes/SkillData.h"

#include "battle/core/BattleEffectList.h"
#include "battle/core/BattleTables.h"
#include "core/log/LoggerHelper.h"
#include "tables/RowLookup.h"
#include "tables/creature_skill.h"
#include "tables/resource_model.h"
#include "tables/skill_college.h"

#include <fmt/format.h>

#include <charconv>

namespace kt::skills {
namespace {

// The keywords xgcs1 to xgcs4 name the effect places 1 to 4; an unknown keyword gives an empty
// text, which removes its tag from the description.
std::string effectSlotText(const SkillEffectData& effect, const std::string& keyword, int32_t argIndex) {
    static const std::string kSlots[4] = {"xgcs1", "xgcs2", "xgcs3", "xgcs4"};
    for (int32_t n = 1; n <= 4; ++n) {
        if (keyword == kSlots[n - 1]) {
            return BattleEffectManager::getEffectArgDesc(effect.type(n), *effectArgs(effect, n), argIndex);
        }
    }
    return {};
}

// A time in milliseconds as seconds: the single-precision quotient in its shortest form.
std::string seconds(int32_t ms) {
    // The division is done in float, so 1500 gives 1.5 where an integer quotient would give 1.
    return fmt::format("{}", static_cast<float>(ms) / 1000.0f);
}

} // namespace

std::vector<int32_t>* effectArgs(SkillEffectData& effect, int32_t index) {
    // Places count from 1 and the array from 0; the pointer goes into the record, so it holds only
    // as long as the record does.
    return index >= 1 && index <= 4 ? &effect.m_argsList[static_cast<size_t>(index - 1)] : nullptr;
}

const std::vector<int32_t>* effectArgs(const SkillEffectData& effect, int32_t index) {
    return index >= 1 && index <= 4 ? &effect.m_argsList[static_cast<size_t>(index - 1)] : nullptr;
}

DescTag parseDescTag(const std::string& tag) {
    const size_t first = tag.find_first_not_of("<>");
    const size_t last = tag.find_last_not_of("<>");
    const std::string inner = first == std::string::npos ? std::string() : tag.substr(first, last - first + 1);
    const size_t us = inner.find('_');
    DescTag out{inner.substr(0, us), -1};
    if (us != std::string::npos) {
        const size_t us2 = inner.find('_', us + 1);
        // Only the part between the first and second underscore is the number: xgcs2_3 gives
        // keyword xgcs2 and index 2, and in xgcs2_3_x the last part is ignored.
        const std::string num = inner.substr(us + 1, us2 == std::string::npos ? std::string::npos : us2 - us - 1);
        int32_t n = 0;
        auto [p, ec] = std::from_chars(num.data(), num.data() + num.size(), n);
        // The whole part must be a number, so 3x is refused instead of read as 3.
        if (ec == std::errc() && p == num.data() + num.size() && !num.empty()) {
            out.argIndex = n - 1;
        } else {
            LoggerHelper::ErrorF("skill description: the argument number of the tag {} is not a number", tag);
        }
    }
    return out;
}

std::string fillDescTags(const std::string& templ, const std::function<std::string(const std::string& tag)>& textOf) {
    // The tags: from a "<" to the nearest ">" with no line break between; a "<" without one is
    // passed over.
    std::vector<std::string> tags;
    size_t pos = 0;
    while ((pos = templ.find('<', pos)) != std::string::npos) {
        const size_t end = templ.find_first_of(">\n", pos + 1);
        if (end == std::string::npos) {
            // Neither a closing bracket nor a line break follows, so no later opening bracket can
            // be closed either.
            break;
        }
        if (templ[end] == '\n') {
            pos = pos + 1;
            continue;
        }
        tags.push_back(templ.substr(pos, end - pos + 1));
        pos = end + 1;
    }
    std::string out = templ;
    for (const std::string& tag : tags) {
        const std::string text = textOf(tag);
        // The search goes on behind the inserted text, so a text that contains its own tag cannot
        // loop for ever. A tag listed twice has its places filled at the first turn.
        for (size_t at = out.find(tag); at != std::string::npos; at = out.find(tag, at + text.size())) {
            out.replace(at, tag.size(), text);
        }
    }
    return out;
}

// Base record

Status BaseSkillData::initDataByServer(int32_t skillId, const std::vector<int32_t>& /*skilladd*/) {
    m_skillId = skillId;
    return {};
}

Status BaseSkillData::intProtoData(int32_t skillId) {
    const auto* row = Proto::findRow<Proto::skill_proto>(skillId, "the skill keeps no name and no texts");
    if (!row) {
        // A missing row is no failure: callers go on, and the fields keep what they held.
        return {};
    }
    m_skillname = row->name;
    m_skilldesc = row->desc;
    m_skillEffectDescProto = row->effect_desc;
    m_skillEffectDesc = row->effect_desc;
    m_skill_releasetype = row->type;
    m_skill_icon = row->icon;
    return {};
}

BaseSkillDataPtr BaseSkillData::createSkillProtoData(int32_t skillid) {
    return createSkillData(skillid, {});
}

BaseSkillDataPtr BaseSkillData::createSkillData(int32_t skillId, const std::vector<int32_t>& skillAddIds) {
    const auto* row = Proto::findRow<Proto::skill_proto>(skillId, Proto::mayLack);
    BaseSkillDataPtr record;
    if (row && row->type == 1) {
        record = std::make_shared<ActiveSkillData>();
    } else {
        // Without a skill row the kind is unknown; the passive record is the one that needs no
        // further row to exist.
        record = std::make_shared<BeActiveSkillData>();
    }
    // A failed load is logged and the record is still returned, so the result is never null but
    // may be partly filled.
    if (Status s = record->initDataByServer(skillId, skillAddIds); !s) {
        LoggerHelper::ErrorF("skill {}: {}", skillId, s.error().message);
    }
    return record;
}

// Passive record

Status BeActiveSkillData::initDataByServer(int32_t skillId, const std::vector<int32_t>& skilladd) {
    m_skillId = skillId;
    return withTexts(kt::BeActiveSkillData::initDataByServer(BattleTables::fromLoaded(), skillId, skilladd));
}

Status BeActiveSkillData::addSkillAdd(int32_t /*skillId*/, int32_t skillAddId) {
    if (skillAddId == 0) {
        return {};
    }
    // The addition is kept even when the rebuild fails, and the same id can be added twice.
    m_skilladdtion.push_back(skillAddId);
    return resetSkill();
}

Status BeActiveSkillData::resetSkill() {
    return withTexts(kt::BeActiveSkillData::resetSkill(BattleTables::fromLoaded()));
}

Status BeActiveSkillData::withTexts(Status reload) {
    // The qualified call loads the texts alone; the override would also load the battle part
    // again, over what the reload just set.
    Status texts = BaseSkillData::intProtoData(replaceSkill(m_skillId));
    // Filled even after a failed reload; the reload's error is returned ahead of the texts' one.
    resetSkillDesc();
    return reload ? texts : reload;
}

int32_t BeActiveSkillData::replaceSkill(int32_t skillid) const {
    return kt::BeActiveSkillData::replaceSkill(BattleTables::fromLoaded(), skillid);
}

Status BeActiveSkillData::intProtoData(int32_t skillId) {
    if (Status s = BaseSkillData::intProtoData(skillId); !s) {
        return s;
    }
    return kt::BeActiveSkillData::intProtoData(BattleTables::fromLoaded(), skillId);
}

void BeActiveSkillData::resetSkillDesc() {
    m_skillEffectDesc =
        fillDescTags(m_skillEffectDescProto, [this](const std::string& tag) { return getDescStr(tag); });
}

std::string BeActiveSkillData::getDescStr(const std::string& tag) const {
    const DescTag t = parseDescTag(tag);
    return effectSlotText(p_skilleffectData, t.keyword, t.argIndex);
}

std::string BeActiveSkillData::getEffectDescByType(int32_t type, const std::vector<int32_t>& args, int32_t argIndex) {
    return BattleEffectManager::getEffectArgDesc(type, args, argIndex);
}

// Active record

Status ActiveSkillData::initDataByServer(int32_t skillId, const std::vector<int32_t>& skilladd) {
    m_skillId = skillId;
    return withTexts(BattleActiveSkillData::initDataByServer(BattleTables::fromLoaded(), skillId, skilladd));
}

Status ActiveSkillData::addSkillAdd(int32_t /*skillId*/, int32_t skillAddId) {
    if (skillAddId == 0) {
        return {};
    }
    m_skilladdtion.push_back(skillAddId);
    return resetSkill();
}

Status ActiveSkillData::resetSkill() {
    return withTexts(BattleActiveSkillData::resetSkill(BattleTables::fromLoaded()));
}

Status ActiveSkillData::withTexts(Status reload) {
    Status texts = BaseSkillData::intProtoData(replaceSkill());
    // Unlike in the passive record, a failed reload skips the filling, so a description just read
    // from the row keeps its tags.
    if (!reload || !texts) {
        return reload ? texts : reload;
    }
    resetSkillDesc();
    return {};
}

int32_t ActiveSkillData::replaceSkill() const {
    return BattleActiveSkillData::replaceSkill(BattleTables::fromLoaded());
}

Status ActiveSkillData::intProtoData(int32_t skillId) {
    if (Status s = BaseSkillData::intProtoData(skillId); !s) {
        return s;
    }
    return BattleActiveSkillData::intProtoData(BattleTables::fromLoaded(), skillId);
}

void ActiveSkillData::resetSkillDesc() {
    m_skillEffectDesc =
        fillDescTags(m_skillEffectDescProto, [this](const std::string& tag) { return getDescStr(tag); });
}

std::string ActiveSkillData::getDescStr(const std::string& tag) const {
    const DescTag t = parseDescTag(tag);
    const std::string& keyword = t.keyword;
    const SkillBuffData& buff = m_skillbuffData;
    if (keyword == "shjcz") {
        return std::to_string(m_base_damage);
    }
    if (keyword == "shxs") {
        return std::to_string(m_damage_rate) + "%";
    }
    if (keyword == "bfjl") {
        // The rate is stored in tenths of a percent and cut down, not rounded: 255 shows as 25%.
        return std::to_string(m_buff_rate / 10) + "%";
    }
    if (keyword == "sfcxsj") {
        return seconds(m_cast_time);
    }
    if (keyword == "jsjg") {
        return seconds(m_damage_interval);
    }
    if (keyword == "bfcxsj") {
        return seconds(buff.m_duration_time);
    }
    if (keyword == "bfrl") {
        return std::to_string(buff.m_duration_value);
    }
    if (keyword == "bfcfjg") {
        return seconds(buff.m_interval);
    }
    // The remaining keywords are the effect places, read from the buff's effect record here and
    // from the skill's own in the passive record.
    return effectSlotText(buff.m_skilleffectData, keyword, t.argIndex);
}

} // namespace kt::skills
