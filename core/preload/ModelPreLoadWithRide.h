#pragma once
// One model to preload together with its mount (mount prototype 0 and level 0 for none).
#include <cstdint>

namespace kt {

class ModelPreLoadWithRide {
public:
    ModelPreLoadWithRide(int32_t modeId, int32_t rideprotoId, int32_t ridelevel)
        : p_modeId(modeId), p_rideprotoId(rideprotoId), p_ridelevel(ridelevel) {}
    int32_t p_modeId;
    int32_t p_rideprotoId;
    int32_t p_ridelevel;
};

} // namespace kt
