// The guild quest windows on their shipped layouts: the can-accept answer that opens the quest
// window, the tab buttons (tab 0 always fetched afresh), the information panel of each tab (goal
// text, role line, rewards, bottom row, countdown), the selection when quests leave, and the
// dispatch window's copy counter against the copies left.
#include "core/PlayerIds.h"
#include "features/guild/tests/GuildTestSupport.h"
#include "features/guild_quests/GuildTaskManager.h"
#include "features/guild_quests/GuildTaskWnds.h"
#include "features/guild_quests/tests/GuildQuestRecords.h"

#include "core/util/TimeUtils.h"
#include "defs/AttrKeyDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Console.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "features/player/MainCharManager.h"
#include "features/player/MainLordManager.h"
#include "features/player/MessageBox.h"
#include "features/player/testing/WindowParts.h"
#include "features/quests/QuestBoardWnd.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kt {
namespace guild_task_wnd_test {

using testing::dispatchEntry;
using testing::guildQuest;

// Drives the quest window and the dispatch window as a player and a server would: tests click
// parts of the shipped layouts, feed answers through receive(), and read back labels, visibility,
// the selected quest and the requests sent. A click that needs the server only sends a request, so
// a test has to supply the answer itself before it can expect the change. The usual order is
// init() for the player's own lists, then open() for the open quests, whose answer makes the
// window appear. Windows take some frames to open and close, hence the bounded frame loops.
constexpr int64_t SELF = 9001;

// Quest 1: one dispatcher reward, goal 10, three copies. Quest 2: two dispatcher rewards, seven
// copies. Quest 3: a reward type without its count.
constexpr const char* QUEST_TABLES = R"({
  "guild_quest_proto": {
    "1": {"name": "Q_ONE", "des": "Q_ONE_DES", "goal_des": "Q_ONE_GOAL", "goalnum": 10, "dis_price": 10,
          "dis_reward_type": [10], "dis_reward_count": [20], "accept_reward_type": [3, 10],
          "accept_reward_count": [1000, 5], "dis_maxnum": 3},
    "2": {"name": "Q_TWO", "des": "Q_TWO_DES", "goal_des": "Q_TWO_GOAL", "goalnum": 1, "dis_price": 15,
          "dis_reward_type": [10, 4], "dis_reward_count": [20, 2], "accept_reward_type": [3],
          "accept_reward_count": [500], "dis_maxnum": 7},
    "3": {"name": "Q_THREE", "goal_des": "Q_THREE_GOAL", "goalnum": 1, "dis_price": 5,
          "dis_reward_type": [10, 4], "dis_reward_count": [20], "dis_maxnum": 2}
  },
  "guild_common_proto": {"1": {"commit_task_time": 86399, "change_task_cost": 20}},
  "res_type_proto": {"3": {"des": "Copper"}, "4": {"des": "Gold"}, "10": {"des": "Contribution"}},
  "item_proto": {"300044": {"name": "Lantern"}}
})";

