#pragma once
// A feature's own set-up entry run for a unit test that makes the managers it needs itself: only
// what the entry provides is installed, as the launcher installs it; the entry's managers and its
// game-start steps are left out.
#include "core/FeatureSetup.h"

#include <functional>
#include <utility>

namespace kt::testing {

struct ProvidedSetup final : FeatureSetup {
    void managerField(GlobalField, std::function<void()>) override {}
    void onGameStart(std::function<void(bool)>) override {}
};

// What `registerFeature` (a feature's entry) provides, on a set-up that makes nothing else.
template <class Entry> void registerProvided(Entry&& registerFeature) {
    ProvidedSetup setup;
    std::forward<Entry>(registerFeature)(setup);
}

} // namespace kt::testing
