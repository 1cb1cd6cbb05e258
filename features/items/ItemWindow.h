#pragma once
// The base of the item windows the item manager owns: the arguments each window name takes,
// converted once at opening; and the interfaces of the results the manager passes on to a window
// while it is open. The concrete windows (bag, tips, sell, choose, ...) derive from it and take
// the interface of their name; a name no feature installs a window for is refused (logged) and does
// not open.
#include "features/items/ItemUtil.h"

#include "core/Args.h"
#include "core/Services.h"
#include "ui/windows/BaseWnd.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace kt {

// Open arguments of the item windows, as the opener converts them.
struct ItemWndOpenData {
    int32_t protoId = 0;
    ItemVoPtr item;                       // argument 0 (most windows) or 1 (tip window) when an item
    bool showinfo = true;                 // tip window
    int32_t onlyshow = 5;                 // tip window
    std::shared_ptr<GemStoneVo> gemstone; // tip window
    int32_t slotId = 0;                   // suit window
    bool preview = false;                 // choose window
    std::any choose;                      // choose window's choice record, info windows' data
    int32_t equipInfoType = 0;            // 1 equipment window, 2 gem-stone window
    Args args;                            // every argument as given
    // The loaded layouts after the window's own, in their configured order.
    std::vector<engine::Ref<engine::GameObject>> templates;
};

class ItemWindow : public NewBaseWnd {
public:
    std::string m_wndName;
    ItemWndOpenData m_open;

    // Once the arguments are read; the stand-in base only keeps them.
    virtual void onOpened() {}
};

// What the item manager passes on to the open bag window; the bag window answers every member.
// (The tip, equipment and gem-stone windows take the equipment results as EquipResultWindow,
// EquipResults.h.)
class BagWindowCalls {
public:
    virtual ~BagWindowCalls() = default;
    virtual void onItemUseSuccess(int64_t itemid) = 0;
    virtual void onItemAdd(const ItemVoPtr& item) = 0;
    virtual void onItemDelete(const ItemVoPtr& item) = 0;
    virtual void onItemsDelete(const ItemList& items) = 0;
    virtual void onEquipSuccess(int32_t equipslot) = 0;
    virtual void onEquipSellSuccess() = 0;
    virtual void onBagEquipEnhanceSuccess() = 0;
    virtual void onEquipcomposeSuccess() = 0;
    virtual void updateTipVisible(int32_t type) = 0;
};

// What the item manager passes on to the open card use window.
class CardUseWindowCalls {
public:
    virtual ~CardUseWindowCalls() = default;
    virtual void onBuySuccess() = 0;
};

// The window component for an item window name: each window class installs its maker under its
// name at set-up (`byName`); `make` answers any name not there: the item feature refuses it
// (`refuseItemWindow`), a test may stand a window of its own in.
// Filled by items.
struct ItemWindowFactories {
    using Maker = std::function<ItemWindow*(engine::GameObject& go)>;
    std::map<std::string, Maker, std::less<>> byName;
    Hook<ItemWindow*(std::string_view wndName, engine::GameObject& go)> make;
};

// A name no window class is installed for: logged, and no window, so nothing opens.
ItemWindow* refuseItemWindow(std::string_view wndName, engine::GameObject& layout);

// A boxed argument as a number (any integer width, a bool); the fallback, logged, otherwise.
int32_t itemArgInt32(const Args& args, size_t i, int32_t fallback);
bool itemArgBool(const Args& args, size_t i, bool fallback);
// The item tip window's arguments [prototype, item, show information (true), show mode (5), hole]:
// a value of another type at 1 or 4 counts as none.
void readItemTipsArgs(ItemWndOpenData& d, const Args& a);

// Registers the fifteen item windows with the window framework, in their fixed order.
void registerItemWindows();

// The window classes of the item pop-up windows (choose, batch, sell, card use, ...), installed
// once at set-up; and the sources window, registered with each start's window manager.
void installItemPopupWindows();
void registerTaskObtainWnd();

} // namespace kt
