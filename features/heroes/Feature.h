#pragma once
// The heroes feature's set-up entry: everything it brings to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::heroes {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::heroes
