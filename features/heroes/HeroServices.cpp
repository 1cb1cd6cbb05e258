/*
 * Builds a hook set whose one filled hook reads a discount by activity type, or 50 without a row.
 */
#include "features/heroes/HeroServices.h"

#include "tables/activity.h"

namespace kt {

HeroServices HeroServices::standIns() {
    HeroServices s;
    s.getActivityDiscountByType = [](int32_t type) {
        const auto* row = Proto::activity_discount_proto::Instance().Find(static_cast<int64_t>(type));
        return row ? row->discount : 50;
    };
    return s;
}

} // namespace kt
