#pragma once
// The guild feature's set-up entry: everything it brings to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::guild {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::guild
