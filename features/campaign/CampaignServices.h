#pragma once
// What the campaign's progress and field scenes ask of the team instances (team/, built on them)
// and of the shops (later in the build order), installed at their set-up as
// Services<CampaignServices>: the team instances' pass test, whether the team window waits for its
// battle, and whether a team level may be challenged now. Until installed, a level counts as
// passed when it is 0 or beaten in the campaign, nobody waits for a team battle, and a team level
// cannot be challenged (each logged once).
#include "core/Services.h"

#include <cstdint>
#include <functional>

namespace kt {

struct CampaignServices {
    // Filled by campaign.
    Hook<bool(int32_t levelId)> getLevelIsPass;
    Hook<bool()> IsMultiWatting;
    Hook<bool(int32_t levelId, bool showTip)> getLevelCanChanllenge;
    // Filled by shops.
    // The way to get more of a resource type (its purchase, charge or use window), for goods priced
    // in it; the shops install it.
    Hook<void(int32_t restype)> onBuyResByType;
};

using CampaignHooks = Services<CampaignServices>;

} // namespace kt
