#pragma once
// The base of the tavern's seven windows: the layouts handed over after the window's own, the
// open arguments once they are checked, and the relays the tavern manager passes on while the
// window is open (empty here; each window overrides those it shows). Until a window's own class
// is registered for its name, the base stands in and keeps what it was given.
//
// Every window name takes its own arguments; `setData` refuses a missing or mistyped one with a
// log line, keeps nothing, and leaves the window empty.
#include "core/Args.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WindowRegistration.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

class NewBarData;

// Opens the tavern window with `args`: over the main city, once the player is back there from
// elsewhere, or at once with the city's other windows closed.
void goToTavern(const Args& args = {});

// The open arguments of the tavern windows, as checked.
struct NewBarOpenData {
    int32_t index = -1;               // BarWnd: the part shown first; BarCardWnd: the card panel
    bool flag = false;                // BarWnd: second argument; BarRecuitWnd: display only
    int32_t nextIndex = -1;           // BarWnd: the card panel the recruit window opens with
    int32_t protoId = 0;              // BarRecuitWnd
    int32_t advance = 0;              // BarRecuitWnd
    std::vector<int32_t> protoids;    // BarRecruitSuccessWnd
    int32_t drawType = 0;             // BarRecruitSuccessWnd
    int32_t useCard = 0;              // BarRecruitSuccessWnd: 1 to 3 a card paid
    const NewBarData* data = nullptr; // NewBarDiscountWnd
};

// Checks of one open argument, for the windows of the tavern and the features after it: false,
// with a log line naming the window and the argument, when it is missing (where required) or of
// another type; an absent optional argument keeps the default in `out`.
struct OpenArgCheck {
    static bool refuse(std::string_view wndName, size_t i, const char* wanted);
    static bool optionalInt(std::string_view wndName, const Args& list, size_t i, int32_t& out);
    static bool requiredInt(std::string_view wndName, const Args& list, size_t i, int32_t& out);
    static bool optionalBool(std::string_view wndName, const Args& list, size_t i, bool& out);
    template <class T>
    static bool required(std::string_view wndName, const Args& list, size_t i, T& out, const char* wanted) {
        if (!argIs<T>(list, i)) {
            return refuse(wndName, i, wanted);
        }
        out = std::any_cast<T>(list[i]);
        return true;
    }
};

// A window that keeps its name, the layouts loaded after its own and its checked open arguments:
// `Derived::readOpenArgs` (name, arguments, out) answers false, logged, for a missing or mistyped
// argument, and the window then holds no data.
template <class Derived, class OpenData> class CheckedWindow : public NewBaseWnd {
public:
    std::string m_wndName;
    // The loaded layouts after the window's own, in their configured order.
    std::vector<engine::Ref<engine::GameObject>> m_templates;
    OpenData m_open;
    // The last open arguments were read: a refused set leaves the window holding none.
    bool m_openValid = false;

    void setData(const Args& list) override {
        OpenData d;
        if (!Derived::readOpenArgs(m_wndName, list, d)) {
            m_openValid = false;
            return;
        }
        m_open = std::move(d);
        m_openValid = true;
    }
};

// Registers a checked window under the window layer, kept in a slot of its own class or of a base
// class: the open function names it, keeps the later layouts and hands it the arguments; `closed`
// runs after a close.
template <class WndT, class Mgr, class SlotT>
bool registerCheckedWindowAs(std::string_view name, engine::Ref<SlotT> Mgr::*slot,
                             std::function<void(const Args&)> closed = nullptr) {
    LayoutWindowCalls<WndT> calls;
    calls.opened = [name = std::string(name)](WndT& wnd, const std::vector<engine::GameObject*>& objs,
                                              const Args& list) {
        wnd.m_wndName = name;
        for (size_t i = 1; i < objs.size(); ++i) {
            wnd.m_templates.emplace_back(objs[i]);
        }
        wnd.setData(list);
    };
    calls.closed = std::move(closed);
    return registerWindow<WndT>(name, WindowLayer::Wnd, slot, std::move(calls));
}

class NewBarWindow : public CheckedWindow<NewBarWindow, NewBarOpenData> {
public:
    // Checks the arguments of the window's name; false (logged) when one is missing or mistyped.
    static bool readOpenArgs(std::string_view wndName, const Args& list, NewBarOpenData& out);
};

// What the tavern manager passes on to its open windows, one interface per window that takes any;
// such a window answers every member of its interface.

// The tavern window ("BarRecuitWnd").
class TavernWndCalls {
public:
    virtual ~TavernWndCalls() = default;
    virtual void onCloseDetailWnd() = 0;
    virtual void updateActivityStateChange() = 0;
    virtual void updateTipVisible(int32_t kind) = 0;
    virtual void setTitleShow(bool show) = 0;
};

// The discount window.
class DiscountWndCalls {
public:
    virtual ~DiscountWndCalls() = default;
    virtual void updateTipVisible(int32_t kind) = 0;
    virtual void setTitleShow(bool show) = 0;
    virtual void initHero() = 0;
};

// The recruit window.
class RecruitWndCalls {
public:
    virtual ~RecruitWndCalls() = default;
    virtual void OnFreetimeUpdate(int32_t type) = 0;
    virtual void UpdateFirstCostDraw(int32_t type, int32_t tag) = 0;
    virtual void onActivityStateChange() = 0;
    virtual void UpdateFree10Draw(int32_t type) = 0;
};

// The recycling window.
class RecycleWndCalls {
public:
    virtual ~RecycleWndCalls() = default;
    virtual void OnSellSuccess() = 0;
    virtual void OnSellRideSuccess() = 0;
};

// Registers the seven windows with the window manager. The tavern manager calls it when it is made;
// the set-up (RecruitingSetup.cpp), which sees every folder, defines it.
void registerNewBarWindows();

} // namespace kt
