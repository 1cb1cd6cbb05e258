#pragma once
// The evaluations feature's set-up entry: everything it brings to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::evaluate {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::evaluate
