/*
 * Brings the social rewards into the client by handing set-up the manager, the window registration
 * and a hook through which quest code can open the window.
 */
#include "features/social_rewards/Feature.h"

#include "core/FeatureSetup.h"
#include "features/quests/InternalQuestServices.h"
#include "features/social_rewards/FacebookManager.h"
#include "ui/windows/PopWindowManager.h"

namespace kt::features::social_rewards {

void registerFeature(FeatureSetup& setup) {
    setup.manager<FacebookManager>();
    setup.windows([] { registerFacebookWindows(); });
    // The achievement shortcut to the social rewards.
    setup.provides([] {
        // Captures nothing: the window manager is looked up at each call, not when the hook is
        // set.
        InternalQuestHooks::get().gotoFaceBook = [] { Global::use<PopWindowManager>().open(FacebookManager::WND, {}); };
    });
}

} // namespace kt::features::social_rewards
