#pragma once
// The city feature's set-up entry: everything it brings to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::city {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::city
