#pragma once
// The mail feature's set-up entry: everything it brings to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::mail {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::mail
