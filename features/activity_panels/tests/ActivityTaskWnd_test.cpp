// The accumulated quests window on its shipped layout: the three star levels with their progress
// and red dots, folding a level's rewards, a reward's take state and progress colour, the hub's
// replies, and the count-down.
#include "features/activity_panels/ActivityTaskWnd.h"
#include "features/activity_panels/tests/PanelTestSupport.h"

#include "defs/ColorDefine.h"
#include "engine/ui/UIProgressBar.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "protocol/acc_charge_activity.h"
#include "ui/utils/UIUtils.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

// Tests the window without a peer: messages are built by hand and handed to receive(), and
// outgoing requests are counted. The moment between a request and its reply can therefore be
// examined.
class ActivityTaskWndTest : public testing::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        // BoxSuccessWnd is named as well because taking a reward brings it up.
        setUpPanels({{ActivityTaskWnd::NAME, &installActivityTaskWnd}}, &installAccTaskCalls, {"BoxSuccessWnd"});
        // The three levels differ on purpose: star 3 has two rewards with 10 as the largest
        // target, star 4 has one with target 4, and star 5 has none.
        tables.feed(R"({"activity_proto": {"15": {"name": "AccTask", "icon": "i15", "show_type": 1, "order": 2}},
                        "acc_quest_reward_proto": {
                          "1": {"star": 3, "targetnum": 5, "rewardid": 1001, "rewardnum": 2},
                          "2": {"star": 3, "targetnum": 10, "rewardid": 1002, "rewardnum": 1},
                          "3": {"star": 4, "targetnum": 4, "rewardid": 1003, "rewardnum": 3}}})");
    }
    // Delivers the whole quest state in one message, before a test opens the window. Unless told
    // otherwise, the activity is running with 3600 seconds left.
    void quests(int32_t s3, int32_t s4, int32_t s5, std::vector<int32_t> taken, int32_t leftSec = 3600,
                uint8_t tag = 1) {
        qz_net::acc_quest_init_s2c m;
        m.activity_tag = tag;
        m.star_3_count = s3;
        m.star_4_count = s4;
        m.star_5_count = s5;
        m.recved_reward_ids = std::move(taken);
        m.left_sec = leftSec;
        receive(m);
    }
    static float barOf(ActivityTaskTitleCell& c) {
        return c.gameObject()->findChild("progress")->GetComponent<engine::ui::UIProgressBar>()->value();
    }
};

// The three cases cover a count above, below and without a target, on folded levels.
TEST_F(ActivityTaskWndTest, LevelsShowProgressAndDotsAndAnEmptyLevelDividesByNothing) {
    quests(12, 2, 3, {2});
    auto* wnd = openPanel<ActivityTaskWnd>(ActivityTaskWnd::NAME);
    ASSERT_TRUE(wnd);
    EXPECT_EQ(text(wnd->gameObject(), "titleLb"), "AccTask");
    struct Case {
        int32_t star;
        std::string progress;
        float bar;
        bool dot;
    };
    // The bar is the count over the level's largest target, held at 1: 12 of 10 gives 1 and 2 of 4
    // gives 0.5. The dot needs a reward that is reached and untaken; at star 3 reward 2 is taken,
    // so reward 1 alone lights it.
    const Case cases[] = {
        {3, "12/10", 1.f, true}, // above the largest target: full, reward 1 still to take
        {4, "2/4", 0.5f, false},
        {5, "3/0", 0.f, false}, // no rewards: no target to divide by
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.star);
        ActivityTaskTitleCell* cell = wnd->titleCell(c.star);
        ASSERT_TRUE(cell);
        EXPECT_EQ(text(cell->gameObject(), "progress/progressLb"), c.progress);
        EXPECT_FLOAT_EQ(barOf(*cell), c.bar);
        EXPECT_EQ(shown(cell->gameObject(), "tipSp"), c.dot);
        EXPECT_FALSE(cell->unfolded());
        // A folded level is just its 60-high title; unfolding adds to this.
        EXPECT_EQ(cell->GetContentHeight(), 60);
    }
    // The levels stack top to bottom.
    EXPECT_GT(wnd->titleCell(3)->transform()->localPosition().y, wnd->titleCell(4)->transform()->localPosition().y);
}

