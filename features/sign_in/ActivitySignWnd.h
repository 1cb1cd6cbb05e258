#pragma once
// The activity hub's monthly sign-in window: the current server month as a calendar of day cells,
// the count of signed days and five accumulated-reward boxes, with the stamina, money and gold bar
// on top. It keeps no state of its own; it redraws when the sign-in passes on a change.
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "ui/windows/BaseWnd.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace kt {

class QVGridList;
class SignAccCell;

class ActivitySignWnd : public BaseWnd {
public:
    static constexpr std::string_view NAME = WndNameDefine::ACTIVITY_SIGN_UP_WND_NAME;

    std::string_view typeName() const override { return "ActivitySignWnd"; }
    void setData();
    void initWnd(bool first);
    void onSignUpdate(int32_t day);
    void onDayChange();
    void onMonthChange() { initWnd(false); }
    void onSignAccUpdate(int32_t accId);

    int32_t col = 7;
    int32_t row = 6;
    QVGridList* grid() const { return m_grid.get(); }
    const std::vector<engine::Ref<SignAccCell>>& boxes() const { return m_boxesCell; }

private:
    void _init();
    void initContent(int32_t year, int32_t month);
    void redrawDay(int32_t day);

    engine::Ref<QVGridList> m_grid;
    std::vector<engine::Ref<SignAccCell>> m_boxesCell;
    bool m_built = false;
};

// Registers "ActivitySignWnd" with the window manager (in place of the hub's awaited name).
void installActivitySignWnd();
// The hub's sign-in window while it is open, else none.
ActivitySignWnd* openActivitySignWnd();
// Answers the hub's sign-in callbacks with the open window's redraws.
void installActivitySignCalls();

} // namespace kt
