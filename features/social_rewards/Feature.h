#pragma once
// The social-network rewards feature's set-up entry: everything it brings to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::social_rewards {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::social_rewards
