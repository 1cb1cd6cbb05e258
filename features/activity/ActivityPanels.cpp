#include "features/activity/ActivityPanels.h"

#include "core/Args.h"
#include "core/log/LoggerHelper.h"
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

template <class WndT> void installList(std::string_view name, engine::Ref<WndT> ActivityManager::*slot) {
    LayoutWindowCalls<WndT> calls;
    calls.opened = [name](WndT& wnd, const std::vector<engine::GameObject*>& objs, const Args& list) {
        engine::GameObject* row = objs.size() > 1 ? objs[1] : nullptr;
        if (!row) {
            LoggerHelper::ErrorF("{}: the activity row template did not load; the list stays empty", name);
        }
        wnd.setData(tagOf(list), row);
    };
    registerWindow<WndT>(name, WindowLayer::Wnd, slot, std::move(calls));
}

void installWonderful() {
    installList<ActivityWonderfulWnd>("ActivityWanderFulWnd", &ActivityManager::m_wonderfulwnd);
}
void installCharge() {
    installList<ActivityChargeTotalWnd>("ActivityChargeWnd", &ActivityManager::m_chargetotalwnd);
}
void installDaily() {
    WindowCalls<DailyActivityWnd> calls;
    calls.opened = [](DailyActivityWnd& wnd, const Args&) { wnd.setData(); };
    registerWindow<DailyActivityWnd>("DailyActivityWnd", WindowLayer::Wnd, &ActivityManager::m_dailyWnd,
                                     std::move(calls));
}

} // namespace

const std::vector<ActivityPanel>& activityPanels() {
    static const std::vector<ActivityPanel> panels = {
        {"NewFuncOpenNoticeWnd"},
        {"ActivityWanderFulWnd", &installWonderful},
        {"DailyActivityWnd", &installDaily},
        {"FacePageWnd"},
        {"ActivityGoogleWnd"},
        {"ActivityCardWnd"},
        {"ActivityFoodShopWnd"},
        {"ActivitySendGoldWnd"},
        {"ActivityYaoShaiZiWnd"},
        {"ActivityAccTaskWnd"},
        {"ActivityAccBeatWnd"},
        {"ActivityTeamRewardtWnd"},
        {"ActivitySignWnd"},
        {"ActivityOpenGiftWnd"},
        {"ActivityChargeWnd", &installCharge},
        {"ActivityGropupGiftWnd"},
        {"ActivityFreeTenDrawWnd"},
        {"ActivityAccChargeWnd"},
        {"ActivityAccChargeHorseWnd"},
        {"ActivityHeroExpCritWnd"},
        {"ActivityBuyMoneyCritWnd"},
        {"ActivityCollectDiscountWnd"},
        {"ActivityPhyDiscountWnd"},
        {"ActivityExprushDiscountWnd"},
        {"ActivityDoubleVIPExpWnd"},
        {"ActivityLoginRewardWnd"},
        {"ActivityAccTenDrawWnd"},
        {"ActivityBarDiscountActWnd"},
        {"ActivityBarDisLimitWnd"},
        {"ActivityAccCostGoldWnd"},
        {"ActivityScoreTableWnd"},
        {"AccChargeChooseWnd"},
        {"AccChargeBoxWnd"},
        {"DownLoadGiftWnd"},
        {"YaoShaiziTipWnd"},
        {"ActivityChargeSendGoldWnd"},
        {"ActivityLevelGiftWnd"},
    };
    return panels;
}

namespace {
std::map<std::string, void (*)(), std::less<>>& installedPanels() {
    static std::map<std::string, void (*)(), std::less<>> panels;
    return panels;
}
} // namespace

void installActivityPanel(std::string_view name, void (*install)()) {
    installedPanels()[std::string(name)] = install;
}

std::vector<std::string_view> awaitedActivityPanels() {
    std::vector<std::string_view> out;
    for (const auto& p : activityPanels()) {
        const auto it = installedPanels().find(p.name);
        if (!p.install && (it == installedPanels().end() || !it->second)) {
            out.push_back(p.name);
        }
    }
    return out;
}

void registerActivityPanels() {
    for (const auto& p : activityPanels()) {
        const auto it = installedPanels().find(p.name);
        if (p.install) {
            p.install();
        } else if (it != installedPanels().end() && it->second) {
            it->second();
        }
        // A name no feature claimed stays unregistered: opening it is reported as unanswered.
    }
}

} // namespace kt
