// The dice board and its result window on their shipped layouts: the squares' places and
// connectors, the marker and the scroll, the roll and its frames, the walk and its guard, and
// what the result window shows of a throw.
#include "features/activity_panels/DiceBoardWnd.h"
#include "features/activity_panels/tests/PanelTestSupport.h"

#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "features/items/BaseItem.h"
#include "protocol/dice.h"
#include "ui/grid/QVGridList.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

// Plays the server's side of the dice event against the real board and result window. The dice
// helper sends the squares' rewards and the received squares, board opens the window on them, and
// further messages start a roll, a walk or a new start. Time moves only through the frame helpers,
// so a test can look at the state between two steps of an animation. Tests that check movement
// compare the marker with the square's grid place, and those that check the end of an action look
// for the window it opens.
class DiceBoardWndTest : public testing::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setUpPanels(
            {{ActivityYaoShaiZiWnd::NAME, &installYaoShaiZiWnd}, {YaoShaiziTipWnd::NAME, &installYaoShaiziTipWnd}},
            &installDiceCalls, {"BoxSuccessWnd", "ExplainWnd"});
        // Eight squares in a snake: row 1 columns 1-4, then down and back along row 2.
        tables.feed(R"({"activity_proto": {"25": {"name": "Dice", "icon": "i25", "show_type": 1, "order": 2}},
                        "shaizi_proto": {"1": {"pos": [1, 1]}, "2": {"pos": [1, 2]}, "3": {"pos": [1, 3]},
                                         "4": {"pos": [1, 4]}, "5": {"pos": [2, 4]}, "6": {"pos": [2, 3]},
                                         "7": {"pos": [3, 2]}, "8": {"pos": [3, 1]}},
                        "dice_proto": {"1": {"rewards": [1001], "rewardnums": [1]}, "2": {"rewards": [1001], "rewardnums": [2]},
                                       "3": {"rewards": [1001], "rewardnums": [3]}, "4": {"rewards": [1001], "rewardnums": [4]},
                                       "5": {"rewards": [1001], "rewardnums": [5]}, "6": {"rewards": [1001], "rewardnums": [6]},
                                       "7": {"rewards": [1001, 1002], "rewardnums": [7, 70]}, "8": {"rewards": [1001], "rewardnums": [8]}},
                        "dice_common_proto": {"1": {"cost": 25}}})");
    }
    // The server's dice data: squares 1..`squares` (all but `missing`), with the received ones.
    void dice(int32_t squares, std::vector<int32_t> received, int32_t missing = 0) {
        // Square 7 is given reward index 2 and the others 1. Since its table row holds 7 and 70
        // pieces, a drawn 70 proves that the index is used and counts from 1.
        qz_net::dice_init_s2c m;
        for (int32_t n = 1; n <= squares; ++n) {
            if (n == missing) {
                continue;
            }
            qz_net::dice_data d;
            d.num = n;
            d.reward_index = n == 7 ? 2 : 1;
            m.reward_list.push_back(d);
        }
        m.recved_nums = std::move(received);
        receive(m);
    }
    ActivityYaoShaiZiWnd* board() { return openPanel<ActivityYaoShaiZiWnd>(ActivityYaoShaiZiWnd::NAME); }
    static engine::GameObject* marker(ActivityYaoShaiZiWnd& w) {
        return w.gameObject()->findChild("boardview/content/origin/marker");
    }
    static engine::GameObject* die(ActivityYaoShaiZiWnd& w) { return w.gameObject()->findChild("dieSp"); }
    static std::string dieFace(ActivityYaoShaiZiWnd& w) {
        return die(w)->GetComponent<engine::ui::UISprite>()->spriteName();
    }
    // Rounds to two decimals, so 22.627 compares equal to 22.63. Adding 0 turns a rounded -0 into
    // a plain 0.
    static engine::Vector3 near(const engine::Vector3& v) {
        auto r = [](float f) { return std::round(f * 100.f) / 100.f + 0.f; };
        return {r(v.x), r(v.y), r(v.z)};
    }
};

