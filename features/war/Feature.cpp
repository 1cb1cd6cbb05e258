#include "features/war/Feature.h"

namespace kt::features::war {

// The shared code makes no manager and opens no window; the wars that use it answer its hooks.
void registerFeature(FeatureSetup&) {}

} // namespace kt::features::war
