/*
 * Moves a QVGridList by drags, flicks, page tweens and jumps, and checks where it stops, which
 * page it reports and which cells it shows. A test builds a grid, fills it, then calls Press(),
 * Drag() and the page methods directly, without touches; frames carry a coast or tween to its end.
 * Pages count from 1 and data indices from 0. Scrolling forward raises y in a vertical grid and
 * lowers x in a horizontal one, so page p starts at 100 x (p - 1) with the matching sign.
 */
#include "core/config/AppConfig.h"
#include "engine/Time.h"
#include "ui/tests/GridTestSupport.h"

#include <gmock/gmock.h>

#include <cmath>

namespace kt::testing {
namespace {

using engine::Vector3;

// Supplies the two usual lists and counts page changes. The counter is subscribed after SetData(),
// so whatever filling the grid may raise is not counted.
class QVGridListMotionTest : public GridTest {
protected:
    // One column of cells 100 high over a 300 x 443 view.
    QVGridList* verticalList(int items, int h = 443) {
        makeGrid(300, h, [](QVGridList& g) {
            g.direction = vertical();
            g.totaladd = false;
            g.cellW = 300;
            g.cellH = 100;
        });
        grid->SetData(makeItems(items));
        grid->OnPageChangeed.add([this] { ++pageChanges; });
        return grid;
    }
    // Pages of one cell 100 wide over a 300-wide view.
    QVGridList* horizontalList(int items, bool smooth = false) {
        makeGrid(300, 100, [smooth](QVGridList& g) {
            g.direction = horizontal();
            g.cellW = 100;
            g.cellH = 100;
            g.smoothDrag = smooth;
        });
        grid->SetData(makeItems(items));
        grid->OnPageChangeed.add([this] { ++pageChanges; });
        return grid;
    }
    // The default of 0.5 s is a long rest, so a plain release() never starts a coast; tests that
    // want a flick pass 0.
    void release(float noMoveTime = 0.5f) { grid->Press(false, noMoveTime); }
    void TearDown() override {
        // The language is static and would carry over into later tests; resetting it here works
        // even if a test stops early.
        AppConfig::Language = ELanguage::EN;
        GridTest::TearDown();
    }
    int pageChanges = 0;
};

TEST_F(QVGridListMotionTest, AFlickIsClampedToTheMaximumMomentumAndCoastsForItsLengthOverTheSpeed) {
    verticalList(100);
    grid->setDampenMove(15, 70, 50);
    grid->Press(true, 0);
    // 90 is above the maximum of 70 set just before, so the release has to cut it down.
    grid->setMomentum({0, 90, 0});
    release(0);
    ASSERT_TRUE(grid->isCoasting());
    EXPECT_FLOAT_EQ(grid->momentum().y, 70);
    // 70 / 15 s = 4.67 s over 70 x 50 = 3,500 units.
    frames(460);
    EXPECT_TRUE(grid->isCoasting());
    frames(10);
    EXPECT_FALSE(grid->isCoasting());
    EXPECT_NEAR(pos().y, 3500, 1.0);
    // The cells followed the coast.
    EXPECT_THAT(shownIds(), ::testing::UnorderedElementsAre(34, 35, 36, 37, 38, 39));
}

TEST_F(QVGridListMotionTest, OnlyAQuickReleaseWithEnoughMomentumCoasts) {
    struct Case {
        float noMoveTime;
        float momentum;
        bool coasts;
    };
    // The first two cases have momentum enough but rested too long, with 0.1 s already too much.
    // The last two are quick and differ only in momentum: 0.05 is not enough, 0.06 is.
    const Case cases[] = {{0.1f, 10, false}, {0.3f, 10, false}, {0.05f, 0.05f, false}, {0.05f, 0.06f, true}};
    verticalList(100);
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.noMoveTime << " s, momentum " << c.momentum);
        grid->Press(true, 0);
        grid->setMomentum({0, c.momentum, 0});
        release(c.noMoveTime);
        EXPECT_EQ(grid->isCoasting(), c.coasts);
        // Stops the coast of the case that started one, so that no movement is left over.
        grid->ClearInertiaMove(false);
    }
}

