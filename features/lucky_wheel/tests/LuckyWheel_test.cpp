// The lucky wheel set up by its own entry, on its shipped layouts: the level queries as the main
// screen reads them, the spin's end angles and the window's flow (spin, pause, reward window,
// turn-over to the next wheel), the last wheel, a short or empty table, and the preview.
#include "features/lucky_wheel/Feature.h"
#include "features/lucky_wheel/TurnTableManager.h"
#include "features/lucky_wheel/TurnTableWnds.h"

#include "defs/ItemAttrKey.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/campaign/RewardWndSources.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemVo.h"
#include "features/mainui/MainUIServices.h"
#include "features/player/testing/AtOnceSetup.h"
#include "features/player/tests/PlayerTestSupport.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using W = WndNameDefine;

// Levels in the file out of order: 30, 10, 20.
constexpr const char* LUCKY_WHEEL_TABLES = R"({
  "turntable_proto": {
    "30": {"rewards": [5031, 5032, 5033, 5034, 5035, 5036], "rewardcounts": [1, 2, 3, 4, 5, 6]},
    "10": {"rewards": [5011, 5012, 5013, 5014, 5015, 5016], "rewardcounts": [1, 2, 3, 4, 5, 6]},
    "20": {"rewards": [5021, 5022, 5023, 5024, 5025, 5026], "rewardcounts": [1, 2, 3, 4, 5, 6]}},
  "item_proto": {"5011": {"name": "A", "type": 4}, "5012": {"name": "B", "type": 4}, "5013": {"name": "C", "type": 4},
                 "5014": {"name": "D", "type": 4}, "5015": {"name": "E", "type": 4}, "5016": {"name": "F", "type": 4},
                 "5021": {"name": "G", "type": 4}, "5022": {"name": "H", "type": 4}, "5023": {"name": "I", "type": 4},
                 "5024": {"name": "J", "type": 4}, "5025": {"name": "K", "type": 4}, "5026": {"name": "L", "type": 4},
                 "5031": {"name": "M", "type": 4}, "5032": {"name": "N", "type": 4}, "5033": {"name": "O", "type": 4},
                 "5034": {"name": "P", "type": 4}, "5035": {"name": "Q", "type": 4}, "5036": {"name": "R", "type": 4}}
})";

// Feeds server messages straight into the wheel and advances time by frames, so spins, pauses and
// flips can be checked at chosen moments without a peer.
class LuckyWheelTest : public testing::PlayerTest {
protected:
    // The reward sources as the program's wiring left them, put back after the feature's own entry.
    std::function<void()> putBackRewardSources = saveRewardWndSources();
    void SetUp() override {
        PlayerTest::SetUp();
        useShippedLayouts();
        tables.feed(LUCKY_WHEEL_TABLES);
        // Runs the feature's real entry, which may change the reward sources. putBackRewardSources
        // was saved earlier, when the fixture was constructed, so it holds the state from before
        // this call.
        testing::registerAtOnce(features::lucky_wheel::registerFeature);
        // The wheel opens this window after a spin; the tests count and inspect those openings
        // through openArgs under the same name.
        registerWnd(std::string(W::BOX_REWARD_SUCCESS_WND));
    }
    void TearDown() override {
        // Put back before the base teardown, so later tests find the sources and the main-screen
        // hooks as they were.
        putBackRewardSources();
        MainUIHooks::reset();
        PlayerTest::TearDown();
    }
    // Dereferences without a check, so it is valid only after SetUp has registered the feature.
    TurnTableManager& wheel() { return *Global::get<TurnTableManager>(); }
    // The init message replaces the whole list of spun levels, so spun({}) also serves as a reset
    // in the middle of a test.
    void spun(std::vector<int32_t> levels) { receive(qz_net::turntable_init_s2c(std::move(levels))); }
    TurnTableWnd* openWheel() {
        openWnd(W::TURNTABLE_WND_NAME);
        return wheel().m_wnd.get();
    }
    static int32_t protoOf(BaseItem* cell) {
        return cell && cell->item() ? cell->item()->int32Or(ItemAttrKey::ITEM_ATTR_PROTO) : 0;
    }
    static float pointer(TurnTableWnd* w) {
        return w->gameObject()->findChild("content/row")->transform()->localEulerAngles().z;
    }
    // Player's taps on a button bound to its click, and on one bound to its release.
    void click(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        ASSERT_TRUE(tap(go));
    }
    void release(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        ASSERT_TRUE(tap(go));
    }
    static std::string text(engine::GameObject* root, std::string_view path) {
        auto* go = root ? root->findChild(path) : nullptr;
        auto* lb = go ? go->GetComponent<engine::ui::UILabel>() : nullptr;
        return lb ? lb->text() : "<none>";
    }
    // Advances in whole frames of 50 ms, rounding up: run(6100) makes 122 frames, and run(6120)
    // would make 123.
    void run(double ms) {
        for (double t = 0; t < ms; t += 50) {
            frame(50);
        }
    }
    // Delivers a granted spin without a request having been sent. The reward is always item 4 with
    // count 100, whatever the slot, so these tests check the flow and not the prize.
    void spinReply(int32_t level, uint8_t num) {
        qz_net::turntable_turn_s2c m;
        m.level = level;
        m.num = num;
        m.rewards = {qz_net::rw(4, 100)};
        receive(m);
    }
    // Gives 0 if the window was never opened, since operator[] then creates an empty entry.
    size_t opensOfReward() { return openArgs[std::string(W::BOX_REWARD_SUCCESS_WND)].size(); }
};

