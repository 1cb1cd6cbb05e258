#include "features/activity_panels/Feature.h"

#include "core/FeatureSetup.h"

namespace kt::features::activity_panels {

// The panels' drawing rules are used by their windows; until those windows are part of the client
// their names stay with the hub, which opens them as "not available", and the hub's calls to an
// open panel find none installed.
void registerFeature(FeatureSetup&) {}

} // namespace kt::features::activity_panels
