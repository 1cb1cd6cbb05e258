/*
 * Connects the market's server messages, its stored state and its windows. The packet object
 * subscribes the recv handlers; each writes to m_data first and then refreshes the window
 * concerned, or asks the hall window to open the shop when its details arrive while it is closed.
 * Purchases go the other way: the onBm...buy methods look for a half-price card in the bag and
 * either open the card window or send the request directly. Window pointers are null while a
 * window is not open, so the handlers test them before use.
 */
#include "features/shops/BlackMarketManager.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/BuildingDefine.h"
#include "defs/ItemAttrKey.h"
#include "defs/ItemDefine.h"
#include "defs/MainUIDefine.h"
#include "defs/SoundDefine.h"
#include "defs/WndNameDefine.h"
#include "features/city/BuildingManager.h"
#include "features/items/ItemManager.h"
#include "features/items/ItemVo.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/TipSources.h"
#include "features/shops/BlackBuyWnd.h"
#include "features/shops/BlackMarketUIWnd.h"
#include "features/shops/CollegeShop.h"
#include "features/shops/LimitShopWnd.h"
#include "features/shops/MallShopWnd.h"
#include "features/shops/ResShopWnd.h"
#include "features/shops/ShopSupport.h"
#include "features/shops/StoneShopWnd.h"
#include "net/NetMsgDispatch.h"
#include "net/SendRequest.h"
#include "protocol/activity_gift.h"
#include "protocol/black_market.h"
#include "tables/RowLookup.h"
#include "tables/market_shop.h"
#include "ui/fly/ErrorTips.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"
#include "ui/windows/WindowRegistration.h"

namespace kt {

namespace {

constexpr const char* BUY_SUCCESS = "BLACKMARKET_LANGUAGE_SHOP_BUY_SUCCESS";
// The market building's type, whose tips show the discount.
constexpr int32_t MARKET_BUILDING = static_cast<int32_t>(BuildingDefine::BuildingType::SHANGDIAN);

using CardFrom = ItemDefine::ITEM_CARD_FROM_TYPE;

void flyTip(const char* key) {
    Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr(key));
}

} // namespace

// Packet.

BlackMarketPacket::BlackMarketPacket(BlackMarketManager* mgr) : ManagerPacket(mgr) {
    // A recv method runs only if it is subscribed here, so a new message needs a line in this list
    // as well as its handler. The subscriptions are collected in m_subs, which keeps them together
    // with the packet.
    auto d = QZNetLib::NetMsgDispatch::Instance();
    m_subs += d->on(m_mgr, &M::recv_bm_error_s2c);
    m_subs += d->on(m_mgr, &M::recv_bm_college_item_details_s2c);
    m_subs += d->on(m_mgr, &M::recv_bm_college_item_details_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_bm_college_add_buy_detail_s2c);
    m_subs += d->on(m_mgr, &M::recv_bm_stone_item_details_s2c);
    m_subs += d->on(m_mgr, &M::recv_bm_sundry_item_details_s2c);
    m_subs += d->on(m_mgr, &M::recv_bm_sundry_item_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_bm_buy_success_s2c);
    // This error only needs its tip shown, so it uses the shared helper. bm_error_s2c has a
    // handler of its own because it must also close the buy dialog.
    onErrorTips<qz_net::limit_merchant_error_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &M::recv_limit_merchant_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_limit_merchant_add_bought_s2c);
    m_subs += d->on(m_mgr, &M::recv_limit_merchant_purchase_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_bm_res_item_details_s2c);
    m_subs += d->on(m_mgr, &M::recv_bm_res_item_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_bm_res_update_bought_times_today_s2c);
    m_subs += d->on(m_mgr, &M::recv_bm_discount_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_bm_discount_reinit_s2c);
    m_subs += d->on(m_mgr, &M::recv_bm_college_discount_update_s2c);
}

// Manager.

