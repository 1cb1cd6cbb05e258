#pragma once
// What the tavern asks of features built after it: the score-table activity (the ten-draw
// discount in thousandths) and the activity hub (its score-table red dot, and refreshing its red
// dots of a kind); the city's building tip is the player state's hook. Installed by each owner at set-up; until
// then the discount is none (1000), the red dot is off and a refresh does nothing, logged once.
#include "core/Services.h"

#include <cstdint>
#include <functional>

namespace kt {

struct NewBarServices {
    std::function<int32_t(int32_t drawType)> getTenRecruitDisCount;
    std::function<bool()> getScoreTableTipsVisible;
    std::function<void(int32_t tipKind)> activityUpdateTipVisible;
};

using NewBarHooks = Services<NewBarServices>;

} // namespace kt
