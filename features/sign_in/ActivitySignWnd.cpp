/*
 * Builds the monthly sign-in window once, fills it from the server's date and the sign-in manager,
 * and repaints parts of it when the activity hub reports a change. Opening runs setData, which
 * creates the widgets on its first call and then draws the month, the signed count and the boxes.
 * The hub's callbacks look the window up through slot() when they fire, so they do nothing while
 * it is closed. m_built holds back redraws that arrive before the widgets exist.
 */
#include "features/sign_in/ActivitySignWnd.h"
#include "features/sign_in/SignCalendar.h"

#include "core/Global.h"
#include "core/lang/StringUtils.h"
#include "core/log/LoggerHelper.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/Instantiate.h"
#include "features/activity/ActivityPanelCalls.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "features/mainui/ResourceBars.h"
#include "features/sign_in/SignCells.h"
#include "features/sign_in/SignManager.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/activity.h"
#include "tables/score_sign_in.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"
#include "ui/windows/WndTitle.h"

namespace kt {

namespace {

using engine::GameObject;

// The window manager gets this reference's address at registration and openActivitySignWnd reads
// it, so both must use this one slot.
engine::Ref<ActivitySignWnd>& slot() {
    static engine::Ref<ActivitySignWnd> wnd;
    return wnd;
}

} // namespace

void ActivitySignWnd::setData() {
    if (!m_built) {
        _init();
    }
    initWnd(true);
}

void ActivitySignWnd::_init() {
    m_built = true;
    GameObject* go = gameObject();
    attachResourceBar(widget::childAt(go, "TopRight/BuyTitle"), ResourceTypeDefine::PHYSICAL, ResourceTypeDefine::MONEY,
                      ResourceTypeDefine::GOLD, typeName());
    // col sets the grid's columns here and the page's width in initContent, so the two agree. It
    // has to stay 7 for the days to stand under the seven weekday heads.
    m_grid = addSignDayGrid(widget::childAt(go, "contentview/content"), widget::childAt(go, "DataCell"),
                            {.direction = QVGridList::ScrollDirection::VERTICAL,
                             .cellW = 98,
                             .cellH = 50,
                             .colNum = col,
                             .rowNum = 1,
                             .startX = 62,
                             .startY = -28,
                             .riskDis = 2,
                             .canDrag = false});
    m_boxesCell = takeSignBoxes(go, "boxes/");
    closeOnRelease(widget::childAt(go, "closeBtn"), NAME, CloseSound::Back);
    const auto* activity = Proto::fixed_rows::ACTIVITY_SIGN_IN.find("the sign-in window has no title");
    widget::setText(widget::labelAt(go, "titleLb"), activity ? activity->name.str() : std::string());
    widget::setText(widget::labelAt(go, "tipsLb"), UIUtils::lanStr("SIGN_LANGUAGE_REPAIR_SIGN_TIP_STR"));
    setSignWeekLabels(go, "week/");
    widget::setText(widget::labelAt(go, "signstrLb"), UIUtils::lanStr("SIGN_LANGUAGE_SIGN_MONTH_ADD_STR"));
}

void ActivitySignWnd::initWnd(bool /*first*/) {
    if (!m_built) {
        return;
    }
    // The date is read once, so the month's name and the grid's page agree even when midnight
    // passes during the redraw.
    const DateTime d = signServerDate();
    GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "monthLb"), UIUtils::lanStr(StringUtils::MONTH_TEXTS.key(d.month)));
    initContent(d.year, d.month);
    widget::setText(
        widget::labelAt(go, "signLb"),
        UIUtils::lanStr("SIGN_LANGUAGE_DAY_STR", {std::to_string(Global::use<SignManager>().getAccSignNum())}));
    fillSignBoxes(m_boxesCell, "the sign-in window");
}

void ActivitySignWnd::initContent(int32_t year, int32_t month) {
    if (m_grid) {
        // With 7 columns and 6 rows the page has 42 places. The longest case, 6 leading days and
        // 31 of the month, takes 37, and 5 days of the next month fill the rest.
        m_grid->SetData(toGridData(signMonthPage(year, month, col, row)));
    }
}

void ActivitySignWnd::redrawDay(int32_t day) {
    if (!m_grid) {
        return;
    }
    if (auto* cell = dynamic_cast<SignCell*>(m_grid->GetCellById(GridDataId(int64_t{day})))) {
        cell->updateSignState();
    }
}

// One more signed day changes the total, and with it possibly what a box offers, so the count and
// the boxes are refreshed along with the day's cell.
void ActivitySignWnd::onSignUpdate(int32_t day) {
    if (!m_built) {
        return;
    }
    redrawDay(day);
    widget::setText(
        widget::labelAt(gameObject(), "signLb"),
        UIUtils::lanStr("SIGN_LANGUAGE_DAY_STR", {std::to_string(Global::use<SignManager>().getAccSignNum())}));
    for (auto& box : m_boxesCell) {
        if (box) {
            box->onUpdateState(false);
        }
    }
}

void ActivitySignWnd::onDayChange() {
    if (!m_built) {
        return;
    }
    const int32_t today = signToday();
    // Yesterday loses the current day's look and today takes it. On the 1st this asks for id 0,
    // which no sign cell has: days count from 1 and days outside the month share -1.
    redrawDay(today - 1);
    redrawDay(today);
}

// Before the build there are no boxes, so the loop needs no m_built check. A box without data is
// skipped because its id is not set yet.
void ActivitySignWnd::onSignAccUpdate(int32_t accId) {
    for (auto& box : m_boxesCell) {
        if (box && box->getIsReady() && box->getData() == accId) {
            box->onUpdateState(false);
            return;
        }
    }
}

void installActivitySignWnd() {
    WindowCalls<ActivitySignWnd> calls;
    calls.opened = [](ActivitySignWnd& wnd, const Args&) {
        wnd.setMyWndname(std::string(ActivitySignWnd::NAME));
        wnd.setData();
    };
    registerWindow<ActivitySignWnd, ActivitySignWnd>(
        Global::use<PopWindowManager>(), ActivitySignWnd::NAME, WindowLayer::Wnd, [] { return &slot(); },
        std::move(calls));
}

ActivitySignWnd* openActivitySignWnd() {
    return slot().get();
}

namespace {

// A hub call that redraws the sign-in window while it is open, and does nothing otherwise.
template <class... P> auto onOpenWindow(void (ActivitySignWnd::*redraw)(P...)) {
    // The lambda keeps the method pointer and not the window, so it can be installed before the
    // window is ever opened and holds no stale pointer after it closes.
    return [redraw](P... args) {
        if (ActivitySignWnd* wnd = openActivitySignWnd()) {
            (wnd->*redraw)(args...);
        }
    };
}

} // namespace

void installActivitySignCalls() {
    auto& calls = ActivityPanelHooks::get();
    calls.signUpdate = onOpenWindow(&ActivitySignWnd::onSignUpdate);
    calls.signDayChange = onOpenWindow(&ActivitySignWnd::onDayChange);
    calls.signMonthChange = onOpenWindow(&ActivitySignWnd::onMonthChange);
    calls.signAccUpdate = onOpenWindow(&ActivitySignWnd::onSignAccUpdate);
}

} // namespace kt