// Adds the window layouts, the guild hooks and a joined guild to the guild fixture. WindowParts is
// inherited protected, so its helpers serve the tests without becoming part of the fixture's
// public face.
class GuildTaskWndTest : public testing::GuildTest, protected testing::WindowParts {
protected:
    void SetUp() override {
        GuildTest::SetUp();
        tables.feed(QUEST_TABLES);
        // Captured output is what TearDown searches, so capturing has to start before any window
        // is built.
        engine::Console::setCapture(true);
        assets->useContentLayouts("Task", {"GuildTaskWnd", "TaskCell", "GuildTaskDisWnd"});
        Global::install<GuildTaskManager>();
        registerGuildTaskWindows();
        Global::use<MainCharManager>().getMainCharData()->init(AttrKeyDefine::ATTR_ID, int64_t{SELF});
        PlayerIds::joined(RoleId(int64_t{SELF}));
        Global::use<MainLordManager>().getMainLordData()->init(AttrKeyDefine::ATTR_LEVEL, int64_t{10});
        joinGuild(70, 6);
        // The guild asks the quests for its dots, as the quests' set-up wires it.
        auto& hooks = GuildHooks::get();
        // The hooks look the manager up at each call and capture nothing, so they hold no pointer
        // to the manager of one test.
        hooks.taskHaveMyAcceptFin = [] { return Global::use<GuildTaskManager>().getIshaveMyAcceptFin(); };
        hooks.taskHaveMyDisFin = [] { return Global::use<GuildTaskManager>().getIshaveMyDisFin(); };
        hooks.taskUpdateTipVisible = [](int32_t type) { Global::use<GuildTaskManager>().updateTipVisible(type); };
    }
    void TearDown() override {
        // Every test here thus also checks the layouts: a part that the window code looks for and
        // does not find fails the test, even if the test never reads that part. The search runs
        // before the base class tears down.
        for (const auto& e : engine::Console::captured()) {
            EXPECT_EQ(e.text.find("no child"), std::string::npos) << "a bound part is missing: " << e.text;
        }
        GuildTest::TearDown();
    }
    GuildTaskManager& mgr() { return *Global::get<GuildTaskManager>(); }
    // Fills the accepted quests, the dispatched quests and the dispatch entries, in that order.
    // Open quests are not part of this message; open() brings them.
    void init(std::vector<qz_net::g_q> accepted, std::vector<qz_net::g_q> dispatched,
              std::vector<qz_net::g_dis_q> entries) {
        qz_net::guild_q_init_s2c msg;
        msg.acc_list = std::move(accepted);
        msg.dis_list = std::move(dispatched);
        msg.can_dis_list = std::move(entries);
        receive(msg);
    }
    // Delivers the can-accept answer and runs up to 20 frames until the manager holds the window,
    // then one more frame before a test looks at it. The result is null if no window came, so
    // callers assert it first.
    GuildTaskWnd* open(std::vector<qz_net::g_q> canAccept) {
        receive(qz_net::guild_q_can_accept_list_s2c(std::move(canAccept)));
        for (int i = 0; i < 20 && !mgr().m_wnd; ++i) {
            frame();
        }
        frame();
        return mgr().m_wnd.get();
    }
    static size_t sent(const std::string& request) { return static_cast<size_t>(sends(request)); }
    // -1 stands for no selection; the quest and entry ids in these tests are all positive.
    static int64_t selectedId(GuildTaskWnd* w) { return w->selected() ? w->selected()->getTaskId() : -1; }
};

TEST_F(GuildTaskWndTest, TheAnswerOpensTabZeroAndTabZeroIsAlwaysFetchedAfresh) {
    init({guildQuest(10, 700, SELF, 2)}, {}, {dispatchEntry(5, 1)});
    GuildTaskWnd* w = open({guildQuest(50, 700, 0, 2), guildQuest(51, 701, 0, 2)});
    ASSERT_TRUE(w);
    engine::GameObject* go = w->gameObject();
    EXPECT_EQ(w->selectTab(), 0);
    EXPECT_EQ(selectedId(w), 50) << "the first cell is selected";
    EXPECT_EQ(text(go, "tabs/tab2/btnLb"), "Accepted");
    EXPECT_TRUE(shown(go, "right/accept"));
    EXPECT_EQ(text(go, "right/accept/timetipLb"), "Hand in within 23 h") << "86399 s is 23 whole hours";

    click(go->findChild("tabs/tab0"));
    EXPECT_EQ(sent("guild_q_can_accept_list_c2s"), 0u) << "the shown tab asks nothing";
    click(go->findChild("tabs/tab2"));
    EXPECT_EQ(w->selectTab(), 2);
    click(go->findChild("tabs/tab0"));
    EXPECT_EQ(sent("guild_q_can_accept_list_c2s"), 1u);
    EXPECT_EQ(w->selectTab(), 2) << "no tab change until the answer";
    // The answer switches the tab and replaces the open quests. With 50 still in the list, its
    // lower id would have put it first and selected it instead of 52.
    receive(qz_net::guild_q_can_accept_list_s2c({guildQuest(52, 700, 0, 2)}));
    EXPECT_EQ(w->selectTab(), 0);
    EXPECT_EQ(selectedId(w), 52);

    // Accepting sends the shown quest; a refresh of the entries shows tab 1 whatever was shown.
    click(go->findChild("right/accept/acceptbtn"));
    EXPECT_EQ(sent("guild_q_accept_c2s"), 1u);
    click(go->findChild("tabs/tab2"));
    // Tab 2 is shown on purpose, so the change to tab 1 can only come from this push. Entry 5 is
    // replaced as well; otherwise it would sort before 6 and be selected.
    receive(qz_net::guild_q_refresh_dispatch_s2c({dispatchEntry(6, 2)}));
    EXPECT_EQ(w->selectTab(), 1);
    EXPECT_EQ(selectedId(w), 6);

    // An empty tab: its own text, no panel.
    receive(qz_net::guild_q_delete_accepted_s2c(10));
    // Quest 10 was the only accepted one, so tab 2 is already empty when it is clicked.
    click(go->findChild("tabs/tab2"));
    EXPECT_TRUE(shown(go, "left/emptyLb"));
    EXPECT_EQ(text(go, "left/emptyLb"), "You have not accepted any guild quests.");
    EXPECT_FALSE(shown(go, "right"));
    EXPECT_EQ(selectedId(w), -1);
}

