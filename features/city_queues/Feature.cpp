#include "features/city_queues/Feature.h"

#include "core/FeatureSetup.h"
#include "features/city_queues/BuildingResManager.h"
#include "features/city_queues/CityQueueSetup.h"

namespace kt::features::city_queues {

void registerFeature(FeatureSetup& setup) {
    setup.manager<BuildingResManager>();
    // After the city map's: resource buildings collect on a tap.
    setup.provides([] { installCityQueueServices(); });
    setup.windows([] { registerCityQueueWindows(); });
}

} // namespace kt::features::city_queues
