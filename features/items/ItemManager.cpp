/*
 * Turns the server's item messages into changes of the bag data in m_data and passes the results
 * on to windows, other features and event listeners. ItemPacket is the network edge: its
 * constructor subscribes the manager's recv_ handlers, and its send_ methods build the requests.
 * Handlers that change items update m_data first and notify afterwards, so whoever reacts by
 * reading the bag finds the new state. Windows are reached by casting the stored window to a call
 * interface, and the step is skipped when the cast gives null. Other features are reached through
 * ItemHooks and PlayerHooks.
 */
#include "features/items/ItemManager.h"

#include "core/EventCenterManager.h"
#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/ItemAttrKey.h"
#include "defs/WndNameDefine.h"
#include "features/items/ItemServices.h"
#include "features/player/PlayerServices.h"
#include "features/player/TipSources.h"
#include "net/NetMsgDispatch.h"
#include "net/NetWorkManager.h"
#include "net/SendRequest.h"
#include "protocol/bag_equipment.h"
#include "protocol/college_item_sale.h"
#include "protocol/heartbeat_world_init.h"
#include "protocol/item.h"
#include "protocol/item_use_training.h"
#include "protocol/league_shop.h"
#include "protocol/player_state.h"
#include "protocol/records.h"
#include "ui/fly/ErrorTips.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/RewardWnd.h"

namespace kt {

using K = ItemAttrKey;
using ET = EventCenterDefine::EventCenterType;
using RT = RoleDefine::RoleTipUpdateType;

namespace {

// The line a request without a network manager leaves in the log.
constexpr std::string_view DROPPED = "item request {}: no network manager";

// The constructor registers the tip's check under this name and updateTipVisible reports changes
// under it, so both must use the same string.
constexpr const char* BAG_TIP = "PacketBtnTip";

// The value travels as std::any, so a listener has to unpack exactly the type given here: the id
// for ITEM_UPDATE and ITEM_DELETE, the ItemVoPtr for ITEM_ADD.
void event(ET type, std::any value) {
    Global::use<EventCenterManager>().disPatch(type, Args{std::move(value)});
}

int32_t typeOf(const ItemVo& item) {
    return item.int32Or(K::ITEM_ATTR_TYPE, -1);
}

// Counts of a request are at least 1; the byte fields take what fits.
uint8_t countByte(int32_t v) {
    // 0 becomes 1 and 300 becomes 255. A bare cast would wrap 300 to 44 and 256 to 0.
    return static_cast<uint8_t>(std::clamp(v, 1, 255));
}

} // namespace

// ---------------------------------------------------------------- packet

ItemPacket::ItemPacket(ItemManager* mgr) : ManagerPacket(mgr) {
    // A server message reaches its manager handler through its line here, so a new handler needs
    // one as well. The subscriptions are collected in m_subs. The three error messages share
    // onErrorTips instead of having handlers of their own.
    auto d = QZNetLib::NetMsgDispatch::Instance();
    m_subs += d->on(m_mgr, &M::recv_use_item_result_s2c);
    m_subs += d->on(m_mgr, &M::recv_init_onhands_item_s2c);
    m_subs += d->on(m_mgr, &M::recv_update_item_s2c);
    m_subs += d->on(m_mgr, &M::recv_add_item_s2c);
    m_subs += d->on(m_mgr, &M::recv_delete_item_s2c);
    m_subs += d->on(m_mgr, &M::recv_lose_item_s2c);
    m_subs += d->on(m_mgr, &M::recv_obtain_item_s2c);
    onErrorTips<qz_net::item_error_s2c, qz_net::equip_enhance_error_s2c, qz_net::enchant_error_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &M::recv_update_item_list_s2c);
    m_subs += d->on(m_mgr, &M::recv_batch_item_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_batch_delete_item_s2c);
    m_subs += d->on(m_mgr, &M::recv_item_update_gem_stone_info_s2c);
    m_subs += d->on(m_mgr, &M::recv_item_equip_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_sell_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_equip_enhance_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_equip_enhance_fail_s2c);
    m_subs += d->on(m_mgr, &M::recv_equip_compose_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_one_key_wear_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_batch_sell_item_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_obtain_res_by_using_item_s2c);
    m_subs += d->on(m_mgr, &M::recv_obtain_item_by_using_item_s2c);
    m_subs += d->on(m_mgr, &M::recv_enchant_attach_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_enchant_detach_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_equip_gem_stone_to_package_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_mall_box_to_specify_success_s2c);
}

