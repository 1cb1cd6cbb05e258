#pragma once
// The monthly sign-in's set-up entry: everything it brings to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::sign_in {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::sign_in
