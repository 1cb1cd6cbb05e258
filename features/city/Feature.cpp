#include "features/city/Feature.h"

#include "core/FeatureSetup.h"
#include "features/city/BuildingManager.h"
#include "features/city/CitySetup.h"
#include "features/city/SlgEffectManager.h"
#include "features/city/alchemy/AlchemyManager.h"
#include "features/city/alchemy/AttrAddManager.h"
#include "features/city/heroexchange/HeroExchangeWnd.h"
#include "features/city/map/AreaUnlockManager.h"
#include "features/city/map/CityMapServices.h"
#include "features/city/queues/ConstructQueueManager.h"

namespace kt::features::city {

void registerFeature(FeatureSetup& setup) {
    setup.manager<SlgEffectManager>();
    setup.manager<BuildingManager>();
    setup.manager<ConstructQueueManager>();
    setup.manager<AreaUnlockManager>();
    setup.manager<AttrAddManager>();
    setup.manager<AlchemyManager>();
    setup.provides([] {
        installCityServices();
        installAlchemyServices();
        installAttrAddServices();
        // After the tutorial's: the city adds its touch handler to the main screen's.
        installCityMapServices();
    });
    // The exchange building's three windows.
    setup.windows([] { registerHeroExchangeWindows(); });
    // The construct queues' poll runs from every game start, also after a restart.
    setup.onGameStart([](bool) { constructQueueManager().start(); });
}

} // namespace kt::features::city
