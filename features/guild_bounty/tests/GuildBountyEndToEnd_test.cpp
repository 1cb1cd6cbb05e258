// A guild leader against the loopback peer: opens the bounties from the guild function window's
// task button (the window opens on the answer to the ongoing query), publishes a bounty from the
// publishable tab (the peer takes its price in gold and makes it a pending bounty), passes it from
// the pending tab (it goes under way and shows on the ongoing tab), and collects a finished
// bounty's rewards (the item reaches the bag, the bounty leaves the list). A bounty whose detail
// passes its view scrolls under a player's drag that starts on a reward's icon or on the
// publisher's name. On the package's layouts.
#include "defs/AttrKeyDefine.h"
#include "engine/ui/PlayerTap.h"
#include "engine/ui/UIEventListener.h"
#include "features/guild/GuildManager.h"
#include "features/guild/GuildServices.h"
#include "features/guild/testing/GuildHarness.h"
#include "features/guild_bounty/GuildDissuasionManager.h"
#include "features/guild_bounty/GuildDissuasionWnd.h"
#include "features/items/ItemManager.h"
#include "features/player/MainCharManager.h"
#include "features/world_map/testing/WorldEntry.h"
#include "tools/peer/GuildBountyAnswers.h"
#include "tools/peer/ItemAnswers.h"
#include "ui/grid/QVGridList.h"

#include <gtest/gtest.h>

namespace kt {
namespace guild_bounty_end_to_end_test {

constexpr int64_t HARBOR = 8200;
// The packaged bounty: three stars, 5 to reach.
constexpr int32_t BOUNTY = 1;
constexpr int32_t ITEM = 300044;

class GuildBountyEndToEndTest : public testing::GuildHarness {
protected:
    void SetUp() override {
        GuildHarness::SetUp();
        useShippedContent();
        guilds = std::make_unique<peer::GuildAnswers>(*peer, &world);
        guilds->with([](peer::PeerGuildWorld& w) {
            w.joinOne(HARBOR, "Harbor");
            w.position = peer::GuildAnswers::LEADER;
        });
        items = std::make_unique<peer::ItemAnswers>(*peer);
        bounties = std::make_unique<peer::GuildBountyAnswers>(*peer, &world, items.get());
        bounties->with([](peer::PeerGuildBountyWorld& w) {
            qz_net::bounty_publish slot;
            slot.index = 0;
            slot.protoid = BOUNTY;
            w.publish = {slot};
            w.publishCost[BOUNTY] = 30;
            w.gold = 100;
            qz_net::bounty done;
            done.bountyid = 66;
            done.protoid = BOUNTY;
            done.publisher.roleid = 4242;
            done.publisher.rolename = "Ann";
            w.canReward = {done};
            qz_net::rw r;
            r.protoid = ITEM;
            r.count = 2;
            w.rewards[BOUNTY] = {r};
        });
    }
    void dropFeatureAnswers() override { bounties.reset(); }
    template <class Fn> bool peerSays(Fn fn) {
        bool ok = false;
        bounties->with([&](peer::PeerGuildBountyWorld& w) { ok = fn(w); });
        return ok && !Global::get<HttpClientManager>()->inFlight();
    }

    // Opens the bounties from the guild's task button and shows a tab.
    GuildDissuasionWnd* openTab(int32_t tab) {
        GuildDissuasionManager& mgr = Global::use<GuildDissuasionManager>();
        GuildHooks::get().bountyOpenWnd();
        if (!runUntil([&] { return bool(mgr.m_wnd); })) {
            return nullptr;
        }
        tap(mgr.m_wnd->gameObject()->findChild("tabs/tab" + std::to_string(tab)));
        return mgr.m_wnd->selectTab() == tab ? mgr.m_wnd.get() : nullptr;
    }

