#include "features/hero_growth/Feature.h"

#include "core/FeatureSetup.h"
#include "features/hero_growth/exchange/HeroExchangeManager.h"
#include "features/hero_growth/exchange/HeroExchangeWnd.h"
#include "features/hero_growth/reborn/HeroRebornManager.h"

namespace kt::features::hero_growth {

void registerFeature(FeatureSetup& setup) {
    // The reborn manager registers its windows when it is made.
    setup.manager<HeroRebornManager>();
    setup.manager<HeroExchangeManager>();
    // The exchange building's three windows.
    setup.windows([] { registerHeroExchangeWindows(); });
}

} // namespace kt::features::hero_growth
