#pragma once
// The settings feature's set-up entry: everything it brings to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::settings {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::settings
