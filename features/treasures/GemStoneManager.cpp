/*
 * Carries gem stone steps to the server as requests and turns the replies into tips, closed
 * windows and calls on ItemManager. Sending a request changes nothing on screen here; what the
 * player sees follows from the recv handlers, which GemStonePacket subscribes while the manager is
 * being built. The gemsocket functions at the end read the stone list in the item's attributes
 * afresh on each call, so they follow the item data without any notice from the replies.
 */
#include "features/treasures/GemStoneManager.h"

#include "features/treasures/GemStoneUnEnougthWnd.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/ItemAttrKey.h"
#include "defs/WndNameDefine.h"
#include "features/campaign/FiledManager.h"
#include "features/campaign/OutPostManager.h"
#include "features/items/ItemManager.h"
#include "features/items/sources/TaskObtainWnd.h"
#include "features/treasures/GemWndHide.h"
#include "net/NetMsgDispatch.h"
#include "net/SendRequest.h"
#include "protocol/gem_stone.h"
#include "ui/fly/ErrorTips.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

#include <algorithm>
#include <string>

namespace kt {

namespace {

using treasures::detail::hideWnd;

// Null covers both an item without data and an item without the stone attribute, so callers need
// one test. The list is borrowed from the item's data and not copied.
const GemStoneList* socketsOf(const GemStoneVo& socket) {
    if (!socket.p_owenitemdata) {
        return nullptr;
    }
    const ItemValue* v = socket.p_owenitemdata->find(ItemAttrKey::ITEM_ATTR_STONE);
    return v ? v->stones() : nullptr;
}

} // namespace

void registerGemStoneWindows() {
    WindowCalls<GemStoneUnEnougthWnd> shortfall;
    shortfall.opened = [](GemStoneUnEnougthWnd& wnd, const Args& list) {
        // The arguments go by position: first the stone's prototype id, then the count wanted. If
        // either is missing or of another type, setData is not called and the window gets no new
        // request.
        if (!argIs<int32_t>(list, 0) || !argIs<int32_t>(list, 1)) {
            LoggerHelper::ErrorF("{}: opened without the stone and the count wanted; nothing is offered",
                                 WndNameDefine::GEMSTONE_UNENOUGTH_WND_NAME);
            return;
        }
        wnd.setData(argAt<int32_t>(list, 0, 0), argAt<int32_t>(list, 1, 0));
    };
    registerWindow<GemStoneUnEnougthWnd>(WndNameDefine::GEMSTONE_UNENOUGTH_WND_NAME, WindowLayer::Wnd,
                                         &GemStoneManager::m_gemstoneunenougthwnd, std::move(shortfall));
}

// The message type is not named in these calls: it follows from the handler's parameter, so
// changing a parameter changes which message the handler is subscribed to.
GemStonePacket::GemStonePacket(GemStoneManager* mgr) : ManagerPacket(mgr) {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    // Server refusals have no recv method of their own; they go straight to the shared error tips.
    onErrorTips<qz_net::gem_stone_error_s2c>(mgr, m_subs);
    m_subs += d->on(mgr, &M::recv_gem_stone_punch_success_s2c);
    m_subs += d->on(mgr, &M::recv_gem_stone_punch_fail_s2c);
    m_subs += d->on(mgr, &M::recv_gem_stone_inlay_success_s2c);
    m_subs += d->on(mgr, &M::recv_gem_stone_remove_success_s2c);
    m_subs += d->on(mgr, &M::recv_gem_stone_compose_in_bag_success_s2c);
    m_subs += d->on(mgr, &M::recv_gem_stone_compose_in_equip_success_s2c);
    m_subs += d->on(mgr, &M::recv_gem_stone_buy_drill_success_s2c);
    m_subs += d->on(mgr, &M::recv_gem_stone_auto_compose_success_s2c);
}

// m_packet is the last member, so the window reference already exists when the handlers are
// subscribed, and the packet is destroyed before it. A new field the handlers use belongs above
// m_packet.
GemStoneManager::GemStoneManager() : m_packet(this) {}

// Requests.

void GemStoneManager::send_gem_stone_punch_c2s(int32_t equipSlot) {
    sendRequest(qz_net::gem_stone_punch_c2s(equipSlot));
}

void GemStoneManager::send_gem_stone_buy_drill_c2s(int32_t count) {
    sendRequest(qz_net::gem_stone_buy_drill_c2s(count));
}

// Takes two different slots, the equipment's and the stone's. Holes count from 1, and the index
// travels as uint8_t while a socket's p_index is compared as int32_t, so a number above 255 would
// wrap when narrowed.
void GemStoneManager::send_gem_stone_inlay_c2s(int32_t equipSlot, int32_t gemSlot, uint8_t holeIndex) {
    sendRequest(qz_net::gem_stone_inlay_c2s(equipSlot, gemSlot, holeIndex));
}

void GemStoneManager::send_gem_stone_remove_c2s(int32_t equipSlot, uint8_t holeIndex) {
    sendRequest(qz_net::gem_stone_remove_c2s(equipSlot, holeIndex));
}

void GemStoneManager::send_gem_stone_compose_in_bag_c2s(int32_t slot) {
    sendRequest(qz_net::gem_stone_compose_in_bag_c2s(slot));
}

void GemStoneManager::send_gem_stone_compose_in_equip_c2s(int32_t equipSlot, uint8_t holeIndex) {
    sendRequest(qz_net::gem_stone_compose_in_equip_c2s(equipSlot, holeIndex));
}

// Names only the stone wanted and how many; the stones to be consumed are not sent. The count is
// not checked here: the shortfall window caps it before calling.
void GemStoneManager::send_gem_stone_auto_compose_c2s(int32_t targetProtoId, int32_t targetCount) {
    sendRequest(qz_net::gem_stone_auto_compose_c2s(targetProtoId, targetCount));
}

// Replies. The sockets and counts themselves came with the item messages before these.

void GemStoneManager::recv_gem_stone_punch_success_s2c(const qz_net::gem_stone_punch_success_s2c& msg) {
    Global::use<ItemManager>().onPunchSuccess(msg.equip_slot, msg.hole_index);
}

void GemStoneManager::recv_gem_stone_punch_fail_s2c(const qz_net::gem_stone_punch_fail_s2c&) {
    Global::use<ItemManager>().onPunchFail();
}

// Closes two windows, while a removal closes only the info window. The item windows are told
// before the hiding here, and after it in the removal reply.
void GemStoneManager::recv_gem_stone_inlay_success_s2c(const qz_net::gem_stone_inlay_success_s2c& msg) {
    systemTip("GEM_STONE_INLAY_SUCCESS_TIP");
    Global::use<ItemManager>().onGemStoneInlaySuccess(msg.equip_slot, msg.hole_index);
    hideWnd(WndNameDefine::EQUIP_GEM_STONE_WND_NAME);
    hideWnd(WndNameDefine::EQUIP_GEMSTONE_INFO_WND);
}

void GemStoneManager::recv_gem_stone_remove_success_s2c(const qz_net::gem_stone_remove_success_s2c& msg) {
    systemTip("GEM_STONE_REMOVE_SUCCESS_TIP");
    hideWnd(WndNameDefine::EQUIP_GEMSTONE_INFO_WND);
    Global::use<ItemManager>().onGemStoneRemoveSuccess(msg.equip_slot, msg.hole_index);
}

// The reply identifies the result by item id, unlike the request, which named a slot. No window is
// closed.
void GemStoneManager::recv_gem_stone_compose_in_bag_success_s2c(
    const qz_net::gem_stone_compose_in_bag_success_s2c& msg) {
    systemTip("GEMSTONE_COMPOSE_SUCCESS_TIP");
    Global::use<ItemManager>().onGemStoneComposeInBagSuccess(msg.itemid);
}

void GemStoneManager::recv_gem_stone_compose_in_equip_success_s2c(
    const qz_net::gem_stone_compose_in_equip_success_s2c& msg) {
    systemTip("GEMSTONE_COMPOSE_SUCCESS_TIP");
    Global::use<ItemManager>().onGemStoneComposeInEquipSuccess(msg.equip_slot, msg.hole_index);
}

// Drills are reported through the general purchase notice, with the count from the reply.
void GemStoneManager::recv_gem_stone_buy_drill_success_s2c(const qz_net::gem_stone_buy_drill_success_s2c& msg) {
    systemTip("GEMSTONE_BUY_DRILL_SUCCESS_TIP");
    hideWnd(WndNameDefine::ITEM_BATCH_BUY_WND);
    Global::use<ItemManager>().onItemBuySuccess(msg.count);
}

void GemStoneManager::recv_gem_stone_auto_compose_success_s2c(const qz_net::gem_stone_auto_compose_success_s2c& msg) {
    // The tip's text takes the count first and the item name second.
    systemTip("GEMSTONE_AUTO_COMPOSE_SUCCESS_TIP",
              {std::to_string(msg.target_count), ItemUtil::getItemNameWithHtml(msg.target_protoid)});
    Global::use<ItemManager>().onGemStoneAutoComposeSuccess(msg.target_protoid, msg.target_count);
    // The shortfall window closes only on this success, so after a refusal it stays open with its
    // count unchanged.
    hideWnd(WndNameDefine::GEMSTONE_UNENOUGTH_WND_NAME);
}

void GemStoneManager::onGoBuyGemStone(int32_t) {
    ItemSourceHooks::call("charge window", &ItemSourceServices::onOpenChargeWnd, -1, CHARGE_SHOP_TAB, 0);
}

// The scene is looked up at the moment of the call, so it follows the player's current nightmare
// progress.
void GemStoneManager::onGoFiledGetGemStone(int32_t) {
    Global::use<FiledManager>().showField(Global::use<OutPostManager>().getCurrentNightmareSceneId(), 0);
}

namespace gemsocket {

// Matches on the record's own index, not its place in the list: with records 1 and 3, asking for
// socket 3 gives the second record. The pointer leads into the item's list, so use it at once and
// do not keep it across an item update.
const qz_net::gem_stone* getGemStone(const GemStoneVo& socket) {
    const GemStoneList* list = socketsOf(socket);
    if (!list) {
        return nullptr;
    }
    auto it = std::find_if(list->begin(), list->end(),
                           [&](const qz_net::gem_stone& g) { return static_cast<int32_t>(g.index) == socket.p_index; });
    return it == list->end() ? nullptr : &*it;
}

bool getIsGemStoneOpen(const GemStoneVo& socket) {
    return getGemStone(socket) != nullptr;
}

// A protoid of 0 marks a socket that is drilled but empty.
bool getIsHaveGemStone(const GemStoneVo& socket) {
    const qz_net::gem_stone* g = getGemStone(socket);
    return g && g->protoid != 0;
}

// Relies on sockets being drilled in order without gaps, since it compares with the number of
// records. With two records, socket 3 is next (2 + 1) and socket 4 is not. With no list the count
// is 0, so socket 1 is next.
bool getIsNextOpen(const GemStoneVo& socket) {
    const GemStoneList* list = socketsOf(socket);
    const auto drilled = list ? static_cast<int32_t>(list->size()) : 0;
    return !getIsGemStoneOpen(socket) && socket.p_index == drilled + 1;
}

} // namespace gemsocket

} // namespace kt
