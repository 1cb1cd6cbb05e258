// Hero growth against the loopback peer: an experience rush from its window comes back with the
// hero's experience stored before the gain is told, then the result window.
#include "features/login/testing/ClientHarness.h"

#include "defs/AttrKeyDefine.h"
#include "features/hero_window/HeroExpSwapWnd.h"
#include "features/hero_window/RoleManager.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/heroes/HeroServices.h"
#include "features/heroes/HeroSetup.h"
#include "features/items/ItemManager.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/FunctionOpenManager.h"
#include "features/player/MainCharManager.h"
#include "features/player/MainLordManager.h"
#include "features/player/PlayerSetup.h"
#include "protocol/connection.h"
#include "tools/peer/HeroAnswers.h"
#include "ui/windows/PopWindowManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using A = AttrKeyDefine;

// Boots the client against a peer that holds one hero, opens the rush window on that hero and
// clicks its up button. The hero's values and the size of the gain are set on the peer before
// boot, so the checks compare against known numbers. A wrapper around the gain hook reads the
// stored experience at the very moment the gain is told, which proves the order of the two steps.
template <class T> qz_net::kvobject kv(uint32_t key, T v) {
    return qz_net::kvobject(key, qz_net::KvValue(v));
}

class HeroGrowthEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        // Needs the peer and world that the base set-up has just made ready.
        heroes = std::make_unique<peer::HeroAnswers>(*peer, &world);
        heroes->with([](peer::PeerHeroWorld& w) {
            qz_net::ho aria;
            aria.objectid = 501;
            // The template argument picks the stored integer type of each value; the 50 is the
            // starting amount the test later expects to be gone.
            aria.attrs = {kv<uint8_t>(1004, uint8_t(2)), kv<int16_t>(2002, int16_t(10)), kv<int32_t>(3014, 101),
                          kv<int64_t>(4001, int64_t{50}), kv<int64_t>(4003, int64_t{1000})};
            w.heroes = {aria};
            // The gain the hook must report, 120.
            w.rushExp = 120;
        });
        addSetUp([] {
            Global::install<MainCharManager>();
            Global::install<MainLordManager>();
            Global::install<FunctionOpenManager>();
            Global::install<UICenterManager>();
            Global::install<ItemManager>();
            Global::install<HeroInfoManager>();
            Global::install<RoleManager>();
            installPlayerServices();
            installHeroServices();
            installHeroWindowServices();
        });
        // Queued before the test boots the client, so the reply is waiting when it is needed.
        peer->addToNextReply(std::make_shared<qz_net::tcp_connect_s2c>(peer::GameServerPeer::HOST, peer->tcpPort(), 1));
    }
    void TearDown() override {
        heroes.reset();
        Services<RoleWindowFactories>::reset();
        ClientHarness::TearDown();
    }

    std::unique_ptr<peer::HeroAnswers> heroes;
};

TEST_F(HeroGrowthEndToEndTest, ARushFromItsWindowRaisesTheExperienceAndShowsTheResult) {
    ASSERT_TRUE(bootToWorld()) << trace();
    World::BaseDataPtr aria = heroInfoManager().getHeroDataById(501);
    ASSERT_TRUE(aria);
    popWindowManager().open("RoleExpRushWnd", {aria});
    // The window is not assumed to exist as soon as open returns, so the test runs the client
    // until it can be found by name.
    ASSERT_TRUE(runUntil([] { return popWindowManager().getWndByname("RoleExpRushWnd") != nullptr; })) << trace();
    auto* w = dynamic_cast<HeroExpSwapWnd*>(popWindowManager().getWndByname("RoleExpRushWnd"));
    ASSERT_TRUE(w);
    int64_t told = -1;
    // With -1 as the start, a hook that never fires fails both the check for 120 and the
    // comparison with the stored value.
    int64_t storedWhenTold = -1;
    auto& hooks = HeroHooks::get();
    // A copy of the handler in place, taken before the hook is overwritten and captured by value,
    // so the wrapper can still pass the gain on to it.
    auto relay = hooks.onExpAdd;
    hooks.onExpAdd = [&, relay](int64_t gain) {
        told = gain;
        storedWhenTold = heroInfoManager().getHeroDataById(501)->getValueInt64(A::ATTR_SELF_EXP);
        relay(gain);
    };
    w->onClickUp();
    ASSERT_TRUE(runUntil([] { return popWindowManager().isOpen("RoleExpRushTipWnd"); })) << trace();
    EXPECT_EQ(told, 120);
    // The new experience was stored before the gain was told (the bar animates from it).
    EXPECT_NE(storedWhenTold, 50);
    // Nothing changed the experience after the gain was told: the value seen in the hook is also
    // the final one.
    EXPECT_EQ(storedWhenTold, heroInfoManager().getHeroDataById(501)->getValueInt64(A::ATTR_SELF_EXP));
    std::vector<uint32_t> answered;
    // Copied out inside the callback, so the check below works on the test's own list.
    heroes->with([&](peer::PeerHeroWorld& pw) { answered = pw.answered; });
    // Exactly one request was answered, so a click that sent the rush twice would fail here.
    EXPECT_EQ(answered, std::vector<uint32_t>{2155});
}

} // namespace
} // namespace kt
