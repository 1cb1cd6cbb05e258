#pragma once
// The activity hub's set-up entry: everything it brings to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::activity {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::activity