TEST_F(DiceBoardWndTest, SquaresStandOnTheirGridPlacesWithConnectorsFromTheirPredecessor) {
    dice(8, {});
    ActivityYaoShaiZiWnd* wnd = board();
    ASSERT_TRUE(wnd);
    EXPECT_EQ(text(wnd->gameObject(), "titleLb"), "Dice");
    ASSERT_EQ(wnd->cells().size(), 8u);
    struct Case {
        int32_t n;
        engine::Vector3 at, line, turn;
    };
    // A place is 132 * (column - 1) across and -132 * (row - 1) down. The line lies 32 back
    // towards the predecessor and is turned along the way from it. From square 6 at (264, -132) to
    // 7 at (132, -264) the way points down and left, 225 degrees, so the line sits at (22.63,
    // 22.63).
    const Case cases[] = {
        {1, {0, 0, 0}, {-32, 0, 0}, {0, 0, 0}}, // from the start cell at the origin
        {2, {132, 0, 0}, {-32, 0, 0}, {0, 0, 0}},
        {5, {396, -132, 0}, {0, 32, 0}, {0, 0, 270}}, // straight below its predecessor
        {6, {264, -132, 0}, {32, 0, 0}, {0, 0, 180}},
        {7, {132, -264, 0}, {22.63f, 22.63f, 0}, {0, 0, 225}}, // row 3, column 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        // Squares are numbered from 1, the cells from 0.
        ActivityYaoShaiZiCell* cell = wnd->cells()[static_cast<size_t>(c.n - 1)].get();
        EXPECT_EQ(near(cell->transform()->localPosition()), c.at);
        engine::GameObject* line = cell->gameObject()->findChild("line");
        EXPECT_EQ(near(line->transform()->localPosition()), near(c.line));
        EXPECT_EQ(near(line->transform()->localEulerAngles()), c.turn);
    }
    EXPECT_EQ(text(wnd->cells()[6]->gameObject(), "indexLb"), "70") << "square 7 holds its second reward";
}

TEST_F(DiceBoardWndTest, TheMarkerStandsOnTheCurrentSquareAndASquareWithoutDataIsHidden) {
    struct Case {
        std::vector<int32_t> received;
        engine::Vector3 marker;
        float scroll;
    };
    // Row 2 would scroll by 132; a board of three rows (516 high in a view of 440) stops at 76.
    const Case cases[] = {{{}, {0, 0, 0}, 0.f}, {{2, 5}, {396, -132, 0}, 76.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.received.size());
        // Square 3 is still in the board table but gets no dice data, so its cell exists and must
        // be hidden without shifting the others.
        dice(8, c.received, 3);
        ActivityYaoShaiZiWnd* wnd = board();
        ASSERT_TRUE(wnd);
        EXPECT_EQ(marker(*wnd)->transform()->localPosition(), c.marker);
        EXPECT_FLOAT_EQ(wnd->gameObject()->findChild("boardview/content")->transform()->localPosition().y, c.scroll);
        EXPECT_FALSE(wnd->cells()[2]->gameObject()->activeSelf()) << "square 3 has no dice data";
        // Lit and received are two different marks: square 1 is lit because the marker has passed
        // it, yet only square 2, which is in the received list, shows the received sign.
        EXPECT_EQ(wnd->cells()[0]->lit(), !c.received.empty());
        EXPECT_EQ(shown(wnd->cells()[1]->gameObject(), "recvSp"), !c.received.empty());
        EXPECT_FALSE(shown(wnd->cells()[0]->gameObject(), "recvSp"));
        // Opening the board asks the server for its data. The count grows over the cases, so it is
        // only checked to be above zero.
        EXPECT_EQ(requestsSent("dice_open_panel_c2s") > 0, true);
        pw->hide(ActivityYaoShaiZiWnd::NAME, {});
        runFrames();
    }
}

TEST_F(DiceBoardWndTest, AnEmptyBoardHasNoSquaresAndAFirstRowHigh) {
    // Feeding an empty table replaces the eight squares from the setup. The content must still get
    // the height of one row, 252, and not zero or less.
    tables.feed(R"({"shaizi_proto": {}})");
    dice(0, {});
    ActivityYaoShaiZiWnd* wnd = board();
    ASSERT_TRUE(wnd);
    EXPECT_TRUE(wnd->cells().empty());
    auto* content = wnd->gameObject()->findChild("boardview/content")->GetComponent<engine::ui::UIWidget>();
    ASSERT_TRUE(content);
    EXPECT_EQ(content->width(), 900);
    EXPECT_EQ(content->height(), 252);
}

