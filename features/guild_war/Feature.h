#pragma once
// The guild war feature's set-up entry: everything it brings to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::guild_war {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::guild_war
