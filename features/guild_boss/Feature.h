#pragma once
// The guild boss feature's set-up entry: everything it brings to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::guild_boss {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::guild_boss
