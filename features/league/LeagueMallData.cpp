/*
 * Copies the server's goods records into the four kinds of league shop entries and arranges those
 * entries in groups. mallGroupKey() gives the group of an entry, orderMallGroups() puts the group
 * keys in display order for a shop kind, and mallGroupHeight() gives the height a group takes.
 */
#include "features/league/LeagueMallData.h"

#include "defs/ShopDefine.h"
#include "tables/RowLookup.h"
#include "tables/camp.h"
#include "tables/field_outpost.h"

#include <climits>
#include <cmath>

namespace kt {

void LeagueNormalMallVo::updateData(const Record& r) {
    updateGoods(r);
    p_day_limit = r.day_limit;
    p_today_bought = r.today_bought;
}

void LeaguePersonalMallVo::updateData(const Record& r) {
    updateGoods(r);
    p_role_medal_limit = r.role_medal_limit;
    p_bought = r.bought;
    p_count_limit = r.count_limit;
}

void LeagueForceMallVo::updateData(const Record& r) {
    updateCounts(r);
    p_force_pos = r.force_pos;
}

void LeagueMainLandMallVo::updateData(const Record& r) {
    updateCounts(r);
    p_mainland_pos = r.mainland_pos;
}

int32_t mallGroupKey(const LeagueNormalMallVo& g) {
    // A daily limit of 1 or more makes an entry limited; 0 or less puts it with the normal goods.
    return g.p_day_limit >= 1 ? LeagueMallShopKind::LIMIT : LeagueMallShopKind::NORMAL;
}
int32_t mallGroupKey(const LeaguePersonalMallVo& g) {
    return g.p_role_medal_limit;
}
int32_t mallGroupKey(const LeagueForceMallVo& g) {
    return g.p_force_pos;
}
int32_t mallGroupKey(const LeagueMainLandMallVo& g) {
    return g.p_mainland_pos;
}

namespace {

template <class Table> int64_t orderOf(int32_t position) {
    const auto* row = Proto::findRow<Table>(position, "the league shop shows its group last");
    if (!row) {
        // A position without a row sorts after the known ones, yet one step before the INT64_MAX
        // given to mainland key 0.
        return INT64_MAX - 1;
    }
    return row->order;
}

} // namespace

std::vector<int32_t> orderMallGroups(std::vector<int32_t> keys, int32_t shopKind) {
    using K = ShopDefine::SHOP_TYPE;
    std::vector<std::pair<int64_t, int32_t>> ranked;
    for (int32_t k : keys) {
        // The key is its own rank unless a case below replaces it, so personal shop groups go by
        // rising medal limit.
        int64_t rank = k;
        switch (static_cast<K>(shopKind)) {
        case K::LEAGUEMALL_NORMALSHOP:
            rank = k == LeagueMallShopKind::LIMIT ? 0 : 1;
            break;
        case K::LEAGUEMALL_FORCESHOP:
            rank = orderOf<Proto::force_pos_proto>(k);
            break;
        case K::LEAGUEMALL_MAINLANDSHOP:
            // Key 0 goes last without a table lookup. If key 3 has order 20 and key 9 has order
            // 10, the keys 0, 3, 9 come out as 9, 3, 0.
            rank = k == 0 ? INT64_MAX : orderOf<Proto::mainland_pos_proto>(k);
            break;
        default:
            break;
        }
        ranked.emplace_back(rank, k);
    }
    // Pairs compare by rank first and then by key, so groups of equal rank come in rising key
    // order.
    std::sort(ranked.begin(), ranked.end());
    std::vector<int32_t> out;
    for (const auto& [rank, k] : ranked) {
        out.push_back(k);
    }
    return out;
}

int32_t mallGroupHeight(size_t count) {
    // Five goods fit in a row of height 240, and 56 is added once per group. The division is done
    // in double so that a part row rounds up: 5 goods give 296, 6 give 536 and none gives 56.
    return static_cast<int32_t>(std::ceil(static_cast<double>(count) / 5.0)) * 240 + 56;
}

} // namespace kt
