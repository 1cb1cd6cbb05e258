/*
 * Carries the four shops' messages between the server and the windows. The packet sends a request,
 * the list reply opens that shop's window with the reply as its argument, and a later single-goods
 * message goes straight to the window if its slot is filled. No goods are kept here: the records
 * belong to the windows, so an update that finds no window is dropped. A purchase is confirmed by
 * a message of its own, which shows the tip and closes the buy dialog but changes no goods.
 */
#include "features/league/LeagueMallManager.h"

#include "core/Global.h"
#include "defs/CampDefine.h"
#include "defs/WndNameDefine.h"
#include "net/NetMsgDispatch.h"
#include "net/SendRequest.h"
#include "ui/fly/ErrorTips.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

#include <memory>

namespace kt {

// Handlers are bound by member pointer, so the parameter type of a recv method decides which
// message it gets. A new message needs both the method and a line here.
LeagueMallPacket::LeagueMallPacket(LeagueMallManager* mgr) : ManagerPacket(mgr) {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    // The error reply has no recv method in the manager; this helper handles it and joins the same
    // m_subs.
    onErrorTips<qz_net::league_mall_error_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &M::recv_league_mall_normal_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_mall_normal_buy_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_mall_normal_update_data_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_mall_person_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_mall_person_buy_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_mall_person_update_data_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_mall_force_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_mall_force_buy_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_mall_force_update_data_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_mall_mainland_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_mall_mainland_buy_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_mall_mainland_update_data_s2c);
}

void LeagueMallPacket::send_league_mall_normal_c2s() {
    sendRequest(qz_net::league_mall_normal_c2s{}, true);
}
void LeagueMallPacket::send_league_mall_person_c2s() {
    sendRequest(qz_net::league_mall_person_c2s{}, true);
}
void LeagueMallPacket::send_league_mall_force_c2s() {
    sendRequest(qz_net::league_mall_force_c2s{}, true);
}
void LeagueMallPacket::send_league_mall_mainland_c2s() {
    sendRequest(qz_net::league_mall_mainland_c2s{}, true);
}
// The count goes out as given; the manager's method of the same name has already raised it to at
// least 1.
void LeagueMallPacket::send_league_mall_normal_buy_c2s(int32_t id, int32_t count) {
    sendRequest(qz_net::league_mall_normal_buy_c2s(id, count), true);
}
void LeagueMallPacket::send_league_mall_person_buy_c2s(int32_t id) {
    sendRequest(qz_net::league_mall_person_buy_c2s(id), true);
}
void LeagueMallPacket::send_league_mall_force_buy_c2s(int32_t id) {
    sendRequest(qz_net::league_mall_force_buy_c2s(id), true);
}
void LeagueMallPacket::send_league_mall_mainland_buy_c2s(int32_t id) {
    sendRequest(qz_net::league_mall_mainland_buy_c2s(id), true);
}

namespace {

// The shop window of a name: its own layout, then the item cell.
template <class Shop> void registerShop(engine::Ref<LeagueMallShopWnd<Shop>> LeagueMallManager::*slot) {
    LayoutWindowCalls<LeagueMallShopWnd<Shop>> calls;
    // The first argument is the list packed by openShop. If it is absent, setData gets null, logs
    // and returns. Null also stands in for the item cell when only the layout was loaded.
    calls.opened = [](LeagueMallShopWnd<Shop>& w, const std::vector<engine::GameObject*>& objs, const Args& list) {
        w.setMyWndname(std::string(Shop::NAME));
        w.setData(argAt<std::shared_ptr<const typename Shop::List>>(list, 0, nullptr),
                  objs.size() > 1 ? objs[1] : nullptr);
    };
    registerWindow<LeagueMallShopWnd<Shop>>(Shop::NAME, WindowLayer::Wnd, slot, std::move(calls));
}

// The message is copied into a shared object because the handler's reference need not outlive the
// call, while the window's arguments hold on to the list.
template <class Shop, class Msg> void openShop(const Msg& msg) {
    if (Global::get<PopWindowManager>()) {
        Global::use<PopWindowManager>().open(Shop::NAME, Args{std::make_shared<const Msg>(msg)});
    }
}

} // namespace

