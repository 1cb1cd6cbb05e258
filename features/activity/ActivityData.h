/*
 * Groups the fields by activity, with writers that store message values and const queries that
 * interpret them. A running activity has the tag 1, and any other value reads as not running.
 * Taken rewards are kept either as such tags or as id lists, which the add methods extend between
 * two inits. Before the first message all numbers are 0 and all lists empty, so the activities
 * read as not running, with no time left.
 */
#pragma once
// The client's copy of every server-driven activity: whether it runs, the seconds it has left, what
// was taken, counters and small lists. Only the activity handlers and the seen-flag setters write
// it; everything else reads it through the activity manager.
#include "defs/ActivityDefine.h"
#include "protocol/acc_charge_activity.h"
#include "protocol/activity_gift.h"
#include "protocol/boss_win_count.h"
#include "protocol/dice.h"
#include "protocol/group_purchase.h"
#include "protocol/offer_fund_giftcard.h"
#include "protocol/social_page.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace kt {

// Seconds left of a count-down: what the server sent plus its arrival on the device clock, never
// below 0. The device clock, not the server's, so a changed device clock shifts every count-down
// alike; only a message with new seconds restarts one.
int32_t activityLeftTime(int32_t leftSec, int32_t arrival);

// One level pack with its claim state. ActivityData counts tag 2 as claimable and answers 3 for a
// level that has no entry.
struct ActivityLevelGiftVo {
    int32_t p_level = 0;
    int32_t p_tag = 0;
    void initData(const qz_net::level_pack& p) {
        p_level = p.level;
        p_tag = p.tag;
    }
};

// Each purchase carries its own arrival time, because a single entry can be updated while the
// others go on counting from the earlier message.
struct ActivityGroupPurchaseVo {
    int32_t p_id = 0;
    int32_t m_left_sec = 0;
    int32_t m_current_sec = 0;
    // The time is passed in, not read here, so that a whole list can share one arrival.
    ActivityGroupPurchaseVo(const qz_net::g_p_data& d, int32_t now)
        : p_id(d.id), m_left_sec(d.left_sec), m_current_sec(now) {}
    // Seconds and arrival change together. New seconds with the old arrival would already be
    // partly used up: 60 seconds against an arrival 40 seconds ago would show 20.
    void updateData(const qz_net::g_p_data& d, int32_t now) {
        m_left_sec = d.left_sec;
        m_current_sec = now;
    }
    int32_t getLeftTime() const { return activityLeftTime(m_left_sec, m_current_sec); }
};

// Links a board square to one of its rewards. The index counts from 1 into the reward columns of
// the square's table row.
struct ActivityDiceVo {
    int32_t p_num = 0;
    int32_t p_reward_index = 0;
};

