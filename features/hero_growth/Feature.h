#pragma once
// The hero growth feature's set-up entry: everything it brings to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::hero_growth {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::hero_growth
