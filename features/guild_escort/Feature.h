#pragma once
// The cargo escort feature's set-up entry: everything it brings to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::guild_escort {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::guild_escort