TEST_F(DiceBoardWndTest, AFreshThrowRollsThroughItsFramesThenShowsTheResult) {
    dice(8, {2});
    ActivityYaoShaiZiWnd* wnd = board();
    ASSERT_TRUE(wnd);
    click(wnd->gameObject()->findChild("throwBtn"));
    EXPECT_EQ(requestsSent("dice_throw_c2s"), 1u);

    qz_net::dice_throw_s2c shown0;
    shown0.point = 2;
    shown0.target_num = 4;
    // With is_new at 0 the server is repeating a throw it has already made, so there is nothing to
    // animate.
    shown0.is_new = 0;
    receive(shown0);
    EXPECT_FALSE(die(*wnd)->activeSelf()) << "an old result shows without a roll";
    EXPECT_FALSE(wnd->rolling());
    runFrames(2);
    EXPECT_TRUE(pw->isOpen(YaoShaiziTipWnd::NAME));
    // Closed here, or the later check that the result is not yet open would see this first window.
    pw->hide(YaoShaiziTipWnd::NAME, {});
    runFrames(2);

    qz_net::dice_throw_s2c thrown;
    thrown.point = 4;
    thrown.target_num = 6;
    thrown.is_new = 1;
    receive(thrown);
    EXPECT_TRUE(die(*wnd)->activeSelf());
    EXPECT_TRUE(wnd->rolling());
    // Frames change only when more than 100 ms have passed since the last change.
    std::vector<std::string> faces;
    // Each step is 60 ms. One step is not enough for a change but two, 120 ms, are, so a face
    // lasts two steps, and 12 steps are long enough to see six faces. A face is noted only when it
    // differs from the last one.
    for (int i = 0; i < 12; ++i) {
        frame(60);
        if (faces.empty() || faces.back() != dieFace(*wnd)) {
            faces.push_back(dieFace(*wnd));
        }
    }
    // The roll follows a fixed order of faces that is not the numeric one. Only the first six are
    // compared, as a further change may fall within the 720 ms.
    const std::vector<std::string> rolled = {"shaizi1", "shaizi3", "shaizi5", "shaizi4", "shaizi6", "shaizi2"};
    ASSERT_GE(faces.size(), rolled.size());
    EXPECT_EQ(std::vector<std::string>(faces.begin(), faces.begin() + 6), rolled);
    // At most 1.5 seconds more are played, so a roll that never ends fails the next check and
    // doesn't hang the test.
    for (int i = 0; i < 30 && wnd->rolling(); ++i) {
        frame(50);
    }
    EXPECT_FALSE(wnd->rolling());
    EXPECT_EQ(dieFace(*wnd), "shaizi4") << "the thrown face shows when the roll ends";
    EXPECT_FALSE(pw->isOpen(YaoShaiziTipWnd::NAME)) << "the result waits half a second";
    // One second in all, enough to pass the half-second wait.
    for (int i = 0; i < 10; ++i) {
        frame(100);
    }
    EXPECT_TRUE(pw->isOpen(YaoShaiziTipWnd::NAME));
}

