/*
 * Draws the accumulated-charge panel for two activity types with one class; the mount variant only
 * overrides the type, the window name, the reward text and an extra label. Opening a window runs
 * setData, which hands init to dataCame, and drawWhenReady then fills the widgets that init looked
 * up. Days, taken boxes and time left are read afresh at each redraw instead of being kept in the
 * panel. Server replies come in through ActivityPanelHooks, find the open panel by its slot and
 * redraw just the part they concern, while Update drives the count-down.
 */
#include "features/activity_panels/AccChargeWnd.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/ActivityDefine.h"
#include "defs/ColorDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/activity/ActivityManager.h"
#include "features/activity/ActivityPanelCalls.h"
#include "features/activity_panels/PanelRules.h"
#include "features/activity_panels/PanelSupport.h"
#include "features/charging/ChargeManager.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/accumulated_reward.h"
#include "tables/activity.h"
#include "ui/effects/UIParticleEffectManager.h"
#include "ui/text/HtmlUtils.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

#include <string>

namespace kt {

namespace {

constexpr int32_t ACC_CHARGE = static_cast<int32_t>(ActivityDefine::ActivityType::ACCCHARGE);
using activity_panels::ACC_CHARGE_HORSE;
// The glow sorts under the hub's window, from which the panel is opened.

engine::Ref<ActivityAccChargeWnd>& accChargeSlot() {
    // The registration gives the window manager the address of this same reference, so
    // openAccChargeWnd sees whatever window the manager has put there. The two variants need
    // separate slots because each is registered as its own window.
    static engine::Ref<ActivityAccChargeWnd> wnd;
    return wnd;
}
engine::Ref<ActivityAccChargeHorseWnd>& horseSlot() {
    static engine::Ref<ActivityAccChargeHorseWnd> wnd;
    return wnd;
}

// The variant's state, by activity type.
bool runningOf(int32_t type) {
    // Every type other than ACC_CHARGE_HORSE is answered with the hero activity's state, here and
    // in leftOf; neither reports an unknown type.
    return type == ACC_CHARGE_HORSE ? Global::use<ActivityManager>().getIsInAccChargeHorseActivity()
                                    : Global::use<ActivityManager>().getIsInAccChargeActivity();
}
int32_t leftOf(int32_t type) {
    return type == ACC_CHARGE_HORSE ? Global::use<ActivityManager>().getAccChargeHorseLeftTimes()
                                    : Global::use<ActivityManager>().getAccChargeLeftTimes();
}

} // namespace

void ActivityAccChargeWnd::setData() {
    dataCame([this] { init(); });
}

// Relies on init having filled m_dayLbs and the box sprites. The boxes have no call of their own
// here because updateDayBar redraws them too, and fillExtra lets a variant add its labels without
// overriding the whole draw.
void ActivityAccChargeWnd::drawWhenReady() {
    widget::setText(widget::labelAt(gameObject(), "rewardLb"),
                    HtmlUtils::getWidgetColorText(rewardText(), ColorDefine::NORMALDESCOLOR));
    for (int32_t n = 1; n <= 7; ++n) {
        widget::setText(m_dayLbs[n - 1], UIUtils::lanStr("SIGN_LANGUAGE_DAY_STR", {std::to_string(n)}));
    }
    updateDayBar();
    fillExtra();
    updateTime();
}

int32_t ActivityAccChargeWnd::activityType() const {
    return ACC_CHARGE;
}

std::string ActivityAccChargeWnd::rewardText() const {
    return UIUtils::lanStr("ACTIVITY_ACCCHARGE_TIP_STR");
}

int32_t ActivityAccChargeHorseWnd::activityType() const {
    return ACC_CHARGE_HORSE;
}

std::string ActivityAccChargeHorseWnd::rewardText() const {
    // Without the table row the text still appears, with 0 as the least value.
    const auto* row = Proto::fixed_rows::HORSE_RECHARGE_FIRST_TIER.find("no least value shown");
    return UIUtils::lanStr("ACTIVITY_ACCCHARGE_HORSE_TIP_STR", {std::to_string(row ? row->minvalue : 0)});
}

void ActivityAccChargeHorseWnd::onAccChargeHorseDayVipExp() {
    widget::setText(widget::labelAt(gameObject(), "vipExpLb"),
                    UIUtils::lanStr("ACTIVITY_ACC_HORSE_DAY_VIP_EXP_STR",
                                    {std::to_string(Global::use<ActivityManager>().getAccChargeHorseDayVipExp())}));
}

void ActivityAccChargeWnd::init() {
    engine::GameObject* go = gameObject();
    activity_widgets::addTopBar(widget::childAt(go, "topbar"), WndNameDefine::ACTIVITY_ACC_CHARGE_NAME.data());
    for (int32_t n = 1; n <= 7; ++n) {
        m_marks[n - 1] = widget::childAt(go, "daywg/finish" + std::to_string(n));
        m_dayLbs[n - 1] = widget::labelAt(go, "daywg/dayLb" + std::to_string(n));
    }
    m_current = widget::childAt(go, "daywg/currentSp");
    m_threeBox = widget::spriteAt(go, "threeBoxSp");
    m_sevenBox = widget::spriteAt(go, "sevenBoxSp");
    m_time.bind(widget::labelAt(go, "timeLb"));
    // Read once and captured by value in the box handlers below, so both box windows open for this
    // panel's own variant.
    const int32_t type = activityType();
    // The row may be missing; the title is then blank and the rest of the panel still works.
    const auto* row = Proto::findRow<Proto::activity_proto>(type, Proto::mayLack);
    widget::setText(widget::labelAt(go, "titleLb"), row ? row->name.str() : std::string());
    widget::setText(widget::labelAt(go, "timeTitleLb"), UIUtils::lanStr("COMMON_COUNT_TIME_WITH_OUT_MAOHAO_STR"));
    widget::setText(widget::labelAt(go, "chargeBtn/btnLb"), UIUtils::lanStr("CHARGE_LANGUAGE_WND_TITLE_STR"));
    // wndName() is virtual, so the mount panel closes its own window and not the hero one.
    closeOnRelease(widget::childAt(go, "closeBtn"), wndName(), CloseSound::Back);
    widget::onClick(widget::childAt(go, "chargeBtn"), this,
                    [](auto&) { Global::use<ChargeManager>().onOpenChargeWnd(-1, -1, -1); });
    widget::onClick(widget::childAt(go, "threeBoxSp"), this, [type](ActivityAccChargeWnd&) {
        Global::use<PopWindowManager>().open(WndNameDefine::ACCCHARGE_BOX_WND_NAME, Args{type});
    });
    widget::onClick(widget::childAt(go, "sevenBoxSp"), this, [type](ActivityAccChargeWnd&) {
        Global::use<PopWindowManager>().open(WndNameDefine::ACCCHARGE_CHOOSE_WND_NAME, Args{type});
    });
}

void ActivityAccChargeWnd::onAccChargeDaysUpdates() {
    updateDayBar();
}

// Taking a reward does not change the day count, so the two boxes are redrawn and the day bar is
// left alone.
void ActivityAccChargeWnd::onAccChargeRewardGet() {
    updateBox(3);
    updateBox(7);
}

// The first `days` entries count as done. With days = 3, indexes 0 to 2 show their mark and the
// blue label, and indexes 3 to 6 hide the mark and use the normal colour. With 0 no mark shows,
// and from 7 on all do.
void ActivityAccChargeWnd::updateDayBar() {
    const int32_t days = activity_panels::accChargeDays(activityType());
    for (int32_t i = 0; i < 7; ++i) {
        widget::show(m_marks[i], i < days);
        if (m_dayLbs[i]) {
            m_dayLbs[i]->setColor(i < days ? ColorDefine::NUMBLUECOLOR : ColorDefine::NORMALDESCOLORVEC);
        }
    }
    const auto marker = activity_panels::accChargeMarkerIndex(days);
    widget::show(m_current.get(), marker.has_value());
    // The marker copies the local position of a day's mark. That works because both lie directly
    // under daywg; moving one of them to another parent in the layout would put the marker in the
    // wrong place.
    if (marker && m_current && m_marks[*marker]) {
        m_current->transform()->setLocalPosition(m_marks[*marker]->transform()->localPosition());
    }
    // A box's look depends on the days reached as well as on whether it was taken, so a new day
    // count must redraw both.
    updateBox(3);
    updateBox(7);
}

// Size is 3 or 7, and anything that is not 3 falls to the seven-day box. Sprite and glow come from
// the same accChargeBox result, so they change together.
void ActivityAccChargeWnd::updateBox(int32_t size) {
    const auto look = activity_panels::accChargeBox(size, activity_panels::accChargeDays(activityType()),
                                                    activity_panels::accChargeBoxTaken(activityType(), size));
    UIUtils::changeSpriteToNowFix(size == 3 ? m_threeBox.get() : m_sevenBox.get(), std::string(look.sprite));
    setGlow(size, look.glow);
}

void ActivityAccChargeWnd::setGlow(int32_t size, bool on) {
    // The sprite may be missing from the layout; the glow is then switched off and gets no object
    // to sit on.
    engine::ui::UISprite* box = size == 3 ? m_threeBox.get() : m_sevenBox.get();
    (size == 3 ? m_threeGlow : m_sevenGlow)
        .set(on && box, WndNameDefine::ACTIVITY_WANDERFUL_WND_NAME, box ? box->gameObject() : nullptr);
}

void ActivityAccChargeWnd::updateTime() {
    const bool running = runningOf(activityType());
    // The time left is only asked for while the activity runs; otherwise the count-down gets 0.
    m_time.refresh(running, running ? leftOf(activityType()) : 0);
}

void ActivityAccChargeWnd::Update() {
    if (m_time.due()) {
        updateTime();
    }
}

void ActivityAccChargeWnd::_OnDestroy() {
    // Both glows are ended before the base class tears the window down, because setGlow still
    // reads the box sprites.
    setGlow(3, false);
    setGlow(7, false);
    BaseWnd::_OnDestroy();
}

void installAccChargeWnd() {
    WindowCalls<ActivityAccChargeWnd> calls;
    calls.opened = [](ActivityAccChargeWnd& wnd, const Args&) { wnd.setData(); };
    registerWindow<ActivityAccChargeWnd, ActivityAccChargeWnd>(
        Global::use<PopWindowManager>(), ActivityAccChargeWnd::NAME, WindowLayer::Wnd, [] { return &accChargeSlot(); },
        std::move(calls));
}

void installAccChargeHorseWnd() {
    WindowCalls<ActivityAccChargeHorseWnd> calls;
    calls.opened = [](ActivityAccChargeHorseWnd& wnd, const Args&) { wnd.setData(); };
    registerWindow<ActivityAccChargeHorseWnd, ActivityAccChargeHorseWnd>(
        Global::use<PopWindowManager>(), ActivityAccChargeHorseWnd::NAME, WindowLayer::Wnd, [] { return &horseSlot(); },
        std::move(calls));
}

ActivityAccChargeWnd* openAccChargeWnd() {
    return accChargeSlot().get();
}

ActivityAccChargeHorseWnd* openAccChargeHorseWnd() {
    return horseSlot().get();
}

namespace {
// Gives null for a type that is neither variant, and also when that variant's panel is not open.
// The hooks below test for it, so such a reply draws nothing, and the next opening reads the
// current state anyway.
ActivityAccChargeWnd* openPanelOf(int32_t type) {
    if (type == ACC_CHARGE_HORSE) {
        return openAccChargeHorseWnd();
    }
    return type == ACC_CHARGE ? openAccChargeWnd() : nullptr;
}
} // namespace

void installAccChargeCalls() {
    auto& calls = ActivityPanelHooks::get();
    // The panel is looked up when the reply arrives and not captured at installation, since it may
    // be opened and closed many times in between.
    calls.accChargeRewardGet = [](int32_t type) {
        if (auto* wnd = openPanelOf(type)) {
            wnd->onAccChargeRewardGet();
        }
    };
    calls.accChargeDaysUpdate = [](int32_t type) {
        if (auto* wnd = openPanelOf(type)) {
            wnd->onAccChargeDaysUpdates();
        }
    };
    // This call carries no type because only the mount panel shows the day's VIP experience.
    calls.accChargeHorseDayVipExp = [] {
        if (auto* wnd = openAccChargeHorseWnd()) {
            wnd->onAccChargeHorseDayVipExp();
        }
    };
}

} // namespace kt
