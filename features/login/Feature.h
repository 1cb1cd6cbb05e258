#pragma once
// The login feature's set-up entry: everything it brings to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::login {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::login
