#pragma once
// The recruiting feature's set-up entry: everything it brings to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::recruiting {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::recruiting
