// The hero exchange against the loopback peer: the world start tells the cooldown and the
// attribute exchange list, five heroes given leave the roster for the received one, the reward
// window shows that hero and the cooldown runs; an exchange during the cooldown is refused with
// the server's reason.
#include "tools/peer/testing/ClientHarness.h"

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
#include "protocol/connection.h"
#include "tables/tests/FedTables.h"
#include "tools/peer/HeroAnswers.h"
#include "tools/peer/HeroExchangeAnswers.h"
#include "tools/peer/PeerShared.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/windows/PopWindowManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using A = AttrKeyDefine;

using peer::kv;

class HeroExchangeEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        tables.feed(R"({"servant_hero_proto": {"601": {"name": "Six", "star": 6, "herotype": 2},
                                                "602": {"name": "Wanted", "star": 6, "herotype": 2}}})");
        heroes = std::make_unique<peer::HeroAnswers>(*peer, &world);
        exchange = std::make_unique<peer::HeroExchangeAnswers>(*peer, &world, *heroes);
        heroes->with([](peer::PeerHeroWorld& w) {
            for (int64_t id = 501; id <= 506; ++id) {
                qz_net::ho h;
                h.objectid = id;
                h.attrs = {kv<uint8_t>(1004, uint8_t(2)), kv<int16_t>(2002, int16_t(1)), kv<int32_t>(3014, 601)};
                w.heroes.push_back(h);
            }
        });
        exchange->with([](peer::PeerHeroExchangeWorld& w) {
            w.exchangeCooldown = 5400;
            qz_net::attr_exchange entry;
            entry.id = 3;
            entry.hero_list = {601};
            w.attrList = {entry};
        });
        peer->addToNextReply(std::make_shared<qz_net::tcp_connect_s2c>(peer::GameServerPeer::HOST, peer->tcpPort(), 1));
    }
    void TearDown() override {
        ClientHarness::TearDown();
        // The peer's answers go once the peer has stopped: a request in flight reads them.
        exchange.reset();
        heroes.reset();
        tables.clear();
    }
    std::string lastTip() {
        const auto& tips = tipsShown();
        return tips.empty() ? std::string() : tips.back();
    }
    std::unique_ptr<peer::HeroAnswers> heroes;
    std::unique_ptr<peer::HeroExchangeAnswers> exchange;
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
    ASSERT_TRUE(runUntil([&] { return lastTip() == "Error_32541"; })) << trace();
    EXPECT_TRUE(Global::use<HeroInfoManager>().getHeroDataById(506));
}

} // namespace
} // namespace kt