TEST_F(GuildTaskWndTest, ThePanelOfEachTab) {
    auto taken = guildQuest(30, SELF, 800, 2, 2);
    // The name carries a markup tag so that the role label can be checked for not passing it on as
    // written.
    taken.owner.rolename = "Ann[b]";
    // Quest 10 is of type 1 with 3 done, and that type's goal is 10, which gives the 3/10 below.
    init({guildQuest(10, 700, SELF, 2, 1, 3)}, {guildQuest(20, SELF, 0, 2, 1), taken}, {dispatchEntry(5, 2)});
    GuildTaskWnd* w = open({});
    ASSERT_TRUE(w);
    engine::GameObject* go = w->gameObject();
    EXPECT_EQ(text(go, "left/emptyLb"), "No guild quests to accept right now.");

    // Accepted: the goal with its progress, the dispatcher, the accepter's rewards, the countdown.
    w->onSelectTab(2, true);
    EXPECT_EQ(text(go, "right/scroll/content/goal/valueLb"), "Q_ONE_GOAL(3/10)");
    EXPECT_EQ(text(go, "right/scroll/content/common/rolecaptionLb"), "Posted by");
    EXPECT_NE(text(go, "right/scroll/content/common/roleLb").find("Role700"), std::string::npos);
    // Reward types and counts are paired by position: type 3 with 1000, type 10 with 5.
    EXPECT_EQ(text(go, "right/scroll/content/common/reward/reward1/countLb"), "1000");
    EXPECT_EQ(text(go, "right/scroll/content/common/reward/reward2/countLb"), "5");
    EXPECT_FALSE(shown(go, "right/accepted/submitbtn")) << "not finished yet";
    EXPECT_TRUE(shown(go, "right/accepted/gotipLb"));
    EXPECT_TRUE(w->infoPanel()->counting());
    // The push alone redraws the open panel; the quest is not selected again. State 1 brings the
    // submit button and the red dot, and the new value turns 3/10 into 10/10.
    receive(qz_net::guild_q_update_status_s2c(guildQuest(10, 700, SELF, 1, 1, 10)));
    EXPECT_EQ(text(go, "right/scroll/content/goal/valueLb"), "Q_ONE_GOAL(10/10)");
    EXPECT_TRUE(shown(go, "right/accepted/submitbtn"));
    EXPECT_TRUE(shown(go, "tabs/tab2/redSp"));
    click(go->findChild("right/accepted/submitbtn"));
    EXPECT_EQ(sent("guild_q_delivery_c2s"), 1u);

    // Dispatched: the goal alone, the dispatcher's rewards; nobody took it: the quit button.
    w->onSelectTab(3, true);
    EXPECT_EQ(selectedId(w), 30) << "one with an owner comes first";
    EXPECT_EQ(text(go, "right/scroll/content/goal/valueLb"), "Q_TWO_GOAL");
    EXPECT_EQ(text(go, "right/scroll/content/common/rolecaptionLb"), "To");
    EXPECT_EQ(text(go, "right/scroll/content/common/roleLb").find("[b]"), std::string::npos)
        << "a player's name opens no markup";
    // Quest 30 has a taker who has not delivered yet, so it can be neither given up nor claimed,
    // and a tip stands in for the button.
    EXPECT_FALSE(shown(go, "right/dispatched/quitbtn"));
    EXPECT_TRUE(shown(go, "right/dispatched/goingtipLb"));
    EXPECT_TRUE(shown(go, "right/scroll/content/common/reward/reward2"));
    w->onCellClick(mgr().data().m_disData.at(20));
    EXPECT_EQ(text(go, "right/scroll/content/common/roleLb"), "No one yet");
    // Quest 30, shown just before, filled two reward slots. Type 1 has one dispatcher reward, so
    // the second slot has to be hidden again when the selection changes.
    EXPECT_FALSE(shown(go, "right/scroll/content/common/reward/reward2")) << "one dispatcher reward";
    EXPECT_TRUE(shown(go, "right/dispatched/quitbtn"));
    EXPECT_EQ(text(go, "right/dispatched/quitbtn/btnLb"), "Give Up");
    // The record still has 100 seconds left, but no countdown runs for this untaken quest.
    EXPECT_FALSE(w->infoPanel()->counting());
    click(go->findChild("right/dispatched/quitbtn"));
    for (int i = 0; i < 10 && !Global::use<DialogManager>().commonDialog(); ++i) {
        frame();
    }
    auto* box = dynamic_cast<MessageBox*>(Global::use<DialogManager>().commonDialog());
    // The cast gives null when no dialog came or when it is another kind, and the assert stops the
    // test before the box is used.
    ASSERT_TRUE(box && box->data());
    EXPECT_EQ(box->data()->info, "Cancel this assigned quest?");
    EXPECT_EQ(sent("guild_q_abandon_c2s"), 0u) << "nothing before the confirmation";
    // The left button is the confirming one, and the request goes out only from here.
    box->onLeft();
    EXPECT_EQ(sent("guild_q_abandon_c2s"), 1u);
    // Delivered by its taker: the quit button collects.
    receive(qz_net::guild_q_update_status_s2c(guildQuest(20, SELF, 800, 4, 1)));
    EXPECT_EQ(text(go, "right/dispatched/quitbtn/btnLb"), "Claim");
    EXPECT_TRUE(shown(go, "tabs/tab3/redSp"));
    click(go->findChild("right/dispatched/quitbtn"));
    EXPECT_EQ(sent("guild_q_recv_dispatched_rewards_c2s"), 1u);

    // A dispatch entry: the copies tip, both reward kinds, the change cost and the copy price.
    w->onSelectTab(1, true);
    EXPECT_TRUE(shown(go, "right/scroll/content/dis"));
    EXPECT_FALSE(shown(go, "right/scroll/content/common"));
    EXPECT_EQ(text(go, "right/scroll/content/maxtipLb"), "This quest can be assigned up to 7 times.");
    // The cost of changing entries comes from the common guild table, while the price of 15
    // belongs to quest type 2.
    EXPECT_EQ(text(go, "right/dispatch/changecostLb"), "20");
    EXPECT_EQ(text(go, "right/dispatch/priceLb"), "15");
    // Type 2 pays its dispatcher two rewards, the second with a count of 2, but pays the accepter
    // only one, so the second slot is hidden on that side.
    EXPECT_EQ(text(go, "right/scroll/content/dis/myreward/reward2/countLb"), "2");
    EXPECT_FALSE(shown(go, "right/scroll/content/dis/toreward/reward2"));
    click(go->findChild("right/dispatch/changebtn"));
    EXPECT_EQ(sent("guild_q_refresh_dispatch_c2s"), 1u);
}

