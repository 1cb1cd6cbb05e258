/*
 * Sets up the item pop-up windows under the names held in WndNameDefine. Windows opened by name
 * get a maker in the shared ItemWindowFactories table, which creates the component on the game
 * object passed in. The sources window takes another path: its open handler and its slot go to the
 * PopWindowManager, and openTaskObtainWnd looks into the same slot.
 */
#include "features/items/ItemPopupWindows.h"

#include "defs/WndNameDefine.h"
#include "features/items/ChooseItemWnd.h"
#include "features/items/ItemBatchWnds.h"
#include "features/items/ItemBoxPreviewWnd.h"
#include "features/items/ItemCarduseWnd.h"
#include "features/items/ItemChooseWnd.h"
#include "features/items/ItemCostChooseWnd.h"
#include "features/items/ItemOneKeySellWnd.h"
#include "features/items/ItemSellWnd.h"
#include "features/items/PropoTipWnd.h"
#include "features/items/TaskObtainWnd.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

namespace kt {

namespace {

engine::Ref<TaskObtainWnd>& taskObtainSlot() {
    // A function-local static keeps one slot for the whole run, so the address given to the window
    // registration stays valid after registerTaskObtainWnd returns.
    static engine::Ref<TaskObtainWnd> slot;
    return slot;
}

template <class W> ItemWindowFactories::Maker maker() {
    // AddComponent puts the new window on the object and the maker hands back a plain pointer to
    // it, seen as its ItemWindow base.
    return [](engine::GameObject& go) -> ItemWindow* { return go.AddComponent<W>(); };
}

} // namespace

// The sources window: its layout, then the source panel's template; arguments [goal id, show go
// buttons, is a quest goal (true when absent)].
void registerTaskObtainWnd() {
    LayoutWindowCalls<TaskObtainWnd> calls;
    calls.opened = [](TaskObtainWnd& wnd, const std::vector<engine::GameObject*>& objs, const Args& list) {
        // The object list is checked before index 1 is read, so a layout that arrives alone opens
        // with a null template. An argument list of [1234] means goal 1234 with go buttons,
        // treated as a quest goal.
        wnd.setData(objs.size() > 1 ? objs[1] : nullptr, itemArgInt32(list, 0, 0), itemArgBool(list, 1, true),
                    list.size() > 2 ? itemArgBool(list, 2, true) : true);
    };
    // The manager is looked up at the time of the call, so a new manager needs this registration
    // again.
    registerWindow<TaskObtainWnd, TaskObtainWnd>(
        Global::use<PopWindowManager>(), WndNameDefine::TASK_OBATIN_WND_NAME, WindowLayer::Wnd,
        [] { return &taskObtainSlot(); }, std::move(calls));
}

TaskObtainWnd* openTaskObtainWnd() {
    return taskObtainSlot().get();
}

void installItemPopupWindows() {
    auto& byName = Services<ItemWindowFactories>::get().byName;
    byName[std::string(WndNameDefine::ITEM_BOXPREVIEW_WND)] = maker<ItemBoxPreviewWnd>();
    byName[std::string(WndNameDefine::PROPO_TIP_WND_NAME)] = maker<PropoTipWnd>();
    byName[std::string(WndNameDefine::ITEM_CHOOSE_WND)] = maker<ItemChooseWnd>();
    byName[std::string(WndNameDefine::ITEM_BATCH_USE_WND)] = maker<ItemBatchuseWnd>();
    byName[std::string(WndNameDefine::ITEM_BATCH_BUY_WND)] = maker<ItemBatchBuyWnd>();
    byName[std::string(WndNameDefine::ITEM_SELL_WND_NAME)] = maker<ItemSellWnd>();
    byName[std::string(WndNameDefine::ITEM_ONEKEY_SELL_WND)] = maker<ItemOneKeySellWnd>();
    byName[std::string(WndNameDefine::ITEM_COST_CHOOSE_WND)] = maker<ItemCostChooseWnd>();
    byName[std::string(WndNameDefine::CHOOSE_ITEM_WND)] = maker<ChooseItemWnd>();
    byName[std::string(WndNameDefine::ITEM_CARD_USE_WND)] = maker<ItemCarduseWnd>();
}

} // namespace kt