TEST_F(QVGridListMotionTest, MomentumDecaysEachIdleFrameByTheRealFrameTime) {
    verticalList(100);
    grid->setMomentum({0, 10, 0});
    frames(10, 10);
    // The factor 0.973 applies per millisecond, not per frame: ten frames of 10 ms make 100 steps
    // and leave about 0.65 of the 10.
    EXPECT_NEAR(grid->momentum().y, 10 * std::pow(0.973, 100), 1e-3);
}

TEST_F(QVGridListMotionTest, AHorizontalGridAtItsStartSpringsBackToItThroughAPageChange) {
    horizontalList(10);
    grid->Press(true, 0);
    release();
    // The grid already stands at its start, yet the release still runs a tween over no distance,
    // and the page change comes at its end.
    EXPECT_TRUE(grid->isTweening());
    double t = runUntil([&] { return pageChanges > 0; }, 1000);
    EXPECT_NEAR(t, 150, 10);
    EXPECT_FLOAT_EQ(pos().x, 0);
    EXPECT_FALSE(grid->isTweening());
}

TEST_F(QVGridListMotionTest, DraggingPastTheTopStopsAtTheAllowanceAndSpringsBack) {
    verticalList(100);
    grid->Press(true, 0);
    for (int i = 0; i < 3; ++i) {
        grid->Drag({0, -50});
    }
    // Three drags of 50 ask for -150; the allowance of one cell, 100, holds the grid at -100.
    EXPECT_FLOAT_EQ(pos().y, -100);
    release();
    double t = runUntil([&] { return pageChanges > 0; }, 1000);
    EXPECT_NEAR(t, 150, 10);
    EXPECT_FLOAT_EQ(pos().y, 0);
}

TEST_F(QVGridListMotionTest, ACoastThatReachesTheEndBorderStopsThereAndSpringsBack) {
    verticalList(20);
    grid->setDampenMove(15, 70, 50);
    grid->Press(true, 0);
    // Unhindered, this flick would cover 3,500 units, more than twice the 1,557 there are to the
    // end, so the border has to stop it.
    grid->setMomentum({0, 70, 0});
    release(0);
    runUntil([&] { return pageChanges > 0; }, 6000);
    EXPECT_FALSE(grid->isCoasting());
    // The end: the content height 2,000 less the view.
    EXPECT_FLOAT_EQ(pos().y, 2000 - 443);
    EXPECT_THAT(shownIds(), ::testing::UnorderedElementsAre(18, 19, 14, 15, 16, 17));
}

TEST_F(QVGridListMotionTest, TweenToPageIsClampedToThePagesThatFit) {
    struct Case {
        int page;
        int crtPage;
        float x;
    };
    // Ten pages of 100 in a 300-wide view: page 8 is the last that fits at the left edge.
    const Case cases[] = {{10, 8, -700}, {0, 1, 0}, {15, 8, -700}, {4, 4, -300}};
    horizontalList(10);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        // The cases share one grid, each starting where the last ended, so the wait is for a count
        // above this one.
        const int before = pageChanges;
        grid->TweentoPage(c.page, 0.15f, false, 0.1f, 2);
        // The page number is already the clamped target when the call returns; the position
        // follows with the tween.
        EXPECT_EQ(grid->CrtPage(), c.crtPage);
        runUntil([&] { return pageChanges > before; }, 1000);
        EXPECT_FLOAT_EQ(pos().x, c.x);
    }
}

TEST_F(QVGridListMotionTest, TweenToPageWithAnOvershootPassesTheTargetAndComesBack) {
    verticalList(100);
    float highest = 0;
    grid->TweentoPage(3, 0.15f, true, 0.1f, 5);
    double t = runUntil(
        [&] {
            // The condition runs as the frames go by, so it doubles as the sampler of the highest
            // position.
            highest = std::max(highest, pos().y);
            return pageChanges > 0;
        },
        1000);
    // Page 3 starts at 200 and the overshoot is 5. The way out takes 0.15 s and the way back 0.1
    // s, which gives the 250 ms below; a single page change marks the end of both.
    EXPECT_FLOAT_EQ(highest, 205);
    EXPECT_FLOAT_EQ(pos().y, 200);
    EXPECT_NEAR(t, 250, 20);
    EXPECT_EQ(pageChanges, 1);
}

