/*
 * Keeps the server's last report on the guild bosses and answers questions from it without asking
 * the server again. Whether a boss is beaten is read from the table's order column, compared with
 * that of the current boss. The walk is computed from the seconds left and the device time noted
 * when they arrived, and guildBossPlace turns the remaining seconds into a position between scene
 * markers.
 */
#include "features/guild_boss/GuildBossData.h"

#include "core/log/LoggerHelper.h"
#include "tables/RowLookup.h"
#include "tables/TimesPrice.h"
#include "tables/guild_boss_war.h"
#include "tables/pack_price_title.h"

#include <algorithm>

namespace kt {

int32_t guildBossOrder(int32_t bossId) {
    if (const auto* row = Proto::findRow<Proto::guild_boss_proto>(int64_t{bossId}, "the boss has no place")) {
        return row->order;
    }
    return 0;
}

bool GuildBossData::getBossIsBeated(int32_t bossId) const {
    // Tested before the lookups, so the 0 is not searched for as a row.
    if (p_cur_protoid == 0) {
        return true;
    }
    const auto* row = Proto::findRow<Proto::guild_boss_proto>(bossId, "the boss counts as standing");
    const auto* cur = Proto::findRowF<Proto::guild_boss_proto>(
        p_cur_protoid, "the current boss is unknown, so boss {} counts as standing", bossId);
    if (!row || !cur) {
        return false;
    }
    // Strictly lower: with the current boss at order 3, orders 1 and 2 are beaten and 3 still
    // stands.
    return row->order < cur->order;
}

std::vector<GuildBossDamageVo> GuildBossData::getUIShowRankData() const {
    const size_t n = std::min(UIONLYSHOWROLENUM, p_g_boss_d_rank.size());
    return {p_g_boss_d_rank.begin(), p_g_boss_d_rank.begin() + static_cast<std::ptrdiff_t>(n)};
}

int32_t GuildBossData::getBossLeftTime(int32_t now) const {
    // In 64 bits: a large left time from the server and a clock that went back must not overflow.
    const int64_t left = int64_t{m_lefttime} + m_curenttime - now;
    // With 100 seconds left noted at 1000, the result at 1030 is 70, and at 1200 it is 0.
    return static_cast<int32_t>(std::clamp<int64_t>(left, 0, INT32_MAX));
}

std::optional<std::pair<int32_t, int32_t>> GuildBossData::nextInspirePrice() const {
    const auto* row = Proto::timesPriceRow(int64_t{p_inspire} + 1);
    if (!row || row->guildboss_count_price.size() < 2) {
        LoggerHelper::ErrorF("times_price_proto prices no inspire after {} (nor does row 0)", p_inspire);
        return std::nullopt;
    }
    return std::make_pair(row->guildboss_count_price[0], row->guildboss_count_price[1]);
}

engine::Vector3 guildBossPlace(int32_t order, const std::vector<engine::Vector3>& starts, engine::Vector3 end,
                               int32_t leftSec) {
    if (order < 1 || starts.size() < static_cast<size_t>(order)) {
        return {};
    }
    const engine::Vector3& first = starts.front();
    const engine::Vector3& own = starts[static_cast<size_t>(order - 1)];
    // A leftSec of 21600 gives 64800 seconds gone, three quarters of the walk. With the first
    // marker at x 0, the end at 100 and the own marker at 10, the boss stands at 85.
    const int32_t gone = std::max(0, GuildBossData::WALK_SECONDS - leftSec);
    const float x =
        own.x + (end.x - first.x) / static_cast<float>(GuildBossData::WALK_SECONDS) * static_cast<float>(gone);
    return {x, own.y, own.z};
}

} // namespace kt