BlackMarketManager::BlackMarketManager() : m_packet(this) {
    // The main screen's discount mark over the market building, while the college discount runs.
    m_tips += TipSources::add(MainUIDefine::BLACKACTIVITY, [] {
        // The condition looks the manager up on each call instead of capturing this, so it simply
        // answers false when no manager exists.
        return Global::get<BlackMarketManager>() && Global::get<BlackMarketManager>()->getIsInCollegeDisCountAct();
    });
}

void registerBlackMarketWindows() {
    WindowCalls<BlackMarketUIWnd> hall;
    hall.opened = [](BlackMarketUIWnd& wnd, const Args& list) {
        // When the hall is opened without arguments, -1 is passed as the shop to open first.
        wnd.setPreOpenDetail(list.empty() ? -1 : argAt<int32_t>(list, 0, -1));
    };
    registerWindow<BlackMarketUIWnd>(BlackMarketUIWnd::NAME, WindowLayer::Wnd, &BlackMarketManager::m_uiwnd,
                                     std::move(hall));

    LayoutWindowCalls<BlackBuyWnd> buy;
    buy.opened = [](BlackBuyWnd& wnd, const std::vector<engine::GameObject*>& objs, const Args& list) {
        // The arguments are goods id, shop kind and, for the league kinds, the goods object. Kinds
        // 7 to 10 are the four league shops in BuyGoodsKind; for the others any third argument is
        // dropped, because their terms come from table rows.
        const int32_t kind = argAt<int32_t>(list, 1, 0);
        std::any goods = kind >= 7 && kind <= 10 && list.size() > 2 ? list[2] : std::any();
        // The layouts at index 1 and 2 are the item information panel and the item cell. A missing
        // one is passed as null, which the dialog accepts by leaving the panel out or the cell
        // unset.
        wnd.setData(objs.size() > 1 ? objs[1] : nullptr, objs.size() > 2 ? objs[2] : nullptr,
                    argAt<int32_t>(list, 0, 0), kind, std::move(goods));
    };
    registerWindow<BlackBuyWnd>(WndNameDefine::BLACKMARKET_MALLSHOP_BUY_WND, WindowLayer::Wnd,
                                &BlackMarketManager::m_buywnd, std::move(buy));

    LayoutWindowCalls<CollegeShopWnd> college;
    college.opened = [](CollegeShopWnd& wnd, const std::vector<engine::GameObject*>& objs, const Args&) {
        wnd.setData(objs.size() > 1 ? objs[1] : nullptr);
    };
    // The server keeps the purchase feed coming while the window is open; closing stops it.
    college.closed = [](const Args&) {
        Global::use<BlackMarketManager>().send_bm_college_close_wnd_c2s();
        // The hall is told after the stop request that its detail window has gone. The other three
        // hall shops report their closing in the same way.
        Global::use<BlackMarketManager>().onShopWndClosed();
    };
    registerWindow<CollegeShopWnd>(CollegeShopWnd::NAME, WindowLayer::Wnd, &BlackMarketManager::m_collegetshopwnd,
                                   std::move(college));

    LayoutWindowCalls<MallShopWnd> mall;
    mall.opened = [](MallShopWnd& wnd, const std::vector<engine::GameObject*>& objs, const Args&) {
        wnd.setData(objs.size() > 1 ? objs[1] : nullptr);
    };
    mall.closed = [](const Args&) { Global::use<BlackMarketManager>().onShopWndClosed(); };
    registerWindow<MallShopWnd>(MallShopWnd::NAME, WindowLayer::Wnd, &BlackMarketManager::m_mallshopwnd,
                                std::move(mall));

    LayoutWindowCalls<StoneShopWnd> stone;
    stone.opened = [](StoneShopWnd& wnd, const std::vector<engine::GameObject*>& objs, const Args&) {
        wnd.setData(objs.size() > 1 ? objs[1] : nullptr);
    };
    stone.closed = [](const Args&) { Global::use<BlackMarketManager>().onShopWndClosed(); };
    registerWindow<StoneShopWnd>(StoneShopWnd::NAME, WindowLayer::Wnd, &BlackMarketManager::m_stonewnd,
                                 std::move(stone));

    LayoutWindowCalls<ResShopWnd> res;
    res.opened = [](ResShopWnd& wnd, const std::vector<engine::GameObject*>& objs, const Args&) {
        wnd.setData(objs.size() > 1 ? objs[1] : nullptr);
    };
    res.closed = [](const Args&) { Global::use<BlackMarketManager>().onShopWndClosed(); };
    registerWindow<ResShopWnd>(ResShopWnd::NAME, WindowLayer::Wnd, &BlackMarketManager::m_resshopwnd, std::move(res));

    // The limit merchant stands in the campaign field; it does not touch the hall.
    LayoutWindowCalls<LimitShopWnd> limit;
    limit.opened = [](LimitShopWnd& wnd, const std::vector<engine::GameObject*>& objs, const Args& list) {
        wnd.setData(argAt<int32_t>(list, 0, 0), objs.size() > 1 ? objs[1] : nullptr);
    };
    registerWindow<LimitShopWnd>(LimitShopWnd::NAME, WindowLayer::Wnd, &BlackMarketManager::m_limitwnd,
                                 std::move(limit));
}

