#pragma once
// The bag's feature manager: the only writer of the bag, the sender of the item requests and the
// handler of the item messages. A handler changes the bag first and then tells the others in a
// fixed order: the open item windows, the other managers (through ItemHooks), the event bus
// (ITEM_UPDATE / ITEM_DELETE with the 64-bit id, ITEM_ADD with the new item), the bag's red dot
// and the floating tips. It also owns the item windows' slots and passes other features' results
// on to whichever of them are open.
#include "features/items/EquipResults.h"
#include "features/items/ItemData.h"
#include "features/items/ItemWindow.h"
#include "net/ManagerPacket.h"

#include "core/BaseManager.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

#include <cstdint>
#include <vector>

namespace qz_net {
struct use_item_result_s2c;
struct init_onhands_item_s2c;
struct update_item_s2c;
struct add_item_s2c;
struct delete_item_s2c;
struct lose_item_s2c;
struct obtain_item_s2c;
struct item_error_s2c;
struct update_item_list_s2c;
struct batch_item_success_s2c;
struct batch_delete_item_s2c;
struct item_update_gem_stone_info_s2c;
struct item_equip_success_s2c;
struct sell_success_s2c;
struct equip_enhance_success_s2c;
struct equip_enhance_fail_s2c;
struct equip_enhance_error_s2c;
struct equip_compose_success_s2c;
struct one_key_wear_success_s2c;
struct batch_sell_item_success_s2c;
struct obtain_res_by_using_item_s2c;
struct obtain_item_by_using_item_s2c;
struct enchant_error_s2c;
struct enchant_attach_success_s2c;
struct enchant_detach_success_s2c;
struct equip_gem_stone_to_package_s2c;
struct league_mall_box_to_specify_success_s2c;
struct sitem;
} // namespace qz_net

namespace kt {

class ItemManager;

// Builds and sends the item requests (locking, with the request key); the manager's handlers are
// registered here, one per message, in the order of the protocol's table.
class ItemPacket : public ManagerPacket<ItemManager> {
public:
    explicit ItemPacket(ItemManager* mgr);

    void send_use_item_c2s(int32_t slot, int64_t heroid);
    void send_batch_item_c2s(const std::vector<qz_net::sitem>& items, int64_t heroid);
    void send_sell_item_c2s(int32_t slot, int32_t count);
    void send_batch_sell_item_c2s(const std::vector<uint8_t>& qualities);
    void send_item_equip_c2s(int32_t slot, uint8_t field);
    void send_one_key_wear_c2s(int64_t heroid);
    void send_equip_enhance_c2s(int32_t slot, int32_t times, int32_t useGold);
    void send_equip_compose_c2s(int32_t protoid);
    void send_league_mall_box_to_specify_c2s(int32_t itemProtoid, int32_t slot);
    void send_enchant_attach_c2s(int32_t stoneSlot, int32_t desSlot);
    void send_enchant_detach_c2s(int32_t desSlot);
};

enum class ItemTipUpdateType : int32_t { FRAGMENT = 1, NEWADD = 2 };

// The equipment results (EquipResults.h) are the manager's own relays: each reaches the open tip,
// equipment and gem-stone windows of its entry.
class ItemManager : public BaseManager<ItemManager>, public EquipResultRelay {
public:
    ItemManager();

    // Queries of the bag.
    Expected<std::vector<ItemVoPtr>> getItemByKeys(const std::vector<ItemFindCondition>& conditions) const {
        return m_data.getItemByKeys(conditions);
    }
    ItemVoPtr getItemData(int64_t itemid) const { return m_data.getItemData(itemid); }
    ItemVoPtr getItemDataBySlot(int32_t slot) const { return m_data.getItemDataBySlot(slot); }
    int32_t getItemNumByProto(int32_t protoid) const { return m_data.getItemNumByProto(protoid); }
    ItemVoPtr getItemDataByProto(int32_t protoid) const { return m_data.getItemDataByProto(protoid); }
    bool getTipVisible() const { return m_data.getIsHaveCanComposeFragment(); }
    bool getIsHaveCanComposeFragment() const { return m_data.getIsHaveCanComposeFragment(); }
    const ItemData& bag() const { return m_data; }

    void updateTipVisible(ItemTipUpdateType type);

