#pragma once
// The camp feature's set-up entry: everything it brings to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::camp {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::camp