TEST_F(GuildTaskWndTest, TheCountdownOfAQuestWithNoTimeLeftDoesNotRun) {
    auto late = guildQuest(10, 700, SELF, 2);
    // Overrides the 100 seconds the record builder sets.
    late.leftsec = 0;
    init({late}, {}, {});
    GuildTaskWnd* w = open({});
    ASSERT_TRUE(w);
    w->onSelectTab(2, true);
    EXPECT_EQ(text(w->gameObject(), "right/accepted/countLb"), TimeUtils::formatTime(0));
    EXPECT_FALSE(w->infoPanel()->counting());
}

TEST_F(GuildTaskWndTest, LeavingQuestsHandTheSelectionToTheirNeighbours) {
    std::vector<qz_net::g_q> five;
    // The five quests differ only in id, so the rows stand in id order and 55 is the last.
    for (int64_t id = 51; id <= 55; ++id) {
        five.push_back(guildQuest(id, 700, 0, 2));
    }
    GuildTaskWnd* w = open(five);
    ASSERT_TRUE(w);
    // Tab 0: the fifth of five leaves, the fourth is selected; the first leaves, the new first.
    w->onCellClick(mgr().data().m_can_acceptData.at(55));
    receive(qz_net::guild_q_delete_can_accept_s2c(55));
    EXPECT_EQ(selectedId(w), 54);
    w->onCellClick(mgr().data().m_can_acceptData.at(51));
    receive(qz_net::guild_q_delete_can_accept_s2c(51));
    EXPECT_EQ(selectedId(w), 52);

    // Tab 2: the selected one between two hands over to the one after it; the last to the one before.
    init({guildQuest(10, 700, SELF, 2), guildQuest(11, 700, SELF, 2), guildQuest(12, 700, SELF, 2)}, {}, {});
    w->onSelectTab(2, true);
    w->onCellClick(mgr().data().m_acceptData.at(11));
    // The rows are 10, 11, 12 with 11 selected, and 12 takes over. When 12 then goes nothing
    // follows it, so the selection falls back to 10.
    receive(qz_net::guild_q_delete_accepted_s2c(11));
    EXPECT_EQ(selectedId(w), 12);
    receive(qz_net::guild_q_delete_accepted_s2c(12));
    EXPECT_EQ(selectedId(w), 10);
    receive(qz_net::guild_q_delete_accepted_s2c(10));
    EXPECT_TRUE(shown(w->gameObject(), "left/emptyLb"));

    // Tab 3 is rebuilt around the selected quest.
    init({}, {guildQuest(20, SELF, 0, 2), guildQuest(21, SELF, 0, 2), guildQuest(22, SELF, 0, 2)}, {});
    w->onSelectTab(3, true);
    w->onCellClick(mgr().data().m_disData.at(21));
    // 77 is not in the list and must not disturb the choice of 22, the row after 21.
    receive(qz_net::guild_q_delete_dispatched_s2c({21, 77}));
    EXPECT_EQ(selectedId(w), 22);
}