void BlackMarketManager::send_bm_college_query_item_c2s() {
    sendRequest(qz_net::bm_college_query_item_c2s());
}
void BlackMarketManager::send_bm_college_buy_c2s(int32_t protoid, int32_t count, int32_t cardSlot) {
    // A purchase is of one good at least.
    sendRequest(qz_net::bm_college_buy_c2s(protoid, std::max(count, 1), cardSlot));
}
void BlackMarketManager::send_bm_college_close_wnd_c2s() {
    sendRequest(qz_net::bm_college_close_wnd_c2s(), false);
}
void BlackMarketManager::send_bm_stone_query_item_c2s() {
    sendRequest(qz_net::bm_stone_query_item_c2s());
}
void BlackMarketManager::send_bm_stone_buy_c2s(int32_t restype) {
    // The currency travels as one byte, so restype must lie within 0 to 255; a larger value would
    // be cut to its low 8 bits.
    sendRequest(qz_net::bm_stone_buy_c2s(static_cast<uint8_t>(restype)));
}
void BlackMarketManager::send_bm_sundry_query_item_c2s() {
    sendRequest(qz_net::bm_sundry_query_item_c2s());
}
void BlackMarketManager::send_bm_sundry_buy_c2s(int32_t id, int32_t cardSlot) {
    // The direct purchase path passes 0 as cardSlot, which stands for buying without a card.
    sendRequest(qz_net::bm_sundry_buy_c2s(id, cardSlot));
}
void BlackMarketManager::send_bm_sundry_refresh_c2s() {
    sendRequest(qz_net::bm_sundry_refresh_c2s());
}
void BlackMarketManager::send_bm_res_query_item_c2s() {
    sendRequest(qz_net::bm_res_query_item_c2s());
}
void BlackMarketManager::send_bm_res_buy_c2s(int32_t id, int32_t cardSlot) {
    sendRequest(qz_net::bm_res_buy_c2s(id, cardSlot));
}
void BlackMarketManager::send_bm_res_refresh_c2s() {
    sendRequest(qz_net::bm_res_refresh_c2s());
}
void BlackMarketManager::send_limit_merchant_purchase_c2s(int32_t goodsId) {
    sendRequest(qz_net::limit_merchant_purchase_c2s(goodsId));
}

