/*
 * Stores what the activity messages bring and answers questions about it. A count-down is kept as
 * the seconds sent plus the device time of arrival, and activityLeftTime works out the remainder
 * at each read, so nothing has to tick here. The init methods replace an activity's data, while
 * the update methods change some fields and leave the rest. Some queries also need a table row and
 * give a negative answer when it is missing.
 */
#include "features/activity/ActivityData.h"

#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/AttrKeyDefine.h"
#include "features/player/MainLordManager.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/accumulated_reward.h"
#include "tables/activity.h"
#include "tables/growth_misc.h"

#include <algorithm>
#include <limits>

namespace kt {

namespace {

bool contains(const std::vector<int32_t>& list, int32_t v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

} // namespace

// With 100 seconds received at time 1000, a read at 1030 gives 70 and a read at 1200 gives 0
// instead of -100. The upper bound matters when the clock has been set back, since the sum may
// then exceed what the 32-bit result can hold.
int32_t activityLeftTime(int32_t leftSec, int32_t arrival) {
    // Wide arithmetic: a hostile count plus the arrival time must not wrap into a large remainder.
    const int64_t left = int64_t{leftSec} + int64_t{arrival} - int64_t{TimeUtils::GetTime()};
    return static_cast<int32_t>(std::clamp<int64_t>(left, 0, std::numeric_limits<int32_t>::max()));
}

void ActivityData::initLevelGiftData(const std::vector<qz_net::level_pack>& list) {
    m_levelgift.clear();
    for (const auto& p : list) {
        addLevelGiftData(p);
    }
}

// Appends without looking for the same level. The lookups by level and the tag update stop at the
// first match, so the earlier entry answers for a repeated level.
void ActivityData::addLevelGiftData(const qz_net::level_pack& p) {
    ActivityLevelGiftVo vo;
    vo.initData(p);
    m_levelgift.push_back(vo);
}

// Changes the tag of a known level only; a level that was never sent is ignored and not added.
void ActivityData::updateLevelGiftData(const qz_net::level_pack& p) {
    for (auto& vo : m_levelgift) {
        if (vo.p_level == p.level) {
            vo.p_tag = p.tag;
            return;
        }
    }
}

int32_t ActivityData::getLevelGiftDataTag(int32_t level) const {
    for (const auto& vo : m_levelgift) {
        if (vo.p_level == level) {
            return vo.p_tag;
        }
    }
    // A level without an entry also reads as 3, so a caller that must tell it from a stored 3 asks
    // hasLevelGift.
    return 3;
}

bool ActivityData::hasLevelGift(int32_t level) const {
    return std::any_of(m_levelgift.begin(), m_levelgift.end(), [level](const auto& vo) { return vo.p_level == level; });
}

bool ActivityData::getIsHaveCangetLevelGift() const {
    // Tag 2 is the claimable state, and one such pack is enough.
    return std::any_of(m_levelgift.begin(), m_levelgift.end(), [](const auto& vo) { return vo.p_tag == 2; });
}

void ActivityData::reinitGrowthData(int32_t tag, const std::vector<int32_t>& recved) {
    p_growth_tag = tag;
    m_growth_recved_list = recved;
}

bool ActivityData::getIsGetGrowthReward(int32_t level) const {
    return contains(m_growth_recved_list, level);
}

// Needs the fund's tag at 1 and at least one table level that the lord has reached and not yet
// taken. With levels 10 and 20 in the table, 10 taken and the lord at 20, row 20 makes the answer
// true; at 19 it is false.
bool ActivityData::getIsCanGetGrowthReward() const {
    if (p_growth_tag != 1) {
        return false;
    }
    // Without a lord manager the level counts as 0, so rows above level 0 stay out of reach.
    const int32_t lordLevel = Global::get<MainLordManager>()
                                  ? Global::use<MainLordManager>().getAttrValueInt32(AttrKeyDefine::ATTR_LEVEL)
                                  : 0;
    bool can = false;
    Proto::growth_fund_proto::Instance().ListItem([&](const auto& row) {
        const auto level = Proto::decimalRowId<Proto::growth_fund_proto>(row.id);
        // The row id is the level, and a row whose id does not parse as a number is passed over.
        // The flag is only ever raised, so later rows cannot undo a hit.
        if (level && !contains(m_growth_recved_list, *level) && lordLevel >= *level) {
            can = true;
        }
    });
    return can;
}

void ActivityData::initGrouppurchaseData(const std::vector<qz_net::g_p_data>& list) {
    m_grouppurchase.clear();
    // Read once, so all entries of one message count from the same arrival.
    const int32_t now = TimeUtils::GetTime();
    for (const auto& d : list) {
        m_grouppurchase.emplace_back(d, now);
    }
}

void ActivityData::updateoneGrouppurchaseData(const qz_net::g_p_data& d) {
    for (auto& vo : m_grouppurchase) {
        if (vo.p_id == d.id) {
            vo.updateData(d, TimeUtils::GetTime());
            return;
        }
    }
}

bool ActivityData::getIsGrouppurchaseCanBuy(int32_t chargeId) const {
    for (const auto& vo : m_grouppurchase) {
        if (vo.p_id == chargeId) {
            // Looks at the seconds as sent, not at the running count-down. After a message with 60
            // the answer stays false until another brings 0, even once getIsGrouppurchaseLeftTime
            // has reached 0.
            return vo.m_left_sec == 0;
        }
    }
    return false;
}

int32_t ActivityData::getIsGrouppurchaseLeftTime(int32_t chargeId) const {
    for (const auto& vo : m_grouppurchase) {
        if (vo.p_id == chargeId) {
            return vo.getLeftTime();
        }
    }
    // An unknown purchase gives 0 just like an expired one; 0 alone does not show that the entry
    // exists.
    return 0;
}

void ActivityData::_initAccChargeData(int32_t tag, int32_t recv3, int32_t recv7, int32_t days, int32_t leftSec) {
    m_acc_charge_activity_tag = tag;
    m_recv_tag_3 = recv3;
    m_recv_tag_7 = recv7;
    m_acc_charge_days = days;
    m_acc_charge_left_sec = leftSec;
    // Stamped in the same call that stores the seconds, since the remainder is only right when
    // both come from one message.
    m_acc_charge_currenttime = TimeUtils::GetTime();
}

// Leaves the day count as it was; that changes through updateAccChargeDays or a new init.
void ActivityData::updateAccChargeData(const qz_net::acc_charge_activity_tag_update_s2c& m) {
    m_acc_charge_activity_tag = m.activity_tag;
    m_recv_tag_3 = m.recv_tag_3;
    m_recv_tag_7 = m.recv_tag_7;
    m_acc_charge_left_sec = m.left_sec;
    m_acc_charge_currenttime = TimeUtils::GetTime();
}

void ActivityData::_initAccTaskData(int32_t tag, int32_t s3, int32_t s4, int32_t s5, const std::vector<int32_t>& ids,
                                    int32_t leftSec) {
    m_acctask_activity_tag = tag;
    m_star_3_count = s3;
    m_star_4_count = s4;
    m_star_5_count = s5;
    m_acctask_recved_reward_ids = ids;
    m_acctask_left_sec = leftSec;
    m_acctask_currenttime = TimeUtils::GetTime();
}

void ActivityData::updateAccTaskFinishCount(int32_t star, int32_t count) {
    if (star == 5) {
        m_star_5_count = count;
    } else if (star == 4) {
        m_star_4_count = count;
    } else if (star == 3) {
        m_star_3_count = count;
    }
}

// Any star but 3 and 4 gets the five-star count, whereas updateAccTaskFinishCount ignores stars
// outside 3 to 5.
int32_t ActivityData::getAccTaskFinishNum(int32_t star) const {
    if (star == 4) {
        return m_star_4_count;
    }
    if (star == 3) {
        return m_star_3_count;
    }
    return m_star_5_count;
}

bool ActivityData::getAccTaskRewardIsGet(int32_t rewardid) const {
    return contains(m_acctask_recved_reward_ids, rewardid);
}

// The horse activity has fields of its own, so it can run beside the plain charge activity without
// either overwriting the other.
void ActivityData::_initAccChargeHorseData(int32_t tag, int32_t recv3, int32_t recv7, int32_t days, int32_t leftSec,
                                           int32_t vipExp) {
    m_acc_charge_horse_activity_tag = tag;
    m_recv_horse_tag_3 = recv3;
    m_recv_horse_tag_7 = recv7;
    m_acc_horse_charge_days = days;
    m_acc_horse_charge_left_sec = leftSec;
    m_acc_horse_charge_currenttime = TimeUtils::GetTime();
    m_acc_horse_day_vip_exp = vipExp;
}

// The day count and the day's VIP experience are kept; each has its own setter.
void ActivityData::updateAccChargeHorseData(const qz_net::acc_charge_horse_activity_tag_update_s2c& m) {
    m_acc_charge_horse_activity_tag = m.activity_tag;
    m_recv_horse_tag_3 = m.recv_tag_3;
    m_recv_horse_tag_7 = m.recv_tag_7;
    m_acc_horse_charge_left_sec = m.left_sec;
    m_acc_horse_charge_currenttime = TimeUtils::GetTime();
}

void ActivityData::_initDiceData(const std::vector<qz_net::dice_data>& rewards, const std::vector<int32_t>& recved,
                                 int32_t rmder) {
    m_diceDatas.clear();
    for (const auto& d : rewards) {
        m_diceDatas.push_back(ActivityDiceVo{d.num, d.reward_index});
    }
    m_dice_recved_days = recved;
    m_rmder_tag = rmder;
}

// The position is the highest square taken, not the last one added: 2, 6, 4 gives 6. With nothing
// taken it is 0.
int32_t ActivityData::getCurrentDiceNum() const {
    int32_t cur = 0;
    for (int32_t n : m_dice_recved_days) {
        cur = std::max(cur, n);
    }
    return cur;
}

bool ActivityData::getIsDiceGetReward(int32_t num) const {
    return contains(m_dice_recved_days, num);
}

// Goes from the square to its stored record, then to the table row of that square, then to the
// reward at the record's position. A failure at any step gives no value, so the caller must check
// before use.
std::optional<std::pair<int32_t, int32_t>> ActivityData::getDiceRewardId(int32_t num) const {
    auto it = std::find_if(m_diceDatas.begin(), m_diceDatas.end(), [&](const auto& d) { return d.p_num == num; });
    if (it == m_diceDatas.end()) {
        return std::nullopt;
    }
    const auto* row = Proto::findRowF<Proto::dice_proto>(num, "no reward is given at position {}", it->p_reward_index);
    if (!row) {
        return std::nullopt;
    }
    // Positions count from 1: position 2 reads element 1, and position 0 becomes -1 and is
    // refused. The value is widened before the subtraction so that the smallest 32-bit number
    // cannot overflow.
    const int64_t at = int64_t{it->p_reward_index} - 1;
    // Ids and counts are separate columns that may differ in length, so the index has to fit both.
    if (at < 0 || at >= static_cast<int64_t>(row->rewards.size()) ||
        at >= static_cast<int64_t>(row->rewardnums.size())) {
        LoggerHelper::ErrorF("dice_proto: square {} has no reward at position {}", num, it->p_reward_index);
        return std::nullopt;
    }
    return std::make_pair(row->rewards[static_cast<size_t>(at)], row->rewardnums[static_cast<size_t>(at)]);
}

void ActivityData::_initBeatBossData(int32_t wins, const std::vector<int32_t>& recved, int32_t tag, int32_t leftSec) {
    m_beat_boss_win_times = wins;
    m_beat_boss_recved_times = recved;
    m_beat_boss_act_tag = tag;
    m_beat_boss_left_sec = leftSec;
    m_beat_boss_currenttime = TimeUtils::GetTime();
}

bool ActivityData::getBeatBossIsRecved(int32_t times) const {
    return contains(m_beat_boss_recved_times, times);
}

void ActivityData::_initDrawTenHeroData(int32_t tag, int32_t leftSec, int32_t times) {
    m_draw_ten_hero_act_tag = tag;
    m_draw_ten_hero_left_sec = leftSec;
    m_draw_ten_hero_currenttime = TimeUtils::GetTime();
    m_draw_ten_hero_luxury_times = times;
}

void ActivityData::_initAccCostData(int32_t tag, int32_t leftSec, int32_t gold, const std::vector<uint8_t>& grades) {
    m_acc_cost_act_tag = tag;
    m_acc_cost_left_sec = leftSec;
    m_acc_cost_currenttime = TimeUtils::GetTime();
    m_acc_consume_gold = gold;
    // The grades arrive as bytes and are widened here, so that the shared search over 32-bit lists
    // works on them.
    m_reced_grade_list.assign(grades.begin(), grades.end());
}

bool ActivityData::getAccCostIsReceved(int32_t grade) const {
    return contains(m_reced_grade_list, grade);
}

// A grade can be taken when it is not yet recorded, has a row, and the gold spent reaches the
// row's amount: for 500, 499 is refused and 500 is enough. Whether the activity runs is not part
// of this answer; getIsInAccCostAct tells that.
bool ActivityData::getIsCanGetAccCostReward(int32_t grade) const {
    if (getAccCostIsReceved(grade)) {
        return false;
    }
    const auto* row = Proto::findRow<Proto::acccost_proto>(grade, "the grade cannot be taken");
    if (!row) {
        return false;
    }
    return m_acc_consume_gold >= row->accgold;
}

void ActivityData::_initOpenGiftData(int32_t tag, int32_t leftSec, int32_t count) {
    m_opengift_act_tag = tag;
    m_opengift_left_sec = leftSec;
    // This field and its login gift counterpart hold the arrival time, as the fields ending in
    // currenttime do for the other activities.
    m_opengift_current_sec = TimeUtils::GetTime();
    m_opengift_count = count;
}

void ActivityData::_initLoginGiftData(int32_t tag, int32_t leftSec, int32_t recvTag) {
    m_logingift_act_tag = tag;
    m_logingift_left_sec = leftSec;
    m_logingift_current_sec = TimeUtils::GetTime();
    m_logingift_recv_tag = recvTag;
}

} // namespace kt
