// The quest window: its rows and first selection, the action that fits the selected quest, the
// achievement tab, and the looks of the quest cells.
#include "features/mainui/tests/ShippedTitles.h"
#include "features/quests/InternalQuestWnd.h"
#include "features/quests/tests/InternalQuestTestSupport.h"

#include "defs/ColorDefine.h"
#include "defs/ItemAttrKey.h"
#include "engine/Prefab.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "features/items/ItemUtil.h"
#include "protocol/achievement.h"
#include "ui/grid/QVGridList.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace kt {
namespace internal_quest_wnd_test {
namespace {

using S = CommonTaskDefine::Status;

// The look functions take the status as a plain int32_t, so the enum is cast here and each case
// can still be written by its name.
constexpr int32_t status(S s) {
    return static_cast<int32_t>(s);
}

// Checks the look functions on their own, without a window. Each one maps a number to a look, so
// these expectations have to change together with the tables behind them.
TEST(InternalQuestLooks, StarsTimesAndActionsFollowTheirTables) {
    struct Star {
        int32_t count;
        const char* sprite;
        engine::Color colour;
    };
    // Grade 5 expects the same sprite and colour as grade 1, so those two fields cannot tell the
    // two grades apart. Grades 2 to 4 each have their own.
    for (const Star& s : {Star{1, "xingxing", ColorDefine::ORANGE}, Star{2, "xingxinglv", ColorDefine::GREEN},
                          Star{3, "rwb_lanxingxing", ColorDefine::BLUE}, Star{4, "xingxingzi", ColorDefine::PURPUSE},
                          Star{5, "xingxing", ColorDefine::ORANGE}}) {
        EXPECT_STREQ(taskStarLook(s.count).sprite, s.sprite) << s.count;
        EXPECT_TRUE(taskStarLook(s.count).colour == s.colour) << s.count;
    }
    // A finished quest shows the bar with both finished marks over it, a running one the bare bar,
    // and a quest that can be accepted no bar at all.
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
    // An empty result means there is no action to offer. The window tests below see the same rule
    // as a hidden button while a quest is running.
    EXPECT_FALSE(taskActionLook(status(S::HAS_ACCEPT)));
    EXPECT_FALSE(taskActionLook(status(S::CAN_NOT_ACCEPT)));
}

// The row counts from 1. States 0, 1 give row 2 without scrolling, because the second entry is
// finished. States 0, 0, 1 give row 1, because a finished third entry is not looked for, and 1, 1
// also gives row 1, because a finished first entry wins over the second.
TEST(InternalQuestLooks, TheAchievementListOpensOnTheFinishedSecondRowOnly) {
    // Builds a list from the states alone; the other fields keep their defaults.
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
    // The base set-up runs first, since the templates and title bar go into the assets and window
    // manager it provides. A failed ASSERT in here ends the set-up, and gtest then skips the test
    // body.
    void SetUp() override {
        InternalQuestTest::SetUp();
        feedQuestRows();
        // The window's own layout and the two reward cells, strict: a path the code reads and the layout lacks fails.
        for (const char* path : {"Prefabs/UI/CommonTask/CommonTaskWnd.prefab", "Prefabs/UI/Item/itemCell.prefab",
                                 "Prefabs/UI/Item/resCell.prefab"}) {
            // Binary mode hands the parser the file's bytes unchanged, without newline
            // translation.
            std::ifstream in(kt::testing::contentDir() + "/" + path, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            auto t = engine::PrefabIO::parse(path, text.str());
            ASSERT_TRUE(t) << path << ": " << t.error().message;
            // The key is the same path the file was read by, and the assignment replaces a
            // template already stored under it.
            assets->templates[path] = *t;
        }
        // The shared title bar the game ships, whose close button a finger meets.
        titles.install(*pw);
    }
    // The name is a lookup key, so its spelling has to match the registered one exactly; the
    // closing test looks the window up by the same string. The cast gives null when no window of
    // this type opened, which is why callers assert the result first.
    CommonTaskWnd* open() { return dynamic_cast<CommonTaskWnd*>(openWnd("CommconTaskWnd")); }
    testing::ShippedTitles titles;
    // The marker keeps a missing label apart from a label with empty text in a failed comparison.
    static std::string text(engine::ui::UILabel* lb) { return lb ? lb->text() : std::string("<none>"); }
    // A missing object counts as hidden. EXPECT_FALSE(shown(x)) therefore passes for a null x too,
    // while EXPECT_TRUE also proves that the object exists.
    static bool shown(engine::GameObject* go) { return go && go->activeSelf(); }
    static bool shown(QVGridList* grid) { return grid && grid->gameObject()->activeSelf(); }
    // The item ids in the item grid and the (type, amount) pairs in the resource grid.
    static std::vector<int32_t> itemIds(CommonTaskWnd* w) {
        std::vector<int32_t> out;
        if (w->itemGrid() && w->itemGrid()->getDatas()) {
            for (const GridData& d : *w->itemGrid()->getDatas()) {
                out.push_back(d.as<ItemVo>() ? d.as<ItemVo>()->int32Or(ItemAttrKey::ITEM_ATTR_PROTO) : -1);
            }
        }
        return out;
    }
    // Unlike itemIds, this skips entries of another type, so it compares only the resource entries
    // and their order.
    static std::vector<std::pair<int32_t, int32_t>> resources(CommonTaskWnd* w) {
        std::vector<std::pair<int32_t, int32_t>> out;
        if (w->resGrid() && w->resGrid()->getDatas()) {
            for (const GridData& d : *w->resGrid()->getDatas()) {
                if (auto r = d.as<RewardResCellVo>()) {
                    out.emplace_back(r->p_resType, r->p_num);
                }
            }
        }
        return out;
    }
    // The index is the quest's own index, by which the grid finds the cell, not a row number. The
    // cell's callback is called directly, without pointer input. A failed ASSERT leaves only this
    // helper, and the calling test runs on.
    void tapQuest(CommonTaskWnd* w, int64_t index) {
        auto* cell = dynamic_cast<CommonTaskCell*>(w->taskGrid()->GetCellById(index));
        ASSERT_TRUE(cell && cell->p_onclickCell);
        cell->p_onclickCell(*cell);
    }
};

TEST_F(InternalQuestWndTest, TheSharedTitleBarNamesAndClosesTheWindow) {
    initQuests({testing::questRec(1, 11, 3)}, 100);
    CommonTaskWnd* w = open();
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->wndTitle());
    EXPECT_EQ(text(w->titleLb()), "Quests");
    ASSERT_TRUE(w->m_closeBtn);
    // The window and its title bar must hold the very same button, so that the press below goes
    // through the shared bar.
    EXPECT_EQ(w->m_closeBtn.get(), w->wndTitle()->p_closeBtn.get());
    release(w->m_closeBtn->gameObject());
    // The window is looked up only after a frame has run, which gives the close a chance to be
    // carried out.
    frame();
    EXPECT_FALSE(pw->getWndByname("CommconTaskWnd"));
}

// The window fills itself once on opening: it asks for its tabs' red dots and fills the quest tab
// once, and a later change of its data fills it again.
TEST_F(InternalQuestWndTest, OpeningFillsTheWindowOnce) {
    initQuests({testing::questRec(1, 11, 3), testing::questRec(2, 12, 3)}, 100);
    int redDotsAsked = 0;
    // Counts the calls and answers that nothing can be collected. Each fill of the window asks
    // once, so the counter also counts the fills.
    InternalQuestHooks::get().achieveHaveCanGetReward = [&](int32_t) {
        ++redDotsAsked;
        return false;
    };
    CommonTaskWnd* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(redDotsAsked, 1);
    EXPECT_EQ(w->p_index, 0);
    ASSERT_TRUE(w->taskGrid() && w->taskGrid()->getDatas());
    ASSERT_TRUE(w->p_selectData);
    // Both quests have status 3, and the first of them becomes the selected one.
    EXPECT_EQ(w->p_selectData->p_index, 1);

    // Its data given again (the cell templates stay the ones its grids were made with).
    engine::GameObject* none = nullptr;
    w->setData(Args{&quests().data(), none, none});
    // One more fill raises the count from 1 to 2; a fill that ran twice would give 3.
    EXPECT_EQ(redDotsAsked, 2);
}

TEST_F(InternalQuestWndTest, TheRewardGridsShowTheSelectedQuestsItemsAndStarScaledResources) {
    tables.feed(R"({"item_proto": {"9001": {"name": "I9001"}}})");
    initQuests({testing::questRec(1, 11, 3), testing::questRec(2, 12, 3)}, 100);
    CommonTaskWnd* w = open();
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->p_selectData);
    ASSERT_EQ(w->p_selectData->p_index, 1);
    EXPECT_EQ(itemIds(w), (std::vector<int32_t>{9001}));
    EXPECT_TRUE(shown(w->itemGrid()));
    EXPECT_FALSE(shown(w->noRewardTip()));
    // The normal rewards are scaled by the quest's star grade.
    ASSERT_NE(ItemUtil::getRewardsByCal(100, 2), 100);
    EXPECT_EQ(resources(w), (std::vector<std::pair<int32_t, int32_t>>{{1, ItemUtil::getRewardsByCal(100, 2)},
                                                                      {2, ItemUtil::getRewardsByCal(50, 2)}}));