// Looks in the bag for an item of type COST with the given detail type and returns the first one
// found. No item manager, a failed search and an empty result all give null, so in each of these
// cases the purchase goes on without a card.
std::shared_ptr<ItemVo> BlackMarketManager::findCard(int32_t detailType) {
    if (!Global::get<ItemManager>()) {
        return nullptr;
    }
    std::vector<ItemFindCondition> conds;
    ItemFindCondition& type = conds.emplace_back();
    // The first condition is filled completely before the second is added, because emplace_back
    // may move the vector's storage and leave this reference dangling.
    type.key = ItemAttrKey::ITEM_ATTR_TYPE;
    type.value = ItemValue(static_cast<int32_t>(ItemDefine::ItemType::COST));
    ItemFindCondition& detail = conds.emplace_back();
    detail.key = ItemAttrKey::ITEM_ATTR_DETAILTYPE;
    detail.value = ItemValue(detailType);
    auto found = Global::use<ItemManager>().getItemByKeys(conds);
    if (!found) {
        LoggerHelper::ErrorF("market: bag search for a card failed: {}", found.error().message);
        return nullptr;
    }
    return found->empty() ? nullptr : found->front();
}

namespace {
constexpr int32_t COLLEGE_CARD = static_cast<int32_t>(ItemDefine::Item_Cost_DetailType::CARD_COLLEGE_HALF_PRICE);
constexpr int32_t GLOBAL_CARD = static_cast<int32_t>(ItemDefine::Item_Cost_DetailType::CARD_BM_GLOBAL_HALF_PRICE);
} // namespace

void BlackMarketManager::onBmcollegebuy(int32_t protoId, int32_t count) {
    // The card made for the college shop is tried first, and the card valid across the market only
    // when there is none, so the more widely usable card is kept where possible.
    std::shared_ptr<ItemVo> card = findCard(COLLEGE_CARD);
    if (!card) {
        card = findCard(GLOBAL_CARD);
    }
    if (!card) {
        send_bm_college_buy_c2s(protoId, count, 0);
        return;
    }
    // The card window takes its arguments by position: where the purchase comes from, the card,
    // the good and the count. No request is sent on this path; that is left to the card window.
    // The sundry and resource purchases pass no count.
    Global::use<PopWindowManager>().open(
        WndNameDefine::ITEM_CARD_USE_WND,
        Args{static_cast<int32_t>(CardFrom::BLACKMARKET_COLLEGE), card, protoId, count});
}

void BlackMarketManager::onBmsundrybuy(int32_t goodId) {
    // Only the market-wide card is looked for here, as the college card is not tried outside the
    // college shop.
    if (std::shared_ptr<ItemVo> card = findCard(GLOBAL_CARD)) {
        Global::use<PopWindowManager>().open(WndNameDefine::ITEM_CARD_USE_WND,
                                             Args{static_cast<int32_t>(CardFrom::BLACKMARKET_MALL), card, goodId});
        return;
    }
    send_bm_sundry_buy_c2s(goodId, 0);
}

// Called by the buy dialog for the resource shop. The dialog stays open until
// recv_bm_buy_success_s2c hides it.
void BlackMarketManager::onBmResbuy(int32_t goodId) {
    if (std::shared_ptr<ItemVo> card = findCard(GLOBAL_CARD)) {
        Global::use<PopWindowManager>().open(WndNameDefine::ITEM_CARD_USE_WND,
                                             Args{static_cast<int32_t>(CardFrom::BLACKMARKET_RES), card, goodId});
        return;
    }
    send_bm_res_buy_c2s(goodId, 0);
}

void BlackMarketManager::openShopWnd(int32_t type) {
    // Shops open inside the hall, so a details message that arrives after the hall was closed
    // updates the data and opens nothing.
    if (m_uiwnd) {
        m_uiwnd->onOpenShoper(type);
    }
}

void BlackMarketManager::onShopWndClosed() {
    if (m_uiwnd) {
        m_uiwnd->onCloseDetailWnd();
    }
}

int64_t BlackMarketManager::getCollegeShopGoodPrice(int32_t protoid) const {
    const auto* row = Proto::findRow<Proto::college_mall_goods_proto>(int64_t{protoid}, "the good costs 0");
    if (!row) {
        return 0;
    }
    // The rate row is looked up only while the discount runs. Otherwise 100 is passed as a filler,
    // since collegePrice returns the table price without looking at the rate.
    const bool discounted = m_data.getIsInCollegeDisCountAct();
    return collegePrice(row->price, discounted,
                        discounted ? activityDiscount(Proto::fixed_rows::ACTIVITY_DISCOUNT_COLLECTSHOP) : 100);
}