void ItemPacket::send_use_item_c2s(int32_t slot, int64_t heroid) {
    sendRequest(qz_net::use_item_c2s(slot, heroid), true, DROPPED);
}

void ItemPacket::send_batch_item_c2s(const std::vector<qz_net::sitem>& items, int64_t heroid) {
    // Works on a copy because the caller's list is const. Counts below 1 are raised to 1 before
    // sending, so an entry left at 0 asks for one item.
    std::vector<qz_net::sitem> counted = items;
    for (auto& it : counted) {
        it.count = std::max<int16_t>(it.count, 1);
    }
    sendRequest(qz_net::batch_item_c2s(std::move(counted), heroid), true, DROPPED);
}

void ItemPacket::send_sell_item_c2s(int32_t slot, int32_t count) {
    // A count of 0 or less sells one.
    sendRequest(qz_net::sell_item_c2s(slot, std::max(count, 1)), true, DROPPED);
}

void ItemPacket::send_batch_sell_item_c2s(const std::vector<uint8_t>& qualities) {
    sendRequest(qz_net::batch_sell_item_c2s(qualities), true, DROPPED);
}

void ItemPacket::send_item_equip_c2s(int32_t slot, uint8_t field) {
    sendRequest(qz_net::item_equip_c2s(slot, field), true, DROPPED);
}

void ItemPacket::send_one_key_wear_c2s(int64_t heroid) {
    sendRequest(qz_net::one_key_wear_c2s(heroid), true, DROPPED);
}

void ItemPacket::send_equip_enhance_c2s(int32_t slot, int32_t times, int32_t useGold) {
    // Any non-zero useGold is sent as 1. The message takes the gold flag before the number of
    // times, the reverse of this method's parameters.
    sendRequest(qz_net::equip_enhance_c2s(slot, static_cast<uint8_t>(useGold != 0 ? 1 : 0), countByte(times)), true,
                DROPPED);
}

void ItemPacket::send_equip_compose_c2s(int32_t protoid) {
    sendRequest(qz_net::equip_compose_c2s(protoid), true, DROPPED);
}

void ItemPacket::send_league_mall_box_to_specify_c2s(int32_t itemProtoid, int32_t slot) {
    sendRequest(qz_net::league_mall_box_to_specify_c2s(itemProtoid, slot), true, DROPPED);
}

void ItemPacket::send_enchant_attach_c2s(int32_t stoneSlot, int32_t desSlot) {
    // The message wants the target's slot first and the stone's second, while this method takes
    // the stone first. Both are int32_t, so the compiler would not notice a swap.
    sendRequest(qz_net::enchant_attach_c2s(desSlot, stoneSlot), true, DROPPED);
}

void ItemPacket::send_enchant_detach_c2s(int32_t desSlot) {
    sendRequest(qz_net::enchant_detach_c2s(desSlot), true, DROPPED);
}

// ---------------------------------------------------------------- manager