    // A quest without special rewards says so in the item grid's place.
    tapQuest(w, 2);
    EXPECT_FALSE(shown(w->itemGrid()));
    EXPECT_TRUE(shown(w->noRewardTip()));
    EXPECT_EQ(resources(w), (std::vector<std::pair<int32_t, int32_t>>{{1, ItemUtil::getRewardsByCal(10, 5)}}));
}

TEST_F(InternalQuestWndTest, WithoutARunningQuestTheEmptyRowLeadsAndTheFirstOfferIsSelected) {
    initQuests({testing::questRec(1, 11, 3), testing::questRec(2, 12, 0)}, 100);
    TaskRows rows = taskRows(quests().data());
    // Two quests and the empty row in front make three rows. The selected row counts from 1, so
    // row 2 is rows[1], the quest with index 1.
    ASSERT_EQ(rows.rows.size(), 3u);
    EXPECT_FALSE(rows.rows[0]);
    EXPECT_EQ(rows.selectRow, 2);

    CommonTaskWnd* w = open();
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->p_selectData);
    EXPECT_EQ(w->p_selectData->p_index, 1);
    EXPECT_TRUE(shown(w->actionBtn()));
    EXPECT_EQ(text(w->actionLb()), "Start");
}

// The running quest, status 1, is second in the server's list but is the one selected. The new
// list then changes only its status from 1 to 2.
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
    // The message reaches the window while it is open, so the refill has to come from the handler
    // and not from opening again.
    receive(up);
    ASSERT_TRUE(w->p_selectData);
    // Only quest 3 has status 2 in the new list, so this also proves that the selection stayed on
    // it.
    EXPECT_EQ(w->p_selectData->p_status, 2);
    EXPECT_TRUE(shown(w->actionBtn()));
    EXPECT_EQ(text(w->actionLb()), "Claim");
}