// Brings everything that shows the discount up to date: the open college shop, the hall's tips,
// the main screen's mark and the market building's tip. The new state must be stored before this
// is called, because the main screen's mark reads it back from the manager.
void BlackMarketManager::onDisCountActChange() {
    if (m_collegetshopwnd) {
        m_collegetshopwnd->onDisCountActUpdate();
    }
    if (m_uiwnd) {
        m_uiwnd->updateTipsVisible();
    }
    // The managers for the main screen and the city may not exist when a discount message arrives,
    // so each is tested before use.
    if (Global::get<UICenterManager>()) {
        Global::use<UICenterManager>().UpdataTips("BlackActivity", false);
    }
    if (Global::get<BuildingManager>()) {
        Global::use<BuildingManager>().updateBuildingTipVisibleByBuildingType(MARKET_BUILDING, 0);
    }
}

void BlackMarketManager::hideBuyWnd() {
    // The manager's own pointer tells whether the dialog is open, so no hide is requested when it
    // is not. Handlers can therefore call this without knowing where the purchase was started.
    if (m_buywnd) {
        Global::use<PopWindowManager>().hide(WndNameDefine::BLACKMARKET_MALLSHOP_BUY_WND, {});
    }
}

// Handlers.

void BlackMarketManager::recv_bm_error_s2c(const qz_net::bm_error_s2c& msg) {
    Global::use<FlyWordManager>().showSystemError(msg.err_no);
    // A refused purchase also ends the dialog, so the player has to open the goods again to retry.
    hideBuyWnd();
}

void BlackMarketManager::recv_bm_college_item_details_s2c(const qz_net::bm_college_item_details_s2c& msg) {
    // The message carries the full lists, so goods and purchase feed are rebuilt from nothing and
    // old entries cannot remain.
    m_data.m_collegeshopGoods.clear();
    for (const auto& g : msg.goods) {
        CollegeShopGoodVo& vo = m_data.m_collegeshopGoods.emplace_back();
        vo.p_itemprotoId = g.protoid;
        vo.p_leftcount = g.left_count;
        vo.setLeftTime(g.left_sec);
    }
    m_data.m_collegeshopDeals.clear();
    for (const auto& d : msg.deal_list) {
        m_data.m_collegeshopDeals.push_back({d.roleid, d.rolename, d.protoid});
    }
    // The data is complete at this point, so the shop that opens now can read it straight away.
    if (!m_collegetshopwnd) {
        openShopWnd(COLLEGE_SHOP);
    }
}

void BlackMarketManager::recv_bm_college_item_details_update_s2c(
    const qz_net::bm_college_item_details_update_s2c& msg) {
    for (const auto& g : msg.goods) {
        // An update changes only goods already in the list. An unknown id is skipped, not added,
        // since a new set of goods comes with the details message.
        if (CollegeShopGoodVo* vo = m_data.collegeGood(g.protoid)) {
            vo->p_leftcount = g.left_count;
            vo->setLeftTime(g.left_sec);
        }
    }
    if (m_collegetshopwnd) {
        m_collegetshopwnd->refreshWnd();
    }
}

void BlackMarketManager::recv_bm_college_add_buy_detail_s2c(const qz_net::bm_college_add_buy_detail_s2c& msg) {
    m_data.m_collegeshopDeals.push_back({msg.deal_detail.roleid, msg.deal_detail.rolename, msg.deal_detail.protoid});
    if (m_collegetshopwnd) {
        // The window is given the stored entry, not the message. The reference from back() holds
        // only until the feed grows or is cleared.
        m_collegetshopwnd->addNewDeal(m_data.m_collegeshopDeals.back());
    }
}

