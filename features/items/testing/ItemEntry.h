#pragma once
// The items feature beside another feature's windows whose item cells open and close the item and
// skill tips: what the launcher's items entry provides (the tips, the item rules of the floating
// texts and the battle, the resource tips, the item windows' classes, the hooks of the features
// built before items), without the entry's managers or game-start steps, and the tips manager the
// tips open on, made as the settings' entry makes it. `resetItemEntry` empties every hook set the
// entry fills, so that a later test of the program does not inherit them; it goes after the
// windows, whose item cells close their tips as they go down.
#include "battle/core/BattleTipHooks.h"
#include "battle/flow/BattleFlowServices.h"
#include "battle/flow/ui/BattleScreenView.h"
#include "core/Global.h"
#include "features/chat/ChatItemServices.h"
#include "features/guide/GuideItemServices.h"
#include "features/items/Feature.h"
#include "features/items/ItemDetailPanels.h"
#include "features/items/ItemServices.h"
#include "features/items/ItemSourceServices.h"
#include "features/items/ItemWindow.h"
#include "features/mainui/MainUIItemServices.h"
#include "features/player/testing/ProvidedSetup.h"
#include "features/settings/SettingServices.h"
#include "features/settings/SimpleWndManager.h"
#include "features/settings/TipWindows.h"
#include "features/settings/TipsManager.h"
#include "features/settings/TipsServices.h"
#include "ui/fly/FlyWordHooks.h"
#include "ui/text/ResourceTip.h"

#include <optional>
#include <string>

namespace kt::testing {

inline void installItemEntry() {
    registerProvided(features::items::registerFeature);
    if (!Global::get<TipsManager>()) {
        Global::install<TipsManager>();
    }
}

inline void resetItemEntry() {
    for (auto reset :
         {&ItemHooks::reset, &ItemPanelHooks::reset, &ItemSourceHooks::reset, &Services<ItemWindowFactories>::reset,
          &TipsHooks::reset, &SimpleWndHooks::reset, &SettingHooks::reset, &Services<BattleTipHooks>::reset,
          &BattleLeaveHooks::reset, &BattleScreenHooks::reset, &MainUIItemHooks::reset, &GuideItemHooks::reset,
          &ChatItemHooks::reset, &ResCellHooks::reset, &Services<FlyWordHooks>::reset}) {
        reset();
    }
}

// The name the open item tip shows; none while no item tip is open.
inline std::optional<std::string> openItemTipName() {
    const auto tips = Global::get<TipsManager>();
    if (!tips || !tips->m_itemTips) {
        return std::nullopt;
    }
    return tips->m_itemTips->m_nameLb ? tips->m_itemTips->m_nameLb->text() : std::string();
}

} // namespace kt::testing
