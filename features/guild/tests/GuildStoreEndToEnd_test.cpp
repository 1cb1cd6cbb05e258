// A member of a guild against the loopback peer, from the guild window over the guild hall:
// donates to the middle tier through the function window (the peer adds the contribution and the
// guild's experience, the day's tier shows as done, a second donation is refused), reads the
// donation record, and buys goods of the guild store with that contribution until the peer
// refuses for want of it. On the package's layouts: the icons of a tier's gains and cost and of the
// goods' reward and price each take the press that shows their tip.
#include "defs/AttrKeyDefine.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "features/guide/GuideServices.h"
#include "features/guild/GuildConstructionRecordWnd.h"
#include "features/guild/GuildConstructionWnd.h"
#include "features/guild/GuildFuncWnd.h"
#include "features/guild/GuildManager.h"
#include "features/guild/GuildShopWnd.h"
#include "features/guild/GuildWnd.h"
#include "features/player/MainCharManager.h"
#include "features/world_map/testing/WorldEntry.h"
#include "tools/peer/GuildAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kt {
namespace guild_store_end_to_end_test {

constexpr int64_t HARBOR = 8100;

class GuildStoreEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        useShippedContent();
        world.newRoleLevel = 23; // the lord for whom the package opens the guild
        tables.feed(R"({
          "guild_pos_proto": {"1": {"name": "Leader", "competence": [1, 2, 3], "order": 1},
                              "6": {"name": "Member", "competence": [], "order": 6}},
          "guild_level_proto": {"2": {"maxnum": 20, "exp": 500}},
          "guild_common_proto": {"1": {"autodis_time": 172800, "autodis_level": 1}},
          "guild_badge_proto": {"1": {"icon": "badge_a"}},
          "guild_donate_proto": {
            "1": {"name": "Low", "cost_type": 3, "cost_num": 1000, "contribution": 10, "addexp": 20},
            "2": {"name": "Middle", "cost_type": 3, "cost_num": 5000, "contribution": 30, "addexp": 40},
            "3": {"name": "High", "cost_type": 4, "cost_num": 100, "contribution": 90, "addexp": 120}
          },
          "guild_store_proto": {"11": {"name": "Coins", "reward_type": 3, "reward_counts": [100, 200, 300],
                                       "needres_type": 10, "needres_counts": [10, 20, 30]}},
          "refresh_time_proto": {"11": {"time": 24}}
        })");
        guilds = std::make_unique<peer::GuildAnswers>(*peer, &world);
        guilds->with([](peer::PeerGuildWorld& w) {
            peer::PeerGuild harbor;
            harbor.info.guildid = HARBOR;
            harbor.info.guildname = "Harbor";
            harbor.info.badge = 1;
            harbor.info.guild_level = 2;
            harbor.info.member_count = 1;
            harbor.exp = 100;
            w.guilds = {harbor};
            w.guildId = HARBOR;
            w.position = peer::GuildAnswers::MEMBER;
            w.contribution = 5;
        });
    }
    void TearDown() override {
        ClientHarness::TearDown();
        guilds.reset();
        // A window manager made again while the client's windows went with the harness would carry
        // the harness's scheduler, gone by now, into the next test and never open a window there.
        PopWindowManager::dropInstance();
    }
    void release(engine::GameObject* go) {
        ASSERT_TRUE(go);
        ASSERT_TRUE(tap(go));
    }
    static std::string text(engine::GameObject* root, std::string_view path) {
        auto* go = root ? root->findChild(path) : nullptr;
        auto* lb = go ? go->GetComponent<engine::ui::UILabel>() : nullptr;
        return lb ? lb->text() : "<none>";
    }
    static int64_t contribution() {
        return Global::use<MainCharManager>().getAttrValueInt64(AttrKeyDefine::ATTR_SELF_CONTRIBUTE);
    }
    void enterGuildWnd() {
        ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
        ASSERT_TRUE(GuideHooks::get().send_guild_enter_building_c2s);
        GuideHooks::get().send_guild_enter_building_c2s();
        GuildManager& mgr = Global::use<GuildManager>();
        ASSERT_TRUE(runUntil(
            [&] { return mgr.m_wnd && mgr.m_wnd->isBuilt() && !Global::get<HttpClientManager>()->inFlight(); }, 5000))
            << trace();
    }

    std::unique_ptr<peer::GuildAnswers> guilds;
};

