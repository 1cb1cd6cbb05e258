#pragma once
// The tech feature's set-up entry: everything it brings to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::tech {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::tech
