#pragma once
// The friend feature's set-up entry: everything it brings to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::friends {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::friends