ItemManager::ItemManager()
    : EquipResultRelay([this](EquipResultWnd which) -> EquipResultWindow* {
          // Runs at each lookup rather than once, so the relay gets the window stored at that
          // moment. The result is null when there is no window or it does not implement
          // EquipResultWindow, and callers have to expect that.
          switch (which) {
          case EquipResultWnd::TIP:
              return dynamic_cast<EquipResultWindow*>(m_equiptipwnd.get());
          case EquipResultWnd::INFO:
              return dynamic_cast<EquipResultWindow*>(m_equipinfownd.get());
          case EquipResultWnd::GEMSTONE:
              return dynamic_cast<EquipResultWindow*>(m_gemstoneinfownd.get());
          }
          return nullptr;
      }),
      m_packet(this) {
    registerItemWindows();
    // The check looks the manager up each time it runs and answers false while there is none, so
    // it does not depend on the manager that registered it.
    m_subs += TipSources::add(BAG_TIP,
                              [] { return Global::get<ItemManager>() && Global::get<ItemManager>()->getTipVisible(); });
}

// The bag window learns which kind of change happened, if it is there. The main interface is told
// in either case, and only by the tip's name.
void ItemManager::updateTipVisible(ItemTipUpdateType type) {
    if (auto* w = dynamic_cast<BagWindowCalls*>(m_wnd.get())) {
        w->updateTipVisible(static_cast<int32_t>(type));
    }
    ItemHooks::call("main interface tips", &ItemServices::updataTips, std::string(BAG_TIP), false);
}

// Tells the place that cares about this type of item: equipment, treasures and souls go to the
// hero tips, the two fragment types to the bag's own tip, and other types to nobody. It reads only
// the item passed in, so it also works for one already removed from m_data.
void ItemManager::typeNotice(const ItemVo& item) {
    switch (static_cast<ItemType>(typeOf(item))) {
    case ItemType::EQUIP:
        ItemHooks::call("hero tips", &ItemServices::roleUpdateTipVisible, RT::HADBATTEREQIP);
        break;
    case ItemType::TREASURE:
        ItemHooks::call("hero tips", &ItemServices::roleUpdateTipVisible, RT::HADBATTERTREASURE);
        break;
    case ItemType::SOUL:
        ItemHooks::call("hero tips", &ItemServices::roleUpdateTipVisible, RT::HADBATTERSOUL);
        break;
    case ItemType::EQUIPFRAGMENT:
    case ItemType::ENCHANT_STONE_FRAGMENT:
        updateTipVisible(ItemTipUpdateType::FRAGMENT);
        break;
    default:
        break;
    }
}

void ItemManager::recv_use_item_result_s2c(const qz_net::use_item_result_s2c& msg) {
    // A failed use only shows its error; the window, the boost items and the success tip are left
    // alone.
    if (msg.err_no != 0) {
        Global::use<FlyWordManager>().showSystemError(msg.err_no);
        return;
    }
    if (auto* w = dynamic_cast<BagWindowCalls*>(m_wnd.get())) {
        w->onItemUseSuccess(msg.itemid);
    }
    ItemHooks::call("boost items", &ItemServices::attrAddOnItemUseSuccess, msg.protoid);
    systemTip("ITEM_USE_SUCCESS_TIP_STR");
}

void ItemManager::recv_init_onhands_item_s2c(const qz_net::init_onhands_item_s2c& msg) {
    // The initial load fills m_data without tips, events or window calls, unlike
    // recv_add_item_s2c, which also passes true as the second argument.
    for (const qz_net::i& it : msg.items) {
        (void)m_data.addItemData(it, false);
    }
}

void ItemManager::recv_update_item_s2c(const qz_net::update_item_s2c& msg) {
    ItemVoPtr item = m_data.updateItemData(msg.itemid, msg.attrs);
    // Sent even when no item came back for the id; the steps that need the item's type or
    // prototype are guarded below.
    event(ET::ITEM_UPDATE, msg.itemid);
    if (item) {
        typeNotice(*item);
        ItemHooks::call("hero exp items", &ItemServices::onExpItemUpdateChange, item->int32Or(K::ITEM_ATTR_PROTO));
    }
}