void BlackMarketManager::recv_bm_stone_item_details_s2c(const qz_net::bm_stone_item_details_s2c& msg) {
    m_data.m_copper_buy_times = msg.copper_buy_times;
    m_data.m_credit_buy_times = msg.credit_buy_times;
    m_data.m_gold_buy_times = msg.gold_buy_times;
    // The same message answers the first query and later ones: an open window is refreshed in
    // place, and a closed one is opened through the hall. The counts are stored first because both
    // paths read them.
    if (m_stonewnd) {
        m_stonewnd->refreshWnd();
    } else {
        openShopWnd(STONE_SHOP);
    }
}

void BlackMarketManager::recv_bm_sundry_item_details_s2c(const qz_net::bm_sundry_item_details_s2c& msg) {
    m_data.m_mall_refresh_times = msg.refresh_times;
    m_data.m_mall_left.set(msg.left_sec);
    // The refreshed set replaces the old one as a whole. Any MallShopVo pointer obtained earlier
    // is invalid after this line.
    m_data.m_mallshopgoods.clear();
    for (const auto& i : msg.items) {
        m_data.m_mallshopgoods.push_back({i.id, i.can_buy});
    }
    if (m_mallshopwnd) {
        m_mallshopwnd->refreshWnd();
    } else {
        openShopWnd(MALL_SHOP);
    }
}

void BlackMarketManager::recv_bm_sundry_item_update_s2c(const qz_net::bm_sundry_item_update_s2c& msg) {
    // The time left is taken over even when the goods id is not in the current set.
    m_data.m_mall_left.set(msg.left_sec);
    if (MallShopVo* vo = m_data.mallGood(msg.item.id)) {
        vo->p_canbuy = msg.item.can_buy;
    }
    if (m_mallshopwnd) {
        m_mallshopwnd->refreshoneItemWnd(msg.item.id);
    }
    // For a sundry purchase the buy dialog is closed here, on the goods update; the branch for
    // this shop in recv_bm_buy_success_s2c does not close it.
    hideBuyWnd();
}

void BlackMarketManager::recv_bm_buy_success_s2c(const qz_net::bm_buy_success_s2c& msg) {
    // College goods are bought through the shared count window, so this is the one shop type that
    // closes it here. It is hidden only when open, whether or not the college window still exists.
    if (msg.bm_type == COLLEGE_SHOP) {
        if (m_collegetshopwnd) {
            m_collegetshopwnd->onBuySuccess();
        }
        if (Global::use<PopWindowManager>().isOpen(WndNameDefine::FIELD_BUY_LEFT_COUNT_WND)) {
            Global::use<PopWindowManager>().hide(WndNameDefine::FIELD_BUY_LEFT_COUNT_WND, {});
        }
    }
    if (msg.bm_type == STONE_SHOP && m_stonewnd) {
        m_stonewnd->onBuySuccess();
    }
    if (msg.bm_type == MALL_SHOP && m_mallshopwnd) {
        m_mallshopwnd->onBuySuccess();
    }
    if (msg.bm_type == RES_SHOP) {
        if (m_resshopwnd) {
            m_resshopwnd->onBuySuccess();
        }
        // The resource shop's goods update leaves the buy dialog alone, so it is closed here. This
        // matters for the price: the dialog works out its purchase step once on opening, and the
        // next opening picks the step after this purchase.
        Global::use<PopWindowManager>().hide(WndNameDefine::BLACKMARKET_MALLSHOP_BUY_WND, {});
    }
    // The card window, the sound and the message are common to the four shop types, and a purchase
    // made without a card passes through here as well.
    Global::use<PopWindowManager>().hide(WndNameDefine::ITEM_CARD_USE_WND, {});
    widget::playSound(SoundDefine::BUY_SUCCESS);
    flyTip(BUY_SUCCESS);
}

void BlackMarketManager::recv_limit_merchant_init_s2c(const qz_net::limit_merchant_init_s2c& msg) {
    // The list is replaced, so receiving the message again does not double the entries. No window
    // is opened or refreshed.
    m_data.p_limit_bought_ids.assign(msg.bought_goods_ids.begin(), msg.bought_goods_ids.end());
}