TEST_F(InternalQuestWndTest, NoQuestsLeaveOneEmptyRowAndNothingSelected) {
    initQuests({}, 0);
    CommonTaskWnd* w = open();
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->p_selectData);
    EXPECT_FALSE(shown(w->actionBtn()));
    ASSERT_TRUE(w->taskGrid());
    ASSERT_TRUE(w->taskGrid()->getDatas());
    // The single row is the empty one that leads when no quest is running; the grid is never left
    // without rows here.
    EXPECT_EQ(w->taskGrid()->getDatas()->size(), 1u);
}

TEST_F(InternalQuestWndTest, TheAchievementTabClearsTheGuideAndOffersGoOrCollect) {
    // Achievement 500 has no rewards, and 501 mixes a resource, 30 of type 1, with an item, 2 of
    // 9001. That lets the test see how the pairs are split between the two grids.
    tables.feed(
        R"({"achieve_proto": {"500": {"des": "D500", "goal_value": 5},
                              "501": {"des": "D501", "goal_value": 3, "rewards": [[1, 30], [9001, 2]]}},
            "item_proto": {"9001": {"name": "I9001"}}})");
    AchievementVo a;
    a.p_protoId = 500;
    AchievementVo b;
    b.p_protoId = 501;
    b.p_state = AchievementVo::FINISH;
    // The order matters: the finished achievement has to be second for the list to open on it.
    achievements = {a, b};
    initQuests({}, 0);
    quests().p_inBuildingLevelUpGuide = true;
    quests().p_intechLevelUpGuide = true;
    CommonTaskWnd* w = open();
    ASSERT_TRUE(w);
    // The window opens on tab 0, the quests, so the achievement list is reached by switching.
    w->selectTab(1);
    EXPECT_FALSE(quests().p_inBuildingLevelUpGuide);
    EXPECT_FALSE(quests().p_intechLevelUpGuide);
    ASSERT_TRUE(w->p_achieveTaskSelectData);
    EXPECT_EQ(w->p_achieveTaskSelectData->p_protoId, 501); // the finished second row
    EXPECT_EQ(text(w->actionLb()), "Claim");
    // Resources leave the item grid for the resource grid, unscaled.
    EXPECT_EQ(itemIds(w), (std::vector<int32_t>{9001}));
    EXPECT_EQ(resources(w), (std::vector<std::pair<int32_t, int32_t>>{{1, 30}}));
    EXPECT_FALSE(shown(w->noRewardTip()));
    // Drops what opening and switching recorded, so the comparison sees the click's request alone.
    seen.clear();
    click(w->gameObject()->findChildExact("right/acceptBtn"));
    EXPECT_EQ(seen, (std::vector<std::string>{"achieveReward 501"}));

    // The unfinished first row offers the go-to, until its progress finishes it.
    auto* first = dynamic_cast<AchieveTaskCell*>(w->achieveGrid()->GetCellById(int64_t{500}));
    ASSERT_TRUE(first && first->p_onclickCell);
    // Selecting 500 must also empty the item grid that 501 had filled.
    first->p_onclickCell(*first);
    EXPECT_EQ(text(w->actionLb()), "Go");
    EXPECT_TRUE(itemIds(w).empty());
    EXPECT_FALSE(shown(w->glow()));
    qz_net::ac done;
    done.protoid = 500;
    done.state = AchievementVo::FINISH;
    done.value = 5;
    // The change is handed straight to the window. It concerns the selected achievement, whose
    // value 5 reaches its goal of 5, so button text and glow must follow without another tap.
    w->onProgressChange({done});
    EXPECT_EQ(text(w->actionLb()), "Claim");
    EXPECT_TRUE(shown(w->glow()));
}

} // namespace
} // namespace internal_quest_wnd_test
} // namespace kt