TEST_F(GuildStoreEndToEndTest, AMemberDonatesAndBuysInTheGuildStore) {
    enterGuildWnd();
    GuildManager& mgr = Global::use<GuildManager>();
    EXPECT_EQ(contribution(), 5) << "the contribution came with the world";

    // The functions, then the donation.
    tap(mgr.m_wnd->node("Funcer"));
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_funcwnd); })) << trace();
    tap(mgr.m_funcwnd->gameObject()->findChild("construction/gobtn"));
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_constructionwnd); })) << trace();
    GuildConstructionWnd& donation = *mgr.m_constructionwnd;
    ASSERT_EQ(donation.cells().size(), 3u);
    EXPECT_EQ(text(donation.gameObject(), "left/expLb"), "100/500");
    for (const char* icon : {"phySp", "contributeSp", "expSp", "costnode/costSp"}) {
        EXPECT_TRUE(tap(donation.cells()[1]->gameObject()->findChild(icon))) << icon << " shows its tip";
    }
    tap(donation.cells()[1]->gameObject()->findChild("constructionbtn"));
    ASSERT_TRUE(runUntil([&] { return mgr.GetConstructionTag() == 2; })) << trace();
    EXPECT_TRUE(donation.cells()[1]->gameObject()->findChild("hadSp")->activeSelf());
    EXPECT_FALSE(donation.cells()[0]
                     ->gameObject()
                     ->findChild("constructionbtn")
                     ->GetComponent<engine::ui::UIButton>()
                     ->isEnabled());
    ASSERT_TRUE(runUntil([&] { return contribution() == 35 && mgr.data().p_guild_exp == 140; })) << trace();
    EXPECT_EQ(text(donation.gameObject(), "left/expLb"), "140/500");
    EXPECT_TRUE(runUntil([&] { return tipSeen("Donated! Contribution +30, guild experience +40."); })) << trace();

    // Once a day: the peer refuses a second donation, and nothing changes.
    Global::use<GuildManager>().send_guild_donate_c2s(3);
    ASSERT_TRUE(runUntil([&] {
        int n = 0;
        guilds->with([&](peer::PeerGuildWorld& w) { n = static_cast<int>(w.donations.size()); });
        return n == 2 && !Global::get<HttpClientManager>()->inFlight();
    })) << trace();
    EXPECT_EQ(mgr.GetConstructionTag(), 2);
    EXPECT_EQ(contribution(), 35);

    // The record names the player's donation.
    tap(donation.gameObject()->findChild("left/recordbtn"));
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_constructionrecordwnd); })) << trace();
    ASSERT_EQ(mgr.m_constructionrecordwnd->records().size(), 1u);
    EXPECT_EQ(mgr.m_constructionrecordwnd->records()[0]->p_addexp, 40);
    release(mgr.m_constructionrecordwnd->gameObject()->findChild("btnClose"));
    release(donation.gameObject()->findChild("btnClose"));
    release(mgr.m_funcwnd->gameObject()->findChild("btnClose"));
    ASSERT_TRUE(runUntil([&] { return !mgr.m_constructionwnd && !mgr.m_funcwnd; })) << trace();

    // The store keeper: the camera flies to it and the store opens with the purchases so far.
    tap(mgr.m_wnd->node("Shoper"));
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_shopwnd); }, 3000)) << trace();
    GuildShopWnd& store = *mgr.m_shopwnd;
    ASSERT_TRUE(runUntil([&] { return store.cellOf(11) != nullptr; })) << trace();
    engine::GameObject* goods = store.cellOf(11)->gameObject();
    EXPECT_EQ(text(goods, "leftLb"), "Bought: 0/3");
    for (const char* icon : {"salenode/rewardSp", "salenode/priceSp"}) {
        EXPECT_TRUE(tap(goods->findChild(icon))) << icon << " shows its tip";
    }
    for (const char* price : {"20", "30"}) {
        tap(goods->findChild("salenode/buybtn"));
        ASSERT_TRUE(runUntil([&] { return text(goods, "salenode/priceLb") == price; })) << trace();
    }
    EXPECT_EQ(contribution(), 5);
    EXPECT_EQ(mgr.GetBoughtTimes(11), 2);
    EXPECT_TRUE(tipSeen("Bought: Money<3>200"));
    // 30 asked, 5 held: the price is red and the peer refuses.
    EXPECT_GT(goods->findChild("salenode/priceLb")->GetComponent<engine::ui::UILabel>()->color().r, 0.5f);
    tap(goods->findChild("salenode/buybtn"));
    ASSERT_TRUE(runUntil([&] {
        int n = 0;
        guilds->with([&](peer::PeerGuildWorld& w) { n = static_cast<int>(w.purchases.size()); });
        return n == 3 && !Global::get<HttpClientManager>()->inFlight();
    })) << trace();
    EXPECT_EQ(mgr.GetBoughtTimes(11), 2);
    guilds->with([](peer::PeerGuildWorld& w) {
        EXPECT_EQ(w.bought[11], 2);
        EXPECT_EQ(w.contribution, 5);
    });

    // Closing the store flies back and shows the window's parts again.
    release(store.gameObject()->findChild("btnClose"));
    ASSERT_TRUE(runUntil([&] { return !mgr.m_shopwnd && mgr.m_wnd->chooseIndex() == 0; }, 3000)) << trace();
    EXPECT_TRUE(mgr.m_wnd->node("memberbtn")->activeSelf());
}

// What a player reads on the store in English, on the package's restock hour: sold-out goods say
// how many were bought of how many, and the restock line names the hour of the day it comes at.
TEST_F(GuildStoreEndToEndTest, SoldOutGoodsReadTheirBoughtCountAndTheStoreItsRestockHour) {
    tables.feed(R"({"refresh_time_proto": {"11": {"time": 0}}})");
    guilds->with([](peer::PeerGuildWorld& w) { w.bought[11] = 3; });
    enterGuildWnd();
    GuildManager& mgr = Global::use<GuildManager>();
    tap(mgr.m_wnd->node("Shoper"));
    ASSERT_TRUE(runUntil([&] { return mgr.m_shopwnd && mgr.m_shopwnd->cellOf(11); }, 3000)) << trace();
    engine::GameObject* goods = mgr.m_shopwnd->cellOf(11)->gameObject();
    EXPECT_FALSE(goods->findChild("salenode")->activeSelf());
    EXPECT_TRUE(goods->findChild("sellout")->activeSelf());
    EXPECT_EQ(text(goods, "leftLb"), "Bought: 3/3");
    EXPECT_EQ(text(mgr.m_shopwnd->gameObject(), "refreshLb"), "Restocks daily at 0:00");
}

} // namespace guild_store_end_to_end_test
} // namespace kt
