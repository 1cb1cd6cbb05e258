// The quest board window, its info panel and the main screen's quest tip on blank layouts: which
// window the board list opens, empty tabs, the first selection, the selection after a removal,
// what a quest cell and the panel show, and the tip's turn through the own quests.
#include "features/quests/tests/QuestBoardTestSupport.h"

#include "defs/AttrKeyDefine.h"
#include "defs/ColorDefine.h"
#include "engine/Instantiate.h"
#include "engine/Prefab.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/player/tests/GuideTargetCases.h"
#include "features/quests/Feature.h"
#include "features/quests/QuestBoardSetup.h"
#include "features/quests/QuestBoardWnd.h"
#include "features/quests/QuestInfoPanel.h"
#include "features/quests/QuestTip.h"
#include "ui/grid/QVGridList.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using testing::questRec;

class QuestBoardWindowsTest : public testing::QuestTest {
protected:
    TaskWnd* board() { return mgr().m_wnd.get(); }
    TaskWnd* openOwn() {
        openWnd(WndNameDefine::TASK_WND_NAME, {true});
        return board();
    }
    std::string emptyText() {
        return board() && board()->m_emptyTipsLb ? board()->m_emptyTipsLb->text() : std::string("(none)");
    }
};

TEST_F(QuestBoardWindowsTest, TheBoardListOpensABoardWindowAndEmptyTabsSayWhy) {
    receive(qz_net::quest_return_list_s2c({}, 60, 1));
    for (int i = 0; i < 10 && !board(); ++i) {
        frame();
    }
    ASSERT_TRUE(board());
    EXPECT_FALSE(board()->m_ismytaskwnd);
    EXPECT_EQ(board()->p_lastType, 0);
    // An idle board keeps its list background and says it is outside its refresh time.
    EXPECT_EQ(emptyText(), "No quests on the board now. Come back at the next refresh.");
    EXPECT_TRUE(board()->m_listBgSp->gameObject()->activeSelf());
    EXPECT_EQ(board()->m_lefttimeLb->text(), "00:01:00");
    board()->onSelectTab(2, false);
    EXPECT_EQ(emptyText(), "You have no quests. Accept some from the board!");
    EXPECT_FALSE(board()->m_listBgSp->gameObject()->activeSelf());
    EXPECT_FALSE(board()->m_gogetBtn->activeSelf()) << "no go-get button in board mode";

    // The countdown stops at zero and never goes below.
    board()->onSelectTab(0, false);
    for (int i = 0; i < 70; ++i) {
        frame(1000.0);
    }
    EXPECT_EQ(board()->m_lefttimeLb->text(), "00:00:00");
    EXPECT_FALSE(board()->istimeDown);
}

TEST_F(QuestBoardWindowsTest, OwnQuestsModeStartsAtTheFirstFinishedQuestAndIgnoresTheBoardList) {
    data().initTaskData({questRec(1, 1, 2, {0, 0}), questRec(2, 1, 2, {10, 2}), questRec(3, 1, 2, {1, 1})}, 0);
    TaskWnd* wnd = openOwn();
    ASSERT_TRUE(wnd);
    EXPECT_TRUE(wnd->m_ismytaskwnd);
    EXPECT_EQ(wnd->p_lastType, 2);
    ASSERT_TRUE(wnd->p_selectData);
    EXPECT_EQ(wnd->p_selectData->p_questId, 2);

    receive(qz_net::quest_return_list_s2c({questRec(9, 1)}, 60, 2));
    EXPECT_EQ(board(), wnd);
    EXPECT_EQ(wnd->p_lastType, 2) << "the own-quests window does not show the board";
    EXPECT_TRUE(data().getTaskVoById(9));
}

TEST_F(QuestBoardWindowsTest, ARemovedOwnQuestPassesTheSelectionOn) {
    // In quest order: 3, 2, 1 (same row, higher id first).
    data().initTaskData({questRec(1, 1), questRec(2, 1), questRec(3, 1)}, 0);
    TaskWnd* wnd = openOwn();
    ASSERT_TRUE(wnd && wnd->p_selectData);
    receive(qz_net::quest_list_remove_s2c(2)); // position 1 of 3
    ASSERT_TRUE(wnd->p_selectData);
    EXPECT_EQ(wnd->p_selectData->p_questId, 1);
    receive(qz_net::quest_list_remove_s2c(1)); // the last one: the new last is selected
    ASSERT_TRUE(wnd->p_selectData);
    EXPECT_EQ(wnd->p_selectData->p_questId, 3);
    receive(qz_net::quest_list_remove_s2c(3));
    EXPECT_FALSE(wnd->p_selectData);
    EXPECT_EQ(emptyText(), "You have no quests. Accept some from the board!");
    EXPECT_TRUE(wnd->m_gogetBtn->activeSelf()) << "own-quests mode offers to fetch quests";

    // An added quest appears in the list of the own-quests tab, and the empty tab's note and
    // go-get button make way for its row.
    receive(qz_net::quest_list_add_s2c(questRec(4, 1)));
    ASSERT_TRUE(wnd->m_grild->getDatas());
    EXPECT_EQ(wnd->m_grild->getDatas()->size(), 1u);
    EXPECT_FALSE(wnd->m_gogetBtn->activeSelf());
    EXPECT_FALSE(wnd->m_emptyTipsLb->gameObject()->activeSelf());
    EXPECT_TRUE(wnd->m_listBgSp->gameObject()->activeSelf());
}

