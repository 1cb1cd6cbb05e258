// The quest window: its rows and first selection, the action that fits the selected quest, the
// achievement tab, and the looks of the quest cells.
#include "features/quests/InternalQuestWnd.h"
#include "features/quests/tests/InternalQuestTestSupport.h"

#include "defs/ColorDefine.h"
#include "engine/ui/UILabel.h"
#include "ui/grid/QVGridList.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using S = CommonTaskDefine::Status;

constexpr int32_t status(S s) {
    return static_cast<int32_t>(s);
}

TEST(InternalQuestLooks, StarsTimesAndActionsFollowTheirTables) {
    struct Star {
        int32_t count;
        const char* sprite;
        engine::Color colour;
    };
    for (const Star& s : {Star{1, "xingxing", ColorDefine::ORANGE}, Star{2, "xingxinglv", ColorDefine::GREEN},
                          Star{3, "rwb_lanxingxing", ColorDefine::BLUE}, Star{4, "xingxingzi", ColorDefine::PURPUSE},
                          Star{5, "xingxing", ColorDefine::ORANGE}}) {
        EXPECT_STREQ(taskStarLook(s.count).sprite, s.sprite) << s.count;
        EXPECT_TRUE(taskStarLook(s.count).colour == s.colour) << s.count;
    }
    const TaskTimeLook finished = taskTimeLook(status(S::HAS_FINISHED));
    EXPECT_TRUE(finished.bar && finished.finishedOverlay && finished.finishedText);
    const TaskTimeLook running = taskTimeLook(status(S::HAS_ACCEPT));
    EXPECT_TRUE(running.bar && !running.finishedOverlay && !running.finishedText);
    EXPECT_FALSE(taskTimeLook(status(S::CAN_ACCEPT)).bar);
    EXPECT_TRUE(taskTimeLook(status(S::CAN_NOT_ACCEPT)).colour == ColorDefine::GREY);

    EXPECT_STREQ(taskActionLook(status(S::HAS_FINISHED))->labelKey, "MAIL_LANGUAGE_MAIL_GETBTNLB_STR");
    EXPECT_TRUE(taskActionLook(status(S::HAS_FINISHED))->glow);
    EXPECT_STREQ(taskActionLook(status(S::CAN_ACCEPT))->labelKey, "BUILDING_INTERNAL_TASK_START");
    EXPECT_FALSE(taskActionLook(status(S::CAN_ACCEPT))->glow);
    EXPECT_FALSE(taskActionLook(status(S::HAS_ACCEPT)));
    EXPECT_FALSE(taskActionLook(status(S::CAN_NOT_ACCEPT)));
}

TEST(InternalQuestLooks, TheAchievementListOpensOnTheFinishedSecondRowOnly) {
    auto list = [](std::vector<int32_t> states) {
        std::vector<AchievementVo> out;
        for (int32_t s : states) {
            AchievementVo a;
            a.p_state = s;
            out.push_back(a);
        }
        return out;
    };
    EXPECT_EQ(achieveInitialSelect(list({0})).row, 1);
    EXPECT_TRUE(achieveInitialSelect(list({0})).scroll);
    EXPECT_EQ(achieveInitialSelect(list({0, 1})).row, 2);
    EXPECT_FALSE(achieveInitialSelect(list({0, 1})).scroll);
    EXPECT_EQ(achieveInitialSelect(list({1, 1})).row, 1);
    EXPECT_EQ(achieveInitialSelect(list({0, 0, 1})).row, 1);
}

class InternalQuestWndTest : public testing::InternalQuestTest {
protected:
    void SetUp() override {
        InternalQuestTest::SetUp();
        feedQuestRows();
    }
    CommonTaskWnd* open() { return dynamic_cast<CommonTaskWnd*>(openWnd("CommconTaskWnd")); }
    static std::string text(engine::ui::UILabel* lb) { return lb ? lb->text() : std::string("<none>"); }
    static bool shown(engine::GameObject* go) { return go && go->activeSelf(); }
};

TEST_F(InternalQuestWndTest, WithoutARunningQuestTheEmptyRowLeadsAndTheFirstOfferIsSelected) {
    initQuests({testing::questRec(1, 11, 3), testing::questRec(2, 12, 0)}, 100);
    TaskRows rows = taskRows(quests().data());
    ASSERT_EQ(rows.rows.size(), 3u);
    EXPECT_FALSE(rows.rows[0]);
    EXPECT_EQ(rows.selectRow, 2);

    CommonTaskWnd* w = open();
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->p_selectData);
    EXPECT_EQ(w->p_selectData->p_index, 1);
    EXPECT_TRUE(shown(w->actionBtn()));
    EXPECT_EQ(text(w->actionLb()), "BUILDING_INTERNAL_TASK_START");
}

TEST_F(InternalQuestWndTest, TheRunningQuestLeadsAndItsActionFollowsItsStatus) {
    initQuests({testing::questRec(1, 11, 3), testing::questRec(3, 12, 1)}, 100);
    CommonTaskWnd* w = open();
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->p_selectData);
    EXPECT_EQ(w->p_selectData->p_index, 3);
    // A running quest offers no action.
    EXPECT_FALSE(shown(w->actionBtn()));

    // The next list says it is finished: the window offers to collect it, and the tab's dot shows.
    qz_net::internal_quest_update_s2c up;
    up.quest_list = {testing::questRec(1, 11, 3), testing::questRec(3, 12, 2)};
    up.refresh_left = 100;
    receive(up);
    ASSERT_TRUE(w->p_selectData);
    EXPECT_EQ(w->p_selectData->p_status, 2);
    EXPECT_TRUE(shown(w->actionBtn()));
    EXPECT_EQ(text(w->actionLb()), "MAIL_LANGUAGE_MAIL_GETBTNLB_STR");
}

TEST_F(InternalQuestWndTest, NoQuestsLeaveOneEmptyRowAndNothingSelected) {
    initQuests({}, 0);
    CommonTaskWnd* w = open();
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->p_selectData);
    EXPECT_FALSE(shown(w->actionBtn()));
    ASSERT_TRUE(w->taskGrid());
    ASSERT_TRUE(w->taskGrid()->getDatas());
    EXPECT_EQ(w->taskGrid()->getDatas()->size(), 1u);
}

TEST_F(InternalQuestWndTest, TheAchievementTabClearsTheGuideAndOffersGoOrCollect) {
    tables.feed(
        R"({"achieve_proto": {"500": {"des": "D500", "goal_value": 5}, "501": {"des": "D501", "goal_value": 3}}})");
    AchievementVo a;
    a.p_protoId = 500;
    AchievementVo b;
    b.p_protoId = 501;
    b.p_state = AchievementVo::FINISH;
    achievements = {a, b};
    initQuests({}, 0);
    quests().p_inBuildingLevelUpGuide = true;
    quests().p_intechLevelUpGuide = true;
    CommonTaskWnd* w = open();
    ASSERT_TRUE(w);
    w->selectTab(1);
    EXPECT_FALSE(quests().p_inBuildingLevelUpGuide);
    EXPECT_FALSE(quests().p_intechLevelUpGuide);
    ASSERT_TRUE(w->p_achieveTaskSelectData);
    EXPECT_EQ(w->p_achieveTaskSelectData->p_protoId, 501); // the finished second row
    EXPECT_EQ(text(w->actionLb()), "MAIL_LANGUAGE_MAIL_GETBTNLB_STR");
    seen.clear();
    w->onClickAccept();
    EXPECT_EQ(seen, (std::vector<std::string>{"achieveReward 501"}));
}

} // namespace
} // namespace kt
