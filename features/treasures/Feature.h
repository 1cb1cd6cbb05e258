#pragma once
// The treasure feature's set-up entry: everything it brings to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::treasures {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::treasures
