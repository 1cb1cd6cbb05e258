#pragma once
// The player feature's set-up entry: everything it brings to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::player {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::player
