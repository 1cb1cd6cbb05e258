#pragma once
// The hero window feature's set-up entry: everything it brings to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::hero_window {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::hero_window
