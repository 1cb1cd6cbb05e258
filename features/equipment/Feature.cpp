/*
 * Registers two deferred callbacks with the client's set-up, one that installs the equipment
 * windows and one that registers them.
 */
#include "features/equipment/Feature.h"

#include "core/FeatureSetup.h"
#include "features/equipment/EquipSetup.h"

namespace kt::features::equipment {

void registerFeature(FeatureSetup& setup) {
    setup.provides([] { installEquipWindows(); });
    setup.windows([] { registerEquipWindows(); });
}

} // namespace kt::features::equipment
