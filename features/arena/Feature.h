#pragma once
// The arena feature's set-up entry: everything it brings to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::arena {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::arena
