#pragma once
// The activity panels' set-up entry: everything they bring to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::activity_panels {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::activity_panels
