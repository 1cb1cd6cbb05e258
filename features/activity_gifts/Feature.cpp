/*
 * Ties the gift windows to the activity hub. registerFeature passes each window's name and install
 * function to the hub, then sets the callbacks through which replies reach windows that are open,
 * and last adds the tutorial's pointer to the team boxes. The callbacks hold no window: each looks
 * its window up when it is called, so windows may open and close freely in between. With no window
 * open the news is dropped here, and a window opened later has to read the state from its owner.
 */
#include "features/activity_gifts/Feature.h"

#include "core/FeatureSetup.h"
#include "defs/WndNameDefine.h"
#include "features/activity/ActivityGiftCalls.h"
#include "features/activity/ActivityPanels.h"
#include "features/activity_gifts/AccCostWnd.h"
#include "features/activity_gifts/BonusNoticeWnds.h"
#include "features/activity_gifts/CardWnd.h"
#include "features/activity_gifts/DailyGiftWnds.h"
#include "features/activity_gifts/GrowthFundWnd.h"
#include "features/activity_gifts/LevelGiftWnd.h"
#include "features/activity_gifts/LoginGiftWnd.h"
#include "features/activity_gifts/NewFuncNoticeWnd.h"
#include "features/activity_gifts/OpenGiftWnd.h"
#include "features/activity_gifts/SendGoldWnd.h"
#include "features/activity_gifts/TavernTimeWnds.h"
#include "features/activity_gifts/TeamRewardWnd.h"
#include "features/player/TipSources.h"

#include <charconv>

namespace kt::features::activity_gifts {

namespace {

// The hub's replies and the owners' callbacks reach the gift windows while they are open.
void installGiftCalls() {
    // get() gives the shared set of hooks, and each assignment replaces whatever that hook held
    // before. The lambdas capture nothing, so they can stay for the life of the program.
    auto& calls = ActivityGiftHooks::get();
    calls.levelGiftStateChange = [](int32_t level, int32_t tag) {
        if (auto* w = openLevelGiftWnd()) {
            w->onLevelGiftStateChange(level, tag);
        }
    };
    calls.foodTypeChange = [] {
        if (auto* w = openFoodWnd()) {
            w->onFoodTypeChange();
        }
    };
    calls.foodEatSuccess = [] {
        if (auto* w = openFoodWnd()) {
            w->onFoodEatSuccess();
        }
    };
    calls.growthBuyChange = [] {
        if (auto* w = openGrowthFundWnd()) {
            w->onStateBuyChange();
        }
    };
    calls.growthLevelTaken = [](int32_t level) {
        if (auto* w = openGrowthFundWnd()) {
            w->onGrowthUpStateChange(level);
        }
    };
    calls.accCostActChange = [] {
        if (auto* w = openAccCostWnd()) {
            w->OnAccCostActChange();
        }
    };
    calls.accCostGoldChange = [] {
        if (auto* w = openAccCostWnd()) {
            w->OnCostGoldChange();
        }
    };
    calls.accCostGradeTaken = [](int32_t grade) {
        if (auto* w = openAccCostWnd()) {
            w->OnAddNewRevevedGrade(grade);
        }
    };
    calls.openGiftChange = [] {
        if (auto* w = openOpenGiftWnd()) {
            w->OnOpenGiftRewardChange();
        }
    };
    // The only hook here that answers: true means the open window took the message, false that no
    // window was there to show it, which leaves the caller free to act on it.
    calls.openGiftOpened = [](const qz_net::open_gift_open_success_s2c& m) {
        auto* w = openOpenGiftWnd();
        if (!w) {
            return false;
        }
        w->OnOpenGiftRewardSuccess(m);
        return true;
    };
    calls.loginGiftChange = [] {
        // An open window is not enough here: it must also be built, as updateGetState is called
        // straight on its widgets. The other hooks leave such a test to the window's own method,
        // as ActivityCardWnd::onCardUpdate does.
        if (auto* w = openLoginGiftWnd(); w && w->built()) {
            w->updateGetState();
        }
    };
    calls.cardUpdate = [] {
        if (auto* w = openCardWnd()) {
            w->onCardUpdate();
        }
    };
    calls.teamBoxUpdate = [](int32_t boxId) {
        if (auto* w = openTeamRewardWnd()) {
            w->onGroupoutpostBoxUpdate(boxId);
        }
    };
    calls.vipExpChange = [] {
        if (auto* w = openSendGoldWnd()) {
            w->onVIPEXPStateChange();
        }
    };
}

} // namespace

void registerFeature(FeatureSetup& setup) {
    // The windows take their names from the hub before it registers them.
    setup.provides([] {
        // Only the address of each install function is passed, together with the name it belongs
        // to. The two must match: the name here has to be the one the install function registers.
        installActivityPanel(ActivityGropUpWnd::NAME, &installGrowthFundWnd);
        installActivityPanel(WndNameDefine::ACTIVITY_LEVEL_GIFT_WND_NAME, &installLevelGiftWnd);
        installActivityPanel(ActivityLoginGiftWnd::NAME, &installLoginGiftWnd);
        installActivityPanel(ActivityChristmasGiftWnd::NAME, &installOpenGiftWnd);
        installActivityPanel(ActivityAccCostWnd::NAME, &installAccCostWnd);
        installActivityPanel(ActivityCardWnd::NAME, &installCardWnd);
        installActivityPanel(ActivitySendGoldWnd::NAME, &installSendGoldWnd);
        installActivityPanel(ActivityFoodWnd::NAME, &installFoodWnd);
        installActivityPanel(DownLoadGiftWnd::NAME, &installDownLoadGiftWnd);
        installActivityPanel(ActivityFacepagePanel::NAME, &installFacePageWnd);
        installActivityPanel(ActivityGooglePanel::NAME, &installGoogleWnd);
        installActivityPanel(ActivityTeamWnd::NAME, &installTeamRewardWnd);
        installActivityPanel(ActivityFreetenDrawWnd::NAME, &installFreeTenDrawWnd);
        installActivityPanel(ActivityLimitWnd::NAME, &installLimitWnd);
        installActivityPanel(NewFuncOpenNoticeWnd::NAME, &installNewFuncNoticeWnd);
        // The bonus notices share one class, so they have no NAME constant to list here and take
        // their names from the bonusNotices() table.
        installBonusNoticePanels();
        installGiftCalls();
        // The tutorial points at a team box's button by the box's id.
        static engine::Connection teamPointer;
        // The connection is static so that it outlives this call. Being assigned and not
        // initialised in place, it is replaced by the new one if this block runs again.
        teamPointer =
            GuideTargets::add(GuideTargets::AreaType::ACTIVITY_TEAM, [](const std::string& p) -> engine::GameObject* {
                int32_t id = 0;
                // Text that does not start with a number, or a number too large for int32_t, gives
                // no widget. Parsing stops at the first character that is no digit, so "12" and
                // "12x" both mean box 12.
                if (std::from_chars(p.data(), p.data() + p.size(), id).ec != std::errc()) {
                    return nullptr;
                }
                auto* w = openTeamRewardWnd();
                // With the team window closed there is nothing to point at, and the tutorial gets
                // null.
                return w ? w->getTeamWidgetByIndex(id) : nullptr;
            });
    });
}

} // namespace kt::features::activity_gifts