void BlackMarketManager::recv_limit_merchant_add_bought_s2c(const qz_net::limit_merchant_add_bought_s2c& msg) {
    // A repeated id does no harm to getLimitDataIsBought, which only asks whether the id occurs.
    m_data.p_limit_bought_ids.push_back(msg.goods_id);
}

void BlackMarketManager::recv_limit_merchant_purchase_success_s2c(
    const qz_net::limit_merchant_purchase_success_s2c& msg) {
    if (m_limitwnd) {
        // The window is told which goods was bought. The bought list itself is not changed here
        // but by recv_limit_merchant_add_bought_s2c.
        m_limitwnd->onBuySuccess(msg.goods_id);
    }
    hideBuyWnd();
    flyTip(BUY_SUCCESS);
}

void BlackMarketManager::recv_bm_res_item_details_s2c(const qz_net::bm_res_item_details_s2c& msg) {
    // Besides the goods, this message carries the day's total over the whole shop, from which
    // getTodayBoughtLefttimes derives what is left. It is separate from the bought_times of a
    // single goods, which choose its purchase step.
    m_data.m_res_bought_times_today = msg.bought_times_today;
    m_data.m_res_refresh_times = msg.refresh_times;
    m_data.m_res_left.set(msg.left_sec);
    m_data.m_resshopgoods.clear();
    for (const auto& i : msg.items) {
        m_data.m_resshopgoods.push_back({i.id, i.bought_times});
    }
    if (m_resshopwnd) {
        m_resshopwnd->refreshWnd();
    } else {
        openShopWnd(RES_SHOP);
    }
}

void BlackMarketManager::recv_bm_res_item_update_s2c(const qz_net::bm_res_item_update_s2c& msg) {
    m_data.m_res_left.set(msg.left_sec);
    // The new count moves the goods to its next step or sells it out. It is written before the
    // window redraws the item, which would otherwise show the old state.
    if (ResShopVo* vo = m_data.resGood(msg.item.id)) {
        vo->p_bought_times = msg.item.bought_times;
    }
    if (m_resshopwnd) {
        m_resshopwnd->refreshItemWnd(msg.item.id);
    }
}

void BlackMarketManager::recv_bm_res_update_bought_times_today_s2c(
    const qz_net::bm_res_update_bought_times_today_s2c& msg) {
    m_data.m_res_bought_times_today = msg.bought_times_today;
    if (m_resshopwnd) {
        // Only the day's total changed, so the window gets a narrower call than the full refresh.
        m_resshopwnd->onBoughtTimesChange();
    }
}

// Tag and time left are always written together, and a tag of 1 means that the discount runs.
// Nothing clears the tag when the time reaches 0; it changes with the next message from the
// server.
void BlackMarketManager::storeDiscount(uint8_t tag, int32_t leftSec) {
    m_data.m_college_discount_act_tag = tag;
    m_data.m_college_discount_left.set(leftSec);
}

void BlackMarketManager::recv_bm_discount_init_s2c(const qz_net::bm_discount_init_s2c& msg) {
    // The first state is stored without notifying anyone, while the two later messages also
    // refresh the windows and tips.
    storeDiscount(msg.college_discount_act_tag, msg.college_discount_left_sec);
}

void BlackMarketManager::recv_bm_discount_reinit_s2c(const qz_net::bm_discount_reinit_s2c& msg) {
    storeDiscount(msg.college_discount_act_tag, msg.college_discount_left_sec);
    // The order matters: called before storeDiscount, the refresh would show the previous state
    // until another message came.
    onDisCountActChange();
}

void BlackMarketManager::recv_bm_college_discount_update_s2c(const qz_net::bm_college_discount_update_s2c& msg) {
    storeDiscount(msg.college_discount_act_tag, msg.college_discount_left_sec);
    onDisCountActChange();
}

} // namespace kt
