/*
 * Gives the set-up object the feature's five managers by type, then a callback that runs
 * installLordServices; the callback is only handed over here, so the time it runs is the set-up
 * object's choice.
 */
#include "features/lord/Feature.h"

#include "core/FeatureSetup.h"
#include "features/lord/BuyIconManager.h"
#include "features/lord/ChangeRoleFrameManager.h"
#include "features/lord/CollegeManager.h"
#include "features/lord/CreateRoleManager.h"
#include "features/lord/LibraryManager.h"
#include "features/lord/LordSetup.h"

namespace kt::features::lord {

void registerFeature(FeatureSetup& setup) {
    setup.manager<CreateRoleManager>();
    setup.manager<BuyIconManager>();
    setup.manager<ChangeRoleFrameManager>();
    setup.manager<CollegeManager>();
    setup.manager<LibraryManager>();
    setup.provides([] { installLordServices(); });
}

} // namespace kt::features::lord
