/*
 * Connects the item pop-up windows to the code that opens them, by two routes. The item windows go
 * into the shared ItemWindowFactories table, where a name leads to a maker that adds the window's
 * component to a given game object. The sources window is registered with the pop-up window
 * manager instead, with its own open handler and a static slot that openTaskObtainWnd reads.
 */
#include "features/items/ItemPopupSetup.h"

#include "features/items/ChooseItemWnd.h"
#include "features/items/ItemBatchWnds.h"
#include "features/items/ItemBoxPreviewWnd.h"
#include "features/items/ItemChooseWnd.h"
#include "features/items/ItemCostChooseWnd.h"
#include "features/items/PropoTipWnd.h"
#include "features/items/carduse/ItemCarduseWnd.h"
#include "features/items/sale/ItemOneKeySellWnd.h"
#include "features/items/sale/ItemSellWnd.h"
#include "features/items/sources/TaskObtainWnd.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

namespace kt {

namespace {

constexpr const char* TASK_OBTAIN = "TaskObtainWnd";

engine::Ref<TaskObtainWnd>& taskObtainSlot() {
    static engine::Ref<TaskObtainWnd> slot;
    return slot;
}

template <class W> ItemWindowFactories::Maker maker() {
    // The maker captures nothing, so one can serve any number of openings; W must derive from
    // ItemWindow for the pointer to convert.
    return [](engine::GameObject& go) -> ItemWindow* { return go.AddComponent<W>(); };
}

} // namespace

// The sources window: its layout, then the source panel's template; arguments [goal id, show go
// buttons, is a quest goal (true when absent)].
void registerTaskObtainWnd() {
    LayoutWindowCalls<TaskObtainWnd> calls;
    calls.opened = [](TaskObtainWnd& wnd, const std::vector<engine::GameObject*>& objs, const Args& list) {
        // A list of [1234, false] gives goal 1234, no go buttons and a quest goal, because fewer
        // than three entries count as true. A missing panel template is passed on as null.
        wnd.setData(objs.size() > 1 ? objs[1] : nullptr, itemArgInt32(list, 0, 0), itemArgBool(list, 1, true),
                    list.size() > 2 ? itemArgBool(list, 2, true) : true);
    };
    registerWindow<TaskObtainWnd, TaskObtainWnd>(
        Global::use<PopWindowManager>(), TASK_OBTAIN, WindowLayer::Wnd, [] { return &taskObtainSlot(); },
        std::move(calls));
}

TaskObtainWnd* openTaskObtainWnd() {
    return taskObtainSlot().get();
}

void installItemPopupWindows() {
    auto& byName = Services<ItemWindowFactories>::get().byName;
    // Assigning by key means a repeated call replaces the makers and adds no duplicates.
    byName["BoxPreviewWnd"] = maker<ItemBoxPreviewWnd>();
    byName["PropoTipsWnd"] = maker<PropoTipWnd>();
    byName["ItemChooseWnd"] = maker<ItemChooseWnd>();
    byName["BatchuseWnd"] = maker<ItemBatchuseWnd>();
    byName["ItemBatchBuyWnd"] = maker<ItemBatchBuyWnd>();
    byName["ItemSellWnd"] = maker<ItemSellWnd>();
    byName["OneKeySellWnd"] = maker<ItemOneKeySellWnd>();
    byName["ItemCostChooseWnd"] = maker<ItemCostChooseWnd>();
    byName["ChooseItemWnd"] = maker<ChooseItemWnd>();
    byName["CarduseWnd"] = maker<ItemCarduseWnd>();
}

} // namespace kt
