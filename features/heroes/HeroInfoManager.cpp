/*
 * Turns server messages about heroes, points and experience rushes into changes of the store,
 * calls to the hero window's coordinator, windows and floating tips. The packet's constructor
 * binds each message to its recv_ method; a handler that both stores and notifies writes m_data
 * first, so whoever reads back through the manager during the notification sees the new values.
 * Requests run the other way and leave m_data untouched: a record changes when the server's
 * message arrives, not when the request is sent.
 */
#include "features/heroes/HeroInfoManager.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/WndNameDefine.h"
#include "features/heroes/HeroServices.h"
#include "features/heroes/HeroSupport.h"
#include "features/heroes/ReturnPointWnd.h"
#include "features/items/ItemManager.h"
#include "net/NetMsgDispatch.h"
#include "net/NetWorkManager.h"
#include "net/SendRequest.h"
#include "protocol/exp_rush.h"
#include "protocol/hero_exchange.h"
#include "protocol/hero_points.h"
#include "protocol/hero_roster.h"
#include "ui/fly/ErrorTips.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

namespace kt {

using W = WndNameDefine;

// No message id is named here: the handler's parameter type is what ties a subscription to its
// message, so changing a handler's signature changes what it receives. The subscriptions gather in
// m_subs. This runs while the manager is still being constructed, so it may bind handlers but must
// not touch the roster.
HeroInfoPacket::HeroInfoPacket(HeroInfoManager* mgr) : ManagerPacket(mgr) {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    m_subs += d->on(m_mgr, &HeroInfoManager::recv_hero_init_s2c);
    m_subs += d->on(m_mgr, &HeroInfoManager::recv_hero_update_statu_s2c);
    m_subs += d->on(m_mgr, &HeroInfoManager::recv_hero_add_s2c);
    m_subs += d->on(m_mgr, &HeroInfoManager::recv_hero_levelup_s2c);
    m_subs += d->on(m_mgr, &HeroInfoManager::recv_hero_delete_s2c);
    m_subs += d->on(m_mgr, &HeroInfoManager::recv_hero_exp_up_s2c);
    // The two refusals share one helper that takes the message types as template arguments, which
    // is why neither has a recv_ method.
    onErrorTips<qz_net::point_error_s2c, qz_net::exp_rush_error_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &HeroInfoManager::recv_point_init_s2c);
    m_subs += d->on(m_mgr, &HeroInfoManager::recv_point_update_s2c);
    m_subs += d->on(m_mgr, &HeroInfoManager::recv_point_dispatch_s2c);
    m_subs += d->on(m_mgr, &HeroInfoManager::recv_point_reset_s2c);
    m_subs += d->on(m_mgr, &HeroInfoManager::recv_point_buy_s2c);
    m_subs += d->on(m_mgr, &HeroInfoManager::recv_point_reset_return_items_s2c);
    m_subs += d->on(m_mgr, &HeroInfoManager::recv_hero_transfer_hero_return_point_items_s2c);
    m_subs += d->on(m_mgr, &HeroInfoManager::recv_exp_rush_init_s2c);
    m_subs += d->on(m_mgr, &HeroInfoManager::recv_exp_rush_update_s2c);
    m_subs += d->on(m_mgr, &HeroInfoManager::recv_exp_rush_hero_update_s2c);
    m_subs += d->on(m_mgr, &HeroInfoManager::recv_exp_rush_hero_list_update_s2c);
    m_subs += d->on(m_mgr, &HeroInfoManager::recv_exp_rush_add_s2c);
    m_subs += d->on(m_mgr, &HeroInfoManager::recv_exp_rush_act_init_s2c);
    m_subs += d->on(m_mgr, &HeroInfoManager::recv_exp_rush_act_reinit_s2c);
    m_subs += d->on(m_mgr, &HeroInfoManager::recv_exp_rush_act_update_s2c);
    m_subs += d->on(m_mgr, &HeroInfoManager::recv_exp_rush_cri_result_s2c);
    m_subs += d->on(m_mgr, &HeroInfoManager::recv_exp_rush_crit_act_init_s2c);
    m_subs += d->on(m_mgr, &HeroInfoManager::recv_exp_rush_crit_act_reinit_s2c);
    m_subs += d->on(m_mgr, &HeroInfoManager::recv_exp_rush_crit_act_update_s2c);
    m_subs += d->on(m_mgr, &HeroInfoManager::recv_exp_rush_result_s2c);
}

