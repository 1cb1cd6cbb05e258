#pragma once
// The account binding feature's set-up entry: everything it brings to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::account_binding {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::account_binding
