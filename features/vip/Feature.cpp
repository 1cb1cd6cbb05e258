/*
 * Wires the VIP feature into the client: it registers the manager and the windows, then fills hook
 * slots that belong to other features, so those can ask for VIP values without naming the VIP
 * manager. Each level or experience hook looks the manager up when it is called, so callers get
 * the value of that moment and not one fixed at set-up.
 */
#include "features/vip/Feature.h"

#include "core/FeatureSetup.h"
#include "engine/GameObject.h"
#include "features/activity/ActivityServices.h"
#include "features/charging/ChargeManager.h"
#include "features/mainui/MainUIServices.h"
#include "features/quests/QuestBoardServices.h"
#include "features/settings/SimpleWndManager.h"
#include "features/vip/NewVIPWnd.h"
#include "features/vip/VIPManager.h"
#include "platform/PlatformServices.h"

namespace kt::features::vip {

void registerFeature(FeatureSetup& setup) {
    setup.manager<VIPManager>();
    setup.windows([] { registerVipWindows(); });
    // The player's VIP level for the main screen, the quest board, the small windows and the
    // channel adapters; the waiting experience for the activity hub; the charge window's VIP page.
    setup.provides([] {
        MainUIHooks::get().getVipLevel = [] { return Global::use<VIPManager>().getVipLevel(); };
        QuestBoardHooks::get().getVipLevel = [] { return Global::use<VIPManager>().getVipLevel(); };
        SimpleWndHooks::get().getVipLevel = [] { return Global::use<VIPManager>().getVipLevel(); };
        PlatformHooks::get().vipLevel = [] { return Global::use<VIPManager>().getVipLevel(); };
        ActivityHooks::get().getVipCanGetExp = [] { return Global::use<VIPManager>().getVipCanGetExp(); };
        auto& charge = ChargeHooks::get();
        charge.attachVipPanel = [](engine::GameObject* page, engine::GameObject* itemgo, int32_t level) {
            if (!page) {
                return;
            }
            // Attaching to the same page again reuses the panel already there. It gets its data
            // before it is registered with the manager.
            auto* panel = page->GetOrAddComponent<NewVIPWnd>();
            panel->setData(itemgo, level);
            Global::use<VIPManager>().setPannel(panel);
        };
        // Ends only the registration; the panel component stays on its page.
        charge.clearVipPanel = [] { Global::use<VIPManager>().setPannel(nullptr); };
    });
}

} // namespace kt::features::vip