// Each case sets the lord's level and the whole spun list, then reads the four answers. With a
// lord of 25 and only 20 spun, two levels are reached and one is spun, so one spin is left, while
// the current wheel is 30, the first above the highest spun.
TEST_F(LuckyWheelTest, TheLevelQueriesFollowTheLordAndTheLevelsSpun) {
    struct Case {
        int16_t lord;
        std::vector<int32_t> spun;
        int32_t current, left, next;
        bool finished;
    };
    const Case cases[] = {
        {25, {10}, 20, 1, 30, false},        {5, {}, 10, 0, 10, false},    {40, {10, 20}, 30, 1, 30, false},
        {40, {10, 20, 30}, 30, 0, 30, true}, {25, {20}, 30, 1, 30, false}, // 10 never spun still counts
        {40, {20, 10}, 30, 1, 30, false},                                  // any order
    };
    auto& hooks = MainUIHooks::get();
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.spun) + " at " + std::to_string(c.lord));
        setLordLevel(c.lord);
        // Replaces the previous case's list, so the cases do not build on each other.
        spun(c.spun);
        EXPECT_EQ(wheel().getCurrentLevel(), c.current);
        EXPECT_EQ(hooks.turnTableLeftTimes(), c.left);
        EXPECT_EQ(hooks.turnTableNextOpenLevel(), c.next);
        EXPECT_EQ(hooks.turnTableIsAllFinish(), c.finished);
    }
}

