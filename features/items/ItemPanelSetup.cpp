#include "features/items/ItemPanelSetup.h"

#include "features/items/ItemBagWnd.h"
#include "features/items/ItemSuitWnd.h"

namespace kt {

void installItemPanelWindows() {
    auto& byName = Services<ItemWindowFactories>::get().byName;
    byName["ItemWnd"] = [](engine::GameObject& go) -> ItemWindow* { return go.AddComponent<ItemWnd>(); };
    byName["SuitWnd"] = [](engine::GameObject& go) -> ItemWindow* { return go.AddComponent<ItemSuitWnd>(); };
}

} // namespace kt
