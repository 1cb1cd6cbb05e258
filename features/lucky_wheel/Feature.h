#pragma once
// The lucky wheel's set-up entry: everything it brings to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::lucky_wheel {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::lucky_wheel
