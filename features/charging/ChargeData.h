#pragma once
// The client's copy of the player's charging state: the first charge, the charge ids the charge
// window offers, the three cards, the restricted gift, the newcomer packs bought and two timed
// activities. It only stores what the server sends and answers simple questions about it.
#include "defs/ChargeDefine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace kt {

// One entry of the charge window's lists: the store it sells through and its charge id.
struct ChargeCellKey {
    int32_t type = 0; // ChargeDefine::ChargePlatFromType
    int32_t chargeid = 0;
    friend bool operator==(const ChargeCellKey&, const ChargeCellKey&) = default;
};

class ChargeData {
public:
    void initfirstChargeState(int32_t state) { m_firstchargeState = state; }
    void updatefirstChargeState(int32_t state) { m_firstchargeState = state; }
    int32_t getfirstChargeState() const { return m_firstchargeState; }

    void initChargeIds(const std::vector<int32_t>& ids) { *m_chargeIds = ids; }
    void updateChargeIds(const std::vector<int32_t>& ids) { *m_chargeIds = ids; }
    // The list itself, shared: a holder sees the next message's ids.
    std::shared_ptr<const std::vector<int32_t>> getChargeIds() const { return m_chargeIds; }

    void setCards(int32_t mcard, int32_t mcardLeftDays, int32_t gcard, int32_t pcard, int32_t doubleLeftDay);
    void updateCardDoubleLeftday(int32_t days) { m_card_double_left_day = days; }
    int32_t getCardDoubleLeftday() const { return m_card_double_left_day; }
    int32_t getMcardstate() const { return m_mcard_state; }
    int32_t getMcardLeftDay() const { return m_mcard_leftday; }
    int32_t getGcardstate() const { return m_gcard_state; }
    int32_t getPcardstate() const { return m_pcard_state; }
    bool getIsInDoubleCard() const { return m_card_double_left_day != -1; }

    void updateRestrict(int32_t state) { m_restrict_gift_state = state; }
    int32_t getRestrictState() const { return m_restrict_gift_state; }

    void initLimitChargeData(const std::vector<int32_t>& ids);
    void addLimitChargeData(int32_t chargeId) { m_limitchargeids.push_back(chargeId); }
    bool getNewLimitIsCharged(int32_t chargeId) const;
    const std::vector<int32_t>& limitChargeIds() const { return m_limitchargeids; }

    void setDoubleVipExpAct(int32_t tag, int32_t leftSec);
    bool getIsInDoubleVipExpAct() const { return m_double_exp_act_tag == 1; }
    int32_t getDoubleVipExpActLeftTime() const;
    void setChargeSendGoldAct(int32_t tag, int32_t leftSec);
    bool getIsInChargeSendGoldAct() const { return m_chargesendgold_act_tag == 1; }
    int32_t getChargeSendGoldActLeftTime() const;

private:
    int32_t m_firstchargeState = 0;
    std::shared_ptr<std::vector<int32_t>> m_chargeIds = std::make_shared<std::vector<int32_t>>();
    int32_t m_mcard_state = 0;
    int32_t m_mcard_leftday = 0;
    int32_t m_gcard_state = 0;
    int32_t m_pcard_state = 0;
    int32_t m_restrict_gift_state = 0;
    int32_t m_card_double_left_day = 0;
    int32_t m_double_exp_act_tag = 0;
    int32_t m_double_exp_act_lefttime = 0;
    int32_t m_double_exp_act_currenttime = 0;
    std::vector<int32_t> m_limitchargeids;
    int32_t m_chargesendgold_act_tag = 0;
    int32_t m_chargesendgold_act_lefttime = 0;
    int32_t m_chargesendgold_act_currenttime = 0;
};

} // namespace kt
