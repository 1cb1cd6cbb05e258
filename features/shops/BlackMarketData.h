#pragma once
// The market's shop state as the server last sent it: the college goods and purchase feed, the
// sundry set, the resource goods with today's count, the stone purchases per currency, the limit
// merchant's bought goods and the college discount. Times left are kept with the device second
// they arrived at and read as what is left now, never below 0; nothing runs out here.
#include "tables/FixedRows.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kt {

// Seconds left as received, with the device second they arrived at.
struct LeftTime {
    int32_t left = 0;
    int32_t stamp = 0;
    void set(int32_t seconds);
    int32_t now() const;
};

struct CollegeShopGoodVo {
    int32_t p_itemprotoId = 0;
    int32_t p_leftcount = 0;
    LeftTime p_wait;
    void setLeftTime(int32_t seconds) { p_wait.set(seconds); }
    int32_t getLeftTime() const { return p_wait.now(); }
};

struct CollegeShopDealVo {
    int64_t p_roleid = 0;
    std::string p_rolename;
    int32_t p_protoid = 0;
};

struct MallShopVo {
    int32_t p_goodId = 0;
    int32_t p_canbuy = 0;
};

struct ResShopVo {
    int32_t p_goodId = 0;
    int32_t p_bought_times = 0;
    // Bought as often as its counts list is long (a goods without its row counts as sold out).
    bool getIsSellOut() const;
};

class BlackMarketData {
public:
    std::vector<CollegeShopGoodVo> m_collegeshopGoods;
    std::vector<CollegeShopDealVo> m_collegeshopDeals;
    std::vector<MallShopVo> m_mallshopgoods;
    int32_t m_mall_refresh_times = 0;
    LeftTime m_mall_left;
    int32_t m_copper_buy_times = 0;
    int32_t m_credit_buy_times = 0;
    int32_t m_gold_buy_times = 0;
    std::vector<int32_t> p_limit_bought_ids;
    std::vector<ResShopVo> m_resshopgoods;
    int32_t m_res_bought_times_today = 0;
    int32_t m_res_refresh_times = 0;
    LeftTime m_res_left;
    int32_t m_college_discount_act_tag = 0;
    LeftTime m_college_discount_left;

    const CollegeShopGoodVo* getCollegeShopGoodsData(int32_t protoId) const;
    CollegeShopGoodVo* collegeGood(int32_t protoId);
    const MallShopVo* mallGood(int32_t goodsId) const;
    MallShopVo* mallGood(int32_t goodsId);
    const ResShopVo* resGood(int32_t goodsId) const;
    ResShopVo* resGood(int32_t goodsId);

    bool getMallIsCanBuy(int32_t goodsId) const;
    bool getResIsCanBuy(int32_t goodsId) const;
    int32_t getResBoughtTimes(int32_t goodsId) const;
    int32_t getHadBuyCount(int32_t resId) const;
    bool getLimitDataIsBought(int32_t goodsId) const;
    bool getIsInCollegeDisCountAct() const { return m_college_discount_act_tag == 1; }
    // Today's resource purchases left; below 0 when the server counted more than the cap.
    int32_t getTodayBoughtLefttimes() const;
    // The college goods sorted in place by their table order (ties keep their places).
    std::vector<CollegeShopGoodVo>& sortedCollegeGoods();
};

// The whole percentage of the full price a discount activity charges: its rate's row, or 50 when
// the package gives the activity no rate of its own.
int32_t activityDiscount(const Proto::MayLackFixedRow<Proto::activity_discount_proto>& rate);

// What a college good costs: its table price, or while the discount runs max(1, floor(price x
// d/100)) worked in single precision, as the server works it (300 at 21 % is 62).
int64_t collegePrice(int32_t price, bool discounted, int32_t discount);

} // namespace kt
