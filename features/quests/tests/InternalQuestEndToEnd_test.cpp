// Internal quests against the loopback peer through the client harness: the offered list comes
// with the world, the window's start button accepts a quest that then runs in a quest queue, the
// poll fetches its end, and the collect button delivers its rewards.
#include "core/EventCenterManager.h"
#include "engine/ui/UIEventListener.h"
#include "features/city/BuildingManager.h"
#include "features/city/queues/ConstructQueueManager.h"
#include "features/quests/InternalQuestManager.h"
#include "features/quests/InternalQuestSetup.h"
#include "features/quests/InternalQuestWnd.h"
#include "tables/tests/FedTables.h"
#include "tools/peer/InternalQuestAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/tests/ShownParts.h"

#include <gtest/gtest.h>

namespace kt {
namespace internal_quest_end_to_end_test {
namespace {

constexpr int64_t T0 = 1767225600;

class InternalQuestEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        // The windows on the layouts the package ships, where a finger meets what a player's does.
        useShippedContent();
        holdClock(T0);
        answers = std::make_unique<peer::InternalQuestAnswers>(*peer, &world);
        answers->with([](peer::PeerInternalQuestWorld& w) {
            w.quests = {qz_net::internal_quest(1, 11, 3), qz_net::internal_quest(2, 12, 3)};
            w.questSeconds = 60;
            w.rewards[11] = {qz_net::rw(9001, 2)};
            w.now = T0;
        });
        tables.feed(R"({"internal_quest_proto": {
            "11": {"name": "Q11", "seconds": 60, "star": 2, "rewards": [[1, 100]], "special_rewards": [[9001, 2]]},
            "12": {"name": "Q12", "seconds": 300, "star": 3, "rewards": [[1, 10]], "special_rewards": []}}})");
    }
    void TearDown() override {
        ClientHarness::TearDown();
        answers.reset();
        tables.clear();
    }
    void later(int32_t s) {
        moveClockOn(s);
        answers->with([s](peer::PeerInternalQuestWorld& w) { w.now += s; });
    }

    std::unique_ptr<peer::InternalQuestAnswers> answers;
};

TEST_F(InternalQuestEndToEndTest, AQuestIsAcceptedRunsInItsQueueAndIsDelivered) {
    ASSERT_TRUE(bootToWorld()) << trace();
    CommonTaskManager& m = *Global::get<CommonTaskManager>();
    ConstructQueueManager& q = *Global::get<ConstructQueueManager>();
    ASSERT_TRUE(runUntil([&] { return m.data().getInternalTaskData().size() == 2; })) << trace();

    pw->open("CommconTaskWnd", {});
    ASSERT_TRUE(runUntil([&] { return static_cast<bool>(m.m_commontaskwnd); })) << trace();
    CommonTaskWnd* w = m.m_commontaskwnd.get();
    ASSERT_TRUE(w->p_selectData);
    EXPECT_EQ(w->p_selectData->p_index, 1);
    tap(w->actionBtn());

    // The quest runs in a quest queue carrying its slot; the window shows it on top.
    ASSERT_TRUE(runUntil([&] { return m.getProcessTaskVo(0) != nullptr; })) << trace();
    ASSERT_TRUE(runUntil([&] {
        return q.getQueueByTyepAndDetailid(ConstructQueueDefine::ConstructType::TASK, 1) != nullptr;
    })) << trace();
    EXPECT_EQ(m.getProcessTaskVo(0)->p_index, 1);
    EXPECT_EQ(m.getProcessTaskVo(0)->p_status, 1);
    EXPECT_EQ(m.data().getInternalTaskData().size(), 1u);
    ASSERT_TRUE(m.m_commontaskwnd);
    EXPECT_FALSE(w->actionBtn()->activeSelf());

    // Its time runs out: the poll fetches the end, and the window offers to collect.
    later(61);
    ASSERT_TRUE(runUntil([&] {
        return m.data().CanRewardTask() && !q.getQueueByTyepAndDetailid(ConstructQueueDefine::ConstructType::TASK, 1);
    })) << trace();
    ASSERT_TRUE(w->p_selectData);
    EXPECT_EQ(w->p_selectData->p_status, 2);
    EXPECT_TRUE(w->actionBtn()->activeSelf());
    tap(w->actionBtn());

    ASSERT_TRUE(runUntil([&] { return !m.getProcessTaskVo(0); })) << trace();
    EXPECT_EQ(m.data().getInternalTaskData().size(), 1u);
    answers->with([](peer::PeerInternalQuestWorld& pw) {
        EXPECT_EQ(pw.requests,
                  (std::vector<std::pair<uint32_t, uint16_t>>{{qz_net::internal_quest_accept_c2s::MSG_ID, 1},
                                                              {qz_net::internal_quest_reward_c2s::MSG_ID, 1}}));
    });
}

TEST_F(InternalQuestEndToEndTest, AQuestThatCannotStartIsRefusedAndNothingChanges) {
    answers->with([](peer::PeerInternalQuestWorld& w) { w.quests[1].status = 0; });
    ASSERT_TRUE(bootToWorld()) << trace();
    CommonTaskManager& m = *Global::get<CommonTaskManager>();
    ASSERT_TRUE(runUntil([&] { return m.data().getInternalTaskData().size() == 2; })) << trace();
    m.AcceptTask(2);
    ASSERT_TRUE(runUntil([&] {
        bool refused = false;
        answers->with([&](peer::PeerInternalQuestWorld& w) { refused = !w.requests.empty(); });
        return refused;
    })) << trace();
    runUntil([] { return false; }, 200);
    EXPECT_FALSE(m.getProcessTaskVo(0));
    EXPECT_EQ(m.data().getInternalTaskData().size(), 2u);
}

// The window's lists on the package's own quest, read with the texts a player reads: every row
// the quests' list and the two reward lists show draws inside the list's view.
TEST_F(InternalQuestEndToEndTest, EveryListDrawsItsRowsInsideItsView) {
    tables.clear();
    answers->with([](peer::PeerInternalQuestWorld& w) {
        w.quests = {qz_net::internal_quest(1, 1, 3), qz_net::internal_quest(2, 1, 3)};
    });
    ASSERT_TRUE(bootToWorld()) << trace();
    CommonTaskManager& m = *Global::get<CommonTaskManager>();
    ASSERT_TRUE(runUntil([&] { return m.data().getInternalTaskData().size() == 2; })) << trace();
    pw->open("CommconTaskWnd", {});
    ASSERT_TRUE(runUntil([&] { return m.m_commontaskwnd && settled(); })) << trace();
    CommonTaskWnd& w = *m.m_commontaskwnd;
    runUntil([] { return false; }, 200); // the window's opening comes to rest
    EXPECT_EQ(testing::rowsPastView(w.taskGrid()), std::vector<std::string>{});
    EXPECT_EQ(testing::rowsPastView(w.itemGrid()), std::vector<std::string>{});
    EXPECT_EQ(testing::rowsPastView(w.resGrid()), std::vector<std::string>{});
}

} // namespace
} // namespace internal_quest_end_to_end_test
} // namespace kt