TEST_F(DiceBoardWndTest, AWalkFromFourToSevenLightsEachSquareAsTheMarkerSetsOff) {
    dice(8, {4});
    ActivityYaoShaiZiWnd* wnd = board();
    ASSERT_TRUE(wnd);
    // The walk's length is counted from here, so a wrong start would spoil the timings below.
    ASSERT_EQ(wnd->currentPos(), 4);
    EXPECT_FALSE(wnd->cells()[4]->lit());
    // Going forward: the square reached is received first, then the walk starts.
    qz_net::dice_recved_nums_update_s2c up;
    // Square 7 is now received while the marker still stands on 4. The walk must start from the
    // marker's square, or there would be nothing left to walk.
    up.add_num = 7;
    receive(up);

    qz_net::dice_rewards_s2c go;
    go.add_num = 7;
    go.rewards = {qz_net::rw(1003, 5)};
    receive(go);
    EXPECT_TRUE(wnd->walking());
    EXPECT_TRUE(wnd->cells()[4]->lit()) << "square 5 lights as the marker sets off";
    // Square 6 stays dark although 7 is already received: during a walk the lights follow the
    // marker, not the received list.
    EXPECT_FALSE(wnd->cells()[5]->lit());
    double ms = 0;
    bool sixLitBeforeHalf = false;
    while (wnd->walking() && ms < 3000) {
        frame(50);
        ms += 50;
        // The marker sets off for square 6 at 500 ms, so any light there before that time is too
        // early.
        if (ms < 500) {
            sixLitBeforeHalf = sixLitBeforeHalf || wnd->cells()[5]->lit();
        }
    }
    EXPECT_FALSE(sixLitBeforeHalf);
    // The time is measured in steps of 50 ms, so the allowance of 100 covers two frames.
    EXPECT_NEAR(ms, 1500, 100) << "three squares of half a second";
    EXPECT_TRUE(wnd->cells()[5]->lit());
    EXPECT_TRUE(wnd->cells()[6]->lit());
    EXPECT_EQ(marker(*wnd)->transform()->localPosition(), ActivityYaoShaiZiWnd::squarePosition(7));
    EXPECT_EQ(wnd->currentPos(), 7);
    // The rewards window is looked for only after the arrival and two more frames.
    runFrames(2);
    ASSERT_EQ(openArgs["BoxSuccessWnd"].size(), 1u);
    EXPECT_EQ(argAt<int32_t>(openArgs["BoxSuccessWnd"][0], 0), 8);
}

TEST_F(DiceBoardWndTest, AWalkBackwardsOrOffTheBoardIsSkippedAndTheRewardsStillShow) {
    // From square 4 the targets are behind it, the square itself, just past the last square, and
    // far past it. All four must be refused before a cell is looked up by the target's number.
    for (int32_t target : {3, 4, 9, 100}) {
        SCOPED_TRACE(target);
        dice(8, {4});
        ActivityYaoShaiZiWnd* wnd = board();
        ASSERT_TRUE(wnd);
        // Emptied for each target, so that the log line found below belongs to this case.
        engine::Console::clearCaptured();
        qz_net::dice_rewards_s2c go;
        go.add_num = target;
        go.rewards = {qz_net::rw(1003, 5)};
        receive(go);
        EXPECT_FALSE(wnd->walking());
        EXPECT_EQ(marker(*wnd)->transform()->localPosition(), ActivityYaoShaiZiWnd::squarePosition(4));
        bool logged = false;
        for (const auto& e : engine::Console::captured()) {
            logged = logged || e.text.find("it is skipped") != std::string::npos;
        }
        EXPECT_TRUE(logged);
        runFrames(2);
        EXPECT_FALSE(openArgs["BoxSuccessWnd"].empty());
        // The recorded openings are emptied too, or the first target's window would satisfy the
        // check for the others.
        openArgs["BoxSuccessWnd"].clear();
        pw->hide("BoxSuccessWnd", {});
        pw->hide(ActivityYaoShaiZiWnd::NAME, {});
        runFrames();
    }
}

