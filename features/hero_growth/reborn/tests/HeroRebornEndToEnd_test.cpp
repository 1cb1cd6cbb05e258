// The reborn against the loopback peer: the world start tells the cooldowns, an unpack takes the
// hero, shows what it returns and starts the unpack cooldown, and a clear of that cooldown is
// refused with the server's reason until the server grants it.
#include "tools/peer/testing/ClientHarness.h"

#include "defs/AttrKeyDefine.h"
#include "features/hero_growth/reborn/HeroRebornManager.h"
#include "features/hero_growth/reborn/HeroUnPackWnd.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/heroes/HeroSetup.h"
#include "features/items/ItemManager.h"
#include "features/player/FunctionOpenManager.h"
#include "features/player/MainCharManager.h"
#include "features/player/MainLordManager.h"
#include "features/player/PlayerSetup.h"
#include "tables/tests/FedTables.h"
#include "tools/peer/HeroAnswers.h"
#include "tools/peer/HeroRebornAnswers.h"
#include "tools/peer/PeerShared.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/windows/PopWindowManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using A = AttrKeyDefine;

using peer::kv;

class HeroRebornEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        world.newRoleLevel = 40; // a lord for whom the unpack window is unlocked
        tables.feed(R"({"servant_hero_proto": {"101": {"name": "Aria", "star": 5, "herotype": 2}},
            "hero_unpack_proto": {"101": {"grade": 1}}})");
        heroes = std::make_unique<peer::HeroAnswers>(*peer, &world);
        reborn = std::make_unique<peer::HeroRebornAnswers>(*peer, &world, *heroes);
        heroes->with([](peer::PeerHeroWorld& w) {
            qz_net::ho aria;
            aria.objectid = 501;
            aria.attrs = {kv<uint8_t>(1004, uint8_t(2)), kv<int16_t>(2002, int16_t(12)), kv<int32_t>(3014, 101),
                          kv<int32_t>(3022, 3)};
            w.heroes = {aria};
        });
        reborn->with([](peer::PeerHeroRebornWorld& w) {
            w.transferCD = 100000;
            w.unpackCooldown = 5400;
            w.heroCount = 2;
            qz_net::rw stones;
            stones.protoid = 7001;
            stones.count = 30;
            qz_net::rw none;
            none.protoid = 7002;
            none.count = 0;
            w.unpackItems = {stones, none};
            w.clearAllowed = false;
        });
        announcePushConnection();
    }
    void TearDown() override {
        ClientHarness::TearDown();
        // The peer's answers go once the peer has stopped: a request in flight reads them.
        reborn.reset();
        heroes.reset();
        tables.clear();
    }
    std::unique_ptr<peer::HeroAnswers> heroes;
    std::unique_ptr<peer::HeroRebornAnswers> reborn;
};

TEST_F(HeroRebornEndToEndTest, AnUnpackReturnsTheHeroAndStartsItsCooldownWhichTheServerClears) {
    ASSERT_TRUE(bootToWorld()) << trace();
    ASSERT_TRUE(Global::use<HeroInfoManager>().getHeroDataById(501));
    HeroRebornManager& mgr = Global::use<HeroRebornManager>();
    EXPECT_FALSE(mgr.IsInHeroUnpackCD());
    EXPECT_TRUE(mgr.IsInHeroTransferCD()); // told by the world start

    watchOpens("BoxSuccessWnd"); // the reward window, as the campaign registers it
    const std::vector<Args>& shown = opensOf("BoxSuccessWnd");
    // The unpack window stands open with the hero chosen.
    int cdRefreshes = 0;
    engine::Connections heard;
    heard += mgr.OnUnpackCooldown.connect([&cdRefreshes] { ++cdRefreshes; });
    Global::use<PopWindowManager>().open(HeroUnPackWnd::WND, {});
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_unpackWnd); })) << trace();
    static_cast<HeroUnPackWnd*>(mgr.m_unpackWnd.get())->onChooseCallBack({501});

    mgr.heroUnpack(501);
    ASSERT_TRUE(runUntil([&] {
        return mgr.IsInHeroUnpackCD() && !Global::use<HeroInfoManager>().getHeroDataById(501) && !shown.empty();
    })) << trace();
    EXPECT_GT(mgr.data().getUnPackCDLeftTime(), 5300);
    EXPECT_EQ(cdRefreshes, 1);
    ASSERT_EQ(shown.size(), 1u);
    const auto items = argAt<std::vector<qz_net::rw>>(shown[0], 1, {});
    ASSERT_EQ(items.size(), 1u); // the empty return is left out
    EXPECT_EQ(items[0].protoid, 7001);
    const auto back = argAt<std::vector<World::BaseDataPtr>>(shown[0], 3, {});
    ASSERT_EQ(back.size(), 2u); // the hero kept at its level, and its two fresh copies
    EXPECT_EQ(back[0]->getValueInt32(A::ATTR_LEVEL), 12);
    EXPECT_EQ(back[0]->getValueInt32(A::ATTR_UPGRADE_LEVEL), 1);
    EXPECT_EQ(back[1]->getValueInt32(A::ATTR_COUNT), 2);

    mgr.clearHeroRebornCD(HeroRebornManager::CD_UNPACK);
    ASSERT_TRUE(runUntil([&] { return lastTip() == "That wait cannot be cleared now."; })) << trace();
    EXPECT_TRUE(mgr.IsInHeroUnpackCD());

    reborn->with([](peer::PeerHeroRebornWorld& w) { w.clearAllowed = true; });
    mgr.clearHeroRebornCD(HeroRebornManager::CD_UNPACK);
    ASSERT_TRUE(runUntil([&] { return !mgr.IsInHeroUnpackCD(); })) << trace();
    EXPECT_EQ(cdRefreshes, 2);
    EXPECT_TRUE(mgr.IsInHeroTransferCD());
}

} // namespace
} // namespace kt
