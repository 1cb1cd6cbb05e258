#pragma once
// The ids of the shops.
#include <cstdint>

namespace kt {

class ShopDefine {
public:
    // Shop ids.
    enum class SHOP_TYPE : int32_t {
        BLACKMARKETSTONE = 1,
        ARENAHONOUR = 2,
        LIMITSHOP = 3,
        SOULSHOP = 4,
        SLG_SHOP = 5,
        BLACKRES_SHOP = 6,
        LEAGUEMALL_NORMALSHOP = 7,
        LEAGUEMALL_PERSONALSHOP = 8,
        LEAGUEMALL_FORCESHOP = 9,
        LEAGUEMALL_MAINLANDSHOP = 10,
    };
};

} // namespace kt
