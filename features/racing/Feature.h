#pragma once
// The racing event's set-up entry: everything it brings to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::racing {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::racing
