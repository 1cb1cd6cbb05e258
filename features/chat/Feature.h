#pragma once
// The chat feature's set-up entry: everything it brings to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::chat {

void registerFeature(FeatureSetup& setup);

} // namespace kt::features::chat
