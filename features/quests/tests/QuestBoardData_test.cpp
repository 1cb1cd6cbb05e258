// The quest board's data: how board quests are filed, when an own quest counts as finished, the
// quest order and the turn through the own quests, left times and the delete-all message.
#include "features/quests/tests/QuestBoardTestSupport.h"

#include <gtest/gtest.h>

namespace kt {
namespace quest_board_data_test {
namespace {

using testing::questRec;

class QuestBoardDataTest : public testing::QuestTest {};

std::vector<int64_t> ids(const std::vector<TaskVoPtr>& list) {
    std::vector<int64_t> out;
    for (const auto& vo : list) {
        out.push_back(vo->p_questId);
    }
    return out;
}

TEST_F(QuestBoardDataTest, BoardQuestsAreFiledByOwnerAndKindAndMoveBetweenSets) {
    TaskData& d = data();
    d.initGlobalTaskData({questRec(10, 1), questRec(11, 2), questRec(12, 3), questRec(13, 4),
                          questRec(14, 3, 2, {}, 77), questRec(15, 999)},
                         120, 2);
    EXPECT_EQ(d.commonList(), (std::set<int64_t>{10}));
    // Kind 2, any other kind and a proto without a row go with the VIP quests.
    EXPECT_EQ(d.vipList(), (std::set<int64_t>{11, 13, 15}));
    EXPECT_EQ(d.guideList(), (std::set<int64_t>{12}));
    // A quest somebody holds is neither offered nor a tutorial quest, whatever its kind.
    EXPECT_EQ(d.otherList(), (std::set<int64_t>{14}));
    EXPECT_EQ(ids(d.getGlobalCommonTasks()), (std::vector<int64_t>{10, 12}));
    EXPECT_TRUE(d.getIshaveListTaskByProtoId(3));
    EXPECT_FALSE(d.getIshaveListTaskByProtoId(1)) << "only the tutorial set is searched";

    // An update that changes the quest's set leaves it in the new set only.
    d.updateGlobalTaskData(questRec(10, 1, 2, {}, 5));
    EXPECT_EQ(d.otherList(), (std::set<int64_t>{10, 14}));
    EXPECT_TRUE(d.commonList().empty());
    d.deleteGlobalTaskData(11);
    d.deleteGlobalTaskData(999); // unknown: nothing happens
    EXPECT_FALSE(d.getTaskVoById(11));
    EXPECT_EQ(d.vipList(), (std::set<int64_t>{13, 15}));

    // Delete-all keeps exactly the tutorial quests and marks the board idle.
    d.clearGlobalData();
    EXPECT_TRUE(d.getTaskVoById(12));
    EXPECT_FALSE(d.getTaskVoById(10));
    EXPECT_FALSE(d.getTaskVoById(13));
    EXPECT_EQ(d.guideList(), (std::set<int64_t>{12}));
    EXPECT_TRUE(d.vipList().empty() && d.otherList().empty() && d.commonList().empty());
    EXPECT_EQ(d.getMyRefreshType(), 1);

    d.initGlobalTaskData({questRec(20, 1)}, 0, 2);
    d.clearGlobalData();
    EXPECT_FALSE(d.getTaskVoById(20));
}

TEST_F(QuestBoardDataTest, AnOwnQuestIsFinishedWhenEveryProgressValueReachesItsGoal) {
    struct Case {
        const char* what;
        int32_t state;
        std::vector<int32_t> values;
        bool finished;
    };
    const Case cases[] = {
        {"no progress array", 2, {}, true},
        {"values equal to the goals", 2, {10, 2}, true},
        {"one value short", 2, {10, 1}, false},
        {"expired, progress complete", 3, {10, 2}, false},
        {"more values than goals", 2, {10, 2, 0, 0}, true},
    };
    int64_t id = 100;
    for (const auto& c : cases) {
        data().initTaskData({questRec(++id, 1, c.state, c.values)}, 0);
        EXPECT_EQ(data().getTaskIsfinish(id), c.finished) << c.what;
        EXPECT_EQ(data().getIsHaveFinishTask(), c.finished) << c.what;
        EXPECT_EQ(data().getTaskIsOverTime(id), c.state == 3) << c.what;
    }
    EXPECT_FALSE(data().getTaskIsfinish(424242)) << "a quest not held";
}

TEST_F(QuestBoardDataTest, TheQuestOrderAndTheTurnThroughOwnQuests) {
    // Tutorial first; then the lower state, the higher recommended level, more stars, the higher
    // VIP level and the higher id; a quest without a row last.
    data().initTaskData({questRec(1, 1, 2), questRec(2, 1, 1), questRec(3, 3, 3), questRec(4, 2, 2),
                         questRec(5, 777, 1), questRec(6, 1, 2), questRec(7, 4, 2)},
                        0);
    const std::vector<TaskVoPtr> sorted = sortedByQuestOrder(data().getMyTaskData());
    EXPECT_EQ(ids(sorted), (std::vector<int64_t>{3, 2, 7, 4, 6, 1, 5}));
    for (size_t i = 0; i < sorted.size(); ++i) {
        EXPECT_EQ(questCompare(sorted[i].get(), sorted[i].get()), 0);
        for (size_t j = i + 1; j < sorted.size(); ++j) {
            EXPECT_LT(questCompare(sorted[i].get(), sorted[j].get()), 0) << i << " " << j;
            EXPECT_GT(questCompare(sorted[j].get(), sorted[i].get()), 0) << i << " " << j;
        }
    }

    EXPECT_EQ(data().getMyShowData(0)->p_questId, 3);
    EXPECT_EQ(data().getMyShowData(3)->p_questId, 2);
    EXPECT_EQ(data().getMyShowData(5)->p_questId, 3) << "after the last comes the first";
    EXPECT_EQ(data().getMyShowData(9999)->p_questId, 3);
    data().initTaskData({questRec(8, 1)}, 0);
    EXPECT_EQ(data().getMyShowData(8)->p_questId, 8);
    data().initTaskData({}, 0);
    EXPECT_FALSE(data().getMyShowData(0));
}

TEST_F(QuestBoardDataTest, LeftTimeAndRecommendedLevel) {
    data().initTaskData({questRec(1, 1, 2, {}, 0, 10)}, 1);
    EXPECT_TRUE(data().getIsSubmit());
    TaskVoPtr vo = data().getMyTask(1);
    later(6);
    EXPECT_EQ(vo->getLeftTiem(), 4);
    later(4);
    EXPECT_EQ(vo->getLeftTiem(), 0);
    later(100);
    EXPECT_EQ(vo->getLeftTiem(), 0);

    // Quest 1 is recommended at level 5.
    setLordLevel(2);
    EXPECT_TRUE(vo->getIsOverLevel());
    setLordLevel(3);
    EXPECT_FALSE(vo->getIsOverLevel());
}

TEST_F(QuestBoardDataTest, OwnQuestChangesTellTheOwner) {
    std::vector<std::string> told;
    TaskData d;
    d.events.onAdd = [&](int64_t id) { told.push_back("add " + std::to_string(id)); };
    d.events.onDelete = [&](int64_t id) { told.push_back("delete " + std::to_string(id)); };
    d.events.onUpdate = [&](const TaskVoPtr& vo) { told.push_back("update " + std::to_string(vo->p_state)); };
    d.events.refreshMainScreen = [&] { told.push_back("main"); };
    d.events.updateTipVisible = [&] { told.push_back("tip"); };

    d.addTaskData(questRec(1, 1));
    d.updateTaskData(questRec(1, 1, 2, {3}));
    d.updateTaskData(questRec(1, 1, 1, {10, 2}));
    d.updateTaskData(questRec(9, 1, 1)); // not held: nothing
    d.deleteTaskData(1);
    d.deleteTaskData(1); // not held any more: still refreshes
    EXPECT_EQ(told, (std::vector<std::string>{"add 1", "main", "tip", "update 2", "tip", "update 1", "main", "tip",
                                              "delete 1", "main", "tip", "delete 1", "main", "tip"}));
}

} // namespace
} // namespace quest_board_data_test
} // namespace kt
