// The quest board manager's rules and its handling of the quest messages without a window.
#include "features/quests/tests/QuestBoardTestSupport.h"

#include "defs/AttrKeyDefine.h"
#include "features/player/MainCharManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using testing::questRec;
using R = TaskDefine::TaskConditionResult;

// Adds control of the player's money, which decides whether the deposit of a common quest can be
// paid.
class QuestBoardManagerTest : public testing::QuestTest {
protected:
    // Quest row 1 asks for a deposit of 50, so the tests set amounts just below and exactly at it.
    void setMoney(int64_t v) {
        Global::use<MainCharManager>().getMainCharData()->init(AttrKeyDefine::ATTR_SELF_COPPER, v);
    }
};

// Row 2 fills only reward slots 2 and 3 and goal slot 2. The blank first slots are left out, and
// the filled ones keep their order.
TEST_F(QuestBoardManagerTest, RewardsLeaveOutEmptyPairsAndTheFinishTipListsThem) {
    EXPECT_EQ(TaskManager::getTaskRewards(2), (std::vector<std::pair<int32_t, int32_t>>{{7, 1}, {8, 2}}));
    EXPECT_EQ(TaskManager::getTaskGoals(2), (std::vector<std::pair<int32_t, int32_t>>{{503, 1}}));
    EXPECT_TRUE(TaskManager::getTaskRewards(999).empty());

    auto [rewards, deposit] = TaskManager::finishTipArgs(1);
    // Each reward is followed by a full-width comma, the last one included, while the deposit has
    // none. The finished tip below shows that trailing comma before its next words.
    EXPECT_EQ(rewards, "<3>100\xEF\xBC\x8C<4>5\xEF\xBC\x8C");
    EXPECT_EQ(deposit, "<3>50");

    receive(qz_net::quest_deliver_success_s2c(5, 1));
    EXPECT_TRUE(mgr().getIsSubmit());
    EXPECT_EQ(tips(), (std::vector<std::string>{"Quest complete! Received <3>100，<4>5， and your deposit of <3>50."}));
}

// The deposit test is inclusive: 49 is too little for a deposit of 50, and 50 is enough. The VIP
// level works the same way, with level 2 enough for a quest that asks for 2.
TEST_F(QuestBoardManagerTest, WhetherAQuestMayBeAccepted) {
    TaskVo common(questRec(1, 1));
    TaskVo vip(questRec(2, 2));
    setMoney(49);
    EXPECT_EQ(mgr().getTaskCanGet(common), R::GUARD_UNCONDITION);
    setMoney(50);
    EXPECT_EQ(mgr().getTaskCanGet(common), R::FINISH);
    // A VIP quest asks only for the VIP level; its gold deposit is not tested.
    vipLevel = 1;
    EXPECT_EQ(mgr().getTaskCanGet(vip), R::VIP_UNCONDITION);
    vipLevel = 2;
    EXPECT_EQ(mgr().getTaskCanGet(vip), R::FINISH);
    EXPECT_FALSE(mgr().getReguardCondition(vip));
}

TEST_F(QuestBoardManagerTest, MessagesChangeTheDataWithoutAnOpenWindow) {
    // Progress 1, 1 is short of the goals 10 and 2, so no dot shows. The quest added next arrives
    // with 1 of 1 and lights it at once.
    receive(qz_net::quest_list_init_s2c({questRec(1, 1, 2, {1, 1})}, 0));
    EXPECT_FALSE(mgr().getTipVisible());
    receive(qz_net::quest_list_add_s2c(questRec(2, 3, 2, {1})));
    EXPECT_TRUE(mgr().getIshaveTaskByProtoId(3));
    EXPECT_TRUE(mgr().getTipVisible());
    // Reading the tips also empties them, so the last check sees only what came after this point:
    // of the messages between, just the removal leaves a tip.
    EXPECT_EQ(tips(), (std::vector<std::string>{"Quest accepted"}));
    receive(qz_net::quest_statu_update_s2c(questRec(1, 1, 1, {10, 2})));
    EXPECT_TRUE(mgr().getTaskGoalIsFinish(1));
    receive(qz_net::quest_list_remove_s2c(2));
    EXPECT_FALSE(mgr().getIshaveTaskByProtoId(3));

    // The guild's finished quests light the same dot.
    receive(qz_net::quest_list_remove_s2c(1));
    EXPECT_FALSE(mgr().getTipVisible());
    // With no own quest left, the hook's answer alone turns the dot on.
    QuestBoardHooks::get().getIshaveMyAcceptFin = [] { return true; };
    EXPECT_TRUE(mgr().getTipVisible());

    // The accept result without a window changes nothing; the board changes one quest at a time.
    receive(qz_net::quest_accept_result_s2c(1, 7));
    EXPECT_FALSE(mgr().m_wnd);
    receive(qz_net::quest_update_q_s2c(questRec(8, 1)));
    EXPECT_TRUE(data().getTaskVoById(8));
    receive(qz_net::quest_delete_q_s2c(8));
    EXPECT_FALSE(data().getTaskVoById(8));
    receive(qz_net::quest_remove_success_s2c(1));
    EXPECT_EQ(tips(), (std::vector<std::string>{"Quest removed"}));
}

} // namespace
} // namespace kt