TEST_F(DiceBoardWndTest, TheResultWindowShowsTheThrowAndWhatEachFaceWouldGive) {
    dice(8, {4});
    // The throw fits the board: from square 4, three points lead to 7.
    qz_net::dice_throw_s2c thrown;
    thrown.point = 3;
    thrown.target_num = 7;
    thrown.is_new = 1;
    auto* tip = openPanel<YaoShaiziTipWnd>(YaoShaiziTipWnd::NAME, Args{thrown});
    ASSERT_TRUE(tip);
    EXPECT_NE(text(tip->gameObject(), "resultLb").find("3"), std::string::npos);
    EXPECT_EQ(text(tip->gameObject(), "costwg/costLb"), "25");
    ASSERT_EQ(tip->faces().size(), 6u);
    // Faces 1..4 reach squares 5..8; 5 and 6 lie past the last square.
    for (int32_t k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        YaoShaiziTipCell* face = tip->faces()[static_cast<size_t>(k - 1)].get();
        // The faces stand in two rows of three, 193 apart across and 125 down. Face 5, for
        // example, has k - 1 = 4, which gives column 1 and row 1, so (193, -125).
        EXPECT_EQ(face->transform()->localPosition(), engine::Vector3(static_cast<float>(193 * ((k - 1) % 3)),
                                                                      static_cast<float>(-125 * ((k - 1) / 3)), 0));
        ASSERT_TRUE(face->item());
        // Face k would lead to square 4 + k. Face 4 reaches 8, the last one, and face 5 would need
        // a square 9, so its item is there but switched off.
        EXPECT_EQ(face->item()->gameObject()->activeSelf(), k <= 4);
    }
    EXPECT_EQ(tip->faces()[2]->gameObject()->findChild("faceSp")->GetComponent<engine::ui::UISprite>()->spriteName(),
              "shaizi3");
    // The reset's price is gold: its icon, a finger's own beside the buttons, shows the gold's tip.
    tables.feed(R"({"res_type_proto": {"4": {"des": "Gold"}}})");
    ASSERT_TRUE(fingerDown(tip->gameObject()->findChild("costwg/costSp")));
    EXPECT_EQ(testing::openItemTipName(), "Gold");
    // The finger is lifted before the buttons are clicked, so the press on the price is over and
    // its effect can be counted alone.
    fingerUp();
    EXPECT_EQ(requestsSent("dice_reset_c2s"), 0u) << "a press on the price resets nothing";
    click(tip->gameObject()->findChild("goBtn"));
    click(tip->gameObject()->findChild("resetBtn"));
    EXPECT_EQ(requestsSent("dice_forward_c2s"), 1u);
    EXPECT_EQ(requestsSent("dice_reset_c2s"), 1u);
    // The window goes away on the server's success message, and this is checked one run of frames
    // later.
    qz_net::dice_reset_success_s2c reset;
    receive(reset);
    runFrames();
    EXPECT_FALSE(pw->isOpen(YaoShaiziTipWnd::NAME));

    // A target without dice data leaves the text and the cost empty.
    thrown.target_num = 12;
    tip = openPanel<YaoShaiziTipWnd>(YaoShaiziTipWnd::NAME, Args{thrown});
    ASSERT_TRUE(tip);
    EXPECT_EQ(text(tip->gameObject(), "resultLb"), "");
    EXPECT_EQ(text(tip->gameObject(), "costwg/costLb"), "");
}

TEST_F(DiceBoardWndTest, AReinitRedrawsTheBoardAndPutsTheDieAway) {
    dice(8, {4});
    ActivityYaoShaiZiWnd* wnd = board();
    ASSERT_TRUE(wnd);
    qz_net::dice_throw_s2c thrown;
    thrown.point = 2;
    thrown.target_num = 6;
    thrown.is_new = 1;
    receive(thrown);
    // The roll must really be showing when the new start arrives, or the die being hidden
    // afterwards would prove nothing.
    ASSERT_TRUE(die(*wnd)->activeSelf());
    const size_t opened = requestsSent("dice_open_panel_c2s");

    // Square 7 gets index 1 here where the setup's helper gave it 2, so its number must change
    // from 70 to 7.
    qz_net::dice_reinit_s2c again;
    for (int32_t n = 1; n <= 8; ++n) {
        qz_net::dice_data d;
        d.num = n;
        d.reward_index = 1;
        again.reward_list.push_back(d);
    }
    // With nothing received the current square is 0, the start cell, which has the same place as
    // square 1.
    again.recved_nums = {};
    receive(again);
    EXPECT_FALSE(die(*wnd)->activeSelf());
    EXPECT_EQ(wnd->currentPos(), 0);
    EXPECT_EQ(marker(*wnd)->transform()->localPosition(), engine::Vector3(0, 0, 0));
    EXPECT_FALSE(wnd->cells()[0]->lit()) << "nothing is passed after a new start";
    EXPECT_EQ(text(wnd->cells()[6]->gameObject(), "indexLb"), "7") << "square 7 now holds its first reward";
    // Compared with the count taken before, since opening the board had already sent such a
    // request.
    EXPECT_EQ(requestsSent("dice_open_panel_c2s"), opened + 1);
}

} // namespace
} // namespace kt
