#pragma once
// The mainui feature's set-up entry: everything it brings to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::mainui {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::mainui
