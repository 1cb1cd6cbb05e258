// The internal quest data as the server's lists change it, the main screen's tip, and the
// manager's collect-or-go entry.
#include "features/quests/tests/InternalQuestTestSupport.h"

#include "core/util/TimeUtils.h"
#include "engine/Time.h"
#include "protocol/records.h"

#include <gtest/gtest.h>

namespace kt {
namespace internal_quest_manager_test {
namespace {

constexpr int64_t T0 = 1767225600;

// Sets the wall clock by hand and moves it with later(), so that countdowns can be checked to the
// second.
class InternalQuestManagerTest : public testing::InternalQuestTest {
protected:
    void SetUp() override {
        InternalQuestTest::SetUp();
        engine::Time::setWallClock(T0 * 1000, 0);
        feedQuestRows();
    }
    void TearDown() override {
        // The wall clock is shared by the whole process, so the system one is restored for tests
        // that follow.
        engine::Time::useSystemWallClock();
        InternalQuestTest::TearDown();
    }
    // The seconds are widened before multiplying, so a long step cannot overflow 32 bits.
    void later(int32_t s) { engine::Time::setWallClock(engine::Time::utcNowMs() + int64_t{s} * 1000, 0); }
};

TEST_F(InternalQuestManagerTest, AListSplitsIntoTheRunningQuestAndTheOfferedOnes) {
    // The running quest's left time comes from this queue answer and not from its row: Q12 lasts
    // 300 seconds in the table, and p_leftTime is expected to be 240.
    taskLeft = 240;
    // 99 has no row: it is skipped and the rest of the list stands.
    initQuests({testing::questRec(1, 11, 3), testing::questRec(2, 99, 3), testing::questRec(3, 12, 1),
                testing::questRec(4, 13, 0)},
               120);
    const CommonTaskData& d = quests().data();
    // Of the four records, slot 2 is dropped for want of a row and slot 3 with status 1 becomes
    // the running quest, which leaves slots 1 and 4 here in the order sent.
    ASSERT_EQ(d.getInternalTaskData().size(), 2u);
    EXPECT_EQ(d.getInternalTaskData()[0]->p_id, "11");
    EXPECT_EQ(d.getInternalTaskData()[1]->p_id, "13");
    EXPECT_EQ(d.getInternalTaskData()[0]->p_leftTime, 0);
    CommonTaskVoPtr running = quests().getProcessTaskVo(0);
    ASSERT_TRUE(running);
    EXPECT_EQ(running->p_index, 3);
    EXPECT_EQ(running->p_leftTime, 240);
    EXPECT_EQ(running->p_name, "Q12");
    EXPECT_EQ(running->p_totalTime, 300);

    const CommonTaskVoPtr& q11 = d.getInternalTaskData()[0];
    EXPECT_EQ(q11->p_star, 2);
    EXPECT_EQ(q11->p_normalRewards, (CommonTaskVo::Rewards{{1, 100}, {2, 50}}));
    EXPECT_EQ(q11->p_specialRewards, (CommonTaskVo::Rewards{{9001, 1}}));
    // A short reward entry is dropped, not read past its end.
    EXPECT_TRUE(d.getInternalTaskData()[1]->p_normalRewards.empty());

    // Slots find the running quest as well as listed ones; an unknown slot finds none.
    EXPECT_EQ(quests().getInternalTaskVo(3), running);
    // Lookup goes by the slot in p_index, not by list position: slot 4 is the second entry.
    EXPECT_EQ(quests().getInternalTaskVo(4), d.getInternalTaskData()[1]);
    EXPECT_FALSE(quests().getInternalTaskVo(2));
    // The achievement tab has neither a running quest nor a countdown.
    EXPECT_FALSE(quests().getProcessTaskVo(1));
    EXPECT_EQ(d.getRefreshLeftTime(1), 0);
}

TEST_F(InternalQuestManagerTest, TheRefreshCountdownRestartsWithEveryListAndStopsAtZero) {
    initQuests({testing::questRec(1, 11, 3)}, 100);
    later(40);
    // 100 seconds at arrival less the 40 passed. The next step goes 440 past the end, where the
    // result is held at zero.
    EXPECT_EQ(quests().data().getRefreshLeftTime(0), 60);
    later(500);
    EXPECT_EQ(quests().data().getRefreshLeftTime(0), 0);

    qz_net::internal_quest_reinit_s2c re;
    re.quest_list = {testing::questRec(1, 11, 3)};
    re.refresh_left = 30;
    receive(re);
    // Counted from this list's arrival: the 540 seconds gone since the first list do not reduce
    // it.
    EXPECT_EQ(quests().data().getRefreshLeftTime(0), 30);
    initQuests({}, 0);
    EXPECT_EQ(quests().data().getRefreshLeftTime(0), 0);
    EXPECT_TRUE(quests().data().getInternalTaskData().empty());
    EXPECT_FALSE(quests().getProcessTaskVo(0));
}

TEST_F(InternalQuestManagerTest, TheTipShowsForAFinishedQuestOrACollectableAchievement) {
    // Status 3 is merely on offer, so the tip stays off until the achievement hook answers true.
    initQuests({testing::questRec(1, 11, 3)}, 100);
    EXPECT_FALSE(TipSources::getTipVisible("CommonTaskTip"));
    achieveReward = true;
    EXPECT_TRUE(TipSources::getTipVisible("CommonTaskTip"));
    // Switched off again so that the tip further down can be traced to the quest with status 2
    // alone.
    achieveReward = false;

    // An update without items flies nothing but reloads the list.
    qz_net::internal_quest_update_s2c up;
    up.quest_list = {testing::questRec(1, 11, 2)};
    up.refresh_left = 50;
    receive(up);
    EXPECT_TRUE(quests().data().CanRewardTask());
    EXPECT_TRUE(TipSources::getTipVisible("CommonTaskTip"));
    EXPECT_TRUE(Global::use<FlyWordManager>().m_residList.empty());

    // The rewards of a collected quest fly from where it was collected.
    quests().m_flyEffectStartPos = engine::Vector3{1, 2, 0};
    // The same message is reused with an empty list, so collecting also takes away the finished
    // quest and, with it, the tip.
    up.quest_list = {};
    qz_net::rw item;
    item.protoid = 9001;
    item.count = 1;
    up.items = {item};
    receive(up);
    ASSERT_EQ(Global::use<FlyWordManager>().m_residList.size(), 1u);
    EXPECT_EQ(Global::use<FlyWordManager>().m_residList.front().p_itemid, 9001);
    EXPECT_FALSE(TipSources::getTipVisible("CommonTaskTip"));
}

TEST_F(InternalQuestManagerTest, AFinishedAchievementIsCollectedNeverRouted) {
    tables.feed(R"({"achieve_proto": {"500": {"detalitype": 201, "conditionparam": 0}}})");
    // Outside the city a routed go-to of kind 201 would record opening RoleWnd; the finished state
    // must lead to the reward call instead.
    scene = 20001;
    AchievementVo vo;
    vo.p_protoId = 500;
    vo.p_state = AchievementVo::FINISH;
    quests().RewardAchieveOrGoto(&vo, engine::Vector3{});
    EXPECT_EQ(seen, (std::vector<std::string>{"achieveReward 500"}));

    // Unfinished, it goes; the role window opens wherever the player is.
    seen.clear();
    vo.p_state = AchievementVo::UNFINISH;
    quests().RewardAchieveOrGoto(&vo, engine::Vector3{});
    EXPECT_EQ(seen, (std::vector<std::string>{"hide CommconTaskWnd", "open RoleWnd"}));
}

TEST_F(InternalQuestManagerTest, AGoToFromOutsideTheCityActsOnlyOnceBackInIt) {
    tables.feed(R"({"achieve_proto": {"600": {"detalitype": 605, "conditionparam": 0}}})");
    scene = 20001;
    AchievementVo vo;
    vo.p_protoId = 600;
    quests().RewardAchieveOrGoto(&vo, engine::Vector3{});
    // Nothing is hidden yet: RewardAchieveOrGoto asks for the city first and leaves the whole of
    // goToFinish to the continuation, whose hide line then follows.
    EXPECT_EQ(seen, (std::vector<std::string>{"backToCity"}));
    ASSERT_TRUE(afterCity);
    scene = SceneDefine::SCENE_ID_MAINCITY;
    afterCity();
    EXPECT_EQ(seen, (std::vector<std::string>{"backToCity", "hide CommconTaskWnd", "open LibraryWnd"}));
}

TEST_F(InternalQuestManagerTest, LevelUpGoTosHoldTheGuideFlagsUntilReset) {
    tables.feed(R"({"achieve_proto": {"1": {"detalitype": 1301, "conditionparam": 7},
                                      "2": {"detalitype": 1401, "conditionparam": 3101},
                                      "3": {"detalitype": 1601, "conditionparam": 4}}})");
    AchievementVo vo;
    vo.p_protoId = 1;
    quests().goToFinish(vo);
    EXPECT_TRUE(quests().p_inBuildingLevelUpGuide);
    EXPECT_FALSE(quests().p_intechLevelUpGuide);
    EXPECT_EQ(quests().p_curGuideCondition, 7);
    vo.p_protoId = 2;
    quests().goToFinish(vo);
    EXPECT_TRUE(quests().p_intechLevelUpGuide);
    // For kind 1401 the parameter 3101 is not the building itself: the view goes to building type
    // 2 while 3101 is kept as the condition.
    EXPECT_EQ(quests().p_curGuideCondition, 3101);
    quests().ResetAchieveTaskGuide();
    EXPECT_FALSE(quests().p_inBuildingLevelUpGuide);
    EXPECT_FALSE(quests().p_intechLevelUpGuide);
    EXPECT_EQ(quests().p_curGuideCondition, 3101); // the condition stays
    vo.p_protoId = 3;
    quests().goToFinish(vo);
    // 1601 raises the same building flag as 1301, though it heads for the lowest-level building
    // instead of the highest.
    EXPECT_TRUE(quests().p_inBuildingLevelUpGuide);
    EXPECT_EQ(quests().p_curGuideCondition, 4);
    EXPECT_EQ(seen, (std::vector<std::string>{"hide CommconTaskWnd", "max 7", "hide CommconTaskWnd", "max 2",
                                              "hide CommconTaskWnd", "min 4"}));
}

} // namespace
} // namespace internal_quest_manager_test
} // namespace kt
