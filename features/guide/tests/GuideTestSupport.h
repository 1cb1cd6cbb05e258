#pragma once
// The item feature's test set-up (the player state and the bag) with the tutorial in the registry, the tutorial's
// hooks installed, and the tutorial's upward calls answered from plain fields of the test.
#include "features/guide/GuideManager.h"
#include "features/guide/GuideServices.h"
#include "features/guide/GuideSetup.h"
#include "features/items/tests/ItemTestSupport.h"

#include <set>
#include <string>

namespace kt::testing {

class GuideTest : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        Global::install<GuideManager>();
        installGuideServices();
        auto& g = GuideHooks::get();
        g.getLevelIsOpen = [this](int32_t id) { return beaten.count(id) > 0; };
        g.isMainWndHidden = [this] { return mainWndHidden; };
    }
    void TearDown() override {
        GuideHooks::reset();
        ItemTest::TearDown();
    }
    GuideManager& guide() { return guideManager(); }

    std::set<int32_t> beaten;
    bool mainWndHidden = false;
};

} // namespace kt::testing
