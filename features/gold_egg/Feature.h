#pragma once
// The gold-egg event's set-up entry: everything it brings to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::gold_egg {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::gold_egg
