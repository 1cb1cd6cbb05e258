#pragma once
// The shops feature's set-up entry: everything it brings to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::shops {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::shops