// Follows star 3 through unfolding, an interrupted fold and a complete fold, with star 4 below it
// as the measure of the space taken.
TEST_F(ActivityTaskWndTest, UnfoldingBuildsTheRowsAndFoldingHidesThem) {
    quests(7, 0, 0, {});
    auto* wnd = openPanel<ActivityTaskWnd>(ActivityTaskWnd::NAME);
    ASSERT_TRUE(wnd);
    ActivityTaskTitleCell* three = wnd->titleCell(3);
    ActivityTaskTitleCell* four = wnd->titleCell(4);
    ASSERT_TRUE(three && four);
    // Kept from before the click, so that the shift and the later return can both be measured
    // against it.
    const float fourY = four->transform()->localPosition().y;
    click(three->gameObject()->findChild("bgSp"));
    EXPECT_TRUE(three->unfolded());
    EXPECT_TRUE(shown(three->gameObject(), "contentwg")) << "an unfold shows the rows at once";
    ASSERT_EQ(three->rows().size(), 2u);
    // The title's 60 plus two rows of 90 make 240.
    EXPECT_EQ(three->GetContentHeight(), 60 + 2 * 90);
    EXPECT_EQ(three->rows()[1]->transform()->localPosition(), engine::Vector3(0, -90, 0));
    EXPECT_FLOAT_EQ(four->transform()->localPosition().y, fourY - 180) << "the levels below make room";

    struct Row {
        std::string progress;
        engine::Color colour;
    };
    // Both rows show the level's full count of 7, each against its own target. Seven reaches 5 and
    // gets the finished colour; it falls short of 10 and gets the other.
    const Row rows[] = {{"7/5", ColorDefine::FinishConditionColor}, {"7/10", ColorDefine::UnFinishConditionColor}};
    for (size_t i = 0; i < 2; ++i) {
        engine::GameObject* row = three->rows()[i]->gameObject();
        EXPECT_EQ(text(row, "getwg/progressLb"), rows[i].progress);
        EXPECT_EQ(row->findChild("getwg/progressLb")->GetComponent<engine::ui::UILabel>()->color(), rows[i].colour);
        EXPECT_TRUE(shown(row, "getwg")) << "the take button shows before the target too";
        EXPECT_FALSE(shown(row, "hadwg"));
    }

    // Fold, and unfold again while the fold still runs: the rows stay shown.
    click(three->gameObject()->findChild("bgSp"));
    click(three->gameObject()->findChild("bgSp"));
    // Twenty frames give the interrupted fold time to reach its end. If its hiding step were still
    // pending, the rows would vanish here although the level is unfolded.
    runFrames(20);
    EXPECT_TRUE(shown(three->gameObject(), "contentwg"));
    // A fold ends hidden once its tween is over.
    click(three->gameObject()->findChild("bgSp"));
    EXPECT_TRUE(shown(three->gameObject(), "contentwg")) << "hidden when the fold's tween ends";
    // The loop stops as soon as the rows are hidden and gives up after 60 frames, so a fold that
    // never ends fails the check below instead of hanging the test.
    for (int i = 0; i < 60 && shown(three->gameObject(), "contentwg"); ++i) {
        frame();
    }
    EXPECT_FALSE(shown(three->gameObject(), "contentwg"));
    EXPECT_EQ(three->GetContentHeight(), 60);
    EXPECT_FLOAT_EQ(four->transform()->localPosition().y, fourY);
}