TEST_F(QuestBoardWindowsTest, ACellShowsStarsRecommendationAndItsMark) {
    setLordLevel(1);
    data().initGlobalTaskData({questRec(1, 1), questRec(2, 2), questRec(3, 3), questRec(4, 4)}, 60, 2);
    receive(qz_net::quest_return_list_s2c({questRec(1, 1), questRec(2, 2), questRec(3, 3), questRec(4, 4)}, 60, 2));
    for (int i = 0; i < 10 && !board(); ++i) {
        frame();
    }
    ASSERT_TRUE(board());
    struct Case {
        int32_t tab;
        int64_t id;
        const char* sprite;
        engine::Color colour;
        bool over;
    };
    // Stars 3, 4, 2 and 5; recommended levels 5, 5, 1 and 9 against a lord of level 1.
    const Case cases[] = {{0, 1, "rwb_lanxingxing", ColorDefine::BLUE, true},
                          {1, 2, "xingxingzi", ColorDefine::PURPUSE, true},
                          {0, 3, "xingxing", ColorDefine::ORANGE, false},
                          {1, 4, "xingxing", ColorDefine::ORANGE, true}};
    for (const auto& c : cases) {
        board()->onSelectTab(c.tab, false);
        auto* cell = dynamic_cast<TaskCell*>(board()->m_grild->GetCellById(GridDataId(c.id)));
        ASSERT_TRUE(cell) << c.id;
        EXPECT_EQ(cell->m_starSp->spriteName(), c.sprite) << c.id;
        EXPECT_EQ(cell->m_starLb->color(), c.colour) << c.id;
        EXPECT_EQ(cell->m_recommentLb->color(),
                  c.over ? ColorDefine::UnFinishConditionColor : ColorDefine::FinishConditionColor)
            << c.id;
    }
}

TEST_F(QuestBoardWindowsTest, ThePanelShowsRewardsGoalsAndTheRightBottom) {
    data().initTaskData({questRec(1, 1, 2, {5, 0}), questRec(2, 3, 2, {}, 0, 0), questRec(3, 1, 3, {}, 0, 0)}, 0);
    TaskWnd* wnd = openOwn();
    ASSERT_TRUE(wnd && wnd->m_infoPanel);
    TaskInfoPanel& p = *wnd->m_infoPanel;

    const auto select = [&](int64_t id) {
        auto* cell = dynamic_cast<TaskCell*>(wnd->m_grild->GetCellById(GridDataId(id)));
        ASSERT_TRUE(cell) << id;
        wnd->onCellClick(*cell);
    };
    // Quest 1: two rewards and two goals; its time runs.
    select(1);
    EXPECT_TRUE(p.m_rewardNodes[1]->activeSelf());
    EXPECT_FALSE(p.m_rewardNodes[2]->activeSelf());
    EXPECT_TRUE(p.m_goalCells[1]->gameObject()->activeSelf());
    EXPECT_FALSE(p.m_goalCells[2]->gameObject()->activeSelf());
    EXPECT_EQ(p.m_goalCells[0]->m_countLb->text(), "0/10");
    EXPECT_TRUE(p.m_goalCells[0]->m_effectSp->activeSelf()) << "an own quest lacking the item is highlighted";
    EXPECT_TRUE(p.m_commitNode->activeSelf());
    EXPECT_FALSE(p.m_commitBtn->activeSelf()) << "goals not met";
    EXPECT_EQ(p.m_guardLb->color(), ColorDefine::FinishConditionColor) << "on the own tab always";
    const float twoRewardsGoalY = p.m_goalGroup->transform()->localPosition().y;

    // Quest 2: a tutorial quest with no time left shows the tutorial text, never the expired node.
    select(2);
    EXPECT_TRUE(p.m_commitNode->activeSelf());
    EXPECT_EQ(p.m_lefttimeLb->text(), "Guide quest");
    EXPECT_FLOAT_EQ(p.m_goalGroup->transform()->localPosition().y, twoRewardsGoalY + 100) << "two rewards fewer";

    // Quest 3: its time is out, so the remove button shows.
    select(3);
    EXPECT_FALSE(p.m_commitNode->activeSelf());
    EXPECT_TRUE(p.m_overtimeNode->activeSelf());
}