// Covers missing data in three forms: a table without levels, a row with fewer rewards than cells,
// and a row with fewer counts than rewards. In none of them may the window fail to open or the
// turn-over get stuck.
TEST_F(LuckyWheelTest, AnEmptyWheelTableHasNothingToSpinAndAShortRowFillsWhatItHas) {
    tables.feed(R"({"turntable_proto": {}})");
    setLordLevel(40);
    spun({});
    EXPECT_EQ(wheel().getCurrentLevel(), 0);
    EXPECT_EQ(wheel().getLeftTimes(), 0);
    EXPECT_EQ(wheel().getNextOpenLevel(), 0);
    EXPECT_TRUE(wheel().getIsAllFinish()) << "the button goes";
    TurnTableWnd* w = openWheel();
    ASSERT_TRUE(w) << "the window opens empty";
    for (const auto& c : w->cells()) {
        EXPECT_EQ(protoOf(c.get()), 0);
    }

    // A wheel of three rewards, with a next level of two.
    tables.feed(R"({"turntable_proto": {"10": {"rewards": [5011, 5012, 5013], "rewardcounts": [1, 2, 3]},
                                         "20": {"rewards": [5021, 5022], "rewardcounts": [1]}},
                    "item_proto": {"5011": {"name": "A", "type": 4}, "5012": {"name": "B", "type": 4},
                                   "5013": {"name": "C", "type": 4}, "5021": {"name": "G", "type": 4},
                                   "5022": {"name": "H", "type": 4}}})");
    // The window must be closed and opened again, because its cells are drawn from the table on
    // opening and during a flip, not when a new table is fed.
    pw->hide(W::TURNTABLE_WND_NAME, Args{});
    frame();
    w = openWheel();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->cells().size(), 6u);
    EXPECT_EQ(protoOf(w->cells()[2].get()), 5013);
    EXPECT_EQ(protoOf(w->cells()[3].get()), 0) << "cells beyond the row keep nothing";
    spinReply(10, 2);
    // Passes the 6000 ms spin and the 500 ms pause, so the reward window has been asked for.
    run(6600);
    ASSERT_EQ(opensOfReward(), 1u);
    wheel().onCloseRewardWnd();
    // A full flip takes 500 + 250 = 750 ms.
    run(800);
    EXPECT_FALSE(w->isTurning());
    EXPECT_EQ(protoOf(w->cells()[0].get()), 5021);
    // Wheel 20 has two rewards but one count: cell 0 is replaced, while cell 1 is refused and cell
    // 2 lies beyond the row, so both keep wheel 10's items.
    EXPECT_EQ(protoOf(w->cells()[1].get()), 5012) << "an entry without its count leaves the cell as it was";
    EXPECT_EQ(protoOf(w->cells()[2].get()), 5013);
}

// Checks the angle formulas first, then three spins in a row, where each start must be the
// previous rest brought into 0 to 360, and last a slot number outside the wheel.
TEST_F(LuckyWheelTest, ASpinTurnsSevenTimesOntoItsSlotAndTheNextStartsFromThere) {
    struct Case {
        int32_t num, rotation;
        float end;
    };
    const Case cases[] = {{1, 0, -2520.0f}, {2, 60, -2580.0f}, {4, 180, -2700.0f}, {6, 300, -2820.0f}};
    for (const auto& c : cases) {
        EXPECT_EQ(TurnTableWnd::getRotation(c.num), c.rotation);
        EXPECT_EQ(TurnTableWnd::spinEndAngle(c.num), c.end);
    }

    setLordLevel(40);
    spun({});
    TurnTableWnd* w = openWheel();
    ASSERT_TRUE(w);
    EXPECT_EQ(pointer(w), 0.0f);
    // The same tween component is reused by each spin, so this pointer stays good for reading from
    // and to throughout the test.
    auto* tween = w->gameObject()->findChild("content/row")->GetComponent<engine::ui::TweenRotation>();
    ASSERT_TRUE(tween) << "the template's tween shapes the spin";
    spinReply(10, 1);
    EXPECT_TRUE(w->isPlaying());
    EXPECT_EQ(tween->from.z, 0.0f);
    EXPECT_EQ(tween->to.z, -2520.0f);
    // Long enough for the 6000 ms spin but short of 6500 ms, so the pointer is at rest and the
    // pause has not yet ended.
    run(6100);
    EXPECT_EQ(pointer(w), -2520.0f);
    EXPECT_FALSE(w->isPlaying());
    // Brings the total to 6700 ms, past the pause, before the reward window's closing is
    // simulated.
    run(600);
    wheel().onCloseRewardWnd();
    run(800);

    spinReply(20, 4);
    EXPECT_EQ(tween->from.z, 0.0f) << "-2520 is a whole number of turns from rest";
    EXPECT_EQ(tween->to.z, -2700.0f);
    run(6100);
    EXPECT_EQ(pointer(w), -2700.0f);
    run(600);
    wheel().onCloseRewardWnd();
    run(800);
    spinReply(30, 2);
    // The rest at -2700 leaves -180 after whole turns are removed, and adding 360 gives 180. The
    // spin to -2580 therefore covers 2760 degrees.
    EXPECT_EQ(tween->from.z, 180.0f) << "the last spin pointed half a turn from rest";
    EXPECT_EQ(tween->to.z, -2580.0f);
    run(6700);

    // A slot outside the wheel stops the pointer at the first one; the rewards still show.
    pw->hide(W::BOX_REWARD_SUCCESS_WND, Args{});
    frame();
    // Counted here because the three earlier spins have opened the window already; only the
    // increase matters.
    const size_t shownBefore = opensOfReward();
    // All three levels are spun by now, so the list is emptied to make level 10 a fresh spin.
    spun({});
    spinReply(10, 9);
    // Slot 9 is replaced by slot 1, whose end is -(60 + 2460) = -2520.
    EXPECT_EQ(tween->to.z, -2520.0f);
    run(6700);
    EXPECT_EQ(opensOfReward(), shownBefore + 1);
}

