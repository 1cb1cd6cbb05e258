#pragma once
// The campaign feature's set-up entry: everything it brings to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::campaign {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::campaign