TEST_F(QVGridListMotionTest, PageMovesEndWhileTheGameIsPaused) {
    verticalList(100);
    // With a scale of 0 the game's time stands still, so the tween can finish only if it runs on
    // real time. The scale is global and has to be put back at the end of the test.
    engine::Time::setTimeScale(0.0);
    grid->TweentoPage(3, 0.15f, true, 0.1f, 5);
    frames(30);
    EXPECT_EQ(pageChanges, 1);
    EXPECT_FLOAT_EQ(pos().y, 200);
    engine::Time::setTimeScale(1.0);
}

TEST_F(QVGridListMotionTest, DirectSetPageJumpsAndRaisesThePageChangeAtOnce) {
    horizontalList(10);
    grid->DirectSetPage(5);
    EXPECT_EQ(pageChanges, 1);
    EXPECT_FLOAT_EQ(pos().x, -400);
    EXPECT_EQ(grid->CrtPage(), 5);
    // Index 9 lies on page 10, which is clamped to 8, the last page that fills the view.
    grid->DirectToIndex(9);
    EXPECT_EQ(grid->CrtPage(), 8);
    EXPECT_FLOAT_EQ(pos().x, -700);
    EXPECT_TRUE(grid->getIsRightToEnd());
}

// A jump to a 0-based data index brings the line that holds it to the view's start, however many
// items a line holds; a view one line deep shows the item or nothing.
TEST_F(QVGridListMotionTest, AJumpToAnIndexShowsThatItemInEveryLayout) {
    struct Case {
        const char* name;
        QVGridList::ScrollDirection dir;
        int cols, rows, w, h;
    };
    const Case layouts[] = {
        {"three columns, one line deep", vertical(), 3, 1, 300, 100},
        {"one column", vertical(), 1, 1, 300, 100},
        {"two rows, one column wide", horizontal(), 1, 2, 100, 200},
    };
    for (const Case& c : layouts) {
        SCOPED_TRACE(c.name);
        makeGrid(c.w, c.h, [&c](QVGridList& g) {
            g.direction = c.dir;
            g.totaladd = false;
            g.colNum = c.cols;
            g.rowNum = c.rows;
            g.cellW = 100;
            g.cellH = 100;
        });
        grid->SetData(makeItems(30));
        // Items in one line: the columns of a vertical grid or the rows of a horizontal one.
        const int per = c.dir == vertical() ? c.cols : c.rows;
        // Takes the first and last item of the first two lines, the start of the third, one in the
        // middle and the very last. With three columns, 17 gives 17 / 3 + 1 = page 6, which holds
        // items 15 to 17. As 30 divides evenly by 1, 2 and 3, the last line is full in each
        // layout.
        for (int index : {0, per - 1, per, 2 * per - 1, 2 * per, 17, 29}) {
            SCOPED_TRACE(index);
            grid->DirectToIndex(index);
            EXPECT_EQ(grid->CrtPage(), index / per + 1);
            EXPECT_THAT(shownIds(), ::testing::Contains(index));
            expectCellsCoverTheView();
        }
        // Below the first item stays at the start.
        grid->DirectToIndex(-4);
        EXPECT_EQ(grid->CrtPage(), 1);
        engine::Object::DestroyImmediate(wnd);
    }
}

TEST_F(QVGridListMotionTest, APressDuringATweenOnlyStopsItAndDragsAreIgnoredWhileItRuns) {
    horizontalList(10);
    grid->TweentoPage(5, 0.15f, false, 0.1f, 2);
    grid->Drag({-50, 0});
    // The drag came while the tween was running, so it has not moved the grid.
    EXPECT_FLOAT_EQ(pos().x, 0);
    // Short enough to catch the tween of 0.15 s on its way, strictly between page 1 and page 5 at
    // -400.
    frames(5);
    const float midway = pos().x;
    EXPECT_LT(midway, 0);
    EXPECT_GT(midway, -400);
    grid->Press(true, 0);
    EXPECT_FALSE(grid->isTweening());
    frames(30);
    EXPECT_FLOAT_EQ(pos().x, midway);
    // A tween cut off by a press raises no page change, since it never reached its page.
    EXPECT_EQ(pageChanges, 0);
    grid->Drag({-50, 0});
    EXPECT_FLOAT_EQ(pos().x, midway - 50);
}

