#include "features/tech/Feature.h"

#include "core/FeatureSetup.h"
#include "features/tech/TechManager.h"
#include "features/tech/TechSetup.h"

namespace kt::features::tech {

void registerFeature(FeatureSetup& setup) {
    setup.manager<TechManager>();
    setup.provides([] { installTechServices(); });
}

} // namespace kt::features::tech
