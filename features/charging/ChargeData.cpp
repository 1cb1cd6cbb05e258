/*
 * Keeps the parts of the charging state that are replaced as a group or need a search. Each timed
 * activity stores its seconds left together with the time they arrived, and its getter hands both
 * to TimeUtils, so no field is counted down.
 */
#include "features/charging/ChargeData.h"

#include "core/util/TimeUtils.h"

#include <algorithm>
#include <limits>

namespace kt {

void ChargeData::setCards(int32_t mcard, int32_t mcardLeftDays, int32_t gcard, int32_t pcard, int32_t doubleLeftDay) {
    m_mcard_state = mcard;
    m_mcard_leftday = mcardLeftDays;
    m_gcard_state = gcard;
    m_pcard_state = pcard;
    m_card_double_left_day = doubleLeftDay;
}

void ChargeData::initLimitChargeData(const std::vector<int32_t>& ids) {
    // Each call brings the full list; without the clear, ids from the list before would still
    // count as bought.
    m_limitchargeids.clear();
    for (int32_t id : ids) {
        addLimitChargeData(id);
    }
}

bool ChargeData::getNewLimitIsCharged(int32_t chargeId) const {
    return std::find(m_limitchargeids.begin(), m_limitchargeids.end(), chargeId) != m_limitchargeids.end();
}

void ChargeData::setDoubleVipExpAct(int32_t tag, int32_t leftSec) {
    m_double_exp_act_tag = tag;
    m_double_exp_act_lefttime = leftSec;
    // Stamped on arrival, because leftSec counts from this moment.
    m_double_exp_act_currenttime = TimeUtils::GetTime();
}

int32_t ChargeData::getDoubleVipExpActLeftTime() const {
    return TimeUtils::getLeftTime(m_double_exp_act_currenttime, m_double_exp_act_lefttime);
}

void ChargeData::setChargeSendGoldAct(int32_t tag, int32_t leftSec) {
    m_chargesendgold_act_tag = tag;
    m_chargesendgold_act_lefttime = leftSec;
    m_chargesendgold_act_currenttime = TimeUtils::GetTime();
}

int32_t ChargeData::getChargeSendGoldActLeftTime() const {
    return TimeUtils::getLeftTime(m_chargesendgold_act_currenttime, m_chargesendgold_act_lefttime);
}

} // namespace kt
