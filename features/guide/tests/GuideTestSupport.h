#pragma once
// The player state's test set-up with the tutorial in the registry, the tutorial's hooks
// installed, and the tutorial's upward calls answered from plain fields of the test. The item
// feature is built after the tutorial: its hooks stay empty unless a test answers them.
#include "features/guide/GuideItemServices.h"
#include "features/guide/GuideManager.h"
#include "features/guide/GuideServices.h"
#include "features/guide/GuideSetup.h"
#include "features/player/tests/PlayerTestSupport.h"

#include <set>
#include <string>

namespace kt::testing {

class GuideTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        Global::install<GuideManager>();
        installGuideServices();
        auto& g = GuideHooks::get();
        g.getLevelIsOpen = [this](int32_t id) { return beaten.count(id) > 0; };
        g.isMainWndHidden = [this] { return mainWndHidden; };
    }
    void TearDown() override {
        GuideHooks::reset();
        GuideItemHooks::reset();
        PlayerTest::TearDown();
    }
    GuideManager& guide() { return Global::use<GuideManager>(); }

    std::set<int32_t> beaten;
    bool mainWndHidden = false;
};

} // namespace kt::testing
