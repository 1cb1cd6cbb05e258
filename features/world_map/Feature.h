#pragma once
// The world map feature's set-up entry: everything it brings to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::world_map {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::world_map
