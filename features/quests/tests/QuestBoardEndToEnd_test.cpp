// A board quest against the loopback peer through the client harness: the board window opens when
// the list arrives, the info panel's accept button takes the quest (after the confirmation a
// closed field asks for), the peer finishes it, and the delivery button hands it in.
#include "engine/Time.h"
#include "engine/ui/UIEventListener.h"
#include "features/mainui/HudUtil.h"
#include "features/mainui/MainUIWnd.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/MessageBox.h"
#include "features/quests/QuestBoardManager.h"
#include "features/quests/QuestBoardSetup.h"
#include "features/quests/QuestBoardWnd.h"
#include "features/quests/QuestInfoPanel.h"
#include "features/quests/QuestTip.h"
#include "features/world_map/testing/WorldEntry.h"
#include "tables/tests/FedTables.h"
#include "tools/peer/QuestAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/DialogManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace quest_board_end_to_end_test {
namespace {

qz_net::q boardQuest(int64_t id, int32_t proto) {
    qz_net::q r;
    r.questid = id;
    r.protoid = proto;
    r.state = 2;
    r.leftsec = 600;
    return r;
}

class QuestBoardEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        // The windows on the layouts the package ships, where a finger meets what a player's does.
        useShippedContent();
        assets->fixtures["Prefabs/UI/Task/NewTaskWnd.prefab"] =
            kt::testing::contentPath("Prefabs/UI/Task/NewTaskWnd.prefab");
        quests = std::make_unique<peer::QuestAnswers>(*peer, &world);
        quests->with([](peer::PeerQuestWorld& w) {
            w.board = {boardQuest(11, 1), boardQuest(12, 3)};
            w.roleId = 7;
        });
        // 3 is a tutorial quest without a deposit, so it comes first and may be taken at once.
        tables.feed(R"({"quest_proto": {
            "1": {"name": "Q1", "type": 1, "quality": 3, "goal_1": 501, "goalnum_1": 10,
                  "margintype": 3, "marginnum": 50},
            "3": {"name": "Q3", "type": 3, "quality": 2, "goal_1": 501, "goalnum_1": 1,
                  "rewardtype_1": 3, "rewardnum_1": 100}}})");
    }
    void TearDown() override {
        ClientHarness::TearDown();
        quests.reset();
        tables.clear();
    }

    std::unique_ptr<peer::QuestAnswers> quests;
};

TEST_F(QuestBoardEndToEndTest, ABoardQuestIsAcceptedFinishedAndDelivered) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    TaskManager& mgr = *Global::get<TaskManager>();

    mgr.OpenWnd();
    ASSERT_TRUE(runUntil([&] { return mgr.m_wnd && mgr.m_wnd->p_selectData; })) << trace();
    TaskWnd& wnd = *mgr.m_wnd;
    EXPECT_FALSE(wnd.m_ismytaskwnd);
    EXPECT_EQ(wnd.p_lastType, 0);
    // No quest's field is done yet, so the board starts at its last quest; the tutorial quest
    // leads the list and is picked.
    EXPECT_EQ(wnd.p_selectData->p_questId, 11);
    auto* first = dynamic_cast<TaskCell*>(wnd.m_grild->GetCellByIndex(0));
    ASSERT_TRUE(first && first->m_taskdata);
    EXPECT_EQ(first->m_taskdata->getTaskId(), 12);
    wnd.onCellClick(*first);

    // Its field is not open: the accept asks first, and the confirmation sends it.
    ASSERT_TRUE(wnd.m_infoPanel);
    tap(wnd.m_infoPanel->m_acceptBtn.get());
    ASSERT_TRUE(runUntil([&] { return Global::use<DialogManager>().commonDialog() != nullptr; })) << trace();
    auto* box = dynamic_cast<MessageBox*>(Global::use<DialogManager>().commonDialog());
    ASSERT_TRUE(box);
    ASSERT_TRUE(box->data());
    ASSERT_TRUE(box->data()->btnLeftFunc);
    box->data()->btnLeftFunc({});
    ASSERT_TRUE(runUntil([&] { return mgr.getIshaveTaskByProtoId(3); })) << trace();
    EXPECT_FALSE(mgr.data().getTaskVoById(12)) << "the board gave the quest away";
    // The main screen's quest tip, empty until now, shows the quest taken.
    MainUIWnd* screen = Global::use<UICenterManager>().getMainWnd();
    ASSERT_TRUE(screen);
    engine::GameObject* tipNode = hud::node(screen->nodeOf(HudNode::TopLeft), "TaskMainUITip");
    TaskMainUITip* tip = tipNode ? tipNode->findComponent<TaskMainUITip>() : nullptr;
    ASSERT_TRUE(tip);
    EXPECT_TRUE(tipNode->activeSelf());
    EXPECT_EQ(tip->m_currentTaskId, 12);
    // The board window stays on its tab and selects the quest that is left.
    ASSERT_TRUE(runUntil([&] { return wnd.p_selectData && wnd.p_selectData->p_questId == 11; })) << trace();

    // The peer finishes the quest; the client's poll brings the news.
    quests->with([](peer::PeerQuestWorld& w) { EXPECT_TRUE(w.finish(12, {1})); });
    ASSERT_TRUE(runUntil([&] { return mgr.getTaskGoalIsFinish(12); })) << trace();
    EXPECT_TRUE(mgr.getTipVisible());
    EXPECT_TRUE(tip->m_tipSp->activeSelf());

    // On the own-quests tab the finished quest is selected and its delivery button shows.
    wnd.onSelectTab(2, false);
    ASSERT_TRUE(wnd.p_selectData);
    EXPECT_EQ(wnd.p_selectData->p_questId, 12);
    ASSERT_TRUE(wnd.m_infoPanel->m_commitBtn);
    EXPECT_TRUE(wnd.m_infoPanel->m_commitBtn->activeSelf());
    tap(wnd.m_infoPanel->m_commitBtn.get());
    ASSERT_TRUE(runUntil([&] { return mgr.getIsSubmit(); })) << trace();
    EXPECT_FALSE(mgr.getIshaveTaskByProtoId(3));
    EXPECT_FALSE(wnd.p_selectData) << "no own quest is left to show";

    Global::use<PopWindowManager>().hide(WndNameDefine::TASK_WND_NAME, {});
    ASSERT_TRUE(runUntil([&] { return !mgr.m_wnd; })) << trace();
    runUntil([&] {
        int32_t closes = 0;
        quests->with([&](peer::PeerQuestWorld& w) { closes = w.closes; });
        return closes == 1;
    });
    quests->with([](peer::PeerQuestWorld& w) {
        EXPECT_EQ(w.accepted, std::vector<int64_t>{12});
        EXPECT_EQ(w.delivered, std::vector<int64_t>{12});
        EXPECT_EQ(w.closes, 1) << "the board window told the server it closed";
    });
}

} // namespace
} // namespace quest_board_end_to_end_test
} // namespace kt