// Plain storage with no locking and no notification: a writer changes the fields, and whoever
// shows them has to read again.
class ActivityData {
public:
    // --- Writers.
    void initLevelGiftData(const std::vector<qz_net::level_pack>& list);
    void addLevelGiftData(const qz_net::level_pack& p);
    void updateLevelGiftData(const qz_net::level_pack& p);
    void setFoodType(int32_t t) { m_foodeattype = t; }
    // Does the same as setFoodType; the Google state below has a matching pair. A change to one of
    // a pair belongs in the other too.
    void updateFoodType(int32_t t) { m_foodeattype = t; }
    void initGoogleState(int32_t s) { m_googleState = s; }
    void updateGoogleState(int32_t s) { m_googleState = s; }
    void reinitGrowthData(int32_t tag, const std::vector<int32_t>& recved);
    // Does not check for a level already listed. getGrowthRecvedCount returns the list's size, so
    // a level added twice would also count twice.
    void addGrowthRecved(int32_t level) { m_growth_recved_list.push_back(level); }
    void initGrouppurchaseData(const std::vector<qz_net::g_p_data>& list);
    void updateoneGrouppurchaseData(const qz_net::g_p_data& d);
    void _initAccChargeData(int32_t tag, int32_t recv3, int32_t recv7, int32_t days, int32_t leftSec);
    void updateAccChargeData(const qz_net::acc_charge_activity_tag_update_s2c& m);
    // Changes the day count alone and leaves the count-down running from its last arrival.
    void updateAccChargeDays(int32_t d) { m_acc_charge_days = d; }
    void updateAccChargetag_3(int32_t t) { m_recv_tag_3 = t; }
    void updateAccChargetag_7(int32_t t) { m_recv_tag_7 = t; }
    void _initAccTaskData(int32_t tag, int32_t s3, int32_t s4, int32_t s5, const std::vector<int32_t>& ids,
                          int32_t leftSec);
    // Extends the list from the last init, which _initAccTaskData replaces as a whole.
    void addAccTaskGetRewardId(int32_t id) { m_acctask_recved_reward_ids.push_back(id); }
    void updateAccTaskFinishCount(int32_t star, int32_t count);
    void setFacePageTag(int32_t tag) { m_facepage_activity_tag = tag; }
    void _initAccChargeHorseData(int32_t tag, int32_t recv3, int32_t recv7, int32_t days, int32_t leftSec,
                                 int32_t vipExp);
    void updateAccChargeHorseData(const qz_net::acc_charge_horse_activity_tag_update_s2c& m);
    void updateAccChargeHorseDays(int32_t d) { m_acc_horse_charge_days = d; }
    void updateAccChargeHorsetag_3(int32_t t) { m_recv_horse_tag_3 = t; }
    void updateAccChargeHorsetag_7(int32_t t) { m_recv_horse_tag_7 = t; }
    void updateAccChargeHorseDayVipExp(int32_t e) { m_acc_horse_day_vip_exp = e; }
    void _initDiceData(const std::vector<qz_net::dice_data>& rewards, const std::vector<int32_t>& recved,
                       int32_t rmder);
    void updateDiceRmderTag(int32_t t) { m_rmder_tag = t; }
    // May also move the player's position, because getCurrentDiceNum takes the highest number in
    // this list.
    void addDiceRecvedData(int32_t num) { m_dice_recved_days.push_back(num); }
    void _initBeatBossData(int32_t wins, const std::vector<int32_t>& recved, int32_t tag, int32_t leftSec);
    void updateBeatBossWinTimes(int32_t w) { m_beat_boss_win_times = w; }
    void addBeatBossRecved(int32_t t) { m_beat_boss_recved_times.push_back(t); }
    void _initDrawTenHeroData(int32_t tag, int32_t leftSec, int32_t times);
    void updateDrawTimes(int32_t t) { m_draw_ten_hero_luxury_times = t; }
    void _initAccCostData(int32_t tag, int32_t leftSec, int32_t gold, const std::vector<uint8_t>& grades);
    void updateAccConsumeGold(int32_t g) { m_acc_consume_gold = g; }
    // Takes a 32-bit grade although the init message delivers bytes; both end up in the same list.
    void addAccCostGrade(int32_t g) { m_reced_grade_list.push_back(g); }
    void _initOpenGiftData(int32_t tag, int32_t leftSec, int32_t count);
    void updateOpenGiftCount(int32_t c) { m_opengift_count = c; }
    void _initLoginGiftData(int32_t tag, int32_t leftSec, int32_t recvTag);
    void updateLoginGiftRecvTag(int32_t t) { m_logingift_recv_tag = t; }

