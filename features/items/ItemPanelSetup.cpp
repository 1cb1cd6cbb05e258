#include "features/items/ItemPanelSetup.h"

#include "features/items/ItemBagWnd.h"
#include "features/items/ItemInfoPanel.h"
#include "features/items/ItemPopupServices.h"
#include "features/items/ItemSuitWnd.h"

namespace kt {

void installItemPanelWindows() {
    auto& byName = Services<ItemWindowFactories>::get().byName;
    byName["ItemWnd"] = [](engine::GameObject& go) -> ItemWindow* { return go.AddComponent<ItemWnd>(); };
    byName["SuitWnd"] = [](engine::GameObject& go) -> ItemWindow* { return go.AddComponent<ItemSuitWnd>(); };
    // The props tip embeds the info panel on its own panel node.
    auto& popups = ItemPopupHooks::get();
    popups.attachInfoPanel = [](engine::GameObject* panelGo, engine::GameObject* itemcellgo) {
        if (panelGo) {
            panelGo->GetOrAddComponent<ItemBaseInfoPanel>()->setItemCellGo(itemcellgo);
        }
    };
    popups.showInfoPanel = [](engine::GameObject* panelGo, const std::shared_ptr<ItemVo>& item) {
        if (auto* panel = panelGo ? panelGo->GetComponent<ItemBaseInfoPanel>() : nullptr) {
            panel->setData(item);
        }
    };
}

} // namespace kt
