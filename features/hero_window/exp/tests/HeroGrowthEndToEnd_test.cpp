// Hero growth against the loopback peer: an experience rush from its window comes back with the
// hero's experience stored before the gain is told, then the result window.
#include "features/hero_window/tests/HeroWindowHarness.h"

#include "defs/AttrKeyDefine.h"
#include "features/hero_window/exp/HeroExpSwapWnd.h"
#include "features/heroes/HeroServices.h"
#include "ui/windows/PopWindowManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using A = AttrKeyDefine;

template <class T> qz_net::kvobject kv(uint32_t key, T v) {
    return testing::peerKv(key, v);
}

class HeroGrowthEndToEndTest : public testing::HeroWindowHarness {
protected:
    void SetUp() override {
        HeroWindowHarness::SetUp();
        heroes->with([](peer::PeerHeroWorld& w) {
            qz_net::ho aria;
            aria.objectid = 501;
            aria.attrs = {kv<uint8_t>(1004, uint8_t(2)), kv<int16_t>(2002, int16_t(10)), kv<int32_t>(3014, 101),
                          kv<int64_t>(4001, int64_t{50}), kv<int64_t>(4003, int64_t{1000})};
            w.heroes = {aria};
            w.rushExp = 120;
        });
    }
};

TEST_F(HeroGrowthEndToEndTest, ARushFromItsWindowRaisesTheExperienceAndShowsTheResult) {
    ASSERT_TRUE(bootToWorld()) << trace();
    World::BaseDataPtr aria = Global::use<HeroInfoManager>().getHeroDataById(501);
    ASSERT_TRUE(aria);
    Global::use<PopWindowManager>().open("RoleExpRushWnd", {aria});
    ASSERT_TRUE(runUntil([] { return Global::use<PopWindowManager>().getWndByname("RoleExpRushWnd") != nullptr; }))
        << trace();
    auto* w = dynamic_cast<HeroExpSwapWnd*>(Global::use<PopWindowManager>().getWndByname("RoleExpRushWnd"));
    ASSERT_TRUE(w);
    int64_t told = -1;
    int64_t storedWhenTold = -1;
    // The gain is noted on its way to the owner, which answers it; the owner is put back after.
    auto& hooks = HeroHooks::get();
    const auto owner = hooks.onExpAdd;
    struct PutBack {
        std::function<void(int64_t)>& slot;
        std::function<void(int64_t)> owner;
        ~PutBack() { slot = owner; }
    } putBack{hooks.onExpAdd, owner};
    hooks.onExpAdd = [&, owner](int64_t gain) {
        told = gain;
        storedWhenTold = Global::use<HeroInfoManager>().getHeroDataById(501)->getValueInt64(A::ATTR_SELF_EXP);
        owner(gain);
    };
    w->onClickUp();
    ASSERT_TRUE(runUntil([] { return Global::use<PopWindowManager>().isOpen("RoleExpRushTipWnd"); })) << trace();
    EXPECT_EQ(told, 120);
    // The new experience was stored before the gain was told (the bar animates from it).
    // The hero had 50: the rush's 120 come on top.
    EXPECT_EQ(storedWhenTold, 170);
    EXPECT_EQ(storedWhenTold, Global::use<HeroInfoManager>().getHeroDataById(501)->getValueInt64(A::ATTR_SELF_EXP));
    std::vector<uint32_t> answered;
    heroes->with([&](peer::PeerHeroWorld& pw) { answered = pw.answered; });
    EXPECT_EQ(answered, std::vector<uint32_t>{2155});
}

} // namespace
} // namespace kt
