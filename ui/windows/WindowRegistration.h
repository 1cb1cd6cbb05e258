#pragma once
// Typed window registration: one call gives a window name its open and close handlers, built on
// PopWindowManager::registFunc. The open handler copies the first loaded layout under a layer of
// the interface root, adds the window component, keeps the window in its manager's slot and
// returns it; the close handler tears the window down and empties the slot.
//
//     registerWindow<DemoWnd>(WndNameDefine::DEMO_WND, WindowLayer::Wnd, &DemoManager::m_demoWnd);
#include "core/Args.h"
#include "engine/GameObject.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/PopWindowManager.h"

#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace kt {

// The layers of the interface root that windows go under.
enum class WindowLayer { MainUI, BattleFly, WndBg, Wnd, PopWnd, Tips, Msg, UIEffect };

// The layer's object; none before the interface root is found.
engine::GameObject* windowLayer(WindowLayer layer);

// A copy of the first loaded layout under the layer; none (logged) when the layout did not load.
engine::GameObject* instantiateWindowLayout(const std::vector<engine::GameObject*>& objs, WindowLayer layer,
                                            std::string_view wndName);

// What a registration may add to the handlers: `opened` runs with the new window and the open
// arguments before the window is handed back, `closed` with the close arguments after the window
// is torn down.
template <class WndT> struct WindowCalls {
    std::function<void(WndT& wnd, const Args& list)> opened;
    std::function<void(const Args& list)> closed;
};

// The same for windows that keep the layouts loaded after their own (templates they copy):
// `opened` also gets every loaded layout, the window's own first. `make` adds the window's
// component to the copied layout when a name's window is of a kind chosen at set-up (none: the
// registered kind itself); a make that adds nothing opens nothing.
template <class WndT> struct LayoutWindowCalls {
    std::function<void(WndT& wnd, const std::vector<engine::GameObject*>& objs, const Args& list)> opened;
    std::function<void(const Args& list)> closed;
    std::function<WndT*(engine::GameObject& go)> make;
};

// The general form: `slotOf` finds the slot that holds the open window, or none once the slot's
// owner is gone (then nothing opens, and a close only reports).
template <class WndT, class SlotT>
bool registerWindow(PopWindowManager& pw, std::string_view wndName, WindowLayer layer,
                    std::function<engine::Ref<SlotT>*()> slotOf, LayoutWindowCalls<WndT> calls) {
    static_assert(std::is_base_of_v<BaseWnd, WndT> && std::is_base_of_v<SlotT, WndT>,
                  "the window is a window, and the slot can hold it");
    std::string name(wndName);
    auto open = [name, layer, slotOf, opened = std::move(calls.opened), make = std::move(calls.make)](
                    const std::vector<engine::GameObject*>& objs, const Args& list) -> BaseWnd* {
        engine::Ref<SlotT>* slot = slotOf();
        if (!slot) {
            return nullptr;
        }
        engine::GameObject* go = instantiateWindowLayout(objs, layer, name);
        if (!go) {
            return nullptr;
        }
        WndT* wnd = make ? make(*go) : go->AddComponent<WndT>();
        if (!wnd) {
            // No window for the layout: its copy goes too, so nothing of it is left on the layer.
            engine::Object::Destroy(go);
            return nullptr;
        }
        *slot = wnd;
        if (opened) {
            opened(*wnd, objs, list);
        }
        return wnd;
    };
    auto close = [slotOf, closed = std::move(calls.closed)](const Args& list) {
        if (engine::Ref<SlotT>* slot = slotOf()) {
            if (*slot) {
                (*slot)->toDestory();
            }
            slot->reset();
        }
        if (closed) {
            closed(list);
        }
    };
    return pw.registFunc(wndName, std::move(open), std::move(close));
}

template <class WndT, class SlotT>
bool registerWindow(PopWindowManager& pw, std::string_view wndName, WindowLayer layer,
                    std::function<engine::Ref<SlotT>*()> slotOf, WindowCalls<WndT> calls = {}) {
    LayoutWindowCalls<WndT> withLayouts;
    if (calls.opened) {
        withLayouts.opened = [opened = std::move(calls.opened)](WndT& wnd, const std::vector<engine::GameObject*>&,
                                                                const Args& list) { opened(wnd, list); };
    }
    withLayouts.closed = std::move(calls.closed);
    return registerWindow<WndT, SlotT>(pw, wndName, layer, std::move(slotOf), std::move(withLayouts));
}

// The usual form: the slot is a member of a manager, reached through the manager's registry
// field (a manager without one, through its single instance), with the registry's window manager.
// The slot is none while no manager runs: opening a window does not make its manager.
template <class Mgr, class SlotT> std::function<engine::Ref<SlotT>*()> managerSlot(engine::Ref<SlotT> Mgr::*slot) {
    return [slot]() -> engine::Ref<SlotT>* {
        if constexpr (requires { GlobalSlot<Mgr>::field; }) {
            const auto mgr = Global::get<Mgr>();
            return mgr ? &((*mgr).*slot) : nullptr;
        } else {
            return Mgr::hasInstance() ? &((*Mgr::Instance()).*slot) : nullptr;
        }
    };
}

template <class WndT, class Mgr, class SlotT>
bool registerWindow(std::string_view wndName, WindowLayer layer, engine::Ref<SlotT> Mgr::*slot,
                    WindowCalls<WndT> calls = {}) {
    return registerWindow<WndT, SlotT>(Global::use<PopWindowManager>(), wndName, layer, managerSlot(slot),
                                       std::move(calls));
}
template <class WndT, class Mgr, class SlotT>
bool registerWindow(std::string_view wndName, WindowLayer layer, engine::Ref<SlotT> Mgr::*slot,
                    LayoutWindowCalls<WndT> calls) {
    return registerWindow<WndT, SlotT>(Global::use<PopWindowManager>(), wndName, layer, managerSlot(slot),
                                       std::move(calls));
}

// A manager's own open and close members as the window handlers of a name, for windows whose open
// needs more than the typed registration gives (several layouts, a component made elsewhere, a
// tip replaced first). The handlers do nothing once the manager is gone.
template <class Mgr, class WndT>
bool registerMemberHandlers(PopWindowManager& pw, std::string_view wndName, Mgr* mgr,
                            WndT* (Mgr::*open)(const std::vector<engine::GameObject*>&, const Args&),
                            void (Mgr::*close)(const Args&)) {
    const engine::Ref<Mgr> self(mgr);
    return pw.registFunc(
        wndName,
        [self, open](const std::vector<engine::GameObject*>& objs, const Args& list) -> BaseWnd* {
            return self ? (self.get()->*open)(objs, list) : nullptr;
        },
        [self, close](const Args& list) {
            if (self) {
                (self.get()->*close)(list);
            }
        });
}
template <class Mgr, class WndT>
bool registerMemberHandlers(std::string_view wndName, Mgr* mgr,
                            WndT* (Mgr::*open)(const std::vector<engine::GameObject*>&, const Args&),
                            void (Mgr::*close)(const Args&)) {
    return registerMemberHandlers(Global::use<PopWindowManager>(), wndName, mgr, open, close);
}

} // namespace kt