    // --- Queries.
    int32_t getLevelGiftDataTag(int32_t level) const;
    // Tells a missing pack from one whose stored tag happens to equal the fallback of
    // getLevelGiftDataTag.
    bool hasLevelGift(int32_t level) const;
    bool getIsHaveCangetLevelGift() const;
    int32_t getFoodType() const { return m_foodeattype; }
    int32_t getGoogleState() const { return m_googleState; }
    bool getIsGetGrowthReward(int32_t level) const;
    bool getIsCanGetGrowthReward() const;
    int32_t getGrowthRecvedCount() const { return static_cast<int32_t>(m_growth_recved_list.size()); }
    bool getIsGrouppurchaseCanBuy(int32_t chargeId) const;
    int32_t getIsGrouppurchaseLeftTime(int32_t chargeId) const;
    bool getIsInAccChargeActivity() const { return m_acc_charge_activity_tag == 1; }
    int32_t getAccChargeDays() const { return m_acc_charge_days; }
    // Only THREE selects the three-day tag; every other type reads the seven-day one. The reward
    // counts as taken when the selected tag is exactly 1.
    bool getAccChargeIsGetbyType(int32_t type) const {
        return (type == static_cast<int32_t>(ActivityDefine::ActivityAccChargeType::THREE) ? m_recv_tag_3
                                                                                           : m_recv_tag_7) == 1;
    }
    // Computed from the clock at each call, so a window that counts down has to ask again for
    // every redraw.
    int32_t getAccChargeLeftTimes() const { return activityLeftTime(m_acc_charge_left_sec, m_acc_charge_currenttime); }
    int32_t getAccTaskFinishNum(int32_t star) const;
    bool getAccTaskRewardIsGet(int32_t rewardid) const;
    bool getIsInAccTaskActivity() const { return m_acctask_activity_tag == 1; }
    int32_t getAccTaskLeftTimes() const { return activityLeftTime(m_acctask_left_sec, m_acctask_currenttime); }
    bool getIsFacePageShowTips() const { return m_facepage_activity_tag == 1; }
    bool getIsInAccChargeHorseActivity() const { return m_acc_charge_horse_activity_tag == 1; }
    int32_t getAccChargeHorseDays() const { return m_acc_horse_charge_days; }
    int32_t getAccChargeHorseDayVipExp() const { return m_acc_horse_day_vip_exp; }
    // The same choice as getAccChargeIsGetbyType, made on the horse activity's own tags.
    bool getAccChargeHorseIsGetbyType(int32_t type) const {
        return (type == static_cast<int32_t>(ActivityDefine::ActivityAccChargeType::THREE) ? m_recv_horse_tag_3
                                                                                           : m_recv_horse_tag_7) == 1;
    }
    int32_t getAccChargeHorseLeftTimes() const {
        return activityLeftTime(m_acc_horse_charge_left_sec, m_acc_horse_charge_currenttime);
    }
    bool getIsDiceCanUse() const { return m_rmder_tag == 1; }
    int32_t getCurrentDiceNum() const;
    // Includes the square the player stands on: with 6 as the highest taken, 6 is passed and 7 is
    // not. Passed does not mean taken, which getIsDiceGetReward checks for the exact square.
    bool getIsDicePass(int32_t num) const { return getCurrentDiceNum() >= num; }
    bool getIsDiceGetReward(int32_t num) const;
    // Reward id and count of a square; none without a record, a table row or a reward at the index.
    std::optional<std::pair<int32_t, int32_t>> getDiceRewardId(int32_t num) const;
    int32_t getBeatBossWinTimes() const { return m_beat_boss_win_times; }
    bool getBeatBossIsRecved(int32_t times) const;
    bool getIsInBeatBossAct() const { return m_beat_boss_act_tag == 1; }
    int32_t getBeatBossLeftTime() const { return activityLeftTime(m_beat_boss_left_sec, m_beat_boss_currenttime); }
    int32_t getDrawTenHeroDrawTimes() const { return m_draw_ten_hero_luxury_times; }
    bool getIsInDrawTenHeroAct() const { return m_draw_ten_hero_act_tag == 1; }
    int32_t getDrawTenHeroLeftTime() const {
        return activityLeftTime(m_draw_ten_hero_left_sec, m_draw_ten_hero_currenttime);
    }
    int32_t getAccCostConsumeGold() const { return m_acc_consume_gold; }
    bool getAccCostIsReceved(int32_t grade) const;
    bool getIsInAccCostAct() const { return m_acc_cost_act_tag == 1; }
    int32_t getAccCostLeftTime() const { return activityLeftTime(m_acc_cost_left_sec, m_acc_cost_currenttime); }
    // Combines the taken list, the table's gold amount and the gold spent, so the answer can
    // change after updateAccConsumeGold or addAccCostGrade.
    bool getIsCanGetAccCostReward(int32_t grade) const;
    int32_t getOpenGiftCount() const { return m_opengift_count; }
    bool getIsInOpenGiftAct() const { return m_opengift_act_tag == 1; }
    int32_t getOpenGiftLeftTime() const { return activityLeftTime(m_opengift_left_sec, m_opengift_current_sec); }
    // Only the value 1 means taken; the starting 0 therefore reads as not taken.
    bool getLoginGiftIsHadGet() const { return m_logingift_recv_tag == 1; }
    bool getIsInLoginGiftAct() const { return m_logingift_act_tag == 1; }
    int32_t getLoginGiftLeftTime() const { return activityLeftTime(m_logingift_left_sec, m_logingift_current_sec); }

