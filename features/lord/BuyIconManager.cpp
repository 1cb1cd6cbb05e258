/*
 * Decides what a tap on a head icon does and keeps the ids of the paid icons bought. Server
 * messages fill that list, and getIconIsHave weighs it against the icon table so that onChooseIcon
 * can send a change request, offer a purchase or do nothing. Sending a request changes no local
 * state: the icon worn is read from the player's attribute, and a paid icon counts as owned only
 * after the init or add message has listed it.
 */
#include "features/lord/BuyIconManager.h"

#include "core/Global.h"
#include "defs/AttrKeyDefine.h"
#include "defs/BuyIconDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/WndNameDefine.h"
#include "features/lord/BuyIconWnd.h"
#include "features/lord/LordUtil.h"
#include "features/player/MainCharManager.h"
#include "net/NetMsgDispatch.h"
#include "net/SendRequest.h"
#include "protocol/profile_icon.h"
#include "tables/RowLookup.h"
#include "tables/growth_misc.h"
#include "ui/fly/ErrorTips.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/WindowRegistration.h"

#include <algorithm>

namespace kt {

namespace {

constexpr int32_t FREE = static_cast<int32_t>(BuyIconDefine::BuyIconIsCharge::FREE);
constexpr int32_t CHARGE = static_cast<int32_t>(BuyIconDefine::BuyIconIsCharge::CHARGE);
constexpr int32_t GENDER_ALL = static_cast<int32_t>(BuyIconDefine::BuyIconSex::ALL);

} // namespace

BuyIconPacket::BuyIconPacket(BuyIconManager* mgr) : ManagerPacket(mgr) {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    onErrorTips<qz_net::icon_error_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &M::recv_icon_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_icon_buy_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_icon_add_s2c);
    m_subs += d->on(m_mgr, &M::recv_icon_change_success_s2c);
}

void BuyIconPacket::send_icon_buy_c2s(int32_t charge_icon) {
    sendRequest(qz_net::icon_buy_c2s(charge_icon));
}

void BuyIconPacket::send_icon_change_c2s(int32_t icon) {
    sendRequest(qz_net::icon_change_c2s(icon));
}

BuyIconManager::BuyIconManager() : m_packet(this) {
    registerWindow<BuyIconWnd>(WndNameDefine::BUYICON_WND_NAME, WindowLayer::Wnd, &BuyIconManager::m_wnd);
}

bool BuyIconManager::getIconIsBought(int32_t iconId) const {
    const auto& ids = m_data.m_boughtIconIds;
    return std::find(ids.begin(), ids.end(), iconId) != ids.end();
}

bool BuyIconManager::getIconIsHave(int32_t iconId) const {
    const auto* row = Proto::findRow<Proto::icon_proto>(iconId, Proto::mayLack);
    if (!row) {
        return false;
    }
    // A row with any other charge kind counts as not owned, even if its id is in the bought list,
    // and onChooseIcon then ignores the tap.
    return row->is_charge == FREE || (row->is_charge == CHARGE && getIconIsBought(iconId));
}

bool BuyIconManager::isOffered(const Proto::icon_protoItem& row, int32_t gender) {
    return (row.is_charge == FREE || row.is_charge == CHARGE) && (row.gender == gender || row.gender == GENDER_ALL);
}

void BuyIconManager::onChooseIcon(int32_t iconId) {
    if (iconId == Global::use<MainCharManager>().getAttrValueInt32(AttrKeyDefine::ATTR_ICON)) {
        return;
    }
    const auto* row = Proto::findRow<Proto::icon_proto>(iconId, "the icon can be neither worn nor bought");
    if (!row) {
        // A stale id (say, in the bought list) can be neither worn nor bought.
        return;
    }
    if (getIconIsHave(iconId)) {
        send_icon_change_c2s(iconId);
        return;
    }
    if (row->is_charge != CHARGE) {
        return;
    }
    // For a price of 50 the text is the gold type's number in angle brackets followed by 50.
    const std::string price = "<" + std::to_string(ResourceTypeDefine::GOLD) + ">" + std::to_string(row->price);
    // The OK handler keeps only the id and looks the manager up again when it runs, so it holds no
    // pointer to the table row.
    Global::use<DialogManager>().showDialog(
        lord::lan("BUY_ICON_LANUGAGE_BUY_TIP_STR", {price}),
        [iconId](MessageResult) { Global::use<BuyIconManager>().send_icon_buy_c2s(iconId); }, [](MessageResult) {});
}

void BuyIconManager::recv_icon_init_s2c(const qz_net::icon_init_s2c& msg) {
    m_data.m_boughtIconIds = msg.bought_charge_icons;
}

void BuyIconManager::recv_icon_buy_success_s2c(const qz_net::icon_buy_success_s2c& msg) {
    // This redraws the open window without touching the bought list. The cell reads that list as
    // it redraws, so the id must already be there for the price to give way to the bought text.
    if (m_wnd) {
        m_wnd->onBuySuccess(msg.icon);
    }
}

void BuyIconManager::recv_icon_add_s2c(const qz_net::icon_add_s2c& msg) {
    // A duplicate id does no harm to getIconIsBought, which only searches for a match.
    m_data.m_boughtIconIds.push_back(msg.charge_icon);
}

void BuyIconManager::recv_icon_change_success_s2c(const qz_net::icon_change_success_s2c&) {}

} // namespace kt
