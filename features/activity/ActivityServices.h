#pragma once
// What the activity hub asks of the features built after it (charging and offers, VIP, sign-in,
// the shops, the score table), installed by each owner at set-up as Services<ActivityServices>.
// Until then a question answers no or zero, logged "not available" once: the activities those
// features own stay unlisted and their dots off.
#include "core/Services.h"

#include <cstdint>
#include <functional>

namespace kt {

struct ActivityServices {
    // Charging and offers.
    std::function<bool()> getIshaveUngetCard;
    std::function<int32_t()> getRestrictGiftState;
    std::function<bool()> getIsInDoubleVipExpAct;
    std::function<bool()> getIsInChargeSendGoldAct;
    std::function<bool()> getIsHaveUnCharged;
    std::function<bool()> bluePayIsSupport;
    std::function<bool()> limitPacketIsInActivity;
    std::function<bool()> monthActivityIsOpen;
    // VIP: the experience waiting to be taken.
    std::function<int32_t()> getVipCanGetExp;
    // Sign-in: today unsigned or a box to take.
    std::function<bool()> signTipVisible;
    // Shops: the stamina and gold-to-money discounts, the college discount.
    std::function<bool()> getIsInPhyAct;
    std::function<bool()> getIsInGTMAct;
    std::function<bool()> getIsInCollegeDisCountAct;
    // The score table: running, and a ten-recruit discount of a recruit type.
    std::function<bool()> scoreTableIsInActivity;
    std::function<bool(int32_t recruitType)> getActTenRecruitIshaveDisCount;
};

using ActivityHooks = Services<ActivityServices>;

} // namespace kt
