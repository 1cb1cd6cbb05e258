#include "features/mounts/Feature.h"

#include "core/FeatureSetup.h"
#include "features/mounts/MountsSetup.h"
#include "features/mounts/RideManager.h"

namespace kt::features::mounts {

void registerFeature(FeatureSetup& setup) {
    setup.manager<RideManager>();
    setup.provides([] { installMountServices(); });
}

} // namespace kt::features::mounts
