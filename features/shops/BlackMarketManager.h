#pragma once
// The market of the main city: its shop state, every request of its shops and the limit merchant,
// the replies that fill the state and reach the windows that show it, the half-price card path of
// a purchase and the college price rule, and the buy-goods dialog's window.
#include "core/BaseManager.h"
#include "defs/ActivityDefine.h"
#include "defs/BlackMarketDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/shops/BlackMarketData.h"
#include "net/ManagerPacket.h"

#include <cstdint>
#include <optional>

namespace qz_net {
struct bm_error_s2c;
struct bm_college_item_details_s2c;
struct bm_college_item_details_update_s2c;
struct bm_college_add_buy_detail_s2c;
struct bm_stone_item_details_s2c;
struct bm_sundry_item_details_s2c;
struct bm_sundry_item_update_s2c;
struct bm_buy_success_s2c;
struct limit_merchant_error_s2c;
struct limit_merchant_init_s2c;
struct limit_merchant_add_bought_s2c;
struct limit_merchant_purchase_success_s2c;
struct bm_res_item_details_s2c;
struct bm_res_item_update_s2c;
struct bm_res_update_bought_times_today_s2c;
struct bm_discount_init_s2c;
struct bm_discount_reinit_s2c;
struct bm_college_discount_update_s2c;
} // namespace qz_net

namespace kt {

class BlackMarketManager;
class BlackBuyWnd;
class BlackMarketUIWnd;
class CollegeShopWnd;
class MallShopWnd;
class StoneShopWnd;
class ResShopWnd;
class LimitShopWnd;
class ItemVo;

class BlackMarketPacket : public ManagerPacket<BlackMarketManager> {
public:
    explicit BlackMarketPacket(BlackMarketManager* mgr);
};

class BlackMarketManager : public BaseManager<BlackMarketManager>, public engine::Anchored {
public:
    static constexpr int32_t COLLEGE_SHOP = static_cast<int32_t>(BlackMarketDefine::BLACK_MARKET_TYPE::COLLEGE_SHOP);
    static constexpr int32_t STONE_SHOP = static_cast<int32_t>(BlackMarketDefine::BLACK_MARKET_TYPE::STONE_SHOP);
    static constexpr int32_t MALL_SHOP = static_cast<int32_t>(BlackMarketDefine::BLACK_MARKET_TYPE::MALL_SHOP);
    static constexpr int32_t RES_SHOP = static_cast<int32_t>(BlackMarketDefine::BLACK_MARKET_TYPE::RES_SHOP);
    // The college discount's activity type.
    static constexpr int32_t COLLEGE_DISCOUNT_ACT =
        static_cast<int32_t>(ActivityDefine::ActivityType::COLLECTSHOPDISCOUNT);

    BlackMarketManager();

    void send_bm_college_query_item_c2s();
    void send_bm_college_buy_c2s(int32_t protoid, int32_t count, int32_t cardSlot);
    void send_bm_college_close_wnd_c2s();
    void send_bm_stone_query_item_c2s();
    void send_bm_stone_buy_c2s(int32_t restype);
    void send_bm_sundry_query_item_c2s();
    void send_bm_sundry_buy_c2s(int32_t id, int32_t cardSlot);
    void send_bm_sundry_refresh_c2s();
    void send_bm_res_query_item_c2s();
    void send_bm_res_buy_c2s(int32_t id, int32_t cardSlot);
    void send_bm_res_refresh_c2s();
    void send_limit_merchant_purchase_c2s(int32_t goodsId);

    // Purchases that a half-price card may pay for: with a card the card window asks first.
    void onBmcollegebuy(int32_t protoId, int32_t count);
    void onBmsundrybuy(int32_t goodId);
    void onBmResbuy(int32_t goodId);
    // The first bag card of the detail type; none without one.
    static std::shared_ptr<ItemVo> findCard(int32_t detailType);

    // With the hall open, it flies to the shop's keeper and opens the shop's window; otherwise a
    // details reply only fills the data.
    void openShopWnd(int32_t type);
    // A shop window of the hall closed: the hall flies back.
    void onShopWndClosed();
    void onDisCountActChange();

