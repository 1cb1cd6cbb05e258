#pragma once
// The score table's set-up entry: everything it brings to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::score_table {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::score_table