TEST_F(QVGridListMotionTest, WithArabicADragToTheRightMovesAHorizontalGridLeft) {
    horizontalList(10);
    AppConfig::Language = ELanguage::AR;
    grid->Press(true, 0);
    grid->Drag({50, 0});
    // The sign of the drag is turned round, from 50 to -50. After the switch back to English the
    // same press adds 30 the normal way, giving -20, so the language is looked up at each drag and
    // not kept from the press.
    EXPECT_FLOAT_EQ(pos().x, -50);
    AppConfig::Language = ELanguage::EN;
    grid->Drag({30, 0});
    EXPECT_FLOAT_EQ(pos().x, -20);
}

TEST_F(QVGridListMotionTest, AListOfOnePageExactlyOneViewHighEndsOnPageZero) {
    makeGrid(300, 400, [](QVGridList& g) {
        g.direction = vertical();
        g.cellH = 100;
        g.rowNum = 4;
    });
    grid->SetData(makeItems(4));
    grid->Press(true, 0);
    release();
    // Four rows of 100 fill the 400 of the view exactly. With nothing to scroll no tween starts,
    // and the page is 0 although pages otherwise count from 1.
    EXPECT_FALSE(grid->isTweening());
    EXPECT_EQ(grid->CrtPage(), 0);
}

TEST_F(QVGridListMotionTest, SnappingTakesThePageTheDragWentPastHalfTheAllowanceInto) {
    struct Case {
        float drag;
        int page;
        float x;
    };
    // The allowance is one cell (100): past 50 the next page is taken.
    const Case cases[] = {{-70, 2, -100}, {-30, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drag);
        horizontalList(10, true);
        grid->Press(true, 0);
        grid->Drag({c.drag, 0});
        release(0);
        EXPECT_FALSE(grid->isCoasting());
        EXPECT_EQ(grid->CrtPage(), c.page);
        runUntil([&] { return !grid->isTweening(); }, 1000);
        EXPECT_FLOAT_EQ(pos().x, c.x);
        engine::Object::DestroyImmediate(wnd);
        pageChanges = 0;
    }
}

// Page moves and snaps end with the cells of the final position in place, their last frame
// included: arrows, jumps, overshoots and snaps, in both directions.
TEST_F(QVGridListMotionTest, AfterEveryPageMoveAndSnapTheCellsCoverTheView) {
    for (const auto dir : {vertical(), horizontal()}) {
        SCOPED_TRACE(dir == vertical() ? "vertical" : "horizontal");
        // Neither 443 nor 350 is a multiple of the cell size, so a cell is cut by the view's edge
        // and a missing one at either end would show as a gap.
        makeGrid(dir == vertical() ? 300 : 350, dir == vertical() ? 443 : 200, [dir](QVGridList& g) {
            g.direction = dir;
            g.totaladd = false;
            g.cellW = 100;
            g.cellH = 100;
            g.rowNum = dir == vertical() ? 1 : 2;
        });
        grid->SetData(makeItems(1000));
        // Neighbouring pages, long jumps both ways, the end and the start; only the step to page
        // 51 overshoots.
        for (int page : {50, 51, 3, 400, 1000, 1}) {
            SCOPED_TRACE(page);
            grid->TweentoPage(page, 0.15f, page == 51, 0.1f, 5);
            runUntil([&] { return !grid->isTweening(); }, 1000);
            expectCellsCoverTheView();
        }
        grid->smoothDrag = true;
        for (float drag : {-70.0f, -30.0f, 60.0f}) {
            SCOPED_TRACE(drag);
            // Returns to a page far from both ends before each drag, so that the snap is not
            // decided by a border.
            grid->TweentoPage(20, 0.15f, false, 0.1f, 2);
            runUntil([&] { return !grid->isTweening(); }, 1000);
            grid->Press(true, 0);
            // The sign is flipped for the vertical grid because moving forward raises y but lowers
            // x; the same figure then means the same direction in both.
            grid->Drag(dir == vertical() ? engine::Vector2{0, -drag} : engine::Vector2{drag, 0});
            release(0);
            runUntil([&] { return !grid->isTweening(); }, 1000);
            expectCellsCoverTheView();
        }
        engine::Object::DestroyImmediate(wnd);
    }
}