// Follows one whole round at a lord of 15, where wheel 10 can be spun and wheel 20 cannot, and
// tries the close button at each stage: refused during the spin and the turn-over, accepted at the
// end.
TEST_F(LuckyWheelTest, TheWindowIgnoresTapsWhileItMovesAndTurnsOverToTheNextWheel) {
    setLordLevel(15);
    spun({});
    TurnTableWnd* w = openWheel();
    ASSERT_TRUE(w);
    engine::GameObject* root = w->gameObject();
    EXPECT_EQ(protoOf(w->cells()[0].get()), 5011);
    EXPECT_EQ(protoOf(w->cells()[5].get()), 5016);
    EXPECT_EQ(text(root, "titleLb"), UIUtils::lanStr("ZHUANPAN_TITLE_STR"));
    EXPECT_TRUE(root->findChild("nextopenLb")->activeSelf()) << "15 is below the next opening at 20";

    // The server grants level 10 (the tap's request goes out under the lock overlay).
    spinReply(10, 3);
    EXPECT_FALSE(w->getIsCanAction());
    release(root->findChild("btnclose"));
    frame();
    EXPECT_TRUE(wheel().m_wnd) << "no closing while the pointer spins";
    click(root->findChild("preBtn"));
    // Allows a few frames for the preview to appear, and stops early once it does.
    for (int i = 0; i < 5 && !wheel().m_prewnd; ++i) {
        frame();
    }
    EXPECT_TRUE(wheel().m_prewnd) << "the preview opens at any time";
    pw->hide(W::TURNTABLE_PRE_WND_NAME, Args{});
    EXPECT_EQ(protoOf(w->cells()[0].get()), 5011) << "the spun wheel stays on show";

    // Lands between 6000 and 6500 ms, the only stretch where playing is over, delaying is on and
    // the reward window has not been asked for.
    run(6100);
    EXPECT_FALSE(w->isPlaying());
    EXPECT_TRUE(w->isDelaying());
    EXPECT_EQ(opensOfReward(), 0u);
    // The next wheel (20) is above the lord's 15: the start button greys at the spin's end.
    EXPECT_EQ(root->findChild("content/row/rowsp")->GetComponent<engine::ui::UISprite>()->color().r, 0.0f);
    run(600);
    ASSERT_EQ(opensOfReward(), 1u);
    const Args& shown = openArgs[std::string(W::BOX_REWARD_SUCCESS_WND)].front();
    EXPECT_EQ(std::any_cast<int32_t>(shown[0]), 10);
    EXPECT_TRUE(w->getIsCanAction());

    // The reward window of type 10 closing turns the cells over to the wheel of 20.
    RewardWndSources::closed(10);
    EXPECT_TRUE(w->isTurning());
    release(root->findChild("btnclose"));
    frame();
    EXPECT_TRUE(wheel().m_wnd) << "no closing while the cells turn over";
    // Just past the first half of 500 ms: the items are swapped and the flag is clear, but the
    // cells are still turning back.
    run(550);
    EXPECT_FALSE(w->isTurning());
    EXPECT_EQ(protoOf(w->cells()[0].get()), 5021);
    EXPECT_EQ(protoOf(w->cells()[5].get()), 5026);
    // Now 850 ms in, past the full 750 ms, so the second half has ended at an angle of 0.
    run(300);
    EXPECT_EQ(w->cells()[0]->gameObject()->transform()->localEulerAngles().y, 0.0f) << "and back face-on";
    release(root->findChild("btnclose"));
    frame();
    EXPECT_FALSE(wheel().m_wnd);
}

