// A guild member against the loopback peer: opens the guild quests from the guild's quest entry
// (the window opens on the answer to the can-accept query), accepts another member's quest (it
// leaves the open quests and joins the accepted ones), delivers it once the peer finished it (the
// item reaches the bag), dispatches two copies of an entry (the peer takes their price in gold),
// and collects the dispatcher's reward of a copy its taker delivered.
#include "defs/AttrKeyDefine.h"
#include "engine/ui/PlayerTap.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "features/guild/GuildServices.h"
#include "features/guild/testing/GuildHarness.h"
#include "features/guild_quests/GuildTaskManager.h"
#include "features/guild_quests/GuildTaskWnds.h"
#include "features/items/ItemManager.h"
#include "features/player/MainCharManager.h"
#include "features/world_map/testing/WorldEntry.h"
#include "tools/peer/GuildQuestAnswers.h"
#include "tools/peer/ItemAnswers.h"
#include "ui/tests/ShownParts.h"

#include <gtest/gtest.h>

namespace kt {
namespace guild_quests_end_to_end_test {

constexpr int64_t HARBOR = 8300;
// The packaged quest: goal 1, 10 gold a copy, three copies an entry.
constexpr int32_t QUEST = 1;
constexpr int32_t ITEM = 300044;
constexpr int64_t OPEN_QUEST = 501;

class GuildQuestsEndToEndTest : public testing::GuildHarness {
protected:
    void SetUp() override {
        GuildHarness::SetUp();
        assets->useContentLayouts("Task", {"GuildTaskWnd", "TaskCell", "GuildTaskDisWnd"});
        guilds = std::make_unique<peer::GuildAnswers>(*peer, &world);
        guilds->with([](peer::PeerGuildWorld& w) {
            w.joinOne(HARBOR, "Harbor");
            w.position = peer::GuildAnswers::MEMBER;
        });
        items = std::make_unique<peer::ItemAnswers>(*peer);
        quests = std::make_unique<peer::GuildQuestAnswers>(*peer, &world, items.get());
        quests->with([](peer::PeerGuildQuestWorld& w) {
            qz_net::g_q open;
            open.questid = OPEN_QUEST;
            open.protoid = QUEST;
            open.dispatcher.roleid = 4242;
            open.dispatcher.rolename = "Ann";
            open.leftsec = 3600;
            open.state = 2;
            w.canAccept = {open};
            qz_net::g_dis_q entry;
            entry.id = 5;
            entry.protoid = QUEST;
            w.entries = {entry};
            peer::PeerQuestProto proto;
            qz_net::rw r;
            r.protoid = ITEM;
            r.count = 2;
            proto.acceptRewards = {r};
            r.count = 1;
            proto.disRewards = {r};
            w.protos[QUEST] = proto;
            w.gold = 100;
        });
    }
    void dropFeatureAnswers() override { quests.reset(); }