TEST_F(GuildTaskWndTest, TheNearestIndexWalksForwardThenBack) {
    init({guildQuest(10, 700, SELF, 2), guildQuest(11, 700, SELF, 2), guildQuest(12, 700, SELF, 2),
          guildQuest(13, 700, SELF, 2)},
         {}, {});
    GuildTaskWnd* w = open({});
    ASSERT_TRUE(w);
    w->onSelectTab(2, true);
    // Builds a list without pushing it to the manager, so the window goes on showing 10 to 13
    // while it is compared with the fresh list.
    auto list = [&](std::vector<int64_t> ids) {
        std::vector<TaskBaseVoPtr> out;
        for (int64_t id : ids) {
            out.push_back(std::make_shared<GuildTaskVo>(guildQuest(id, 700, SELF, 2)));
        }
        return out;
    };
    const struct {
        std::vector<int64_t> fresh;
        int64_t gone;
        // The position in the fresh list, not in the shown rows: 13 is the fourth row on screen
        // but has index 1 in {10, 13}.
        int32_t index;
    } cases[] = {
        {{10, 12, 13}, 12, 1}, // still there: its own index
        {{10, 13}, 11, 1},     // the next one still there (12 gone too): 13
        {{10, 11}, 13, 1},     // nothing after it: back to the nearest before it still there (11)
        {{10, 11}, 99, 0},     // not shown at all
        {{}, 12, 0},           // nothing left
    };
    for (const auto& c : cases) {
        EXPECT_EQ(w->getNearIndex(list(c.fresh), c.gone), c.index) << c.gone;
    }
}