// Lists far longer than a widget side used to be reach their last items, and the page counter
// agrees with what shows.
TEST_F(QVGridListMotionTest, ALongListReachesItsLastItemsInBothDirections) {
    constexpr int N = 100000;
    for (const auto dir : {vertical(), horizontal()}) {
        SCOPED_TRACE(dir == vertical() ? "vertical" : "horizontal");
        makeGrid(300, dir == vertical() ? 443 : 100, [dir](QVGridList& g) {
            g.direction = dir;
            g.totaladd = false;
            g.cellW = dir == vertical() ? 300 : 100;
            g.cellH = 100;
        });
        grid->SetData(makeItems(N));
        EXPECT_EQ(grid->MaxPage(), N);
        // The last page that can stand at the view's start: 4 (vertical) or 3 (horizontal) pages fit.
        const int last = dir == vertical() ? N - 4 + 1 : N - 3 + 1;
        grid->DirectSetPage(grid->MaxPage());
        EXPECT_EQ(grid->CrtPage(), last);
        expectCellsCoverTheView();
        EXPECT_THAT(shownIds(), ::testing::Contains(N - 1));
        if (dir == vertical()) {
            // The end border wins over the page start: page 99,997 would begin at 9,999,600, but
            // the content ends one view height above 10,000,000, at 9,999,557. The page counter
            // still has to say 99,997.
            EXPECT_FLOAT_EQ(pos().y, 100.0f * N - 443);
        } else {
            EXPECT_FLOAT_EQ(pos().x, -100.0f * (N - 3));
            EXPECT_TRUE(grid->getIsRightToEnd());
        }
        // Dragging on at the end holds there; pages in the middle show their own items.
        grid->Press(true, 0);
        grid->Drag(dir == vertical() ? engine::Vector2{0, 500} : engine::Vector2{-500, 0});
        release();
        runUntil([&] { return !grid->isTweening(); }, 1000);
        EXPECT_THAT(shownIds(), ::testing::Contains(N - 1));
        grid->TweentoPage(N / 2, 0.15f, false, 0.1f, 2);
        runUntil([&] { return !grid->isTweening(); }, 1000);
        EXPECT_EQ(grid->CrtPage(), N / 2);
        expectCellsCoverTheView();
        // Page 50,000 counts from 1, so the item at its start has index 49,999.
        EXPECT_THAT(shownIds(), ::testing::Contains(N / 2 - 1));
        engine::Object::DestroyImmediate(wnd);
    }
}

TEST_F(QVGridListMotionTest, ViewQueriesOfAHorizontalGrid) {
    horizontalList(10);
    grid->DirectSetPage(3);
    // x = -200: columns 2, 3 and 4 show.
    EXPECT_FALSE(grid->getCellIsInView(1));
    EXPECT_TRUE(grid->getCellIsInView(2));
    EXPECT_TRUE(grid->getCellIsInView(4));
    EXPECT_FALSE(grid->getCellIsInView(5));
    // The answer is a page, the one that brings the column into view with the least scrolling.
    // Column 1 lies to the left, so it goes to the view's start on page 2; column 6 lies to the
    // right and goes to its end on page 5. Column 3 already shows, so the current page 3 stays.
    EXPECT_EQ(grid->getInViewIndex(1), 2);
    // Page 5 (x = -400) shows columns 4 to 6.
    EXPECT_EQ(grid->getInViewIndex(6), 5);
    EXPECT_EQ(grid->getInViewIndex(3), 3);
    EXPECT_FALSE(grid->getIsLeftToEnd());
}

} // namespace
} // namespace kt::testing
