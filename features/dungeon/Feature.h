#pragma once
// The dungeon feature's set-up entry: everything it brings to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::dungeon {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::dungeon