    std::vector<CollegeShopGoodVo>& getAllCollegeShopGoodsData() { return m_data.sortedCollegeGoods(); }
    const CollegeShopGoodVo* getCollegeShopGoodsData(int32_t protoId) const {
        return m_data.getCollegeShopGoodsData(protoId);
    }
    const std::vector<CollegeShopDealVo>& getAllCollegeShopDealData() const { return m_data.m_collegeshopDeals; }
    // The price to pay now; 0 (logged) for a good without its table row.
    int64_t getCollegeShopGoodPrice(int32_t protoid) const;
    bool getIsInCollegeDisCountAct() const { return m_data.getIsInCollegeDisCountAct(); }
    int32_t getCollegeDisCountActLefttime() const { return m_data.m_college_discount_left.now(); }
    const std::vector<MallShopVo>& getAllMallShopData() const { return m_data.m_mallshopgoods; }
    bool getMallIsCanBuy(int32_t goodsId) const { return m_data.getMallIsCanBuy(goodsId); }
    int32_t getMallRefreshtimes() const { return m_data.m_mall_refresh_times; }
    int32_t getMallLeftTime() const { return m_data.m_mall_left.now(); }
    int32_t getHadBuyCount(int32_t resId) const { return m_data.getHadBuyCount(resId); }
    bool getLimitDataIsBought(int32_t goodsId) const { return m_data.getLimitDataIsBought(goodsId); }
    const std::vector<ResShopVo>& getAllResShopData() const { return m_data.m_resshopgoods; }
    int32_t getResShopLeftTime() const { return m_data.m_res_left.now(); }
    int32_t getResShopRefreshtimes() const { return m_data.m_res_refresh_times; }
    int32_t getTodayBoughtLefttimes() const { return m_data.getTodayBoughtLefttimes(); }
    bool getResIsCanBuy(int32_t goodsId) const { return m_data.getResIsCanBuy(goodsId); }
    int32_t getResBoughtTimes(int32_t goodsId) const { return m_data.getResBoughtTimes(goodsId); }

    void recv_bm_error_s2c(const qz_net::bm_error_s2c& msg);
    void recv_bm_college_item_details_s2c(const qz_net::bm_college_item_details_s2c& msg);
    void recv_bm_college_item_details_update_s2c(const qz_net::bm_college_item_details_update_s2c& msg);
    void recv_bm_college_add_buy_detail_s2c(const qz_net::bm_college_add_buy_detail_s2c& msg);
    void recv_bm_stone_item_details_s2c(const qz_net::bm_stone_item_details_s2c& msg);
    void recv_bm_sundry_item_details_s2c(const qz_net::bm_sundry_item_details_s2c& msg);
    void recv_bm_sundry_item_update_s2c(const qz_net::bm_sundry_item_update_s2c& msg);
    void recv_bm_buy_success_s2c(const qz_net::bm_buy_success_s2c& msg);
    void recv_limit_merchant_init_s2c(const qz_net::limit_merchant_init_s2c& msg);
    void recv_limit_merchant_add_bought_s2c(const qz_net::limit_merchant_add_bought_s2c& msg);
    void recv_limit_merchant_purchase_success_s2c(const qz_net::limit_merchant_purchase_success_s2c& msg);
    void recv_bm_res_item_details_s2c(const qz_net::bm_res_item_details_s2c& msg);
    void recv_bm_res_item_update_s2c(const qz_net::bm_res_item_update_s2c& msg);
    void recv_bm_res_update_bought_times_today_s2c(const qz_net::bm_res_update_bought_times_today_s2c& msg);
    void recv_bm_discount_init_s2c(const qz_net::bm_discount_init_s2c& msg);
    void recv_bm_discount_reinit_s2c(const qz_net::bm_discount_reinit_s2c& msg);
    void recv_bm_college_discount_update_s2c(const qz_net::bm_college_discount_update_s2c& msg);

    BlackMarketData& data() { return m_data; }
    const BlackMarketData& data() const { return m_data; }

    engine::Ref<BlackMarketUIWnd> m_uiwnd;
    engine::Ref<BlackBuyWnd> m_buywnd;
    engine::Ref<CollegeShopWnd> m_collegetshopwnd;
    engine::Ref<MallShopWnd> m_mallshopwnd;
    engine::Ref<StoneShopWnd> m_stonewnd;
    engine::Ref<ResShopWnd> m_resshopwnd;
    engine::Ref<LimitShopWnd> m_limitwnd;

private:
    void hideBuyWnd();
    void storeDiscount(uint8_t tag, int32_t leftSec);

    BlackMarketPacket m_packet;
    BlackMarketData m_data;
    engine::Connections m_tips;
};

// The market's windows, with the window manager of the start that runs it.
void registerBlackMarketWindows();

} // namespace kt
