#pragma once
// The league feature's set-up entry: everything it brings to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::league {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::league
