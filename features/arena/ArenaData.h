#pragma once
// What the client holds of the arena, all of it as the server last said: the rank and best rank,
// the challenges used and bought, the rival groups the server proposed (the first one shown), the
// honour shop's goods with their refresh state and countdowns, the red-dot tags and the name of
// the player at the top of the ladder.
#include "protocol/arena.h"
#include "protocol/shared_records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kt {

struct ArenaOtherRoleVo {
    explicit ArenaOtherRoleVo(const qz_net::arena_rival& rival)
        : p_roleid(rival.roleid), p_rank(rival.rank), p_fightforce(rival.fightforce), p_roleInfo(rival.role) {}

    int64_t p_roleid = 0;
    int32_t p_rank = 0;
    int64_t p_fightforce = 0;
    qz_net::display_role p_roleInfo;
};

struct ArenaRecordVo {
    explicit ArenaRecordVo(const qz_net::arena_record& r)
        : p_videoid(r.videoid), p_roleid(r.role.roleid), p_rank_before_change(r.rank_before_change),
          p_rank_after_change(r.rank_after_change), p_time(r.time), p_result(r.battle_result), p_roleInfo(r.role) {}

    int64_t p_videoid = 0;
    int64_t p_roleid = 0;
    int32_t p_rank_before_change = 0;
    int32_t p_rank_after_change = 0;
    int32_t p_time = 0;
    int32_t p_result = 0;
    qz_net::display_role p_roleInfo;
};

struct ArenaTopRecordVo {
    explicit ArenaTopRecordVo(const qz_net::arena_top_record& r)
        : p_timestamp(r.timestamp), p_attack(r.attack), p_attack_before_rank(r.attack_before_rank),
          p_defense(r.defense), p_defense_before_rank(r.defense_before_rank), p_attack_result(r.attack_result),
          p_attack_after_rank(r.attack_after_rank), p_videoid(r.videoid) {}

    int32_t p_timestamp = 0;
    qz_net::display_role p_attack;
    int32_t p_attack_before_rank = 0;
    qz_net::display_role p_defense;
    int32_t p_defense_before_rank = 0;
    int32_t p_attack_result = 0;
    int32_t p_attack_after_rank = 0;
    int64_t p_videoid = 0;
};

using ArenaRivalGroup = std::vector<ArenaOtherRoleVo>;

class ArenaData {
public:
    void initSelfrankData(const qz_net::arena_init_s2c& msg);
    // A new current rank also marks the player as having won in the arena.
    void updateCurRank(int32_t currank);
    void updatetimes(int32_t buytimes, int32_t changetimes);

    // Free challenges of the settings row plus those bought, minus those used: may be 0 or below.
    int32_t getLeftCount() const;
    int32_t getMaxBuyTimes() const;
    bool getIsHaveUnCheckVideo() const { return p_video_check_tag == 1; }
    bool getIsHaveWin() const { return p_have_won_arena == 1; }

    // The rival groups: group j holds the j-th rival of each array in array order, up to the first
    // array without a j-th entry.
    void initChallengeList(const qz_net::arena_rivals_s2c& msg);
    void updateChallengeList(const qz_net::arena_rivals_update_s2c& msg);
    // The group shown, or none.
    const ArenaRivalGroup* getShowChallengeInfo() const;
    void removeCurrentInfo();
    void clearChallengeInfo() { m_otherarenadatas.clear(); }

    // The honour shop.
    void initHonourShop(const qz_net::arena_mall_info_s2c& msg, int32_t now);
    void updateGoods(const qz_net::arena_mall_refresh_s2c& msg, int32_t now);
    void addNewBoughtGood(int32_t id) { p_buygoodslist.push_back(id); }
    bool getIsBought(int32_t id) const;
    // Seconds to the weekly and monthly resets at Unix second `now`, never below 0.
    int32_t getWeekRefreshTime(int32_t now) const;
    int32_t getMonthRefreshTime(int32_t now) const;
    std::vector<int32_t> getGoodsByType(int32_t type) const;

    bool getIsHaveTopRankNama() const { return p_toprankname && !p_toprankname->empty(); }
    std::string getTopRankName() const { return p_toprankname.value_or(std::string()); }

    int32_t p_cur_rank = 0;
    int32_t p_best_rank = 0;
    int32_t p_challenge_times = 0;
    int32_t p_buy_times = 0;
    int32_t p_video_check_tag = 0;
    std::vector<ArenaRivalGroup> m_otherarenadatas;
    std::vector<int32_t> p_goodslist;
    std::vector<int32_t> p_buygoodslist;
    int32_t p_refreshtimes = 0;
    int32_t p_next_refresh_hour = 0;
    int32_t p_have_won_arena = 0;
    int32_t m_week_next_re_left_sec = 0;
    int32_t m_week_next_re_cur_sec = 0;
    int32_t m_month_next_re_left_sec = 0;
    int32_t m_month_next_re_cur_sec = 0;
    int32_t p_top_check_tag = 0;
    std::optional<std::string> p_toprankname;

private:
    void buildGroups(const std::vector<qz_net::arena_rival>& first, const std::vector<qz_net::arena_rival>& second,
                     const std::vector<qz_net::arena_rival>& third, const std::vector<qz_net::arena_rival>& fourth);
};

// The daily reward row of `rank`: the last row of arena_day_reward_proto, in file order, whose
// band holds the rank; -1 for none.
int32_t arenaDailyRewardId(int32_t rank);

} // namespace kt
