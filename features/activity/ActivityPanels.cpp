/*
 * Joins two sources of window registrations under one fixed table of names. A table entry either
 * carries its own install function, as the list windows and the daily window do, or leaves it null
 * and waits for a feature to put one in a map through installActivityPanel. The registering pass
 * walks the table in order, runs whichever function it finds and skips a name with neither. It
 * reads the map at that moment, so a claim made later has no effect until the pass runs again. The
 * awaited list applies the same test without registering anything.
 */
#include "features/activity/ActivityPanels.h"

#include "core/Args.h"
#include "core/log/LoggerHelper.h"
#include "defs/WndNameDefine.h"
#include "features/activity/ActivityListWnds.h"
#include "features/activity/ActivityManager.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

#include <map>
#include <string>

namespace kt {

namespace {

// The first open argument as a whole number; -1 without one.
int32_t tagOf(const Args& list) {
    if (list.empty()) {
        return -1;
    }
    return argAt<int32_t>(list, 0, -1);
}

// The slot is a pointer to a member of ActivityManager, which lets one template serve windows kept
// in different fields. The callback runs at opening, long after this function has returned, and
// its captured name is a view that copies no text, so the characters behind it must outlive the
// registration.
template <class WndT> void installList(std::string_view name, engine::Ref<WndT> ActivityManager::*slot) {
    LayoutWindowCalls<WndT> calls;
    calls.opened = [name](WndT& wnd, const std::vector<engine::GameObject*>& objs, const Args& list) {
        // The row template is the second loaded object, so a load that gave one object or none
        // leaves the row null instead of reading past the end. setData is still called then, and
        // the window learns its tag either way.
        engine::GameObject* row = objs.size() > 1 ? objs[1] : nullptr;
        if (!row) {
            LoggerHelper::ErrorF("{}: the activity row template did not load; the list stays empty", name);
        }
        wnd.setData(tagOf(list), row);
    };
    registerWindow<WndT>(name, WindowLayer::Wnd, slot, std::move(calls));
}

void installWonderful() {
    installList<ActivityWonderfulWnd>(WndNameDefine::ACTIVITY_WANDERFUL_WND_NAME, &ActivityManager::m_wonderfulwnd);
}
void installCharge() {
    installList<ActivityChargeTotalWnd>(WndNameDefine::ACTIVITY_CHARGE_WND_NAME, &ActivityManager::m_chargetotalwnd);
}
void installDaily() {
    WindowCalls<DailyActivityWnd> calls;
    calls.opened = [](DailyActivityWnd& wnd, const Args&) { wnd.setData(); };
    registerWindow<DailyActivityWnd>(WndNameDefine::DAILY_ACTIVITY_WND_NAME, WindowLayer::Wnd,
                                     &ActivityManager::m_dailyWnd, std::move(calls));
}

} // namespace

const std::vector<ActivityPanel>& activityPanels() {
    // Built at the first call and kept for the rest of the run, so references to it stay valid. An
    // entry written with a name alone has a null install, which marks it as awaited.
    static const std::vector<ActivityPanel> panels = {
        {WndNameDefine::NEW_FUNCOPEN_WND},
        {WndNameDefine::ACTIVITY_WANDERFUL_WND_NAME, &installWonderful},
        {WndNameDefine::DAILY_ACTIVITY_WND_NAME, &installDaily},
        {WndNameDefine::FANS_PAGE_WND_NAME},
        {WndNameDefine::ACTIVITY_GOOGLE_WND_NAME},
        {WndNameDefine::ACTIVITY_CARD_WND_NAME},
        {WndNameDefine::ACTIVITY_FOODSHOP_WND_NAME},
        {WndNameDefine::ACTIVITY_SENDGOLD_WND_NAME},
        {WndNameDefine::ACTIVITY_YAOSHAIZI_WND_NAME},
        {WndNameDefine::ACTIVITY_TASK_WND_NAME},
        {WndNameDefine::ACTIVITY_BEAT_BOSS_WND_NAME},
        {WndNameDefine::ACTIVITY_TEAM_REWARD_WND_NAME},
        {WndNameDefine::ACTIVITY_SIGN_UP_WND_NAME},
        {WndNameDefine::ACTIVITY_OPEN_GIFT_NAME},
        {WndNameDefine::ACTIVITY_CHARGE_WND_NAME, &installCharge},
        {WndNameDefine::ACTIVITY_GROUP_UP_NAME},
        {WndNameDefine::ACTIVITY_FREE_TEN_DRAW_NAME},
        {WndNameDefine::ACTIVITY_ACC_CHARGE_NAME},
        {WndNameDefine::ACTIVITY_ACC_CHARGE_HORSE_NAME},
        {WndNameDefine::ACTIVITY_HERO_EXP_CRIT_NAME},
        {WndNameDefine::ACTIVITY_BUYMONEY_CRIT_NAME},
        {WndNameDefine::ACTIVITY_COLLEGE_DISCOUNT_NAME},
        {WndNameDefine::ACTIVITY_PHY_DISCOUNT_NAME},
        {WndNameDefine::ACTIVITY_EXP_RUSH_DISCOUNT_NAME},
        {WndNameDefine::ACTIVITY_DOUBLE_VIP_NAME},
        {WndNameDefine::ACTIVITY_LOGIN_GIFT_NAME},
        {WndNameDefine::ACTIVITY_ACC_TEN_DRAW_NAME},
        {WndNameDefine::ACTIVITY_BAR_DISCOUNT_NAME},
        {WndNameDefine::ACTIVITY_BARDISCOUNT_LIMIT_NAME},
        {WndNameDefine::ACTIVITY_ACC_COST_GOLD_NAME},
        {WndNameDefine::ACTIVITY_SCORE_TABLE_NAME},
        {WndNameDefine::ACCCHARGE_CHOOSE_WND_NAME},
        {WndNameDefine::ACCCHARGE_BOX_WND_NAME},
        {WndNameDefine::DOWNLOAD_GIFT_WND_NAME},
        {WndNameDefine::YAOSHAIZI_TIP_WND_NAME},
        {WndNameDefine::ACTIVITY_CHARGESENDGOLD_WND_NAME},
        {WndNameDefine::ACTIVITY_LEVEL_GIFT_WND_NAME},
    };
    return panels;
}

namespace {
// The transparent comparator lets find take a string_view without building a string. As a function
// static the map exists from its first use, whichever source file's set-up calls it first.
std::map<std::string, void (*)(), std::less<>>& installedPanels() {
    static std::map<std::string, void (*)(), std::less<>> panels;
    return panels;
}
} // namespace

void installActivityPanel(std::string_view name, void (*install)()) {
    // A second claim of the same name replaces the first. A name missing from the table is stored
    // but not run, because registration walks the table and not this map.
    installedPanels()[std::string(name)] = install;
}

std::vector<std::string_view> awaitedActivityPanels() {
    std::vector<std::string_view> out;
    for (const auto& p : activityPanels()) {
        const auto it = installedPanels().find(p.name);
        // A null function stored in the map counts as unclaimed, the same as no entry.
        if (!p.install && (it == installedPanels().end() || !it->second)) {
            out.push_back(p.name);
        }
    }
    return out;
}

void registerActivityPanels() {
    for (const auto& p : activityPanels()) {
        const auto it = installedPanels().find(p.name);
        // The table's own function wins: a feature's claim on a name that already has one is not
        // run.
        if (p.install) {
            p.install();
        } else if (it != installedPanels().end() && it->second) {
            it->second();
        }
        // A name no feature claimed stays unregistered: opening it is reported as unanswered.
    }
}

} // namespace kt
