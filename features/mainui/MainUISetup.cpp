/*
 * Fills in callbacks of three shared service tables, so that the layers below can make title bars,
 * read player amounts and switch the main screen without including these features.
 */
#include "features/mainui/MainUISetup.h"

#include "engine/GameObject.h"
#include "features/mainui/HudUtil.h"
#include "features/mainui/ResourceBars.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/MainCharManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/UIServices.h"

namespace kt {

void installMainUIServices() {
    Services<UIFactories>::get().topTitle = [](engine::GameObject& go) -> TopTitleBase* {
        return go.AddComponent<TopTitle>();
    };
    // The framework's own counters read the player store too.
    auto& amounts = Services<MainCharServices>::get();
    amounts.getAttrValueInt64 = [](int32_t key) { return hud::playerAmount(key); };
    amounts.getMaxPhyValue = [] { return static_cast<int64_t>(Global::use<MainCharManager>().getMaxPhyValue()); };
    auto& ui = Services<UIServices>::get();
    // The coordinator is looked up on each call, not captured here, so this lambda holds no
    // pointer to it.
    ui.setMainUIVisible = [](bool visible) { Global::use<UICenterManager>().setMainUIVisible(visible); };
    ui.setMainUILayerActive = [](bool visible) { Global::use<UICenterManager>().setMainUILayerActive(visible); };
}

} // namespace kt
