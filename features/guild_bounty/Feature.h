#pragma once
// The guild bounties' set-up entry: everything they bring to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::guild_bounty {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::guild_bounty
