/*
 * Connects the activity hub to the rest of the client at set-up. It declares the two managers,
 * then fills other features' hook tables with small functions that forward to ActivityManager, so
 * those features need not include the hub. The forwarding functions look the manager up when they
 * are called, not when they are installed. Traffic also runs the other way: the hub's own shop
 * questions are answered here, and the tutorial gets a way to find a row in the list window.
 */
#include "features/activity/Feature.h"

#include "core/FeatureSetup.h"
#include "features/activity/ActivityListWnds.h"
#include "features/activity/ActivityManager.h"
#include "features/activity/ActivityServices.h"
#include "features/activity/ActivityTipManager.h"
#include "features/campaign/team/TeamInstanceServices.h"
#include "features/charging/ChargeManager.h"
#include "features/city/CityServices.h"
#include "features/heroes/HeroServices.h"
#include "features/login/LoginServices.h"
#include "features/mainui/BoxRewardServices.h"
#include "features/player/PlayerServices.h"
#include "features/player/TipSources.h"
#include "features/recruiting/NewBarServices.h"
#include "features/shops/BuyresMananger.h"

#include <charconv>

namespace kt::features::activity {
namespace {

// The heroes' experience rush is priced with the hub's discounts.
void installDiscounts() {
    // The hook's signature names the row type, which picks the matching getActivityDiscountByType.
    // The function is static, so pricing needs no manager object.
    HeroHooks::get().getActivityDiscountByType =
        [](const Proto::MayLackFixedRow<Proto::activity_discount_proto>& rate) {
            return ActivityManager::getActivityDiscountByType(rate);
        };
}

} // namespace

void registerFeature(FeatureSetup& setup) {
    setup.manager<ActivityManager>();
    setup.manager<ActivityTipManager>();
    // The red dots other features refresh or read, the store-page favour, the team boxes and the
    // boss boxes, and the tutorial's pointer at a listed activity.
    setup.provides([] { installDiscounts(); });
    setup.provides([] {
        // Captures nothing, so the copies handed to several hooks below stay valid after this
        // set-up step returns.
        auto refresh = [](int32_t type) { Global::use<ActivityManager>().updateTipVisible(type); };
        CityHooks::get().activityTipVisible = [](int32_t showType) {
            return Global::use<ActivityManager>().getTipVisible(showType);
        };
        NewBarHooks::get().activityUpdateTipVisible = refresh;
        auto& player = PlayerHooks::get();
        player.updateTipVisible = refresh;
        player.getGoogleActivityIsOpen = [] { return Global::use<ActivityManager>().getGoogleActivityIsOpen(); };
        // The same question is installed for login as for the player feature, since the two read
        // separate hook tables.
        Services<LoginHooks>::get().getGoogleActivityIsOpen = [] {
            return Global::use<ActivityManager>().getGoogleActivityIsOpen();
        };
        player.send_socially_google_favor_c2s = [] { Global::use<ActivityManager>().send_socially_google_favor_c2s(); };
        auto& team = TeamInstanceHooks::get();
        team.updateTipVisible = refresh;
        team.onGroupoutpostBoxUpdate = [](int32_t boxId) {
            Global::use<ActivityManager>().onGroupoutpostBoxUpdate(boxId);
        };
        auto& boxes = BoxRewardHooks::get();
        boxes.getBeatBossIsRecved = [](int32_t n) { return Global::use<ActivityManager>().getBeatBossIsRecved(n); };
        boxes.getBeatBossIsCanRecved = [](int32_t n) {
            return Global::use<ActivityManager>().getBeatBossIsCanRecved(n);
        };
        boxes.send_k_g_boss_act_recv_reward_c2s = [](int32_t n) {
            Global::use<ActivityManager>().send_k_g_boss_act_recv_reward_c2s(n);
        };
        // Charging asks for the activity pages' dots and group purchases; the hub reads the
        // charge state its rows and dots depend on.
        auto& charge = ChargeHooks::get();
        charge.activityUpdateTipVisible = refresh;
        charge.activityOnRestrictStateChange = [] { Global::use<ActivityManager>().onRestrictStateChange(); };
        charge.activityOnCardUpdate = [] { Global::use<ActivityManager>().onCardUpdate(); };
        charge.getIsGrouppurchaseCanBuy = [](int32_t id) {
            return Global::use<ActivityManager>().getIsGrouppurchaseCanBuy(id);
        };
        charge.getGrouppurchaseLeftTime = [](int32_t id) {
            return Global::use<ActivityManager>().getGrouppurchaseLeftTime(id);
        };
        auto& hub = ActivityHooks::get();
        // Fills in the shop questions of the hub's own table; its other questions are left to the
        // features that own them.
        answerShopActivityQueries(hub);
        // Static so that the connection outlives this set-up step. Running the step again assigns
        // over the earlier connection instead of keeping two.
        static engine::Connection pointer;
        pointer = GuideTargets::add(GuideTargets::AreaType::ACTIVITY, [](const std::string& p) -> engine::GameObject* {
            int32_t id = 0;
            // The tutorial passes the activity id as text. "12" gives 12, while an empty text,
            // "abc" or a number too large for 32 bits gives no target. Just the error code is
            // checked, so "12abc" also reads as 12.
            if (std::from_chars(p.data(), p.data() + p.size(), id).ec != std::errc()) {
                return nullptr;
            }
            auto& wnd = Global::use<ActivityManager>().m_wonderfulwnd;
            // The window pointer is empty while there is no list window, and the tutorial then
            // gets no object to point at.
            return wnd ? wnd->getWidgetByIndex(id) : nullptr;
        });
    });
}

} // namespace kt::features::activity
