// The hero window against the loopback peer: opened on the lord, every tab of the lord's bar and
// of a hero's bar chosen in turn and its panel shown, the shared panels loaded once for both.
#include "features/hero_window/tests/HeroWindowHarness.h"

#include "features/hero_window/RoleWnd.h"
#include "ui/widgets/QVIconTab.h"
#include "ui/windows/PopWindowManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using Bar = RoleRight::Bar;

class HeroWindowEndToEndTest : public testing::HeroWindowHarness {
protected:
    void SetUp() override {
        HeroWindowHarness::SetUp();
        heroes->with([](peer::PeerHeroWorld& w) {
            qz_net::ho aria;
            aria.objectid = 501;
            aria.attrs = {testing::peerKv<uint8_t>(1004, uint8_t(2)), testing::peerKv<int16_t>(2002, int16_t(10)),
                          testing::peerKv<int32_t>(3014, 101)};
            w.heroes = {aria};
        });
    }
};

TEST_F(HeroWindowEndToEndTest, OpensOnTheLordAndSwitchesEveryTab) {
    ASSERT_TRUE(bootToWorld()) << trace();
    Global::use<PopWindowManager>().open("RoleWnd", {});
    ASSERT_TRUE(runUntil([] { return Global::use<PopWindowManager>().getWndByname("RoleWnd") != nullptr; })) << trace();
    auto* w = dynamic_cast<RoleWnd*>(Global::use<PopWindowManager>().getWndByname("RoleWnd"));
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->selected());
    EXPECT_EQ(w->selected()->getValueInt32(1004), 1);
    RoleRight* right = w->tabFrame();
    ASSERT_TRUE(right);
    EXPECT_EQ(right->shownBar(), Bar::LORD);
    // Every tab loads its panel, which shows while its tab is current.
    auto switchEvery = [&](Bar bar) {
        for (int32_t tab = 0; tab < 5; ++tab) {
            right->tabBar(bar)->SetCrtTabIndex(tab);
            EXPECT_EQ(right->currentTab(), tab);
            ASSERT_TRUE(runUntil([&] { return right->panelOf(bar, tab) != nullptr; })) << bar << "/" << tab;
            EXPECT_TRUE(right->panelOf(bar, tab)->gameObject()->activeSelf()) << bar << "/" << tab;
        }
    };
    switchEvery(Bar::LORD);
    right->tabBar(Bar::LORD)->SetCrtTabIndex(1);

    // The hero opens on the points tab it shares with the lord, on the same panel.
    w->onCellClick(w->cellOf(501), true);
    EXPECT_EQ(right->shownBar(), Bar::HEROES);
    EXPECT_EQ(right->currentTab(), 1);
    EXPECT_EQ(right->panelOf(Bar::HEROES, 1), right->panelOf(Bar::LORD, 1));
    switchEvery(Bar::HEROES);
    // The hero's advance tab has its own panel, not the lord's magic one.
    EXPECT_NE(right->panelOf(Bar::HEROES, 3), right->panelOf(Bar::LORD, 3));
    EXPECT_EQ(right->panelOf(Bar::HEROES, 2), right->panelOf(Bar::LORD, 2));
    Global::use<PopWindowManager>().hide("RoleWnd", {});
    ASSERT_TRUE(runUntil([] { return !Global::use<PopWindowManager>().isOpen("RoleWnd"); })) << trace();
}

} // namespace
} // namespace kt
