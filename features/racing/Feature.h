#pragma once
// The racing event's set-up entry: everything it brings to the client.
namespace kt {
class FeatureSetup;
}

namespace kt::features::racing {

void registerFeature(FeatureSetup& setup);
// The tutorial's targets this feature owns (part of its set-up; tests of its windows call it).
void installGuideTargets();

} // namespace kt::features::racing