    // Requests (nothing changes locally until the reply). Counts handed to a request are at least 1.
    void send_use_item_c2s(int32_t slot, int32_t heroid) { m_packet.send_use_item_c2s(slot, heroid); }
    void send_batch_item_c2s(const std::vector<qz_net::sitem>& items, int64_t heroid) {
        m_packet.send_batch_item_c2s(items, heroid);
    }
    void send_sell_item_c2s(int32_t slot, int32_t count) { m_packet.send_sell_item_c2s(slot, count); }
    void send_batch_sell_item_c2s(const std::vector<uint8_t>& qualities) {
        m_packet.send_batch_sell_item_c2s(qualities);
    }
    void send_item_equip_c2s(int32_t slot, uint8_t field) { m_packet.send_item_equip_c2s(slot, field); }
    void send_one_key_wear_c2s(int64_t heroid) { m_packet.send_one_key_wear_c2s(heroid); }
    void send_equip_enhance_c2s(int32_t slot, int32_t times, int32_t useGold) {
        m_packet.send_equip_enhance_c2s(slot, times, useGold);
    }
    void send_equip_compose_c2s(int32_t protoid) { m_packet.send_equip_compose_c2s(protoid); }
    void send_league_mall_box_to_specify_c2s(int32_t itemProtoid, int32_t slot) {
        m_packet.send_league_mall_box_to_specify_c2s(itemProtoid, slot);
    }
    void attachEnchantStone(int32_t stoneSlot, int32_t desSlot) {
        m_packet.send_enchant_attach_c2s(stoneSlot, desSlot);
    }
    void detachEnchantStone(int32_t desSlot) { m_packet.send_enchant_detach_c2s(desSlot); }

    // Message handlers.
    void recv_use_item_result_s2c(const qz_net::use_item_result_s2c& msg);
    void recv_init_onhands_item_s2c(const qz_net::init_onhands_item_s2c& msg);
    void recv_update_item_s2c(const qz_net::update_item_s2c& msg);
    void recv_add_item_s2c(const qz_net::add_item_s2c& msg);
    void recv_delete_item_s2c(const qz_net::delete_item_s2c& msg);
    void recv_lose_item_s2c(const qz_net::lose_item_s2c& msg);
    void recv_obtain_item_s2c(const qz_net::obtain_item_s2c& msg);
    void recv_update_item_list_s2c(const qz_net::update_item_list_s2c& msg);
    void recv_batch_item_success_s2c(const qz_net::batch_item_success_s2c& msg);
    void recv_batch_delete_item_s2c(const qz_net::batch_delete_item_s2c& msg);
    void recv_item_update_gem_stone_info_s2c(const qz_net::item_update_gem_stone_info_s2c& msg);
    void recv_item_equip_success_s2c(const qz_net::item_equip_success_s2c& msg);
    void recv_sell_success_s2c(const qz_net::sell_success_s2c& msg);
    void recv_equip_enhance_success_s2c(const qz_net::equip_enhance_success_s2c& msg);
    void recv_equip_enhance_fail_s2c(const qz_net::equip_enhance_fail_s2c& msg);
    void recv_equip_compose_success_s2c(const qz_net::equip_compose_success_s2c& msg);
    void recv_one_key_wear_success_s2c(const qz_net::one_key_wear_success_s2c& msg);
    void recv_batch_sell_item_success_s2c(const qz_net::batch_sell_item_success_s2c& msg);
    void recv_obtain_res_by_using_item_s2c(const qz_net::obtain_res_by_using_item_s2c& msg);
    void recv_obtain_item_by_using_item_s2c(const qz_net::obtain_item_by_using_item_s2c& msg);
    void recv_enchant_attach_success_s2c(const qz_net::enchant_attach_success_s2c& msg);
    void recv_enchant_detach_success_s2c(const qz_net::enchant_detach_success_s2c& msg);
    void recv_equip_gem_stone_to_package_s2c(const qz_net::equip_gem_stone_to_package_s2c& msg);
    void recv_league_mall_box_to_specify_success_s2c(const qz_net::league_mall_box_to_specify_success_s2c& msg);

    // Results of other features for the item windows that are open. A treasure or soul levelled
    // also reaches the bag and the hero window.
    void onPointBuySuccess();
    void onTreasureEnhanceSuccess(int32_t levels);
    void onSoulEnhanceSuccess(int32_t advance);

    ItemPacket& packet() { return m_packet; }

    // The open item windows (set by their openers, cleared by their closers).
    engine::Ref<ItemWindow> m_wnd, m_sellwnd, m_equiptipwnd, m_propoTip, m_onekeysellwnd, m_bachsellwnd, m_cardusewnd,
        m_boxpreviewwnd, m_suitwnd, m_choosewnd, m_equipinfownd, m_gemstoneinfownd, m_itemcostchoosewnd,
        m_chooseItemWnd, m_batchbuywnd;

private:
    void typeNotice(const ItemVo& item);

    ItemPacket m_packet;
    ItemData m_data;
    engine::Connections m_subs;
};

} // namespace kt