// Spins the last level of the table. With everything finished, closing the reward window must
// start no flip, and the cells keep wheel 30.
TEST_F(LuckyWheelTest, AfterTheLastWheelTheCellsStayAndTheLabelsSaySo) {
    setLordLevel(40);
    spun({10, 20});
    TurnTableWnd* w = openWheel();
    ASSERT_TRUE(w);
    EXPECT_EQ(protoOf(w->cells()[0].get()), 5031);
    spinReply(30, 6);
    run(6700);
    ASSERT_EQ(opensOfReward(), 1u);
    EXPECT_TRUE(wheel().getIsAllFinish());
    // Same call as in the turn-over test, but onCloseRewardWnd returns early because 30, the
    // largest level, is spun.
    RewardWndSources::closed(10);
    EXPECT_FALSE(w->isTurning());
    run(800);
    EXPECT_EQ(protoOf(w->cells()[0].get()), 5031);
    engine::GameObject* root = w->gameObject();
    // The lord's 40 is not below any level left to announce, so the label is hidden.
    EXPECT_FALSE(root->findChild("nextopenLb")->activeSelf());
    // Looks for the number as it stands inside its own colour tags, so a 0 elsewhere in the text
    // or in a colour code would not match.
    EXPECT_NE(text(root, "leftLb").find("]0[-]"), std::string::npos) << text(root, "leftLb");
    EXPECT_EQ(wheel().getLeftTimes(), 0);
}

TEST_F(LuckyWheelTest, ThePreviewListsEveryLevelLowestFirst) {
    openWnd(W::TURNTABLE_PRE_WND_NAME);
    TurnTablePreViewWnd* w = wheel().m_prewnd.get();
    ASSERT_TRUE(w);
    frame();
    ASSERT_TRUE(w->grid() && w->grid()->getDatas());
    std::vector<int64_t> levels;
    for (const auto& d : *w->grid()->getDatas()) {
        // A datum that is not a number becomes -1, which makes the comparison below fail visibly.
        levels.push_back(d.asNumber().value_or(-1));
    }
    // The table lists 30, 10, 20, so this order comes from the sorting in levels() and not from
    // the file.
    EXPECT_EQ(levels, (std::vector<int64_t>{10, 20, 30}));
    // Rows are found by the level they report as their id, not by their position in the list.
    auto* row = dynamic_cast<TurnTablePreCell*>(w->grid()->GetCellById(GridDataId(int64_t{20})));
    ASSERT_TRUE(row);
    ASSERT_EQ(row->cells().size(), 6u);
    EXPECT_EQ(protoOf(row->cells()[1].get()), 5022);
    // The sixth cell has index 5, and 109 x 5 = 545.
    EXPECT_EQ(row->cells()[5]->gameObject()->transform()->localPosition().x, 545.0f);
    EXPECT_EQ(text(row->gameObject(), "titleLb"), UIUtils::lanStr("ZHUANPAN_PRE_CELL_TITLE_STR", {"20"}));
}

} // namespace
} // namespace kt
