#pragma once
// What the activity hub asks of the features built after it (offers, VIP, sign-in, the score
// table), installed by each owner at set-up as Services<ActivityServices>, and of the shops, whose
// answers the hub's set-up installs since the activity gifts ask them too. Until then a question
// answers no or zero, logged "not available" once: the activities those features own stay
// unlisted and their dots off.
#include "core/Services.h"

#include <cstdint>
#include <functional>

namespace kt {

struct ActivityServices {
    // Filled by offers.
    // Offers.
    Hook<bool()> limitPacketIsInActivity;
    Hook<bool()> monthActivityIsOpen;
    // Filled by vip.
    // VIP: the experience waiting to be taken.
    Hook<int32_t()> getVipCanGetExp;
    // Filled by sign_in.
    // Sign-in: today unsigned or a box to take.
    Hook<bool()> signTipVisible;
    // Filled by activity.
    // Shops: the stamina and gold-to-money discounts, the college discount.
    Hook<bool()> getIsInPhyAct;
    Hook<bool()> getIsInGTMAct;
    Hook<bool()> getIsInCollegeDisCountAct;
    // Filled by score_table.
    // The score table: running, and a ten-recruit discount of a recruit type.
    Hook<bool()> scoreTableIsInActivity;
    Hook<bool(int32_t recruitType)> getActTenRecruitIshaveDisCount;
};

using ActivityHooks = Services<ActivityServices>;

} // namespace kt
