#pragma once
// The VIP feature's set-up entry: everything it brings to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::vip {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::vip