void ItemManager::recv_add_item_s2c(const qz_net::add_item_s2c& msg) {
    ItemVoPtr item = m_data.addItemData(msg.item_attr, true);
    if (item) {
        typeNotice(*item);
    }
    // Comes after the item is in m_data, so a check that reads the bag counts it.
    updateTipVisible(ItemTipUpdateType::NEWADD);
    if (auto* w = dynamic_cast<BagWindowCalls*>(m_wnd.get())) {
        w->onItemAdd(item);
    }
    if (item) {
        event(ET::ITEM_ADD, item);
        // The tutorial receives the prototype id as text, not the id of this particular item.
        PlayerHooks::call("tutorial trigger", &PlayerServices::TriggerEvent, GuideTriggerType::GetNewItem,
                          std::to_string(item->int32Or(K::ITEM_ATTR_PROTO)));
    }
}

void ItemManager::recv_delete_item_s2c(const qz_net::delete_item_s2c& msg) {
    // The removed item is handed back, which lets the steps below still read its type and pass it
    // on after it has left m_data.
    ItemVoPtr item = m_data.deleteItemData(msg.itemid);
    event(ET::ITEM_DELETE, msg.itemid);
    if (!item) {
        return;
    }
    typeNotice(*item);
    if (auto* w = dynamic_cast<BagWindowCalls*>(m_wnd.get())) {
        w->onItemDelete(item);
    }
    // Only COST items of detail type 2 concern the hero's experience items; other deletions are
    // not reported there.
    if (typeOf(*item) == static_cast<int32_t>(ItemType::COST) && item->int32Or(K::ITEM_ATTR_DETAILTYPE) == 2) {
        ItemHooks::call("hero exp items", &ItemServices::onExpItemdelete, *item);
    }
}

void ItemManager::recv_lose_item_s2c(const qz_net::lose_item_s2c&) {}

void ItemManager::recv_obtain_item_s2c(const qz_net::obtain_item_s2c&) {}

void ItemManager::recv_update_item_list_s2c(const qz_net::update_item_list_s2c& msg) {
    // Equipment is only remembered inside the loop and reported once after it: a list with three
    // changed pieces refreshes the hero tip once, not three times. The experience-item call and
    // the update event still go out per entry.
    bool anyEquip = false;
    for (const qz_net::item_attr& a : msg.item_attrs) {
        ItemVoPtr item = m_data.updateItemData(a.itemid, a.attrs);
        if (item) {
            anyEquip = anyEquip || typeOf(*item) == static_cast<int32_t>(ItemType::EQUIP);
            ItemHooks::call("hero exp items", &ItemServices::onExpItemUpdateChange, item->int32Or(K::ITEM_ATTR_PROTO));
        }
        event(ET::ITEM_UPDATE, a.itemid);
    }
    if (anyEquip) {
        ItemHooks::call("hero tips", &ItemServices::roleUpdateTipVisible, RT::HADBATTEREQIP);
    }
}

void ItemManager::recv_batch_item_success_s2c(const qz_net::batch_item_success_s2c&) {
    Global::use<PopWindowManager>().hide(WndNameDefine::ITEM_BATCH_USE_WND, {});
    if (auto* w = dynamic_cast<BagWindowCalls*>(m_wnd.get())) {
        // No item id is read from the reply, so the window is given 0 and must not look an item up
        // by it.
        w->onItemUseSuccess(0);
    }
}

void ItemManager::recv_batch_delete_item_s2c(const qz_net::batch_delete_item_s2c& msg) {
    ItemList removed;
    bool anyEquip = false;
    for (int64_t id : msg.itemids) {
        if (ItemVoPtr item = m_data.deleteItemData(id)) {
            // The type has to be read before the next line moves the pointer away.
            anyEquip = anyEquip || typeOf(*item) == static_cast<int32_t>(ItemType::EQUIP);
            removed.push_back(std::move(item));
        }
    }
    if (anyEquip) {
        ItemHooks::call("hero tips", &ItemServices::roleUpdateTipVisible, RT::HADBATTEREQIP);
    }
    // Ids that matched no item leave the list empty, and the window is then not called. Otherwise
    // it gets all removed items in a single call.
    if (auto* w = dynamic_cast<BagWindowCalls*>(m_wnd.get()); w && !removed.empty()) {
        w->onItemsDelete(removed);
    }
}

