/*
 * Keeps the arena state received from the server and answers questions about it by combining it
 * with table rows. Server messages overwrite the stored fields, and the getters compute from them
 * on demand, so no derived value has to be kept in step. Countdowns work the same way: the seconds
 * left are stored with the second they were received, and the caller passes the current time when
 * asking.
 */
#include "features/arena/ArenaData.h"

#include "core/log/LoggerHelper.h"
#include "tables/FixedRows.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/arena.h"

#include <algorithm>

namespace kt {

namespace {

const Proto::arena_common_protoItem* settings() {
    // Null when the settings row is missing. Both callers then count 0 for their value instead of
    // failing.
    const auto* row = Proto::fixed_rows::ARENA_SETTINGS.find("the arena counts no free challenges");
    return row;
}

// With 600 seconds left received at 1000, asking at 1250 gives 350 and asking at 1700 gives 0. The
// sum is taken in int64, because a Unix time plus a long countdown can pass INT32_MAX.
int32_t secondsLeft(int32_t left, int32_t receivedAt, int32_t now) {
    const int64_t s = int64_t{left} + receivedAt - now;
    return static_cast<int32_t>(std::clamp<int64_t>(s, 0, INT32_MAX));
}

} // namespace

void ArenaData::initSelfrankData(const qz_net::arena_init_s2c& msg) {
    p_cur_rank = msg.cur_rank;
    p_best_rank = msg.best_rank;
    p_buy_times = msg.buy_times;
    p_challenge_times = msg.challenge_times;
    p_video_check_tag = msg.video_check_tag;
    p_have_won_arena = msg.have_won_arena;
    p_top_check_tag = msg.top_check_tag;
}

void ArenaData::updateCurRank(int32_t currank) {
    p_cur_rank = currank;
    p_have_won_arena = 1;
}

// Both arguments are new totals that replace the old ones, not amounts to add. The bought count
// comes first.
void ArenaData::updatetimes(int32_t buytimes, int32_t changetimes) {
    p_buy_times = buytimes;
    p_challenge_times = changetimes;
}

int32_t ArenaData::getLeftCount() const {
    const auto* row = settings();
    // With 5 free, 2 bought and 8 used this gives -1. Callers must therefore test for 0 or below,
    // not for exactly 0.
    const int64_t left = int64_t{row ? row->freetimes : 0} + p_buy_times - p_challenge_times;
    return static_cast<int32_t>(std::clamp<int64_t>(left, INT32_MIN, INT32_MAX));
}

int32_t ArenaData::getMaxBuyTimes() const {
    const auto* row = settings();
    return row ? row->buylimit : 0;
}

// Turns four parallel arrays into groups, one for each entry of the first. The nesting ends a
// group at the first missing rival, so a rival's place in its group always tells its array: with
// sizes 3, 3, 2, 3 the last group has two rivals, and the fourth array's last entry is left out.
void ArenaData::buildGroups(const std::vector<qz_net::arena_rival>& first,
                            const std::vector<qz_net::arena_rival>& second,
                            const std::vector<qz_net::arena_rival>& third,
                            const std::vector<qz_net::arena_rival>& fourth) {
    // Both the first list and an update replace all groups, so a pointer from getShowChallengeInfo
    // must not be kept across either.
    m_otherarenadatas.clear();
    for (size_t j = 0; j < first.size(); ++j) {
        ArenaRivalGroup group{ArenaOtherRoleVo(first[j])};
        if (j < second.size()) {
            group.emplace_back(second[j]);
            if (j < third.size()) {
                group.emplace_back(third[j]);
                if (j < fourth.size()) {
                    group.emplace_back(fourth[j]);
                }
            }
        }
        m_otherarenadatas.push_back(std::move(group));
    }
}

void ArenaData::initChallengeList(const qz_net::arena_rivals_s2c& msg) {
    buildGroups(msg.first_rival, msg.second_rival, msg.third_rival, msg.fourth_rival);
}

void ArenaData::updateChallengeList(const qz_net::arena_rivals_update_s2c& msg) {
    buildGroups(msg.first_rival, msg.second_rival, msg.third_rival, msg.fourth_rival);
}

// Points into the stored list; removing or rebuilding groups makes it invalid.
const ArenaRivalGroup* ArenaData::getShowChallengeInfo() const {
    return m_otherarenadatas.empty() ? nullptr : &m_otherarenadatas.front();
}

void ArenaData::removeCurrentInfo() {
    if (!m_otherarenadatas.empty()) {
        // The next group moves to the front and becomes the one shown. After the last one
        // getShowChallengeInfo gives null.
        m_otherarenadatas.erase(m_otherarenadatas.begin());
    }
}

void ArenaData::initHonourShop(const qz_net::arena_mall_info_s2c& msg, int32_t now) {
    p_goodslist = msg.goodsid_list;
    p_buygoodslist = msg.bought_goodsid_list;
    p_refreshtimes = msg.refresh_times;
    p_next_refresh_hour = msg.next_refresh_hour;
    m_week_next_re_left_sec = msg.week_next_re_left_sec;
    // The receipt time is stored beside each countdown; secondsLeft needs the pair, so the two
    // must change together.
    m_week_next_re_cur_sec = now;
    m_month_next_re_left_sec = msg.month_next_re_left_sec;
    m_month_next_re_cur_sec = now;
}

// Replaces goods, bought ids and both countdowns, but leaves p_refreshtimes as it was.
void ArenaData::updateGoods(const qz_net::arena_mall_refresh_s2c& msg, int32_t now) {
    p_goodslist = msg.goodsid_list;
    p_buygoodslist = msg.bought_goodsid_list;
    p_next_refresh_hour = msg.next_refresh_hour;
    m_week_next_re_left_sec = msg.week_next_re_left_sec;
    m_week_next_re_cur_sec = now;
    m_month_next_re_left_sec = msg.month_next_re_left_sec;
    m_month_next_re_cur_sec = now;
}

bool ArenaData::getIsBought(int32_t id) const {
    return std::find(p_buygoodslist.begin(), p_buygoodslist.end(), id) != p_buygoodslist.end();
}

int32_t ArenaData::getWeekRefreshTime(int32_t now) const {
    return secondsLeft(m_week_next_re_left_sec, m_week_next_re_cur_sec, now);
}

int32_t ArenaData::getMonthRefreshTime(int32_t now) const {
    return secondsLeft(m_month_next_re_left_sec, m_month_next_re_cur_sec, now);
}

// Keeps the server's order of goods. An id without a table row is left out.
std::vector<int32_t> ArenaData::getGoodsByType(int32_t type) const {
    std::vector<int32_t> out;
    for (int32_t id : p_goodslist) {
        const auto* row = Proto::findRow<Proto::arena_mall_proto>(int64_t{id}, "those goods are not shown");
        if (!row) {
            continue;
        }
        if (row->type == type) {
            out.push_back(id);
        }
    }
    return out;
}

int32_t arenaDailyRewardId(int32_t rank) {
    int32_t id = -1;
    Proto::arena_day_reward_proto::Instance().ListItem([&](const Proto::arena_day_reward_protoItem& row) {
        // Checked before the band is read, since a shorter list has no second entry to index.
        if (row.rankarea.size() < 2) {
            LoggerHelper::ErrorF("arena: arena_day_reward_proto row {} has no rank band; it is skipped",
                                 std::string_view(row.id));
            return;
        }
        // Both ends belong to the band, so {2, 10} holds 2 and 10. The walk goes on after a match,
        // which lets a later row replace an earlier one; a matching row whose id does not convert
        // leaves the earlier result.
        if (row.rankarea[0] <= rank && rank <= row.rankarea[1]) {
            if (const auto rowId = Proto::decimalRowId<Proto::arena_day_reward_proto>(row.id)) {
                id = *rowId;
            }
        }
    });
    return id;
}

} // namespace kt
