#pragma once
// The charging feature's set-up entry: everything it brings to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::charging {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::charging
