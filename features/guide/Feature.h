#pragma once
// The guide feature's set-up entry: everything it brings to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::guide {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::guide
