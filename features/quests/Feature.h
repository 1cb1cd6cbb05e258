#pragma once
// The quests feature's set-up entry: everything it brings to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::quests {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::quests
