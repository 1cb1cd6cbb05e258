#pragma once
// The speed-up gift event's set-up entry: everything it brings to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::speedup_gift {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::speedup_gift