// Like the three senders below, puts its arguments into the message as given, without checking
// hero, kind or amount; limits are the caller's to work out beforehand, for instance with
// getHeroCanBuyPoint.
void HeroInfoPacket::send_point_dispatch_c2s(int64_t heroId, int32_t distype,
                                             const std::vector<qz_net::point_data>& datas, int32_t card_slot) {
    sendRequest(qz_net::point_dispatch_c2s(heroId, distype, datas, card_slot), true,
                heroes_detail::HERO_REQUEST_DROPPED);
}

void HeroInfoPacket::send_point_reset_c2s(int64_t heroId, const std::vector<uint8_t>& types) {
    sendRequest(qz_net::point_reset_c2s(heroId, types), true, heroes_detail::HERO_REQUEST_DROPPED);
}

void HeroInfoPacket::send_point_buy_c2s(int64_t heroId, uint8_t distype, int32_t count, int32_t card_slot) {
    sendRequest(qz_net::point_buy_c2s(heroId, distype, count, card_slot), true, heroes_detail::HERO_REQUEST_DROPPED);
}

void HeroInfoPacket::send_exp_rush_use_c2s(int64_t heroId, int32_t addtimes) {
    sendRequest(qz_net::exp_rush_use_c2s(heroId, addtimes), true, heroes_detail::HERO_REQUEST_DROPPED);
}

// Registering the popup at construction means its name is known to the window manager before
// recv_hero_levelup_s2c first opens it.
HeroInfoManager::HeroInfoManager() : m_packet(this) {
    registerHeroLevelUpWnd();
}

void registerHeroLevelUpWnd() {
    WindowCalls<HeroLevelUpWnd> calls;
    calls.opened = [](HeroLevelUpWnd& wnd, const Args& list) {
        // setData refuses anything but the level-up message, logged.
        wnd.setData(argAt<std::shared_ptr<const qz_net::hero_levelup_s2c>>(list, 0, nullptr));
    };
    // The member pointer is taken from a free function, so m_levelupwnd has to stay in the public
    // part of the class.
    registerWindow<HeroLevelUpWnd>(W::HERO_UPLEVEL_WND_NAME, WindowLayer::PopWnd, &HeroInfoManager::m_levelupwnd,
                                   std::move(calls));
}

// Reads the recorded changes without consuming them, so a second call flies the same texts again
// until clearCachedChangeAttrs is called or the record changes. Nothing is sorted here: texts
// follow the stored order. With changes of +10 on key 5 and −3 on key 7, an onlyAttrKey of 7 flies
// only the −3, and 0 flies both. A hero without a record shows nothing.
void HeroInfoManager::flyLastChangedAttrs(int64_t id, int32_t offsetx, int32_t offsety, int32_t onlyAttrKey) const {
    const auto* changes = m_data.getLastChangedAttr(id);
    if (!changes) {
        return;
    }
    for (const ChangedAttrs& c : *changes) {
        if (onlyAttrKey == 0 || onlyAttrKey == c.key) {
            Global::use<FlyWordManager>().showAttrTips(c.key, c.changeValue, offsetx, offsety, true);
        }
    }
}

// Names only the kind of tip, not a hero, so the coordinator has to work out the visibility
// itself. Handlers that change the store call this after the change.
void HeroInfoManager::tipRefresh() {
    HeroHooks::call("hero window", &HeroServices::updateTipVisible, RoleDefine::RoleTipUpdateType::HADPOINT);
}

// Shared by the point reset and the hero transfer, which both return items. The data travels as a
// pointer to const in the window's argument list; its type is spelled out because arguments are
// read back by type.
void HeroInfoManager::openReturnPoint(const std::vector<qz_net::rw>& items) {
    auto data = std::make_shared<const ReturnPointWndData>(items);
    Global::use<PopWindowManager>().open(W::RETURN_POINT_WND_NAME, {ReturnPointWndDataPtr(data)});
}