    // Seen flags of the offers, true once the player chose the activity in a list.
    bool p_isacc_charge_horseCheck = false;
    bool p_isacc_charge_Check = false;
    bool p_discount_phy_Check = false;
    bool p_discount_exprush_Check = false;
    bool p_discount_collect_Check = false;
    bool p_buymoney_Check = false;
    bool p_vipexpdouble_Check = false;
    bool p_heroexpcrit_Check = false;
    bool p_drawtenhero_Check = false;
    bool p_bardiscountact_Check = false;
    bool p_acccost_Check = false;
    bool p_chargesendgold_Check = false;
    bool p_scoretable_Check = false;
    // Written by reinitGrowthData together with the list of taken levels. getIsCanGetGrowthReward
    // answers false for any value other than 1.
    int32_t p_growth_tag = 0;

private:
    // Kept in arrival order and searched from the front, which decides the match if a level occurs
    // twice.
    std::vector<ActivityLevelGiftVo> m_levelgift;
    int32_t m_foodeattype = 0;
    int32_t m_googleState = 0;
    std::vector<int32_t> m_growth_recved_list;
    std::vector<ActivityGroupPurchaseVo> m_grouppurchase;
    int32_t m_acc_charge_activity_tag = 0, m_recv_tag_3 = 0, m_recv_tag_7 = 0, m_acc_charge_days = 0;
    // Each pair of seconds and arrival time is written in one go. Renewing the arrival without new
    // seconds would hand back time already used: 100 seconds after 30 have passed would show 100
    // again instead of 70.
    int32_t m_acc_charge_left_sec = 0, m_acc_charge_currenttime = 0;
    // Finished task counts by star, one field each; a further star level needs a field here and a
    // branch in both the update and the query.
    int32_t m_acctask_activity_tag = 0, m_star_3_count = 0, m_star_4_count = 0, m_star_5_count = 0;
    std::vector<int32_t> m_acctask_recved_reward_ids;
    int32_t m_acctask_left_sec = 0, m_acctask_currenttime = 0;
    int32_t m_facepage_activity_tag = 0;
    int32_t m_acc_charge_horse_activity_tag = 0, m_recv_horse_tag_3 = 0, m_recv_horse_tag_7 = 0;
    int32_t m_acc_horse_charge_days = 0, m_acc_horse_charge_left_sec = 0, m_acc_horse_charge_currenttime = 0;
    int32_t m_acc_horse_day_vip_exp = 0;
    // The rewards on offer by square; the next list holds the squares already taken. _initDiceData
    // replaces both.
    std::vector<ActivityDiceVo> m_diceDatas;
    std::vector<int32_t> m_dice_recved_days;
    int32_t m_rmder_tag = 0;
    int32_t m_beat_boss_win_times = 0;
    std::vector<int32_t> m_beat_boss_recved_times;
    int32_t m_beat_boss_act_tag = 0, m_beat_boss_left_sec = 0, m_beat_boss_currenttime = 0;
    int32_t m_draw_ten_hero_act_tag = 0, m_draw_ten_hero_left_sec = 0, m_draw_ten_hero_currenttime = 0;
    int32_t m_draw_ten_hero_luxury_times = 0;
    // The gold spent is compared with the table's amount for a grade, and updateAccConsumeGold
    // replaces it with a new total instead of adding to it.
    int32_t m_acc_cost_act_tag = 0, m_acc_cost_left_sec = 0, m_acc_cost_currenttime = 0, m_acc_consume_gold = 0;
    std::vector<int32_t> m_reced_grade_list;
    int32_t m_opengift_act_tag = 0, m_opengift_left_sec = 0, m_opengift_current_sec = 0, m_opengift_count = 0;
    int32_t m_logingift_act_tag = 0, m_logingift_left_sec = 0, m_logingift_current_sec = 0, m_logingift_recv_tag = 0;
};

} // namespace kt
