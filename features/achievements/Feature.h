#pragma once
// The achievements' set-up entry: everything they bring to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::achievements {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::achievements
