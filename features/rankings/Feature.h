#pragma once
// The rankings feature's set-up entry: everything it brings to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::rankings {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::rankings