// Both levels start with a reward to take, 6 of 5 at star 3 and 5 of 4 at star 4, so a redraw that
// reached too far would show on the other level.
TEST_F(ActivityTaskWndTest, ATakenRewardChangesItsRowAndItsLevelsDotOnly) {
    quests(6, 5, 0, {});
    auto* wnd = openPanel<ActivityTaskWnd>(ActivityTaskWnd::NAME);
    ASSERT_TRUE(wnd);
    ActivityTaskTitleCell* four = wnd->titleCell(4);
    ASSERT_TRUE(four);
    // The player unfolds the level and, once its rows stand still, takes the reward.
    click(four->gameObject()->findChild("bgSp"));
    runFrames(20);
    ASSERT_EQ(four->rows().size(), 1u);
    engine::GameObject* row = four->rows()[0]->gameObject();
    click(row->findChild("getwg/getBtn"));
    EXPECT_EQ(requestsSent("acc_quest_rewards_c2s"), 1u);
    // Sending the request changes nothing on screen; the dots wait for the reply.
    EXPECT_TRUE(shown(four->gameObject(), "tipSp"));
    EXPECT_TRUE(shown(wnd->titleCell(3)->gameObject(), "tipSp"));

    qz_net::acc_quest_rewards_s2c reply;
    // The reply names only the reward. Id 3 is the single star 4 row, so that level has nothing
    // left to take.
    reply.reward_id = 3;
    receive(reply);
    EXPECT_TRUE(shown(row, "hadwg"));
    EXPECT_FALSE(shown(row, "getwg"));
    EXPECT_FALSE(shown(four->gameObject(), "tipSp"));
    EXPECT_TRUE(shown(wnd->titleCell(3)->gameObject(), "tipSp")) << "the 3-star level still has its reward";
}

TEST_F(ActivityTaskWndTest, CountsAndTheActivityEndingRedrawTheOpenWindow) {
    quests(1, 0, 0, {}, 90061);
    auto* wnd = openPanel<ActivityTaskWnd>(ActivityTaskWnd::NAME);
    ASSERT_TRUE(wnd);
    // 90061 seconds is one day, one hour, one minute and one second (86400 + 3600 + 60 + 1), so
    // each unit is non-zero. The expected text comes from the same formatter, which leaves its
    // wording out of this test.
    EXPECT_EQ(text(wnd->gameObject(), "timeLb"), ServerDataTimeManager::getHaveDayInfoTime(90061));
    EXPECT_TRUE(wnd->counting());
    ActivityTaskTitleCell* three = wnd->titleCell(3);
    click(three->gameObject()->findChild("bgSp"));
    runFrames(20);
    qz_net::acc_quest_update_finish_count_s2c count;
    count.star = 3;
    count.count = 5;
    receive(count);
    // The title measures 5 against the largest target, 10, and the row against its own, 5. Meeting
    // a target exactly is enough to light the dot.
    EXPECT_EQ(text(three->gameObject(), "progress/progressLb"), "5/10");
    EXPECT_EQ(text(three->rows()[0]->gameObject(), "getwg/progressLb"), "5/5");
    EXPECT_TRUE(shown(three->gameObject(), "tipSp"));

    qz_net::acc_quest_update_s2c ended;
    // The message still carries 500 seconds, yet the window must show 0 and stop counting: an
    // ended activity overrides the time left.
    ended.activity_tag = 0;
    ended.star_3_count = 5;
    ended.left_sec = 500;
    receive(ended);
    EXPECT_EQ(text(wnd->gameObject(), "timeLb"), ServerDataTimeManager::getHaveDayInfoTime(0));
    EXPECT_FALSE(wnd->counting());
    EXPECT_TRUE(shown(three->rows()[0]->gameObject(), "getwg")) << "the rows stay and can still be tapped";

    release(wnd->gameObject()->findChild("closeBtn"));
    runFrames();
    // The accessor must return null once the window has closed; the late count after it then
    // checks that an update does not reach for the old window.
    EXPECT_FALSE(openActivityTaskWnd());
    receive(count); // the window is gone: nothing to redraw
}

} // namespace
} // namespace kt
