#pragma once
// The gift and fund windows' set-up entry: everything they bring to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::activity_gifts {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::activity_gifts
