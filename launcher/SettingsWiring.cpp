/*
 * Sets the setting manager's filler, lets the settings feature install its own services, then
 * fills the hooks whose answers come from the launcher and the bag.
 */
#include "launcher/SettingsWiring.h"

#include "defs/ItemAttrKey.h"
#include "defs/ItemDefine.h"
#include "features/items/ItemManager.h"
#include "features/settings/SettingManager.h"
#include "features/settings/SettingServices.h"
#include "features/settings/SettingSetup.h"
#include "launcher/GameHook.h"
#include "launcher/GamePerformance.h"
#include "launcher/GameStart.h"

namespace kt {

void wireSettings() {
    GameHook::setFiller<SettingManager>();
    // Runs before the assignments below, so for those hooks the launcher's functions are what
    // stays.
    installSettingServices();
    auto& s = SettingHooks::get();
    s.restartGame = [](bool kickedOut) {
        if (GameStart* gs = GameStart::Instance()) {
            gs->restartGame(kickedOut);
        }
    };
    s.setPerformanceLevel = [](int32_t level) { GamePerformance::Instance().setLevel(level, false); };
    s.resetPerformance = [] { GamePerformance::Instance().reset(); };
    s.changeNameCardNum = []() -> int32_t {
        using Detail = ItemDefine::Item_Cost_DetailType;
        const int32_t cost = static_cast<int32_t>(ItemDefine::ItemType::COST);
        const int32_t card = static_cast<int32_t>(Detail::CHANGE_NAME_CARD);
        // The search gives both the item type and the detail type as keys.
        auto cards = itemManager().getItemByKeys(
            {{ItemAttrKey::ITEM_ATTR_TYPE, ItemValue(cost)}, {ItemAttrKey::ITEM_ATTR_DETAILTYPE, ItemValue(card)}});
        // The answer is the number of entries found, so two entries give 2; a null result counts
        // as 0.
        return cards ? static_cast<int32_t>(cards->size()) : 0;
    };
}

} // namespace kt
