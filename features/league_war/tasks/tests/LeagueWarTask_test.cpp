// The camp member quests: their display order, the time left, which lists refresh the red dot,
// and the quest window on its shipped layout with its selection, details and countdown.
#include "features/league_war/tests/LeagueWarWindowTest.h"

#include "engine/Time.h"
#include "engine/ui/PlayerTap.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "features/league_war/tasks/LeagueWarTaskManager.h"
#include "ui/grid/QVGridList.h"

#include <gtest/gtest.h>

namespace kt {
namespace league_war_task_test {

// Its window's parts are read as the player sees them.
class LeagueWarTaskTest : public testing::LeagueWarWindowTest, protected testing::VisibleParts {
protected:
    using VisibleParts::shown;
    using VisibleParts::text;

    void SetUp() override {
        LeagueWarWindowTest::SetUp();
        closeAtEnd = {LeagueWarTaskManager::TASK_WND};
        // The targets decide the states used below: a value of 6 completes quest 1 (target 5),
        // while 1 leaves quest 2 (target 3) in progress. Quests 7 and 8 have no row on purpose,
        // because the logging test needs ids that the table does not know.
        tables.feed(R"({"force_member_quest_proto": {
          "1": {"target": 5, "title": "FORCE_QUEST_TITLE_1", "explain": "FORCE_QUEST_EXPLAIN_1", "rewards": [[5001, 2]]},
          "2": {"target": 3, "title": "Q2", "explain": "E2", "rewards": []},
          "3": {"target": 1, "title": "Q3", "explain": "E3", "rewards": [[5001, 1], [5002, 4]]},
          "4": {"target": 9, "title": "Q4", "explain": "E4", "rewards": []}
        }, "item_proto": {"5001": {"name": "Horn"}, "5002": {"name": "Drum"}}})");
        Global::install<LeagueWarTaskManager>();
        assets->fixtures["Prefabs/UI/LeagueWar/LeagueWarTaskWnd.prefab"] =
            kt::testing::contentPath("Prefabs/UI/LeagueWar/LeagueWarTaskWnd.prefab");
        assets->fixtures["Prefabs/UI/Item/itemCell.prefab"] =
            kt::testing::contentPath("Prefabs/UI/Item/itemCell.prefab");
    }
    LeagueWarTaskManager& tasks() { return *Global::get<LeagueWarTaskManager>(); }
    static qz_net::f_quest quest(int32_t id, int32_t value, uint8_t recved = 0) {
        qz_net::f_quest q;
        q.id = id;
        q.cur_value = value;
        q.recved = recved;
        return q;
    }
    // The init, reinit and update messages carry the same two fields, so one template builds all
    // three and a test can send identical content as different message kinds.
    template <class M> static M list(std::vector<qz_net::f_quest> quests, int32_t left) {
        M m;
        m.quests = std::move(quests);
        m.left_sec = left;
        return m;
    }
    // The window may take several frames to appear, so this waits up to 30 frames for the
    // manager's reference and then runs one more. If the window never comes the result is null,
    // which is why callers assert on it first.
    LeagueWarTaskWnd* openTasks() {
        pw->open(LeagueWarTaskManager::TASK_WND, {});
        for (int i = 0; i < 30 && !tasks().m_taskwnd; ++i) {
            frame();
        }
        frame();
        return tasks().m_taskwnd.get();
    }
};

TEST_F(LeagueWarTaskTest, ClaimableQuestsComeFirstThenInProgressThenClaimed) {
    // 1: 6/5 claimable; 2: 1/3 in progress; 3: 4/1 claimed; 4: 0/9 in progress.
    LeagueWarTaskData d;
    // The quests go in with descending ids, so the expected order can only come from sorting.
    // Quest 3 has reached its target but is claimed and goes last, and quests 2 and 4 share a
    // state and fall back to their ids.
    d._initData({quest(4, 0), quest(3, 4, 1), quest(2, 1), quest(1, 6)}, 100);
    std::vector<int32_t> order;
    for (const auto& t : d.getOrderTaskData()) {
        order.push_back(t->p_id);
    }
    EXPECT_EQ(order, (std::vector<int32_t>{1, 2, 4, 3}));
    EXPECT_TRUE(d.getIsHaveCanGetReward());
    // Once quest 1 is claimed nothing claimable is left: 2 stands at 1/3, 4 at 0/9, and 3 was
    // claimed from the start.
    d.updateOneQuest(quest(1, 6, 1));
    d.updateOneQuest(quest(42, 99)); // no such quest: nothing changes
    EXPECT_FALSE(d.getIsHaveCanGetReward()) << "a claimed quest is not claimable again";
    EXPECT_EQ(d.p_taskdatas.size(), 4u);

    // Each `at` is an offset from T0, not from the tick before. At 40 the time left is 100 - 40 =
    // 60, and at 500 it stays 0 instead of going to -400.
    struct Tick {
        int64_t at;
        int32_t left;
    } ticks[] = {{0, 100}, {40, 60}, {100, 0}, {500, 0}};
    for (const Tick& t : ticks) {
        engine::Time::setWallClock((T0 + t.at) * 1000, 0);
        EXPECT_EQ(d.getLeftTime(), t.left) << t.at;
    }
}

