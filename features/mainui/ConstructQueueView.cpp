#include "features/mainui/ConstructQueueView.h"

#include "features/mainui/MainUIServices.h"
#include "tables/city_building.h"

#include <algorithm>

namespace kt {

int32_t ConstructQueueView::getLeftTime(int64_t now) const {
    const int64_t left = static_cast<int64_t>(p_lefttime) - (now - p_receivetime);
    return static_cast<int32_t>(std::clamp<int64_t>(left, 0, p_lefttime > 0 ? p_lefttime : 0));
}

float ConstructQueueView::progress(int64_t now) const {
    if (p_duration <= 0) {
        return 1.0f;
    }
    const int32_t left = std::min(getLeftTime(now), p_duration);
    return static_cast<float>(p_duration - left) / static_cast<float>(p_duration);
}

namespace ConstructQueueRules {

bool getIsCanFree(const ConstructQueueView& q, int64_t now) {
    // Row "6" lists the queue types that never finish for free.
    if (const auto* row = Proto::build_com_proto::Instance().Find(int64_t{6})) {
        if (std::find(row->values.begin(), row->values.end(), q.p_type) != row->values.end()) {
            return false;
        }
    }
    const int64_t freeSeconds =
        MainUIHooks::callOr("city effects", &MainUIServices::getEffectValue, 0, FREE_SPEEDUP_EFFECT, 0);
    return freeSeconds >= q.getLeftTime(now);
}

bool getIsCanApplyHelp(const ConstructQueueView& q) {
    if (q.p_type != ConstructQueueView::BUILD && q.p_type != ConstructQueueView::SCENE) {
        return false;
    }
    return MainUIHooks::callOr("guild", &MainUIServices::isInGuild, false) &&
           !MainUIHooks::callOr("guild help", &MainUIServices::isHelpApplied, false, q.p_id);
}

} // namespace ConstructQueueRules
} // namespace kt
