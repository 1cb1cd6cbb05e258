#pragma once
// The alchemy room's list of products.
#include "defs/BuildingDefine.h"

#include <array>
#include <cstdint>

namespace kt {

class AlchemyDefine {
public:
    // The building effects that each make one product, in this order.
    static constexpr std::array<int32_t, 2> DRUG_EFFECT_IDS = {
        static_cast<int32_t>(BuildingDefine::BUILDING_EFFECT_ID::PRODUCT_DRUGS_NUM),
        static_cast<int32_t>(BuildingDefine::BUILDING_EFFECT_ID::PRODUCT_PERCENT_DRUGS_NUM),
    };
};

} // namespace kt
