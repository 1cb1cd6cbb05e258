/*
 * Ties each item window name to the ItemManager slot that keeps the window and to a reader that
 * unpacks its open arguments. registerItemWindows walks that table once and gives the window
 * framework two callbacks per name: one makes the component on the loaded layout, the other fills
 * it. Filling stores the raw arguments and the extra layouts, runs the reader over them, and only
 * then calls onOpened, so a window can rely on m_open there. The readers share two converters that
 * turn a boxed argument into a number or a bool and fall back, with a logged error, when it does
 * not convert.
 */
#include "features/items/ItemWindow.h"

#include "core/log/LoggerHelper.h"
#include "defs/WndNameDefine.h"
#include "features/items/ItemManager.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

namespace kt {

// any_cast matches the exact stored type and never widens, so each accepted type needs its own
// attempt. An index past the end and a type not tried here both reach the logged fallback.
int32_t itemArgInt32(const Args& args, size_t i, int32_t fallback) {
    if (i < args.size()) {
        const std::any& a = args[i];
        if (const auto* v = std::any_cast<int32_t>(&a)) {
            return *v;
        }
        if (const auto* v = std::any_cast<int64_t>(&a)) {
            // A 64-bit value is taken only when it fits: 2147483647 passes, while 2147483648
            // matches no later cast either and ends in the fallback instead of wrapping to a
            // negative number.
            if (*v >= INT32_MIN && *v <= INT32_MAX) {
                return static_cast<int32_t>(*v);
            }
        }
        if (const auto* v = std::any_cast<int16_t>(&a)) {
            return *v;
        }
        if (const auto* v = std::any_cast<uint8_t>(&a)) {
            return *v;
        }
        if (const auto* v = std::any_cast<bool>(&a)) {
            return *v ? 1 : 0;
        }
    }
    LoggerHelper::ErrorF("item window: argument {} of {} is no 32-bit number", i, args.size());
    return fallback;
}

bool itemArgBool(const Args& args, size_t i, bool fallback) {
    if (i < args.size()) {
        if (const auto* v = std::any_cast<bool>(&args[i])) {
            return *v;
        }
        // Openers may box a flag as a 32-bit number: 0 is false, anything else, such as 2 or -1,
        // is true. Other integer widths give the fallback.
        if (const auto* v = std::any_cast<int32_t>(&args[i])) {
            return *v != 0;
        }
    }
    LoggerHelper::ErrorF("item window: argument {} of {} is no bool", i, args.size());
    return fallback;
}

namespace {

// An argument that is no item gives a null pointer without a log entry, unlike the number readers,
// so windows have to expect a null item.
ItemVoPtr itemAt(const Args& a, size_t i) {
    return argIs<ItemVoPtr>(a, i) ? std::any_cast<ItemVoPtr>(a[i]) : nullptr;
}

std::any anyAt(const Args& a, size_t i) {
    return i < a.size() ? a[i] : std::any();
}

// How each window name reads its open arguments.
using Reader = void (*)(ItemWndOpenData& d, const Args& a);

// The slot is a pointer to member, so the table needs no live ItemManager; managerSlot receives it
// at registration.
struct Entry {
    std::string_view name;
    engine::Ref<ItemWindow> ItemManager::*slot;
    Reader read;
};

void readNothing(ItemWndOpenData&, const Args&) {}
void readItem0(ItemWndOpenData& d, const Args& a) {
    d.item = itemAt(a, 0);
}
void readTips(ItemWndOpenData& d, const Args& a) {
    readItemTipsArgs(d, a);
}
} // namespace

// Arguments 1 to 4 are optional: the size is tested before converting, so leaving them out takes
// the default without logging an error. Opening with just [1001] gives protoId 1001, no item,
// showinfo true and onlyshow 5. The prototype has no such test, so an empty list logs an error and
// gives 0.
void readItemTipsArgs(ItemWndOpenData& d, const Args& a) {
    d.protoId = itemArgInt32(a, 0, 0);
    d.item = a.size() > 1 ? itemAt(a, 1) : nullptr;
    d.showinfo = a.size() > 2 ? itemArgBool(a, 2, true) : true;
    d.onlyshow = a.size() > 3 ? itemArgInt32(a, 3, 5) : 5;
    if (a.size() > 4 && argIs<std::shared_ptr<GemStoneVo>>(a, 4)) {
        d.gemstone = std::any_cast<std::shared_ptr<GemStoneVo>>(a[4]);
    }
}

namespace {
void readProto0(ItemWndOpenData& d, const Args& a) {
    d.protoId = itemArgInt32(a, 0, 0);
}
// Both numbers are expected; a missing slot id is logged and read as 0.
void readSuit(ItemWndOpenData& d, const Args& a) {
    d.protoId = itemArgInt32(a, 0, 0);
    d.slotId = itemArgInt32(a, 1, 0);
}
void readChoose(ItemWndOpenData& d, const Args& a) {
    d.item = itemAt(a, 0);
    d.preview = a.size() > 1 ? itemArgBool(a, 1, false) : false;
    // The record stays boxed, so the window has to cast it to the type its opener stored.
    d.choose = a.size() > 2 ? a[2] : std::any();
}
// Shares the `choose` field with the gem-stone reader below; equipInfoType is what tells the two
// apart afterwards.
void readEquipInfo(ItemWndOpenData& d, const Args& a) {
    d.choose = anyAt(a, 0);
    d.equipInfoType = 1;
}
void readGemInfo(ItemWndOpenData& d, const Args& a) {
    d.choose = anyAt(a, 0);
    d.equipInfoType = 2;
}
void readFirst(ItemWndOpenData& d, const Args& a) {
    d.choose = anyAt(a, 0);
}

using M = ItemManager;
// Rows are registered from top to bottom. Name, slot and reader of a row belong together: a wrong
// slot would store the window under another window's member.
const Entry ENTRIES[] = {
    {WndNameDefine::ITEM_WND_NAME, &M::m_wnd, readNothing},
    {WndNameDefine::ITEM_SELL_WND_NAME, &M::m_sellwnd, readItem0},
    {WndNameDefine::UN_EQUIP_WND_NAME, &M::m_equiptipwnd, readTips},
    {WndNameDefine::PROPO_TIP_WND_NAME, &M::m_propoTip, readProto0},
    {WndNameDefine::ITEM_ONEKEY_SELL_WND, &M::m_onekeysellwnd, readNothing},
    {WndNameDefine::ITEM_BATCH_USE_WND, &M::m_bachsellwnd, readItem0},
    {WndNameDefine::ITEM_CARD_USE_WND, &M::m_cardusewnd, readNothing},
    {WndNameDefine::ITEM_BOXPREVIEW_WND, &M::m_boxpreviewwnd, readProto0},
    {WndNameDefine::ITEM_SUIT_WND, &M::m_suitwnd, readSuit},
    {WndNameDefine::ITEM_CHOOSE_WND, &M::m_choosewnd, readChoose},
    {WndNameDefine::EQUIP_INFO_WND, &M::m_equipinfownd, readEquipInfo},
    {WndNameDefine::EQUIP_GEMSTONE_INFO_WND, &M::m_gemstoneinfownd, readGemInfo},
    {WndNameDefine::ITEM_COST_CHOOSE_WND, &M::m_itemcostchoosewnd, readFirst},
    {WndNameDefine::CHOOSE_ITEM_WND, &M::m_chooseItemWnd, readNothing},
    {WndNameDefine::ITEM_BATCH_BUY_WND, &M::m_batchbuywnd, readFirst},
};

} // namespace

ItemWindow* refuseItemWindow(std::string_view wndName, engine::GameObject& /*layout*/) {
    LoggerHelper::ErrorF("item window {}: no window class is installed for it; it does not open", wndName);
    return nullptr;
}

void registerItemWindows() {
    PopWindowManager& pw = Global::use<PopWindowManager>();
    for (const Entry& e : ENTRIES) {
        // The callbacks run when a window opens, long after this loop has ended, so they capture
        // their own copy of the name.
        std::string name(e.name);
        LayoutWindowCalls<ItemWindow> calls;
        calls.make = [name](engine::GameObject& go) {
            ItemWindow* wnd = nullptr;
            // The makers are looked up at each opening, not at registration, so one installed
            // later is still found. An empty function stored under the name counts as absent and
            // leads to `make`.
            const ItemWindowFactories& makers = Services<ItemWindowFactories>::get();
            if (auto it = makers.byName.find(name); it != makers.byName.end() && it->second) {
                // Null from this maker ends in the plain ItemWindow at the bottom, whereas null
                // from `make` is handed back as it is.
                wnd = it->second(go);
            } else if (makers.make) {
                // None: the name is refused, and nothing opens.
                return makers.make(name, go);
            }
            // Without the item feature's set-up (a test of another feature) the base stands in
            // and keeps what it was given.
            return wnd ? wnd : go.AddComponent<ItemWindow>();
        };
        // An open always builds a new window and replaces the stored one.
        calls.opened = [name, read = e.read](ItemWindow& wnd, const std::vector<engine::GameObject*>& objs,
                                             const Args& list) {
            wnd.m_wndName = name;
            wnd.m_open.args = list;
            // Index 0 is the window's own layout and is skipped: with three loaded objects,
            // templates[0] and templates[1] are the second and third.
            for (size_t i = 1; i < objs.size(); ++i) {
                wnd.m_open.templates.emplace_back(objs[i]);
            }
            read(wnd.m_open, list);
            wnd.onOpened();
        };
        registerWindow<ItemWindow, ItemWindow>(pw, name, WindowLayer::Wnd, managerSlot(e.slot), std::move(calls));
    }
}

} // namespace kt