TEST_F(GuildTaskWndTest, TheDispatchWindowCountsWithinTheCopiesLeft) {
    // Copies left are the type's maximum less those dispatched: entry 5 has 7 - 0 = 7, entry 6 has
    // 3 - 3 = 0 and entry 7 has 2 - 0 = 2.
    init({}, {}, {dispatchEntry(5, 2), dispatchEntry(6, 1, 3), dispatchEntry(7, 3)});
    GuildTaskWnd* w = open({});
    ASSERT_TRUE(w);
    // Selects an entry on tab 1, presses its dispatch button and waits for the window. An earlier
    // dispatch window must be gone first: if the manager still held it, the loop would end at once
    // and return the old one.
    auto openDis = [&](int32_t id) -> GuildTaskDisWnd* {
        w->onSelectTab(1, true);
        w->onCellClick(mgr().data().m_can_disData.at(id));
        click(w->gameObject()->findChild("right/dispatch/disbtn"));
        for (int i = 0; i < 20 && !mgr().m_diswnd; ++i) {
            frame();
        }
        return mgr().m_diswnd.get();
    };
    GuildTaskDisWnd* d = openDis(5);
    ASSERT_TRUE(d);
    engine::GameObject* go = d->gameObject();
    EXPECT_EQ(d->maxCount(), 7);
    EXPECT_EQ(text(go, "leftLb"), "Copies left to assign: 7");
    EXPECT_TRUE(shown(go, "reward/reward2")) << "two dispatcher rewards";
    // The count starts at 1 and stops at the 7 copies left. Price and rewards are multiplied by
    // it: 7 x 15 = 105, and 7 x 2 = 14 for the second reward.
    d->onPlusTen();
    EXPECT_EQ(d->count(), 7) << "1 + 10 is past 7";
    EXPECT_EQ(text(go, "priceLb"), "105");
    EXPECT_EQ(text(go, "reward/reward2/countLb"), "14");
    // Already at the maximum, so the press changes nothing and queues the tip.
    d->onPlusTen();
    EXPECT_EQ(d->count(), 7);
    EXPECT_TRUE(tipQueued("No more copies left to assign."));
    d->onMinusOne();
    d->onMinusOne();
    EXPECT_EQ(d->count(), 5);
    // 5 - 10 would fall below one copy, so the count stops at 1.
    d->onMinusTen();
    EXPECT_EQ(d->count(), 1);
    d->onMinusOne();
    EXPECT_EQ(d->count(), 1);
    d->onPlusOne();
    click(go->findChild("disbtn"));
    EXPECT_EQ(sent("guild_q_dispatch_c2s"), 1u);
    // The window closes on this answer; the click before it only sent the request.
    receive(qz_net::guild_q_dispatch_success_s2c{});
    // Gone from the screen, not only from the manager: until then its box takes the taps.
    const engine::Ref<engine::GameObject> closing(go);
    for (int i = 0; i < 10 && (mgr().m_diswnd || closing); ++i) {
        frame();
    }
    EXPECT_FALSE(mgr().m_diswnd) << "a dispatch closes the window";
    EXPECT_TRUE(tipQueued("Quest assigned."));

    // No copies left: the count stays 1 and both plus buttons only tip.
    Global::use<FlyWordManager>().m_tipsList.clear();
    d = openDis(6);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->maxCount(), 0);
    EXPECT_FALSE(shown(d->gameObject(), "reward/reward2")) << "one dispatcher reward";
    d->onPlusOne();
    d->onPlusTen();
    EXPECT_EQ(d->count(), 1);
    // The tip queue was emptied before this window opened, so the same tip from the first window
    // cannot satisfy this check.
    EXPECT_TRUE(tipQueued("No more copies left to assign."));
    const engine::Ref<engine::GameObject> hidden(d->gameObject());
    // Nothing was dispatched here, so no answer will close the window and the test hides it. The
    // loop then waits for both the manager's reference and the object to go before the next one
    // opens.
    Global::use<PopWindowManager>().hide(WndNameDefine::GUILD_TASK_DIS_WND_NAME, {});
    for (int i = 0; i < 10 && (mgr().m_diswnd || hidden); ++i) {
        frame();
    }

    // A reward type without its count reads 0, in the window and in the panel; no rewards, no slots.
    d = openDis(7);
    ASSERT_TRUE(d);
    // Type 3 names two dispatcher reward types but gives one count. The second slot still shows,
    // with 0 in place of the missing count.
    EXPECT_EQ(text(d->gameObject(), "reward/reward2/countLb"), "0");
    engine::GameObject* panel = w->gameObject();
    EXPECT_EQ(text(panel, "right/scroll/content/dis/myreward/reward2/countLb"), "0");
    // Type 3 lists no rewards for the accepter, so even the first slot stays hidden.
    EXPECT_FALSE(shown(panel, "right/scroll/content/dis/toreward/reward1"));
}

TEST_F(GuildTaskWndTest, AnItemRewardIsNamedByTheItemRules) {
    qz_net::rw copper;
    copper.protoid = 3;
    copper.count = 100;
    qz_net::rw lantern;
    lantern.protoid = 300044;
    lantern.count = 2;
    // Id 3 is found in the resource table and 300044 in the item table, so one text draws names
    // from both sources.
    const std::string text = guildTaskRewardText({copper, lantern});
    EXPECT_EQ(text, "Copper<3>100\xEF\xBC\x8CLantern<300044>2");
    receive(qz_net::guild_q_delivery_success_s2c(1, 1, {lantern}));
    // Checks only that some tip was queued, not its wording.
    EXPECT_FALSE(Global::use<FlyWordManager>().m_tipsList.empty()) << "the tip shows for an item reward";
}

} // namespace guild_task_wnd_test
} // namespace kt
