/*
 * Turns the server's dungeon messages into client-side state and answers the rules that follow
 * from it and the dungeon tables. The init, reinit and update messages share one path, _initData,
 * which overwrites the fate, progress, box and rival fields together; each handler then sets the
 * daily counters that its message carries. The free functions in the dungeon namespace hold no
 * state: they read the tables afresh on each call, and most have a fallback result for an id
 * without a row.
 */
#include "features/dungeon/DunGeonData.h"

#include "core/log/LoggerHelper.h"
#include "defs/ColorDefine.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/dungeon.h"
#include "ui/text/PlayerText.h"
#include "ui/utils/UIUtils.h"

#include <algorithm>
#include <charconv>

namespace kt {

namespace {

// Wraps the text in a colour tag and closes it with [-], so text appended afterwards, as in
// fateText, does not inherit the colour.
std::string coloured(std::string_view colour, const std::string& text) {
    return "[" + std::string(colour) + "]" + text + "[-]";
}

} // namespace

DunGeonBaseInfoVo::DunGeonBaseInfoVo(const qz_net::dungeon_base_info& info)
    : p_role(info.role), p_servername(info.servername), p_guildname(info.guildname),
      p_fightforce_max(info.fightforce_max), p_fightforce(info.fightforce), p_stuck_count(info.stuck_count),
      p_win_percent(info.win_percent), p_declaration(info.declaration), p_national_flag(info.national_flag),
      p_former_enemy_tag(info.former_enemy_tag) {}

std::string DunGeonBaseInfoVo::getShowName() const {
    return UIUtils::lanStr("GOLD_EGG_RANK_ROLE_INFO_STR",
                           {PlayerText::literal(p_servername), PlayerText::literal(p_role.rolename)});
}

DungeonResultVo::DungeonResultVo(const qz_net::dungeon_result_data& d)
    : p_index(d.index), p_servername(d.servername), p_role(d.role), p_former_enemy_tag(d.former_enemy_tag),
      p_challenge_times(d.challenge_times) {}

DunGeonTopRecordVo::DunGeonTopRecordVo(const qz_net::dungeon_top_record& r)
    : p_timestamp(r.timestamp), p_attack(r.attack_role), p_defense(r.defense_role), p_videoid(r.videoid) {}

// A box listed twice does no harm here, so addBoxId can append without looking for duplicates.
// getBoxIsCanGet builds on this answer.
bool DunGeonData::getBoxIsHadGet(int32_t boxId) const {
    return std::find(m_recved_box.begin(), m_recved_box.end(), boxId) != m_recved_box.end();
}

// Replaces the claimed boxes rather than merging them, so ids appended by addBoxId since the last
// message survive only if the server lists them too. The click flag and reset count are left to
// the callers.
void DunGeonData::_initData(int32_t fate, int32_t suspendFate, int32_t lastBeaten, const std::vector<int32_t>& boxes,
                            int32_t canChangeRival) {
    m_fate = fate;
    m_suspend_fate = suspendFate;
    m_last_beaten_index = lastBeaten;
    m_recved_box = boxes;
    m_can_change_rival_times = canChangeRival;
}

void DunGeonData::initData(const qz_net::dungeon_init_s2c& m) {
    _initData(m.fate, m.suspend_fate, m.last_beaten_index, m.recved_box, m.can_change_rival_times);
    p_is_click_dungeon = m.is_click_dungeon;
    p_reset_times_today = m.reset_times_today;
}

// Unlike updateData, this also overwrites the day's click flag.
void DunGeonData::reinitData(const qz_net::dungeon_reinit_s2c& m) {
    _initData(m.fate, m.suspend_fate, m.last_beaten_index, m.recved_box, m.can_change_rival_times);
    p_is_click_dungeon = m.is_click_dungeon;
    p_reset_times_today = m.reset_times_today;
}

void DunGeonData::updateData(const qz_net::dungeon_update_s2c& m) {
    _initData(m.fate, m.suspend_fate, m.last_beaten_index, m.recved_box, m.can_change_rival_times);
    p_reset_times_today = m.reset_times_today;
}

namespace dungeon {

int32_t levelCount() {
    return Proto::dungeon_outpost_reward_proto::Instance().Count();
}

bool isBestFate(int32_t fateId) {
    const auto& table = Proto::dungeon_fate_proto::Instance();
    const auto* own = Proto::findRow<Proto::dungeon_fate_proto>(fateId, Proto::mayLack);
    if (!own || own->type != 1) {
        return false;
    }
    // Starting at 0 means a bonus fate with no rival in the table counts as best. With bonuses of
    // 10, 20 and 20, both 20s pass and the 10 fails.
    int32_t best = 0;
    for (const auto& row : table.table()) {
        const auto id = Proto::decimalRowId<Proto::dungeon_fate_proto>(row.id);
        if (!id || *id == fateId || row.type != 1) {
            continue;
        }
        best = std::max(best, row.percent);
    }
    return own->percent >= best;
}

int32_t lastBoxId(int32_t boxId) {
    const auto& table = Proto::dungeon_box_proto::Instance();
    int32_t last = 0;
    for (const auto& row : table.table()) {
        const auto id = Proto::decimalRowId<Proto::dungeon_box_proto>(row.id);
        if (id && *id < boxId) {
            last = std::max(last, *id);
        }
    }
    return last;
}

// The segment starts at the previous milestone, not at zero. With boxes at 5 and 10, 7 levels
// beaten fill the second segment to (7 - 5) / (10 - 5) = 0.4; 4 beaten give 0 and 10 give 1.
float boxFraction(int32_t last, int32_t boxId) {
    if (last >= boxId) {
        return 1.0f;
    }
    const int32_t prev = lastBoxId(boxId);
    // The second test keeps the division below from having a zero divisor.
    if (last < prev || boxId == prev) {
        return 0.0f;
    }
    return static_cast<float>(last - prev) / static_cast<float>(boxId - prev);
}

std::vector<int32_t> boxIds() {
    const auto& table = Proto::dungeon_box_proto::Instance();
    std::vector<int32_t> ids;
    for (const auto& row : table.table()) {
        if (const auto id = Proto::decimalRowId<Proto::dungeon_box_proto>(row.id)) {
            ids.push_back(*id);
        }
    }
    // Sorted here so that callers need not depend on the order of the table rows.
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::string fateText(int32_t fateId) {
    const auto* row = Proto::findRow<Proto::dungeon_fate_proto>(fateId, "the fate has no text");
    if (!row) {
        return {};
    }
    std::string effect;
    // Type 0 has no effect and shows no percentage, type 1 is a bonus, and every other type reads
    // as a malus.
    if (row->type == 0) {
        effect = UIUtils::lanStr("DUNGEON_TYPE_NULL_EFFECT_STR");
    } else if (row->type == 1) {
        effect = UIUtils::lanStr("DUNGEON_TYPE_ADD_EFFECT_STR", {std::to_string(row->percent)});
    } else {
        effect = UIUtils::lanStr("DUNGEON_TYPE_DELETE_EFFECT_STR", {std::to_string(row->percent)});
    }
    return coloured(ColorDefine::NORMALDESCOLOR, UIUtils::lanStr(row->name)) + " " +
           coloured(ColorDefine::NORMALNUMCOLOR_HTML, effect);
}

int32_t levelModelId(int32_t index) {
    if (const auto* row =
            Proto::findRow<Proto::dungeon_outpost_reward_proto>(index, "the dungeon level shows no model")) {
        return row->modelId;
    }
    return 0;
}

float levelModelScale(int32_t index) {
    const auto* row = Proto::findRow<Proto::dungeon_outpost_reward_proto>(index, Proto::mayLack);
    // The table stores the scale in hundredths: 150 becomes 1.5.
    return row ? static_cast<float>(row->modelscal) / 100.0f : 1.0f;
}

} // namespace dungeon

} // namespace kt
