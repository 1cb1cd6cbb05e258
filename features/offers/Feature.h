#pragma once
// The offers feature's set-up entry: everything it brings to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::offers {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::offers
