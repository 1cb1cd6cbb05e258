// The hero exchange against the loopback peer: the world start tells the cooldown and the
// attribute exchange list, five heroes given leave the roster for the received one, the reward
// window shows that hero and the cooldown runs; an exchange during the cooldown is refused with
// the server's reason.
#include "features/hero_growth/exchange/tests/HeroExchangeSupport.h"

#include "defs/AttrKeyDefine.h"
#include "features/hero_growth/exchange/HeroExchangeManager.h"
#include "features/hero_growth/reborn/HeroRebornManager.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/heroes/HeroSetup.h"
#include "features/items/ItemManager.h"
#include "features/player/FunctionOpenManager.h"
#include "features/player/MainCharManager.h"
#include "features/player/MainLordManager.h"
#include "features/player/PlayerSetup.h"
#include "tables/tests/FedTables.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/windows/PopWindowManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using A = AttrKeyDefine;

class HeroExchangeEndToEndTest : public testing::HeroExchangeHarness {
protected:
    void SetUp() override {
        HeroExchangeHarness::SetUp();
        holdHeroesToGive(6);
        exchange->with([](peer::PeerHeroExchangeWorld& w) {
            qz_net::attr_exchange entry;
            entry.id = 3;
            entry.hero_list = {GIVEN_KIND};
            w.attrList = {entry};
        });
    }
};

TEST_F(HeroExchangeEndToEndTest, FiveHeroesGivenBringTheChosenOneAndStartTheCooldown) {
    ASSERT_TRUE(bootToWorld()) << trace();
    HeroExchangeManager& mgr = Global::use<HeroExchangeManager>();
    EXPECT_FALSE(mgr.IsInHeroExchangeCD());
    ASSERT_EQ(mgr.data().GetAttrExchangeHeros().size(), 1u); // told by the world start
    EXPECT_EQ(mgr.data().GetAttrExchangeHeros()[0].id, 3);

    watchOpens("BoxSuccessWnd"); // the reward window, as the campaign registers it
    const std::vector<Args>& shown = opensOf("BoxSuccessWnd");

    const std::vector<int64_t> given{501, 502, 503, 504, 505};
    mgr.HeroExchange(given, 602);
    ASSERT_TRUE(runUntil([&] { return mgr.IsInHeroExchangeCD() && !shown.empty(); })) << trace();
    EXPECT_GT(mgr.data().getExchangeCDLeftTime(), 5300);
    for (int64_t id : given) {
        EXPECT_FALSE(Global::use<HeroInfoManager>().getHeroDataById(id)) << id;
    }
    EXPECT_TRUE(Global::use<HeroInfoManager>().getHeroDataById(506));
    const World::BaseDataPtr received = Global::use<HeroInfoManager>().getHeroDataById(90001);
    ASSERT_TRUE(received);
    EXPECT_EQ(received->getValueInt32(A::ATTR_PROTOID), 602);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(argAt<int32_t>(shown[0], 0, 0), HeroExchangeManager::REWARD_TYPE);
    const auto records = argAt<std::vector<World::BaseDataPtr>>(shown[0], 3, {});
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]->getValueInt32(A::ATTR_PROTOID), 602);
    EXPECT_EQ(records[0]->getValueInt32(A::ATTR_LEVEL), 1);
    EXPECT_EQ(records[0]->getValueString(A::ATTR_NAME).value_or(""), "Wanted");

    // The server keeps its own cooldown and says why it refuses.
    mgr.HeroExchange({506, 90001, 501, 502, 503}, 602);
    ASSERT_TRUE(runUntil([&] { return lastTip() == "Those heroes cannot be exchanged."; })) << trace();
    EXPECT_TRUE(Global::use<HeroInfoManager>().getHeroDataById(506));
}

} // namespace
} // namespace kt
