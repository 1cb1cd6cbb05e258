/*
 * Assigns functions to the hook objects of the main screen, the tutorial and the chat, so a
 * question from one of them runs through the assigned function into ItemManager, ItemUtil,
 * CheckOtherManager or a service. No lambda captures anything, so nothing here holds on to a
 * manager between calls. The last assignment goes the other way and gives the item feature's own
 * tutorial hook a target.
 */
#include "features/items/ItemHooksSetup.h"

#include "defs/ItemAttrKey.h"
#include "defs/RoleDefine.h"
#include "features/chat/ChatItemServices.h"
#include "features/guide/GuideItemServices.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemManager.h"
#include "features/items/ItemPopupSupport.h"
#include "features/items/ItemServices.h"
#include "features/items/ItemUtil.h"
#include "features/items/inspection/CheckOtherManager.h"
#include "features/mainui/MainUIItemServices.h"
#include "ui/windows/UIServices.h"

#include <optional>

namespace kt {
namespace {

// Shared by the main screen and the chat, so both send the same request.
void inspectRole(int64_t roleId, int32_t type) {
    Global::use<CheckOtherManager>().send_inspect_role(roleId, type);
}

} // namespace

void installItemHooksForEarlierFeatures() {
    auto& hud = MainUIItemHooks::get();
    hud.rewardItem = [](int32_t protoId, int32_t count) -> GridData {
        return item_popup::tableItem(protoId, count, 0); // none (logged) without the prototype's row
    };
    hud.itemCell = [](engine::GameObject& go) -> QVBaseCell* { return go.GetOrAddComponent<BaseItem>(); };
    hud.isResProto = [](int32_t protoId) { return ItemUtil::getIsResProto(protoId); };
    hud.inspectRole = inspectRole;

    auto& guide = GuideItemHooks::get();
    guide.itemNumByProto = [](int32_t protoId) { return Global::use<ItemManager>().getItemNumByProto(protoId); };
    guide.isEquipedProto = [](int64_t roleId, int32_t protoId) {
        return ItemUtil::getIsHaveEquipedProtoId(roleId, protoId);
    };
    guide.equipEnhanceLevel = [](int64_t heroId, int32_t equipSlot) -> std::optional<int32_t> {
        const int32_t field = ItemHooks::call("line-up position", &ItemServices::getHeroIndex, heroId);
        // equipSlot counts from 1 within the hero's block of slots, hence the minus 1: with a
        // block starting at 101, equipSlot 3 reads slot 103.
        const int32_t slot = equipSlot + ItemUtil::getStartSlotByField(field, RoleDefine::RoleEquipType::EQUIP) - 1;
        const ItemVoPtr item = Global::use<ItemManager>().getItemDataBySlot(slot);
        // An empty slot answers with no value, which the caller can tell apart from an equipped
        // piece's level.
        if (!item) {
            return std::nullopt;
        }
        return item->int32Or(ItemAttrKey::ITEM_ATTR_ENHANCE);
    };

    auto& chat = ChatItemHooks::get();
    chat.inspectRole = inspectRole;
    chat.duelChallenge = [](int64_t roleId) { Global::use<CheckOtherManager>().send_duel_challenge_c2s(roleId); };
    chat.itemName = [](int32_t protoId) { return ItemUtil::getItemName(protoId); };
    // The league war answers the item rules' question; the chat asks the same one.
    chat.isInLeagueWarScene = [] {
        return ItemHooks::callOr("league-war scene", &ItemServices::getIsInLeagueWarScene, false);
    };

    // The tutorial serves its next step to every layer; the item manager's hook goes there.
    ItemHooks::get().execuitNextGuide = [] { Services<UIServices>::call("tutorial", &UIServices::execuitNextGuide); };
}

} // namespace kt