void ItemManager::recv_item_update_gem_stone_info_s2c(const qz_net::item_update_gem_stone_info_s2c& msg) {
    // The stones are stored before the update event goes out, so a listener that reads the item
    // sees the new ones.
    ItemVoPtr item = m_data.updateItemGemStoneData(msg.itemid, msg.stones);
    if (item) {
        ItemHooks::call("hero exp items", &ItemServices::onExpItemUpdateChange, item->int32Or(K::ITEM_ATTR_PROTO));
    }
    event(ET::ITEM_UPDATE, msg.itemid);
}

void ItemManager::recv_item_equip_success_s2c(const qz_net::item_equip_success_s2c& msg) {
    // The single slot is wrapped in a list because updateEquipWnd also serves
    // recv_one_key_wear_success_s2c, which reports several slots at once.
    ItemHooks::call("hero equipment", &ItemServices::updateEquipWnd, std::vector<int32_t>{msg.equipslot},
                    msg.change_attrs);
    if (m_equiptipwnd) {
        Global::use<PopWindowManager>().hide(WndNameDefine::UN_EQUIP_WND_NAME, {});
    }
    if (auto* w = dynamic_cast<BagWindowCalls*>(m_wnd.get())) {
        w->onEquipSuccess(msg.equipslot);
    }
}

void ItemManager::recv_sell_success_s2c(const qz_net::sell_success_s2c&) {
    // The sale window is closed only if one is stored, whereas the bag window is told of the sale
    // either way.
    if (m_sellwnd) {
        Global::use<PopWindowManager>().hide(WndNameDefine::ITEM_SELL_WND_NAME, {});
    }
    if (auto* w = dynamic_cast<BagWindowCalls*>(m_wnd.get())) {
        w->onEquipSellSuccess();
    }
}

void ItemManager::recv_equip_enhance_success_s2c(const qz_net::equip_enhance_success_s2c& msg) {
    // The relay shows the result first, then the tutorial, the bag and the hero screen follow. The
    // tutorial moves on only when the equipment information window is there.
    onEquipEnhanceSuccess(msg.add_enhance);
    if (m_equipinfownd) {
        ItemHooks::call("tutorial step", &ItemServices::execuitNextGuide);
    }
    if (auto* w = dynamic_cast<BagWindowCalls*>(m_wnd.get())) {
        w->onBagEquipEnhanceSuccess();
    }
    ItemHooks::call("hero equipment", &ItemServices::onEquipEnhanceSuccess);
}

void ItemManager::recv_equip_enhance_fail_s2c(const qz_net::equip_enhance_fail_s2c&) {
    onEquipEnhanceFailed();
    // A failed attempt also moves the tutorial on, so its step does not wait for a lucky result.
    if (m_equipinfownd) {
        ItemHooks::call("tutorial step", &ItemServices::execuitNextGuide);
    }
}

void ItemManager::recv_equip_compose_success_s2c(const qz_net::equip_compose_success_s2c& msg) {
    if (auto* w = dynamic_cast<BagWindowCalls*>(m_wnd.get())) {
        w->onEquipcomposeSuccess();
    }
    // The reply names only the composed prototype, so the reward list is built here with a single
    // entry of count 1.
    qz_net::rw reward;
    reward.protoid = msg.target_protoid;
    reward.count = 1;
    openRewardWnd({reward});
}

void ItemManager::recv_one_key_wear_success_s2c(const qz_net::one_key_wear_success_s2c& msg) {
    // Passes on the full list of changed slots in one call, so the hero screen updates once for
    // the whole set.
    ItemHooks::call("hero equipment", &ItemServices::updateEquipWnd, msg.equipslots, msg.change_attrs);
    ItemHooks::call("tutorial step", &ItemServices::execuitNextGuide);
}

