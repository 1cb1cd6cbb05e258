#pragma once
// The guild quests' set-up entry: everything they bring to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::guild_quests {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::guild_quests