TEST_F(LeagueWarTaskTest, AQuestWithoutARowIsNeverCompleteAndLoggedOnce) {
    LeagueWarTaskData d;
    // The values of 99 for quests 7 and 8 would pass any target in the table, so only the missing
    // row can keep them incomplete.
    d._initData({quest(7, 99), quest(1, 6), quest(8, 99)}, 100);
    // Every round sorts the list and checks for rewards, so the missing rows are met repeatedly
    // while the log may name each of them once.
    for (int i = 0; i < 3; ++i) {
        d.getOrderTaskData();
        EXPECT_TRUE(d.getIsHaveCanGetReward()) << "quest 1 is claimable";
    }
    // The update keeps the id, so the record must also keep its mark and add no second line for
    // quest 7.
    d.updateOneQuest(quest(7, 100));
    for (const auto& t : d.p_taskdatas) {
        EXPECT_EQ(t->getTaskIsComplete(), t->p_id == 1) << t->p_id;
    }
    const std::string log = logText();
    for (const char* id : {"row 7;", "row 8;"}) {
        size_t seen = 0;
        // Searching on from at + 1 counts every occurrence. The semicolon in the searched text
        // keeps a longer id such as 70 from matching row 7.
        for (size_t at = log.find(id); at != std::string::npos; at = log.find(id, at + 1)) {
            ++seen;
        }
        EXPECT_EQ(seen, 1u) << id << " in\n" << log;
    }
}

