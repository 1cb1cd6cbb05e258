#pragma once
// The base of the tavern's seven windows: the layouts handed over after the window's own, the
// open arguments once they are checked, and the relays the tavern manager passes on while the
// window is open (empty here; each window overrides those it shows). Until a window's own class
// is registered for its name, the base stands in and keeps what it was given.
//
// Every window name takes its own arguments; `setData` refuses a missing or mistyped one with a
// log line, keeps nothing, and leaves the window empty.
#include "core/Args.h"
#include "engine/GameObject.h"
#include "ui/windows/BaseWnd.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

class NewBarData;

struct NewBarWndNames {
    static constexpr std::string_view BAR = "BarWnd";
    static constexpr std::string_view CARD = "BarCardWnd";
    static constexpr std::string_view RECYCLE = "BarRecycleWnd";
    static constexpr std::string_view SHOW = "BarShowWnd";
    static constexpr std::string_view INFO = "BarRecuitWnd";
    static constexpr std::string_view SUCCESS = "BarRecruitSuccessWnd";
    static constexpr std::string_view DISCOUNT = "NewBarDiscountWnd";
};

// The open arguments of the tavern windows, as checked.
struct NewBarOpenData {
    int32_t index = -1;               // BarWnd: the part shown first; BarCardWnd: the card panel
    bool flag = false;                // BarWnd: second argument; BarRecuitWnd: display only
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

class NewBarWindow : public NewBaseWnd {
public:
    std::string m_wndName;
    // The loaded layouts after the window's own, in their configured order.
    std::vector<engine::Ref<engine::GameObject>> m_templates;
    NewBarOpenData m_open;

    // Checks the arguments of the window's name; false (logged) when one is missing or mistyped.
    static bool readOpenArgs(std::string_view wndName, const Args& list, NewBarOpenData& out);
    void setData(const Args& list) override;

    // Tavern window.
    virtual void onCloseDetailWnd() {}
    virtual void updateActivityStateChange() {}
    // Tavern and discount windows.
    virtual void updateTipVisible(int32_t /*kind*/) {}
    virtual void setTitleShow(bool /*show*/) {}
    // Recruit window.
    virtual void OnFreetimeUpdate(int32_t /*type*/) {}
    virtual void UpdateFirstCostDraw(int32_t /*type*/, int32_t /*tag*/) {}
    virtual void onActivityStateChange() {}
    virtual void UpdateFree10Draw(int32_t /*type*/) {}
    // Recycling window.
    virtual void OnSellSuccess() {}
    virtual void OnSellRideSuccess() {}
    // Discount window.
    virtual void initHero() {}
};

// Keeps the loaded layouts after the window's own (the templates a window copies).
void keepLaterLayouts(std::vector<engine::Ref<engine::GameObject>>& into, const std::vector<engine::GameObject*>& objs);

// Registers the seven windows with the window manager (the tavern manager's constructor calls it).
void registerNewBarWindows();

} // namespace kt
