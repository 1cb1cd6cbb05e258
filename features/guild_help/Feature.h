#pragma once
// The guild queue help's set-up entry: everything it brings to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::guild_help {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::guild_help