TEST_F(LeagueWarTaskTest, TheWindowSelectsTheFirstQuestAndOnlyFullListsReselect) {
    LeagueWarTaskWnd* w = openTasks();
    ASSERT_TRUE(w && w->getIsReady());
    engine::GameObject* go = w->gameObject();
    EXPECT_TRUE(shown(go, "movenode/Left/tipsLb")) << "no quest yet";
    EXPECT_FALSE(w->selected());

    // The first list does not light the dot; a list again does.
    receive(list<qz_net::force_member_quest_init_s2c>({quest(2, 1), quest(1, 6)}, 90000));
    // Quest 1 stands at 6/5 and is claimable in both lists, so the kind of message alone decides
    // whether the dot lights.
    EXPECT_FALSE(shown(go, "lefttag/btn1/tipsp"));
    receive(list<qz_net::force_member_quest_reinit_s2c>({quest(2, 1), quest(1, 6)}, 90000));
    EXPECT_TRUE(shown(go, "lefttag/btn1/tipsp"));

    receive(list<qz_net::force_member_quest_update_s2c>({quest(2, 1), quest(1, 6)}, 90000));
    frame();
    EXPECT_FALSE(shown(go, "movenode/Left/tipsLb"));
    ASSERT_TRUE(w->selected());
    EXPECT_EQ(w->selected()->p_id, 1) << "the claimable quest is first";
    EXPECT_EQ(text(go, "movenode/Right/explainLb"), "Join three gatherings.");
    EXPECT_EQ(text(go, "movenode/Right/rewardstrLb"), "Reward:");
    ASSERT_TRUE(w->infoPanel()->grid() && w->infoPanel()->grid()->getDatas());
    EXPECT_EQ(w->infoPanel()->grid()->getDatas()->size(), 1u) << "one reward pair";
    auto* getBtn = go->findChild("movenode/Right/getBtn")->GetComponent<engine::ui::UIButton>();
    // Opaque black as the default colour is the greyed state. The lambda reads the colour on each
    // call, so it can be asked again after every change.
    const auto grey = [&] { return getBtn->defaultColor() == engine::Color(0, 0, 0, 1); };
    EXPECT_FALSE(grey());
    auto* firstRow = w->grid()->GetCellById(GridDataId(int64_t{1}));
    ASSERT_TRUE(firstRow);
    EXPECT_EQ(firstRow->gameObject()->findChild("bgsp")->GetComponent<engine::ui::UISprite>()->spriteName(),
              LeagueWarTaskCell::SELECTPATH);

    // Another quest chosen; a single update redraws its row but leaves the details.
    auto second = w->grid()->getDatas()->at(1).as<LeagueWarTaskVo>();
    auto* secondRow = w->grid()->GetCellById(GridDataId(int64_t{second->p_id}));
    ASSERT_TRUE(secondRow);
    ASSERT_TRUE(tap(secondRow->gameObject()->findChild("bgsp")));
    EXPECT_EQ(w->selected()->p_id, 2);
    EXPECT_TRUE(grey()) << "in progress";
    EXPECT_TRUE(getBtn->isEnabled()) << "greyed, yet the server is asked";
    EXPECT_EQ(firstRow->gameObject()->findChild("bgsp")->GetComponent<engine::ui::UISprite>()->spriteName(),
              LeagueWarTaskCell::NORMALPATH);
    // The value 3 meets the target of quest 2, so a redrawn details panel would show the button in
    // its normal colour. That it stays grey proves the panel was left alone.
    receive(qz_net::force_member_quest_update_data_s2c(quest(2, 3)));
    // The row is looked up again instead of reusing secondRow, so the check does not depend on the
    // redraw keeping the same cell object.
    auto* row = w->grid()->GetCellById(GridDataId(int64_t{2}));
    ASSERT_TRUE(row);
    EXPECT_EQ(text(row->gameObject(), "progressLb"), "(3/3)");
    EXPECT_TRUE(grey()) << "the details wait for the next selection";
    // A full list selects the first quest again.
    receive(list<qz_net::force_member_quest_update_s2c>({quest(2, 3), quest(1, 6)}, 90000));
    frame();
    // Quest 2 is claimable by now as well, at 3/3, so the lower id is what puts quest 1 first.
    EXPECT_EQ(w->selected()->p_id, 1);

    // The countdown: hours past a day, and zero once the time is up.
    engine::Time::setWallClock((T0 + 1) * 1000, 0);
    frame(1000);
    frame(1000);
    // One second into 90000 leaves 89999 seconds, or 24:59:59. Only the hours are compared, which
    // leaves the exact second of the last redraw open.
    EXPECT_EQ(text(go, "movenode/Left/timenode/lefttiemLb").substr(0, 3), "24:");
    engine::Time::setWallClock((T0 + 95000) * 1000, 0);
    frame(1000);
    frame(1000);
    // The clock is 5000 seconds past the end of the list's time, so this also shows that the text
    // never turns negative.
    EXPECT_EQ(text(go, "movenode/Left/timenode/lefttiemLb"), "00:00:00");

    // With no quests the empty text shows and the details stay.
    receive(list<qz_net::force_member_quest_update_s2c>({}, 0));
    EXPECT_TRUE(shown(go, "movenode/Left/tipsLb"));
    ASSERT_TRUE(w->infoPanel()->shown());
    // The panel shares ownership of its record, so quest 1 can still be read after the list that
    // held it has been emptied.
    EXPECT_EQ(w->infoPanel()->shown()->p_id, 1);
}

// The quests have nothing to explain: the window offers no button that a tap would find dead.
TEST_F(LeagueWarTaskTest, NoExplainButtonIsOffered) {
    LeagueWarTaskWnd* w = openTasks();
    ASSERT_TRUE(w && w->getIsReady());
    engine::GameObject* explain = w->gameObject()->findChild("top/explainbtn");
    ASSERT_TRUE(explain) << "the layout still holds the button the window looks up";
    EXPECT_FALSE(shown(w->gameObject(), "top/explainbtn"));
    // Being hidden is not enough for this test: the aim is computed for the spot where the button
    // stood, to show that a tap there does not reach it.
    const engine::ui::PlayerTap::Aim aim = engine::ui::PlayerTap::aim(explain);
    EXPECT_FALSE(aim.lands) << "a tap where it stood reaches it";
    ASSERT_TRUE(tap(w->gameObject()->findChild("lefttag/btn1"))) << "the quests' tab still takes taps";
}

TEST_F(LeagueWarTaskTest, TheCountdownShowsHoursBeyondADay) {
    // The list arrives before the window is opened, so the window has to draw from what the
    // manager stored. The clock has not moved, so 90000 / 3600 gives exactly 25 hours.
    receive(list<qz_net::force_member_quest_init_s2c>({quest(1, 0)}, 90000));
    LeagueWarTaskWnd* w = openTasks();
    ASSERT_TRUE(w);
    EXPECT_EQ(text(w->gameObject(), "movenode/Left/timenode/lefttiemLb"), "25:00:00");
}

} // namespace league_war_task_test
} // namespace kt