// A slot's type includes its shop, so pairing a window with another shop's slot does not compile.
LeagueMallManager::LeagueMallManager() : m_packet(this) {
    registerShop<LeagueMallNormalShop>(&LeagueMallManager::m_normalshopwnd);
    registerShop<LeagueMallPersonalShop>(&LeagueMallManager::m_personalshopwnd);
    registerShop<LeagueMallForceShop>(&LeagueMallManager::m_forceshopwnd);
    registerShop<LeagueMallMainLandShop>(&LeagueMallManager::m_mainlandshopwnd);
}

// True means that a request was sent, not that a window is open: the window follows with the list
// reply. KING_SHOP asks for the mainland list and COUNTRY_SHOP for the force list.
bool LeagueMallManager::openCampShop(int32_t shopType) {
    using T = CampDefine::CampShopType;
    switch (static_cast<T>(shopType)) {
    case T::KING_SHOP:
        send_league_mall_mainland_c2s();
        return true;
    case T::COUNTRY_SHOP:
        send_league_mall_force_c2s();
        return true;
    case T::PERSONAL_SHOP:
        send_league_mall_person_c2s();
        return true;
    case T::NORMAL_SHOP:
        send_league_mall_normal_c2s();
        return true;
    }
    // A number that matches none of the cases ends here, with nothing sent.
    return false;
}

// The four shops share one buy dialog, so closing it by name serves them alike. Counts and marks
// change only when the update message arrives.
void LeagueMallManager::onBuySuccess() {
    Global::use<FlyWordManager>().showSystemTipsWithLanguageKey("LEAGUEMALL_NORMAL_BUYSUCCESS_TIP");
    if (Global::get<PopWindowManager>()) {
        Global::use<PopWindowManager>().hide(WndNameDefine::BLACKMARKET_MALLSHOP_BUY_WND, {});
    }
}

void LeagueMallManager::recv_league_mall_normal_s2c(const qz_net::league_mall_normal_s2c& msg) {
    openShop<LeagueMallNormalShop>(msg);
}
void LeagueMallManager::recv_league_mall_person_s2c(const qz_net::league_mall_person_s2c& msg) {
    openShop<LeagueMallPersonalShop>(msg);
}
void LeagueMallManager::recv_league_mall_force_s2c(const qz_net::league_mall_force_s2c& msg) {
    openShop<LeagueMallForceShop>(msg);
}
void LeagueMallManager::recv_league_mall_mainland_s2c(const qz_net::league_mall_mainland_s2c& msg) {
    openShop<LeagueMallMainLandShop>(msg);
}

void LeagueMallManager::recv_league_mall_normal_buy_success_s2c(const qz_net::league_mall_normal_buy_success_s2c&) {
    onBuySuccess();
}
void LeagueMallManager::recv_league_mall_person_buy_success_s2c(const qz_net::league_mall_person_buy_success_s2c&) {
    onBuySuccess();
}
void LeagueMallManager::recv_league_mall_force_buy_success_s2c(const qz_net::league_mall_force_buy_success_s2c&) {
    onBuySuccess();
}
void LeagueMallManager::recv_league_mall_mainland_buy_success_s2c(const qz_net::league_mall_mainland_buy_success_s2c&) {
    onBuySuccess();
}

// An empty slot means there is no window to redraw. Skipping the update is harmless, since the
// next list reply builds the records afresh. The other three update handlers follow the same rule.
void LeagueMallManager::recv_league_mall_normal_update_data_s2c(const qz_net::league_mall_normal_update_data_s2c& msg) {
    if (m_normalshopwnd) {
        m_normalshopwnd->onUpdateData(msg.data);
    }
}
void LeagueMallManager::recv_league_mall_person_update_data_s2c(const qz_net::league_mall_person_update_data_s2c& msg) {
    if (m_personalshopwnd) {
        m_personalshopwnd->onUpdateData(msg.data);
    }
}
void LeagueMallManager::recv_league_mall_force_update_data_s2c(const qz_net::league_mall_force_update_data_s2c& msg) {
    if (m_forceshopwnd) {
        m_forceshopwnd->onUpdateData(msg.data);
    }
}
void LeagueMallManager::recv_league_mall_mainland_update_data_s2c(
    const qz_net::league_mall_mainland_update_data_s2c& msg) {
    if (m_mainlandshopwnd) {
        m_mainlandshopwnd->onUpdateData(msg.data);
    }
}

} // namespace kt