// Only fills the roster. Neither this handler nor the update and add handlers calls the
// coordinator.
void HeroInfoManager::recv_hero_init_s2c(const qz_net::hero_init_s2c& msg) {
    m_data.initAssistantData(msg.heros);
}

void HeroInfoManager::recv_hero_update_statu_s2c(const qz_net::hero_update_statu_s2c& msg) {
    m_data.updateAssistantData(msg.heroid, msg.kvs);
}

void HeroInfoManager::recv_hero_add_s2c(const qz_net::hero_add_s2c& msg) {
    m_data.addAssistantData(msg.heros);
}

void HeroInfoManager::recv_hero_levelup_s2c(const qz_net::hero_levelup_s2c& msg) {
    // The message is copied because the popup keeps the pointer after this handler returns, while
    // msg is only lent for the call. The argument must keep the exact type that the opened
    // callback in registerHeroLevelUpWnd asks for at index 0.
    Global::use<PopWindowManager>().open(
        W::HERO_UPLEVEL_WND_NAME,
        {std::shared_ptr<const qz_net::hero_levelup_s2c>(std::make_shared<const qz_net::hero_levelup_s2c>(msg))});
}

// The heroes leave the roster before the tip refresh, so anything the coordinator reads back is
// already without them.
void HeroInfoManager::recv_hero_delete_s2c(const qz_net::hero_delete_s2c& msg) {
    m_data.deleteAssistantData(msg.heroids);
    tipRefresh();
}

// The gain is passed on for display and not added to any record here.
void HeroInfoManager::recv_hero_exp_up_s2c(const qz_net::hero_exp_up_s2c& msg) {
    HeroHooks::call("hero window", &HeroServices::onExpAdd, msg.add_exp);
}

void HeroInfoManager::recv_point_init_s2c(const qz_net::point_init_s2c& msg) {
    m_data.initHeroPoints(msg.point_infos);
}

void HeroInfoManager::recv_point_update_s2c(const qz_net::point_update_s2c& msg) {
    m_data.updateHeroPoint(msg.point_info);
    tipRefresh();
}

void HeroInfoManager::recv_point_dispatch_s2c(const qz_net::point_dispatch_s2c& msg) {
    // The coordinator takes a list of kinds because a reset may cover several; a dispatch concerns
    // one, so distype 2 becomes {2}. The attribute changes are passed by address and are valid
    // only during this call. The point record itself is written by recv_point_update_s2c.
    HeroHooks::call("hero window", &HeroServices::updateHeroPoint, msg.heroid, std::vector<int32_t>{msg.distype},
                    &msg.change_attrs);
    tipRefresh();
}

void HeroInfoManager::recv_point_reset_s2c(const qz_net::point_reset_s2c& msg) {
    const std::vector<int32_t> types(msg.types.begin(), msg.types.end());
    // The null pointer stands where a dispatch passes its attribute changes: a reset message
    // brings none to show.
    HeroHooks::call("hero window", &HeroServices::updateHeroPoint, msg.heroid, types, nullptr);
    tipRefresh();
    // The reset window is hidden on the server's answer, not in the send method, so a refused
    // request does not close it from here.
    Global::use<PopWindowManager>().hide(W::ROLE_POINT_RESET_WND_NAME, {});
}

void HeroInfoManager::recv_point_buy_s2c(const qz_net::point_buy_s2c& msg) {
    tipRefresh();
    HeroHooks::call("hero window", &HeroServices::updateHeroLeftPoint, msg.heroid, static_cast<int32_t>(msg.types));
    // Only a use_card of exactly 1 selects the card text; every other value gives the ordinary
    // purchase text.
    Global::use<FlyWordManager>().showSystemTipsWithLanguageKey(
        msg.use_card == 1 ? "ROLE_LANGUAGE_POINT_USE_CARD_SUCCESS_STR" : "ROLE_LANGUAGE_POINT_BUY_SUCCESS_STR");
    Global::use<PopWindowManager>().hide(W::FIELD_BUY_LEFT_COUNT_WND, {});
    // The item manager is optional here, hence the pointer test instead of Global::use as for the
    // other managers.
    if (Global::get<ItemManager>()) {
        Global::get<ItemManager>()->onPointBuySuccess();
    }
}

void HeroInfoManager::recv_point_reset_return_items_s2c(const qz_net::point_reset_return_items_s2c& msg) {
    openReturnPoint(msg.items);
}

