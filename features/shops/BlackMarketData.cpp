/*
 * Holds the lookups and small calculations over the market state that BlackMarketManager writes
 * from server messages. Goods are found by a linear search that yields a pointer into the stored
 * list, and limits, order and prices come from the table rows at the moment of the call. A missing
 * row has a fixed fallback in each case, such as sold out, nothing left or order 0, so callers
 * need no check of their own.
 */
#include "features/shops/BlackMarketData.h"

#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/ActivityDefine.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/activity.h"
#include "tables/market_shop.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kt {

// The two fields are valid only as a pair: now() measures the time passed since stamp, so writing
// left alone would count it from an old moment.
void LeftTime::set(int32_t seconds) {
    left = seconds;
    stamp = TimeUtils::GetTime();
}

int32_t LeftTime::now() const {
    return TimeUtils::getLeftTime(stamp, left);
}

bool ResShopVo::getIsSellOut() const {
    const auto* row = Proto::findRow<Proto::bm_res_mall_goods_proto>(int64_t{p_goodId}, "the goods counts as sold out");
    if (!row) {
        return true;
    }
    // With three entries in item_count, 2 purchases leave the goods on sale and 3 sell it out. An
    // empty list is sold out from the start.
    return p_bought_times >= static_cast<int32_t>(row->item_count.size());
}

namespace {
// Gives the first match or null. The pointer leads into the vector itself, so it must not be kept
// across a clear, a push_back or a sort. A const list yields a pointer to const, which lets the
// const and non-const lookups share this code.
template <class V, class F> auto* findIn(V& list, F&& match) {
    auto it = std::find_if(list.begin(), list.end(), match);
    return it == list.end() ? nullptr : &*it;
}
} // namespace

const CollegeShopGoodVo* BlackMarketData::getCollegeShopGoodsData(int32_t protoId) const {
    return findIn(m_collegeshopGoods, [&](const CollegeShopGoodVo& g) { return g.p_itemprotoId == protoId; });
}
CollegeShopGoodVo* BlackMarketData::collegeGood(int32_t protoId) {
    return findIn(m_collegeshopGoods, [&](const CollegeShopGoodVo& g) { return g.p_itemprotoId == protoId; });
}
const MallShopVo* BlackMarketData::mallGood(int32_t goodsId) const {
    return findIn(m_mallshopgoods, [&](const MallShopVo& g) { return g.p_goodId == goodsId; });
}
MallShopVo* BlackMarketData::mallGood(int32_t goodsId) {
    return findIn(m_mallshopgoods, [&](const MallShopVo& g) { return g.p_goodId == goodsId; });
}
const ResShopVo* BlackMarketData::resGood(int32_t goodsId) const {
    return findIn(m_resshopgoods, [&](const ResShopVo& g) { return g.p_goodId == goodsId; });
}
ResShopVo* BlackMarketData::resGood(int32_t goodsId) {
    return findIn(m_resshopgoods, [&](const ResShopVo& g) { return g.p_goodId == goodsId; });
}

bool BlackMarketData::getMallIsCanBuy(int32_t goodsId) const {
    const MallShopVo* g = mallGood(goodsId);
    return g && g->p_canbuy == 1;
}

bool BlackMarketData::getResIsCanBuy(int32_t goodsId) const {
    const ResShopVo* g = resGood(goodsId);
    return g && !g->getIsSellOut();
}

int32_t BlackMarketData::getResBoughtTimes(int32_t goodsId) const {
    const ResShopVo* g = resGood(goodsId);
    return g ? g->p_bought_times : 0;
}

int32_t BlackMarketData::getHadBuyCount(int32_t resId) const {
    if (resId == 4) {
        return m_gold_buy_times;
    }
    if (resId == 3) {
        return m_copper_buy_times;
    }
    // Any id other than 3 and 4 gets the credit count, unknown ids included.
    return m_credit_buy_times;
}

bool BlackMarketData::getLimitDataIsBought(int32_t goodsId) const {
    return std::find(p_limit_bought_ids.begin(), p_limit_bought_ids.end(), goodsId) != p_limit_bought_ids.end();
}

int32_t BlackMarketData::getTodayBoughtLefttimes() const {
    const auto* row = Proto::fixed_rows::BLACK_MARKET_SETTINGS.find("no resource purchase is left today");
    if (!row) {
        return 0;
    }
    return row->maxlimit - m_res_bought_times_today;
}

std::vector<CollegeShopGoodVo>& BlackMarketData::sortedCollegeGoods() {
    // A good without a row gets order 0 and so comes before those with a positive order.
    auto order = [](const CollegeShopGoodVo& g) {
        const auto* row = Proto::findRow<Proto::college_mall_goods_proto>(g.p_itemprotoId, Proto::mayLack);
        return row ? row->order : 0;
    };
    std::stable_sort(m_collegeshopGoods.begin(), m_collegeshopGoods.end(),
                     [&](const CollegeShopGoodVo& a, const CollegeShopGoodVo& b) { return order(a) < order(b); });
    return m_collegeshopGoods;
}

namespace {
using ActivityType = ActivityDefine::ActivityType;
namespace rows = Proto::fixed_rows;
// The build stops if a rate row's id and its activity type drift apart, since a wrong row would
// silently apply another activity's rate.
static_assert(rows::ACTIVITY_DISCOUNT_BUYPHY.id() == static_cast<int32_t>(ActivityType::BUYPHYDISCOUNT) &&
                  rows::ACTIVITY_DISCOUNT_EXPRUSH.id() == static_cast<int32_t>(ActivityType::EXPRUSHDISCOUNT) &&
                  rows::ACTIVITY_DISCOUNT_COLLECTSHOP.id() == static_cast<int32_t>(ActivityType::COLLECTSHOPDISCOUNT),
              "a discount's rate row is its activity type");
} // namespace

int32_t activityDiscount(const Proto::MayLackFixedRow<Proto::activity_discount_proto>& rate) {
    const auto* row = rate.find();
    return row ? row->discount : 50;
}

int64_t collegePrice(int32_t price, bool discounted, int32_t discount) {
    if (!discounted) {
        return price;
    }
    // Single precision on purpose: the quotient first, then the product, then the floor.
    const float rate = static_cast<float>(discount) / 100.0f;
    // For 300 at 21 the float rate lies slightly below 0.21, and the product rounds to just under
    // 63, so the floor gives 62. Integer arithmetic would give 63 and disagree with the server.
    const float product = rate * static_cast<float>(price);
    const double floored = std::floor(static_cast<double>(product));
    // The bounds keep the cast inside the int64_t range, outside which its result is undefined. A
    // price that floors to 0, such as 1 at 50, is raised to 1 below.
    const double bounded = std::isfinite(floored) ? std::clamp(floored, -9.0e18, 9.0e18) : 0.0;
    return std::max<int64_t>(1, static_cast<int64_t>(bounded));
}

} // namespace kt
