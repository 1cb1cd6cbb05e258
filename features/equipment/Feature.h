#pragma once
// The equipment feature's set-up entry: everything it brings to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::equipment {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::equipment
