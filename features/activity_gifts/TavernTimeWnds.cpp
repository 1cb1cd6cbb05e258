/*
 * Runs two limited-time windows over one shared flow, for which the derived classes supply the
 * activity type, the running flag and the time left. initWnd() chooses between the running and the
 * ended state. While running, Update() rewrites the time on due ticks, and the first value of zero
 * or less switches to the ended state through onActivityFin(). Flag and time both come from bar(),
 * and a missing bar() counts as ended.
 */
#include "features/activity_gifts/TavernTimeWnds.h"

#include "core/Global.h"
#include "core/util/TimeUtils.h"
#include "defs/ActivityDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "features/activity_gifts/GiftWidgets.h"
#include "features/activity_gifts/GiftWndAccess.h"
#include "features/player/PlayerServices.h"
#include "features/recruiting/NewBarManager.h"
#include "features/world_map/WorldManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"
#include "world/scene/SceneManager.h"

namespace kt {

namespace {

constexpr float END_CAPTION_X = 104.f;

using gift_wnds::detail::slotOf;

// W has to offer NAME and a setData() without arguments; the slot is picked by the window type.
template <class W> void installFilledOnOpen() {
    WindowCalls<W> calls;
    calls.opened = [](W& wnd, const Args&) { wnd.setData(); };
    registerWindow<W, W>(
        Global::use<PopWindowManager>(), W::NAME, WindowLayer::Wnd, [] { return &slotOf<W>(); }, std::move(calls));
}

using gift_wnds::detail::bar;

} // namespace

void ActivityTavernTimeWnd::setData() {
    dataCame([this] { init(); });
}

void ActivityTavernTimeWnd::init() {
    engine::GameObject* go = gameObject();
    activity_widgets::addTopBar(widget::childAt(go, "topTitle"));
    widget::setText(widget::labelAt(go, "titleLb"), gifts::activityTitle(activityType()));
    widget::setText(widget::labelAt(go, "limit/tipsLb"), UIUtils::lanStr(tipKey()));
    widget::setText(widget::labelAt(go, "limit/goBtn/btnLb"),
                    UIUtils::lanStr("ACTIVITY_LANGUAGE_LIMIT_TIME_GO_BTN_STR"));
    // The name comes from wndName() because this code serves more than one window, and the close
    // button must name the one it sits on.
    closeOnRelease(widget::childAt(go, "closeBtn"), wndName(), CloseSound::Back);
    widget::onClick(widget::childAt(go, "limit/goBtn"), this, [](auto&) { goToTavern(); });
}

void ActivityTavernTimeWnd::initWnd() {
    if (!running()) {
        onActivityFin();
        return;
    }
    engine::GameObject* go = gameObject();
    m_iscounttime = true;
    // Button and counter are shown explicitly because onActivityFin() may have hidden them before.
    widget::show(widget::childAt(go, "limit/goBtn"), true);
    widget::show(widget::childAt(go, "limit/countTimeLb"), true);
    widget::setText(widget::labelAt(go, "limit/countTimeStrLb"),
                    UIUtils::lanStr("ACTIVITY_LANGUAGE_LIMIT_TIME_COUNT_TIME_STR"));
}

// Reached from initWnd() when nothing is running and from updateLefttime() when the time is up.
// Clearing m_iscounttime makes Update() return early, so the end is drawn once and not again on
// each tick.
void ActivityTavernTimeWnd::onActivityFin() {
    engine::GameObject* go = gameObject();
    m_iscounttime = false;
    widget::show(widget::childAt(go, "limit/goBtn"), false);
    widget::show(widget::childAt(go, "limit/countTimeLb"), false);
    placeEndCaption();
    widget::setText(widget::labelAt(go, "limit/countTimeStrLb"),
                    UIUtils::lanStr("ACTIVITY_LANGUAGE_LIMIT_TIME_COUNT_END_TIME_STR"));
}

void ActivityTavernTimeWnd::updateLefttime() {
    const int32_t left = leftTime();
    // With 1 second left the label is still written; at 0 or below the ended state takes its
    // place.
    if (left <= 0) {
        onActivityFin();
        return;
    }
    widget::setText(widget::labelAt(gameObject(), "limit/countTimeLb"), TimeUtils::formatTime(left));
}

void ActivityTavernTimeWnd::Update() {
    if (!m_iscounttime) {
        return;
    }
    if (m_tick.due()) {
        updateLefttime();
    }
}

int32_t ActivityFreetenDrawWnd::activityType() const {
    return static_cast<int32_t>(ActivityDefine::ActivityType::FREETENDRAW);
}
bool ActivityFreetenDrawWnd::running() const {
    return bar() && bar()->getIsInFree10DrawActivity();
}
// The 0 for a missing bar() is a value that updateLefttime() takes as ended.
int32_t ActivityFreetenDrawWnd::leftTime() const {
    return bar() ? bar()->getFree10DrawActivityLeftTime() : 0;
}
void ActivityFreetenDrawWnd::placeEndCaption() {
    if (auto* caption = widget::labelAt(gameObject(), "limit/countTimeStrLb")) {
        // The pivot is set before the position is read, so the x written last stands whatever
        // setPivot() does to the transform; the other coordinates are kept.
        caption->setPivot(engine::ui::Pivot::Center);
        auto p = caption->transform()->localPosition();
        p.x = END_CAPTION_X;
        caption->transform()->setLocalPosition(p);
    }
}

int32_t ActivityLimitWnd::activityType() const {
    return static_cast<int32_t>(ActivityDefine::ActivityType::LIMITTIME);
}
bool ActivityLimitWnd::running() const {
    return bar() && bar()->getIsInActivity();
}
int32_t ActivityLimitWnd::leftTime() const {
    return bar() ? bar()->getLeftTime() : 0;
}

void installFreeTenDrawWnd() {
    installFilledOnOpen<ActivityFreetenDrawWnd>();
}
void installLimitWnd() {
    installFilledOnOpen<ActivityLimitWnd>();
}

} // namespace kt