void ItemManager::recv_batch_sell_item_success_s2c(const qz_net::batch_sell_item_success_s2c&) {
    systemTip("ITEM_LANGUAGE_ONEKEY_SELL_SUCCESS_STR");
}

void ItemManager::recv_obtain_res_by_using_item_s2c(const qz_net::obtain_res_by_using_item_s2c& msg) {
    // Builds one string of prototype ids in angle brackets, each followed by its count: 50 of
    // prototype 3 and 7 of prototype 4 give <3>50<4>7. That string fills the single parameter of
    // the tip text.
    std::string text;
    for (const qz_net::rw& r : msg.resource) {
        text += "<" + std::to_string(r.protoid) + ">" + std::to_string(r.count);
    }
    systemTip("ITEM_LANGUAGE_OBTAIN_RES_STR", {text});
}

void ItemManager::recv_obtain_item_by_using_item_s2c(const qz_net::obtain_item_by_using_item_s2c& msg) {
    openRewardWnd(RewardKind::FROM_USE_ITEM, msg.items);
}

void ItemManager::recv_enchant_attach_success_s2c(const qz_net::enchant_attach_success_s2c& msg) {
    // Attaching and detaching each call their own relay method with the stone and the target slot,
    // but both end in the same refresh of the hero screen.
    onEnchantSuccess(msg.stone_protoid, msg.des_slot);
    ItemHooks::call("hero equipment", &ItemServices::onEquipEnchantUpdate);
}

void ItemManager::recv_enchant_detach_success_s2c(const qz_net::enchant_detach_success_s2c& msg) {
    onRemoveEnchantStoneSuc(msg.stone_protoid, msg.des_slot);
    ItemHooks::call("hero equipment", &ItemServices::onEquipEnchantUpdate);
}

void ItemManager::recv_equip_gem_stone_to_package_s2c(const qz_net::equip_gem_stone_to_package_s2c&) {
    systemTip("GEMSTONE_UNEQUIP_FORMEQUIP_TIP_STR");
}

void ItemManager::recv_league_mall_box_to_specify_success_s2c(const qz_net::league_mall_box_to_specify_success_s2c&) {
    systemTip("BOX_TO_SPECIFY_SUCCESS_TIP_STR");
    // The choosing window is the one onClickPre of the item panel opens for boxes of detail type
    // 281.
    Global::use<PopWindowManager>().hide(WndNameDefine::ITEM_CHOOSE_WND, {});
}

// ---------------------------------------------------------------- relays

void ItemManager::onPointBuySuccess() {
    // Does nothing when no card-use window is there to take the result.
    if (auto* w = dynamic_cast<CardUseWindowCalls*>(m_cardusewnd.get())) {
        w->onBuySuccess();
    }
}

void ItemManager::onTreasureEnhanceSuccess(int32_t levels) {
    // The qualified name calls the base version; without it the method would call itself without
    // end. The base call deals with the result window, and the bag and the hero screen are told
    // afterwards.
    EquipResultRelay::onTreasureEnhanceSuccess(levels);
    if (auto* w = dynamic_cast<BagWindowCalls*>(m_wnd.get())) {
        w->onBagEquipEnhanceSuccess();
    }
    ItemHooks::call("hero equipment", &ItemServices::onTreasuerEnhanceSuccess);
}

void ItemManager::onSoulEnhanceSuccess(int32_t advance) {
    EquipResultRelay::onSoulEnhanceSuccess(advance);
    if (auto* w = dynamic_cast<BagWindowCalls*>(m_wnd.get())) {
        // Souls and treasures reuse the bag's equipment callback, so the bag does not learn from
        // it which kind was enhanced.
        w->onBagEquipEnhanceSuccess();
    }
    ItemHooks::call("hero equipment", &ItemServices::onSoulEnhanceSuccess, advance);
}

} // namespace kt
