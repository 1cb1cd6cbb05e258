#pragma once
// The shared dialog in which a counted, priced thing is bought several units at once: four step
// buttons choose the count, the total price follows it, and buy hands the count to the opener's
// callback (the opener sends its purchase and closes the dialog when it succeeds).
#include "core/Args.h"
#include "features/campaign/common/CampaignWndBase.h"
#include "protocol/records.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kt {

// League shop goods as the buy dialog reads them: the cost list (the first entry prices one
// unit), the day's limit (0: none) and how many were bought today.
struct BuyCountGoods {
    std::vector<qz_net::rw> p_cost_res;
    int32_t p_day_limit = 0;
    int32_t p_today_bought = 0;
};

// What the dialog reads of the player and of the features that own prices and allowances.
// Filled from the registry; a test may replace parts.
struct BuyCountContext {
    std::function<int64_t(int32_t attrKey)> amount;
    std::function<int64_t(int32_t goodsId)> collegePrice;
    // The hero's remaining point allowance (point type 1 attribute, 2 potential) and its result type.
    std::function<int32_t(int64_t heroId, int32_t pointType, int32_t& resultType)> heroCanBuyPoint;
    std::function<int32_t()> robMineBought;
    static BuyCountContext fromRegistry();
};

class FiledBuyLeftCountWnd : public CampaignWnd {
public:
    static constexpr int32_t m_defaultnum = 1;
    std::string_view typeName() const override { return "FiledBuyLeftCountWnd"; }

    void setData(int32_t bought, int32_t buyKind, int32_t buyTimesType, std::function<void(int32_t)> buy, Args params);

    // The total price of buying `times` units now, and the largest count that can be bought now
    // (with, for hero points, the allowance's result type).
    int64_t getMoneyByTimes(int32_t times) const;
    int32_t getMaxBuyCount(int32_t* resultType = nullptr) const;
    void addExtentMax(int32_t resultType);

    void onReduceOne();
    void onReduceTen();
    void onAddOne();
    void onAddTen();
    void onBuyChallenge();

    // The tiered prices of a kind's column of times_price_proto: element 1 of rows "1".."R-1"
    // (a missing row or short list prices its unit at row "0"), and row "0" itself.
    struct Tiers {
        std::vector<int64_t> rows; // rows[i] prices the (i+1)-th unit of the day
        int64_t extra = 0;         // row "0": every unit beyond the numbered rows
    };
    static Tiers tiersOf(int32_t kind);
    static int64_t tieredPrice(const Tiers& t, int32_t bought, int32_t times);
    // The gold rule: how many units `gold` buys after `bought` units, the rows up to `last` priced
    // one by one and then row "0"; `capped` (kind 12) stops at `last`.
    static int32_t tieredMax(const Tiers& t, int64_t gold, int32_t bought, int32_t last, bool capped);
    // The last row of kind 12 that may be bought: maxtimes − guildbattle_winlimit of row "1".
    static int32_t guildWinCap();

    int32_t p_bought = 0;
    int32_t p_kind = 0;
    int32_t p_buyType = 0;
    std::function<void(int32_t)> p_buy;
    Args p_params;
    int32_t m_buycount = m_defaultnum;
    BuyCountContext p_ctx = BuyCountContext::fromRegistry();

private:
    void initWidgets();
    void draw();
    void redrawCount();
    int64_t unitPrice() const;
    int32_t priceAttr() const;
    int32_t pointCostType() const;
    const BuyCountGoods* goods() const;
};

} // namespace kt
