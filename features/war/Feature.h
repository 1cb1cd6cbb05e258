#pragma once
// The shared war code's set-up entry: everything it brings to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::war {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::war
