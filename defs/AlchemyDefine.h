#pragma once
// The alchemy room's list of products.
#include <array>
#include <cstdint>

namespace kt {

class AlchemyDefine {
public:
    // The building effect ids PRODUCT_DRUGS_NUM and PRODUCT_PERCENT_DRUGS_NUM; one product per id, in this order.
    static constexpr std::array<int32_t, 2> DRUG_EFFECT_IDS = {5, 6};
};

} // namespace kt
