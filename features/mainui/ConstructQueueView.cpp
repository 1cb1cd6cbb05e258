/*
 * Works out a queue's remaining time and done share from its record and the server time, and
 * answers the free-finish and guild-help rules by giving ConstructQueueRule functions that ask the
 * MainUIServices hooks, with 0 or false as the fallback.
 */
#include "features/mainui/ConstructQueueView.h"

#include "defs/BuildingDefine.h"
#include "defs/ConstructQueueRules.h"
#include "features/mainui/MainUIServices.h"

#include <algorithm>

namespace kt {

int32_t ConstructQueueView::getLeftTime(int64_t now) const {
    const int64_t left = static_cast<int64_t>(p_lefttime) - (now - p_receivetime);
    // The upper bound matters when `now` lies before p_receivetime: 90 seconds received at 1000
    // read as 90 at 990, 60 at 1030 and 0 at 1100.
    return static_cast<int32_t>(std::clamp<int64_t>(left, 0, p_lefttime > 0 ? p_lefttime : 0));
}

float ConstructQueueView::progress(int64_t now) const {
    if (p_duration <= 0) {
        return 1.0f;
    }
    // Cutting the remainder to the duration keeps the share from going negative; 30 of 120 seconds
    // left gives 0.75.
    const int32_t left = std::min(getLeftTime(now), p_duration);
    return static_cast<float>(p_duration - left) / static_cast<float>(p_duration);
}

namespace ConstructQueueRules {

bool getIsCanFree(const ConstructQueueView& q, int64_t now) {
    return ConstructQueueRule::canFinishFree(
        q.p_type, [&] { return q.getLeftTime(now); },
        [] {
            // The city effect that holds the free speed-up time in seconds.
            return MainUIHooks::callOr("city effects", &MainUIServices::getEffectValue, 0,
                                       static_cast<int32_t>(BuildingDefine::BUILDING_EFFECT_ID::SPEED_UP_TIME), 0);
        });
}

bool getIsCanApplyHelp(const ConstructQueueView& q) {
    return ConstructQueueRule::canApplyHelp(
        q.p_type, [] { return MainUIHooks::callOr("guild", &MainUIServices::isInGuild, false); },
        [&] { return MainUIHooks::callOr("guild help", &MainUIServices::isHelpApplied, false, q.p_id); });
}

} // namespace ConstructQueueRules
} // namespace kt
