#pragma once
// The mounts feature's set-up entry: everything it brings to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::mounts {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::mounts