TEST_F(QuestBoardWindowsTest, TheTutorialFindsAQuestsCellByPrototypeAndTheShownQuestsRewardPart) {
    // Quests 1 and 2 of prototypes 1 and 3.
    data().initTaskData({questRec(1, 1, 2, {5, 0}), questRec(2, 3, 2, {5, 0})}, 0);
    TaskWnd* wnd = openOwn();
    ASSERT_TRUE(wnd && wnd->m_infoPanel);
    features::quests::installGuideTargets();
    using Area = GuideTargets::AreaType;
    auto cellOf = [&](int64_t id) {
        auto* cell = dynamic_cast<TaskCell*>(wnd->m_grild->GetCellById(GridDataId(id)));
        return cell ? cell->gameObject()->findChild("cell/bgsp") : nullptr;
    };
    ASSERT_TRUE(cellOf(1) && cellOf(2));
    testing::expectGuideTargets(Area::TASK_WND_CELL,
                                {{"1", cellOf(1)}, {"3", cellOf(2)}, {"2", nullptr}, {"", nullptr}});
    // The reward part belongs to whichever quest the panel shows; the parameter names nothing.
    engine::GameObject* reward = wnd->m_infoPanel->getWidget();
    ASSERT_TRUE(reward);
    testing::expectGuideTargets(Area::TASK_WND_RIGHT, {{"0", reward}, {"", reward}});
    pw->hide(WndNameDefine::TASK_WND_NAME, {});
    frames(3);
    testing::expectGuideTargets(Area::TASK_WND_CELL, {{"1", nullptr}});
    testing::expectGuideTargets(Area::TASK_WND_RIGHT, {{"0", nullptr}});
}

TEST_F(QuestBoardWindowsTest, TheDepositTurnsAsSoonAsTheMoneyReachesIt) {
    World::BaseData& player = *Global::use<MainCharManager>().getMainCharData();
    player.init(AttrKeyDefine::ATTR_SELF_COPPER, int64_t{10});
    receive(qz_net::quest_return_list_s2c({questRec(10, 1)}, 60, 2));
    for (int i = 0; i < 10 && !board(); ++i) {
        frame();
    }
    ASSERT_TRUE(board() && board()->m_infoPanel);
    auto* cell = dynamic_cast<TaskCell*>(board()->m_grild->GetCellById(GridDataId(10)));
    ASSERT_TRUE(cell);
    board()->onCellClick(*cell);
    TaskInfoPanel& p = *board()->m_infoPanel;
    EXPECT_EQ(p.m_guardLb->color(), ColorDefine::UnFinishConditionColor) << "10 of a deposit of 50";
    player.update(AttrKeyDefine::ATTR_SELF_COPPER, int64_t{50});
    EXPECT_EQ(p.m_guardLb->color(), ColorDefine::FinishConditionColor) << "recoloured without a new selection";
}

TEST_F(QuestBoardWindowsTest, TheTipTurnsThroughOwnQuestsEveryFiveSeconds) {
    // In quest order: 3 (tutorial), 2 (finished), 1.
    data().initTaskData({questRec(1, 1), questRec(2, 1, 1, {10, 2}), questRec(3, 3, 3)}, 0);
    engine::GameObject* node = engine::Instantiate(engine::PrefabIO::blank("TaskMainUITip").get(), wndLayer());
    TaskMainUITip* tip = attachQuestTip(node);
    frame();
    ASSERT_TRUE(tip->m_isinit);
    EXPECT_EQ(tip->m_currentTaskId, 3);
    EXPECT_EQ(tip->m_tasknameoneLb->text(), "Q3");
    EXPECT_EQ(tip->m_tasknameoneLb->color(), (engine::Color{1.0f, 0.439f, 0.439f, 1.0f})) << "expired";
    EXPECT_TRUE(tip->m_tipSp->activeSelf()) << "a finished quest lights the dot";

    const int64_t expected[] = {2, 1, 3, 2};
    for (int64_t id : expected) {
        tip->m_time = 5.0f;
        frame(0.0);
        EXPECT_NE(tip->m_currentTaskId, id) << "exactly five seconds do not turn";
        frame(1.0);
        EXPECT_EQ(tip->m_currentTaskId, id);
    }
    EXPECT_EQ(tip->m_tasknametwoLb->text(), "Q3") << "the labels take turns";

    data().initTaskData({}, 0);
    tip->m_time = 6.0f;
    frame();
    EXPECT_EQ(tip->m_currentTaskId, 2) << "the last name stays";
    tip->ReupdateShow();
    EXPECT_FALSE(node->activeSelf());
    // Hidden, it does not turn: quests that arrive behind the manager's back do not show it.
    data().initTaskData({questRec(5, 1)}, 0);
    frame(6000.0);
    EXPECT_FALSE(node->activeSelf());
    EXPECT_EQ(tip->m_currentTaskId, 0);
    engine::GameObject::Destroy(node);
}

} // namespace
} // namespace kt
