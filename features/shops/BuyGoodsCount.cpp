/*
 * Copies the cost, limit and purchases into a BuyCountGoods and returns it behind the price, which
 * stays argument 0.
 */
#include "features/shops/BuyGoodsCount.h"

#include "features/campaign/outposts/BuyCountWnd.h"

namespace kt {

Args leagueNormalCountParams(int32_t price, const std::vector<qz_net::rw>& cost, int32_t dayLimit,
                             int32_t todayBought) {
    BuyCountGoods goods;
    goods.p_cost_res = cost;
    goods.p_day_limit = dayLimit;
    goods.p_today_bought = todayBought;
    return Args{price, goods};
}

} // namespace kt
