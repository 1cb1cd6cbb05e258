/*
 * Sets the fillers for the tooltip, translation and small window managers, then links them with
 * the item code in both directions. Item code opens and closes tips through ItemHooks, and the
 * tips and small windows get colours, attribute checks and icon paths from ItemUtil through their
 * own hooks.
 */
#include "launcher/TipsWiring.h"

#include "features/items/ItemServices.h"
#include "features/items/ItemUtil.h"
#include "features/settings/SimpleWndManager.h"
#include "features/settings/Testmanager.h"
#include "features/settings/TipsManager.h"
#include "features/settings/TipsServices.h"
#include "features/settings/TranslatManager.h"
#include "launcher/GameHook.h"
#include "net/NetSettings.h"

namespace kt {

void wireTipsAndTranslation() {
    GameHook::setFiller<TipsManager>();
    GameHook::setFiller<TranslatManager>();
    GameHook::setFiller<SimpleWndManager>();
    // Developer test code joins the game only in the package's developer mode.
    GameHook::setFiller(Global::fieldOf<Testmanager>(), [] {
        // The mode is checked when the filler runs, not while wiring. Outside debug mode the
        // filler installs nothing, so code that uses Testmanager has to allow for its absence.
        if (NetSettings::isDebugMode()) {
            Global::install<Testmanager>();
        }
    });

    auto& items = ItemHooks::get();
    items.openItemTip = [](int32_t protoId, engine::GameObject* anchor, int32_t offset) {
        // The manager is fetched at each call, so this hook can be set before the tooltip manager
        // is installed.
        tipsManager().DirectOpenItemTip(protoId, anchor, offset);
    };
    items.openSkillTip = [](int32_t skillId, engine::GameObject* anchor, int32_t offset, bool self) {
        tipsManager().DirectOpenSkillTip(skillId, anchor, offset, self);
    };
    items.closeItemTip = [] { tipsManager().DirectCloseItemTip(); };
    items.closeSkillTip = [] { tipsManager().DirectCloseSkillTip(); };

    auto& tips = TipsHooks::get();
    tips.setEquipQualityCorol = [](engine::ui::UILabel* label, int32_t quality) {
        ItemUtil::setEquipQualityCorol(label, quality);
    };
    tips.getIsAttrAddItem = [](int32_t protoId) { return ItemUtil::getIsAttrAddItem(protoId); };
    SimpleWndHooks::get().getIconPath = [](int32_t resType) { return ItemUtil::getIconPath(resType); };
}

} // namespace kt
