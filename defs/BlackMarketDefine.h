#pragma once
// The black market and its shops: the number of college-shop entries shown, the marker of goods
// without a purchase limit, buy flags, the shops of the market and the tabs of the market window.
#include <cstdint>

namespace kt {

class BlackMarketDefine {
public:
    static constexpr int32_t MAX_COLLEGESHOPINFO_NUM = 3;
    static constexpr int32_t BLACK_NOLIMIT_TAG = -1;

    enum class MALL_SHOP_CAN_BUY : int32_t {
        CANBUY = 1,
        CANNOTBUY = 0,
    };

    enum class MALL_SHOP_CAN_BATCH_BUY : int32_t {
        CANBATCHBUY = 1,
        CANNOTBATCHBUY = 0,
    };

    // The shops of the black market.
    enum class BLACK_MARKET_TYPE : int32_t {
        COLLEGE_SHOP = 1,
        STONE_SHOP = 2,
        MALL_SHOP = 3,
        RES_SHOP = 4,
    };

    // Tabs on the left of the market window.
    enum class MARKET_LEFT_TYPE : int32_t {
        COLLEGE_SHOP = 1,
        STONE_SHOP = 2,
        MALL_SHOP = 3,
        RES_SHOP = 4,
        GUILD_SHOP = 5,
        LIMIT_SHOP = 6,
    };
};

} // namespace kt