    std::unique_ptr<peer::GuildQuestAnswers> quests;
};

TEST_F(GuildQuestsEndToEndTest, AMemberAcceptsDeliversDispatchesAndCollectsQuests) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    GuildTaskManager& mgr = Global::use<GuildTaskManager>();
    ASSERT_TRUE(GuildHooks::get().taskOpenWnd) << "the guild's quest entry reaches the quests";
    GuildHooks::get().taskOpenWnd();
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_wnd); })) << trace();
    GuildTaskWnd& wnd = *mgr.m_wnd;
    engine::GameObject* go = wnd.gameObject();
    EXPECT_EQ(wnd.selectTab(), 0);
    ASSERT_TRUE(wnd.selected());
    EXPECT_EQ(wnd.selected()->getTaskId(), OPEN_QUEST);

    // Accepting: the quest leaves the open ones and becomes the player's.
    tap(go->findChild("right/accept/acceptbtn"));
    ASSERT_TRUE(runUntil([&] { return tipSeen("Quest accepted."); })) << trace();
    EXPECT_TRUE(mgr.data().m_can_acceptData.empty());
    ASSERT_EQ(mgr.data().m_acceptData.count(OPEN_QUEST), 1u);
    EXPECT_TRUE(go->findChild("left/emptyLb")->activeSelf());

    // The peer finishes it; the state rides on the next answer (a fresh look at tab 0).
    ASSERT_TRUE(quests->progress(OPEN_QUEST, 1));
    tap(go->findChild("tabs/tab1"));
    tap(go->findChild("tabs/tab0"));
    ASSERT_TRUE(runUntil([&] { return mgr.getIshaveMyAcceptFin(); })) << trace();
    tap(go->findChild("tabs/tab2"));
    ASSERT_EQ(wnd.selectTab(), 2);
    EXPECT_TRUE(go->findChild("tabs/tab2/redSp")->activeSelf());
    ASSERT_TRUE(go->findChild("right/accepted/submitbtn")->activeSelf());
    const int32_t before = Global::use<ItemManager>().getItemNumByProto(ITEM);
    tap(go->findChild("right/accepted/submitbtn"));
    ASSERT_TRUE(runUntil([&] { return mgr.data().m_acceptData.empty(); })) << trace();
    EXPECT_TRUE(runUntil([&] { return Global::use<ItemManager>().getItemNumByProto(ITEM) == before + 2; })) << trace();
    EXPECT_TRUE(go->findChild("left/emptyLb")->activeSelf());

    // Dispatching two copies: the dispatch window closes, the copies are the player's, gold is paid.
    tap(go->findChild("tabs/tab1"));
    ASSERT_EQ(wnd.selectTab(), 1);
    tap(go->findChild("right/dispatch/disbtn"));
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_diswnd); })) << trace();
    GuildTaskDisWnd& dis = *mgr.m_diswnd;
    tap(dis.gameObject()->findChild("plusonebtn"));
    EXPECT_EQ(dis.count(), 2);
    tap(dis.gameObject()->findChild("disbtn"));
    ASSERT_TRUE(runUntil([&] { return !mgr.m_diswnd && mgr.data().m_disData.size() == 2u; })) << trace();
    EXPECT_EQ(Global::use<MainCharManager>().getAttrValueInt64(AttrKeyDefine::ATTR_SELF_GOLD), 80);
    EXPECT_EQ(mgr.data().m_can_disData.at(5)->p_dispatched_count, 2);

    // A member takes one copy and delivers it: its dispatcher's reward waits and is collected.
    const int64_t copy = mgr.data().m_disData.begin()->first;
    qz_net::display_role taker;
    taker.roleid = 4343;
    taker.rolename = "Bo";
    ASSERT_TRUE(quests->deliverByTaker(copy, taker));
    tap(go->findChild("tabs/tab0"));
    ASSERT_TRUE(runUntil([&] { return mgr.getIshaveMyDisFin(); })) << trace();
    tap(go->findChild("tabs/tab3"));
    ASSERT_EQ(wnd.selectTab(), 3);
    ASSERT_TRUE(wnd.selected());
    EXPECT_EQ(wnd.selected()->getTaskId(), copy) << "the delivered copy comes first";
    tap(go->findChild("right/dispatched/quitbtn"));
    ASSERT_TRUE(runUntil([&] { return mgr.data().m_disData.size() == 1u; })) << trace();
    EXPECT_TRUE(runUntil([&] { return Global::use<ItemManager>().getItemNumByProto(ITEM) == before + 3; })) << trace();
    EXPECT_FALSE(mgr.getIshaveMyDisFin());

    // The shown tab wears the selected look, the others the plain one.
    for (int tab = 0; tab < 4; ++tab) {
        const auto* btn = go->findChild("tabs/tab" + std::to_string(tab))->GetComponent<engine::ui::UIButton>();
        ASSERT_TRUE(btn) << tab;
        EXPECT_EQ(btn->normalSprite(), tab == 3 ? "jiugongge_zuoyeqian_dq" : "jiugongge_zuoyeqian_ct") << tab;
    }

    // One close button shows, the window's own: the title bar's copy is put away.
    engine::GameObject* close = go->findChild("top/btnClose");
    std::vector<std::string> shownCloses;
    std::vector<engine::GameObject*> todo{go};
    while (!todo.empty()) {
        engine::GameObject* at = todo.back();
        todo.pop_back();
        if (!at->activeInHierarchy()) {
            continue;
        }
        if (at->name() == "btnClose") {
            shownCloses.push_back(engine::ui::PlayerTap::pathOf(at));
        }
        for (size_t i = 0; i < at->childCount(); ++i) {
            todo.push_back(at->child(i));
        }
    }
    EXPECT_EQ(shownCloses, std::vector<std::string>{engine::ui::PlayerTap::pathOf(close)});
    ASSERT_TRUE(tap(close));
    ASSERT_TRUE(runUntil([&] { return !mgr.m_wnd; })) << trace();
}

// On each tab with quests, the rows the list shows draw inside its view, and the information's
// parts lie inside its view's sides, where its drag reaches them.
TEST_F(GuildQuestsEndToEndTest, RowsAndTheInformationLieInsideTheirViews) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    GuildTaskManager& mgr = Global::use<GuildTaskManager>();
    GuildHooks::get().taskOpenWnd();
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_wnd); })) << trace();
    GuildTaskWnd& wnd = *mgr.m_wnd;
    engine::GameObject* go = wnd.gameObject();
    const auto* info = go->findChild("right/scroll")->findComponent<engine::ui::UIPanel>();
    ASSERT_TRUE(info && info->hasClipping());
    for (const char* tab : {"tabs/tab0", "tabs/tab1"}) {
        SCOPED_TRACE(tab);
        tap(go->findChild(tab));
        ASSERT_TRUE(runUntil([&] { return wnd.selected() && settled(); })) << trace();
        runUntil([] { return false; }, 300); // the list comes to rest
        EXPECT_EQ(testing::rowsPastView(wnd.grid()), std::vector<std::string>{});
        EXPECT_EQ(testing::partsPastTheSides(go->findChild("right/scroll/content"), *info), std::vector<std::string>{});
    }
}

} // namespace guild_quests_end_to_end_test
} // namespace kt
