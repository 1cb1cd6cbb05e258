#pragma once
// The lord feature's set-up entry: everything it brings to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::lord {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::lord
