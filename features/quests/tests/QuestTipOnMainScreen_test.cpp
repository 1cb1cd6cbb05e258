// The quest tip on the main screen's own layout: the quest board puts it on the screen's node and
// keeps it current as the own quests arrive, are added and change; without the board the node
// stays hidden.
#include "features/mainui/QuestTipServices.h"
#include "features/mainui/tests/MainUITestSupport.h"
#include "features/quests/QuestBoardSetup.h"
#include "features/quests/QuestTip.h"
#include "features/quests/tests/QuestBoardTestSupport.h"

#include "engine/ui/UILabel.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using testing::questRec;

class QuestTipOnMainScreenTest : public testing::QuestTest {
protected:
    void SetUp() override {
        QuestTest::SetUp();
        // The client's own wiring, run by an earlier test of this program, fills the tip's hooks
        // for the rest of the process: each test here starts without the board.
        QuestTipHooks::reset();
        testing::loadMainScreenLayouts(*assets);
        Global::install<UICenterManager>();
        installMainUIServices();
    }
    void TearDown() override {
        QuestTipHooks::reset();
        MainUIHooks::reset();
        QuestTest::TearDown();
    }
    // The city's main screen, shown; its quest tip's node.
    engine::GameObject* showCity() {
        bool done = false;
        Global::use<UICenterManager>().changeMainUI(1, [&done] { done = true; });
        for (int i = 0; i < 20 && !done; ++i) {
            frame();
        }
        MainUIWnd* screen = Global::use<UICenterManager>().getMainWnd();
        return done && screen ? hud::node(screen->nodeOf(HudNode::TopLeft), "TaskMainUITip") : nullptr;
    }
    static std::string shown(const TaskMainUITip& tip) {
        const auto& lb = tip.m_currentIndex == 0 ? tip.m_tasknameoneLb : tip.m_tasknametwoLb;
        return lb ? lb->text() : "(no label)";
    }
    static engine::Color colour(const TaskMainUITip& tip) {
        const auto& lb = tip.m_currentIndex == 0 ? tip.m_tasknameoneLb : tip.m_tasknametwoLb;
        return lb ? lb->color() : engine::Color{};
    }
};

TEST_F(QuestTipOnMainScreenTest, TheBoardPutsTheTipOnTheScreenAndKeepsItCurrent) {
    installQuestBoardServices();
    engine::GameObject* node = showCity();
    ASSERT_TRUE(node);
    auto* tip = node->findComponent<TaskMainUITip>();
    ASSERT_TRUE(tip);
    frame();
    EXPECT_FALSE(node->activeSelf()) << "no own quest yet";

    // The first quest taken shows the tip that had nothing to show.
    receive(qz_net::quest_list_add_s2c(questRec(1, 1, 2, {3, 0})));
    ASSERT_TRUE(node->activeSelf());
    EXPECT_EQ(shown(*tip), "Q1");
    EXPECT_EQ(colour(*tip), (engine::Color{0.867f, 0.964f, 0.972f, 1.0f}));
    EXPECT_FALSE(tip->m_tipSp->activeSelf());

    // Its goals met: the shown name turns green and the dot lights.
    receive(qz_net::quest_statu_update_s2c(questRec(1, 1, 1, {10, 2})));
    EXPECT_EQ(colour(*tip), (engine::Color{0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(tip->m_tipSp->activeSelf());

    // A new own list fills the tip again from the first quest in order.
    receive(qz_net::quest_list_init_s2c({questRec(1, 1, 2, {0, 0}), questRec(3, 3, 2, {0})}, 0));
    EXPECT_EQ(tip->m_currentTaskId, 3);
    EXPECT_EQ(shown(*tip), "Q3");
    EXPECT_FALSE(tip->m_tipSp->activeSelf());

    // Every quest gone: the last name stays, as the tip's turn leaves it.
    receive(qz_net::quest_list_remove_s2c(3));
    receive(qz_net::quest_list_remove_s2c(1));
    EXPECT_TRUE(node->activeSelf());
    EXPECT_EQ(shown(*tip), "Q3");
}

TEST_F(QuestTipOnMainScreenTest, WithoutTheBoardTheTipNodeStaysHidden) {
    engine::GameObject* node = showCity();
    ASSERT_TRUE(node);
    EXPECT_FALSE(node->activeSelf());
    EXPECT_FALSE(node->findComponent<TaskMainUITip>());
}

} // namespace
} // namespace kt
