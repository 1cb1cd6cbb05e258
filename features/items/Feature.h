#pragma once
// The items feature's set-up entry: everything it brings to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::items {

void registerFeature(FeatureSetup& setup);

// Every resource icon of the lower layers (cost cells, the icons of resource markers in texts)
// carries the items' resource tip; an icon keeps the one it has.
void installResourceTips();

} // namespace kt::features::items
