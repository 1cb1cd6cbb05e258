#pragma once
// The city queues feature's set-up entry: everything it brings to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::city_queues {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::city_queues