    std::unique_ptr<peer::GuildBountyAnswers> bounties;
};

TEST_F(GuildBountyEndToEndTest, ALeaderPublishesPassesAndCollectsBounties) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    GuildDissuasionManager& mgr = Global::use<GuildDissuasionManager>();
    EXPECT_TRUE(mgr.getIsHaveTips()) << "a finished bounty came with the world";
    ASSERT_TRUE(GuildHooks::get().bountyOpenWnd) << "the guild's task button reaches the bounties";
    GuildHooks::get().bountyOpenWnd();
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_wnd); })) << trace();
    GuildDissuasionWnd& wnd = *mgr.m_wnd;
    EXPECT_EQ(wnd.selectTab(), 0);
    engine::GameObject* go = wnd.gameObject();
    EXPECT_TRUE(go->findChild("left/going/emptyLb")->activeSelf()) << "nothing under way yet";
    EXPECT_TRUE(go->findChild("tabs/tab3/redSp")->activeSelf());

    // Publishing: the slot leaves, the bounty waits for its check, the gold is taken.
    tap(go->findChild("tabs/tab1"));
    ASSERT_EQ(wnd.selectTab(), 1);
    ASSERT_TRUE(wnd.infoPanel()->shown());
    tap(go->findChild("right/info/publishrow/publishbtn"));
    ASSERT_TRUE(runUntil([&] { return tipSeen("Bounty posted."); })) << trace();
    EXPECT_TRUE(mgr.data().p_publish_list.empty());
    ASSERT_EQ(mgr.data().p_pending_list.size(), 1u);
    const int64_t published = mgr.data().p_pending_list[0]->getTaskId();
    EXPECT_TRUE(mgr.data().p_pending_list[0]->getIsSelfPublish());
    EXPECT_EQ(Global::use<MainCharManager>().getAttrValueInt64(AttrKeyDefine::ATTR_SELF_GOLD), 70);
    EXPECT_TRUE(go->findChild("left/publish/emptyLb")->activeSelf());

    // Passing it from the pending tab: the leader holds the right to check.
    tap(go->findChild("tabs/tab2"));
    ASSERT_EQ(wnd.selectTab(), 2);
    EXPECT_TRUE(go->findChild("right/info/pendingrow/passbtn")->activeSelf());
    tap(go->findChild("right/info/pendingrow/passbtn"));
    ASSERT_TRUE(runUntil([&] { return tipSeen("Bounty approved."); })) << trace();
    EXPECT_TRUE(mgr.data().p_pending_list.empty());
    EXPECT_TRUE(peerSays([&](auto& w) {
        return w.verifies == std::vector<std::pair<int64_t, int32_t>>{{published, 1}};
    }));

    // The ongoing tab asks the server and shows what it answers.
    tap(go->findChild("tabs/tab0"));
    ASSERT_TRUE(runUntil([&] { return wnd.selectTab() == 0 && mgr.data().p_ongoing_list.size() == 1u; })) << trace();
    ASSERT_TRUE(wnd.infoPanel()->shown());
    EXPECT_EQ(wnd.infoPanel()->shown()->getTaskId(), published);

    // Collecting a finished bounty: the item reaches the bag and the bounty leaves.
    const int32_t before = Global::use<ItemManager>().getItemNumByProto(ITEM);
    tap(go->findChild("tabs/tab3"));
    ASSERT_EQ(wnd.selectTab(), 3);
    tap(go->findChild("right/info/rewardrow/getbtn"));
    ASSERT_TRUE(runUntil([&] { return mgr.data().p_can_reward_list.empty(); })) << trace();
    EXPECT_TRUE(runUntil([&] { return Global::use<ItemManager>().getItemNumByProto(ITEM) == before + 2; })) << trace();
    EXPECT_TRUE(go->findChild("left/reward/emptyLb")->activeSelf());
    EXPECT_FALSE(go->findChild("left/reward/getrewardbtn")->activeSelf());
    EXPECT_FALSE(mgr.getIsHaveTips());

    engine::GameObject* close = go->findChild("btnClose");
    ASSERT_TRUE(tap(close));
    ASSERT_TRUE(runUntil([&] { return !mgr.m_wnd; })) << trace();
}

// A bounty of the test's own with four rewards for its publisher and four for all: more than a
// pending bounty's detail shows at once.
TEST_F(GuildBountyEndToEndTest, ALongDetailScrollsUnderTheFingerFromARewardOrThePublisher) {
    constexpr int32_t LONG = 2;
    tables.feed(R"({"guild_bounty_proto": {"2": {"type": 1, "totalvalue": 5, "star": 3,
        "publishrewards": [[4, 1], [4, 2], [300044, 3], [4, 4]], "allrewards": [[4, 5], [300044, 6], [4, 7], [4, 8]]}}})");
    bounties->with([&](peer::PeerGuildBountyWorld& w) {
        qz_net::bounty_pending p;
        p.data.bountyid = 77;
        p.data.protoid = LONG;
        p.data.publisher.roleid = 4242;
        p.data.publisher.rolename = "Ann";
        p.left_sec = 600;
        w.pending = {p};
    });
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    GuildDissuasionWnd* wnd = openTab(2);
    ASSERT_TRUE(wnd) << trace();
    GuildDissuasionInfoPanel& info = *wnd->infoPanel();
    ASSERT_TRUE(info.shown());
    ASSERT_EQ(info.shown()->getTaskId(), 77);
    QVGridList* grid = info.grid();
    ASSERT_TRUE(grid);
    EXPECT_FLOAT_EQ(info.viewHeight(), 350);
    engine::GameObject* content = info.gameObject()->findChild("scroll/content");
    engine::GameObject* first = content->findChild("reward1/reward1/iconSp");
    engine::GameObject* last = content->findChild("reward2/reward4/iconSp");
    ASSERT_TRUE(first && last && last->activeInHierarchy());
    const auto atRest = [&] { return runUntil([&] { return !grid->isCoasting() && !grid->isTweening(); }); };
    ASSERT_TRUE(atRest());
    EXPECT_FALSE(engine::ui::PlayerTap::aim(last).lands) << "the last reward lies below the view at first";

    // Up from the first reward's icon: the detail scrolls, its last reward comes into view and
    // takes its own press.
    ASSERT_TRUE(drag(first, {0, 200}));
    ASSERT_TRUE(atRest());
    EXPECT_GT(grid->getContainerPos().y, 30.0f);
    EXPECT_TRUE(engine::ui::PlayerTap::aim(last).lands);
    EXPECT_TRUE(tap(last)) << "its tip";
    EXPECT_EQ(info.shown()->getTaskId(), 77) << "a drag is no tap: the selection stays";

    // Down again from the publisher's name, which keeps its link.
    engine::GameObject* publisher = content->findChild("publisher/valueLb");
    ASSERT_TRUE(drag(publisher, {0, -200}));
    ASSERT_TRUE(atRest());
    EXPECT_NEAR(grid->getContainerPos().y, 0.0f, 0.5f) << "back at the top, held within the borders";
    EXPECT_FALSE(engine::ui::PlayerTap::aim(last).lands);
}

} // namespace guild_bounty_end_to_end_test
} // namespace kt