void HeroInfoManager::recv_hero_transfer_hero_return_point_items_s2c(
    const qz_net::hero_transfer_hero_return_point_items_s2c& msg) {
    openReturnPoint(msg.items);
}

void HeroInfoManager::recv_exp_rush_init_s2c(const qz_net::exp_rush_init_s2c& msg) {
    m_data.initHeroExpRush(msg.list);
}

// A later full list takes the same path as the first one, through initHeroExpRush, unlike the list
// handler below, which puts records in one at a time.
void HeroInfoManager::recv_exp_rush_update_s2c(const qz_net::exp_rush_update_s2c& msg) {
    m_data.initHeroExpRush(msg.list);
}

// A record for a single hero is reported to the window as a successful rush, after the store holds
// it. The list and add messages store their records silently.
void HeroInfoManager::recv_exp_rush_hero_update_s2c(const qz_net::exp_rush_hero_update_s2c& msg) {
    m_data.updateExpRushHeroData(msg.data);
    HeroHooks::call("hero window", &HeroServices::onExpRushSuccess);
}

void HeroInfoManager::recv_exp_rush_hero_list_update_s2c(const qz_net::exp_rush_hero_list_update_s2c& msg) {
    for (const qz_net::exp_rush_data& d : msg.list) {
        m_data.updateExpRushHeroData(d);
    }
}

void HeroInfoManager::recv_exp_rush_add_s2c(const qz_net::exp_rush_add_s2c& msg) {
    m_data.addExpRushHeroData(msg.data);
}

// The initial state is stored without a notification; the reinit and update messages store in the
// same way and then tell the window. A tag of 1 makes getIsInExpRushAct true, and any other value
// makes it false, already by the time onDisCountTagChange runs.
void HeroInfoManager::recv_exp_rush_act_init_s2c(const qz_net::exp_rush_act_init_s2c& msg) {
    m_data.setExprushAct(msg.act_tag, msg.left_sec);
}

void HeroInfoManager::recv_exp_rush_act_reinit_s2c(const qz_net::exp_rush_act_reinit_s2c& msg) {
    m_data.setExprushAct(msg.act_tag, msg.left_sec);
    HeroHooks::call("hero window", &HeroServices::onDisCountTagChange);
}

void HeroInfoManager::recv_exp_rush_act_update_s2c(const qz_net::exp_rush_act_update_s2c& msg) {
    m_data.setExprushAct(msg.act_tag, msg.left_sec);
    HeroHooks::call("hero window", &HeroServices::onDisCountTagChange);
}

void HeroInfoManager::recv_exp_rush_cri_result_s2c(const qz_net::exp_rush_cri_result_s2c& msg) {
    HeroHooks::call("hero window", &HeroServices::onExpRushCri, msg);
}

// The critical-gain activity has its own tag and time, so it can run with or without the discount;
// its later messages notify through onExpRushCriActChange.
void HeroInfoManager::recv_exp_rush_crit_act_init_s2c(const qz_net::exp_rush_crit_act_init_s2c& msg) {
    m_data.setExprushCrtAct(msg.act_tag, msg.left_sec);
}

void HeroInfoManager::recv_exp_rush_crit_act_reinit_s2c(const qz_net::exp_rush_crit_act_reinit_s2c& msg) {
    m_data.setExprushCrtAct(msg.act_tag, msg.left_sec);
    HeroHooks::call("hero window", &HeroServices::onExpRushCriActChange);
}

void HeroInfoManager::recv_exp_rush_crit_act_update_s2c(const qz_net::exp_rush_crit_act_update_s2c& msg) {
    m_data.setExprushCrtAct(msg.act_tag, msg.left_sec);
    HeroHooks::call("hero window", &HeroServices::onExpRushCriActChange);
}

void HeroInfoManager::recv_exp_rush_result_s2c(const qz_net::exp_rush_result_s2c& msg) {
    Global::use<PopWindowManager>().open(
        W::HERO_EXP_SWAP_TIP_WND_NAME,
        {std::shared_ptr<const qz_net::exp_rush_result_s2c>(std::make_shared<const qz_net::exp_rush_result_s2c>(msg))});
}

} // namespace kt
