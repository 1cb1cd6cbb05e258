#pragma once
// The items feature's set-up entry: everything it brings to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::items {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::items
