#pragma once
// A feature's own set-up entry run for a unit test: each manager it names is made there and then,
// and each game-start step it declares runs at once as at the first start, so that the test holds
// the feature as a started game holds it without going through the game start.
#include "core/FeatureSetup.h"

#include <functional>
#include <utility>

namespace kt::testing {

struct AtOnceSetup final : FeatureSetup {
    void managerField(GlobalField, std::function<void()> make) override { make(); }
    void onGameStart(std::function<void(bool)> step) override { step(false); }
};

// `registerFeature` (a feature's entry) run on an at-once set-up.
template <class Entry> void registerAtOnce(Entry&& registerFeature) {
    AtOnceSetup setup;
    std::forward<Entry>(registerFeature)(setup);
}

} // namespace kt::testing
