#pragma once
// The league war feature's set-up entry: everything it brings to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::league_war {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::league_war
