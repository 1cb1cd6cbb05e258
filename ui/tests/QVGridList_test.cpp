/*
 * Exercises QVGridList from the outside: each test builds a window with makeGrid, feeds data
 * through SetData, then reads back cells, content offset, page numbers or log text. The set-ups
 * fall into two modes. With totaladd off, a fixed pool of cells is reused as the content scrolls;
 * where it is left alone, the tests expect one cell per item. Data may reach the grid before init
 * or before its cell template has loaded, and the cells then appear only once both are there.
 * Later tests cover resizing, uneven heights, touches, and the zero sizes and failing subscribers
 * a grid must survive.
 */
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UISprite.h"
#include "ui/grid/QVGridTag.h"
#include "ui/tests/GridTestSupport.h"

#include <gmock/gmock.h>

#include <cmath>

namespace kt::testing {
namespace {

using engine::GameObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Tests of the scrolling pool share verticalPool; the others call makeGrid themselves. The content
// starts at offset 0 and row r lies at y = -10 - 100 * r, numbers that the position checks below
// rely on.
class QVGridListTest : public GridTest {
protected:
    // A vertical pool of one column, cells 100 high, over a 300 x 443 view.
    QVGridList* verticalPool(int w = 300, int h = 443) {
        // The fields go in through a callback because init derives sizes from them, such as the
        // pool's length and the paging allowance. Setting them after makeGrid has run init would
        // come too late for those values.
        return makeGrid(w, h, [](QVGridList& g) {
            g.direction = vertical();
            g.totaladd = false;
            g.cellW = 300;
            g.cellH = 100;
        });
    }
};

TEST_F(QVGridListTest, APoolHoldsTheCellsOfTheViewPlusOneLineWhateverTheDataLength) {
    struct Case {
        QVGridList::ScrollDirection dir;
        int rowNum, colNum, w, h, items, cells;
    };
    // Vertical: 1 x (ceil(443 / 100) + 1); horizontal: 2 rows x (ceil(250 / 100) + 1).
    const Case cases[] = {
        {vertical(), 1, 1, 300, 443, 0, 6},     {vertical(), 1, 1, 300, 443, 3, 6},
        {vertical(), 1, 1, 300, 443, 100, 6},   {vertical(), 1, 1, 300, 443, 100000, 6},
        {vertical(), 1, 3, 300, 400, 50, 15},   {horizontal(), 2, 1, 250, 200, 7, 8},
        {horizontal(), 2, 1, 250, 200, 500, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "items " << c.items << " cells " << c.cells);
        makeGrid(c.w, c.h, [&](QVGridList& g) {
            g.direction = c.dir;
            g.totaladd = false;
            g.cellW = 100;
            g.cellH = 100;
            g.rowNum = c.rowNum;
            g.colNum = c.colNum;
        });
        grid->SetData(makeItems(c.items));
        // getCellsNum counts the whole pool, including cells switched off for want of data. With 3
        // items in the 443 high view there are still 6 cells and only 3 are active; with 7 items
        // in the two-row horizontal view there are 8 cells and 7 active. Three columns over a
        // height of 400 give 3 x (4 + 1) = 15.
        EXPECT_EQ(grid->getCellsNum(), c.cells);
        EXPECT_EQ(activeCells(), std::min(c.items, c.cells));
        // Each case builds its own window, so the previous one is removed at once rather than left
        // beside the next.
        engine::Object::DestroyImmediate(wnd);
    }
}

TEST_F(QVGridListTest, InitMeasuresTheViewAndBuildsTheClipRegionAndTouchWidget) {
    verticalPool(300, 443);
    EXPECT_FLOAT_EQ(grid->m_width, 300);
    EXPECT_FLOAT_EQ(grid->m_height, 443);
    auto* panel = list->findComponent<engine::ui::UIPanel>();
    EXPECT_EQ(panel->clipping(), engine::ui::UIPanel::Clipping::SoftClip);
    auto r = panel->baseClipRegion();
    // The region's centre is measured from the holder's top left corner, with y running downwards
    // as negative: 300 / 2 = 150 and -443 / 2 = -221.5.
    EXPECT_FLOAT_EQ(r.x, 150);
    EXPECT_FLOAT_EQ(r.y, -221.5f);
    GameObject* touch = list->findChildExact("touchwidget");
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->findComponent<engine::ui::UIWidget>()->depth(), 1);
    auto* box = touch->findComponent<engine::ui::BoxCollider>();
    EXPECT_FLOAT_EQ(box->center().x, 150);
    // The collider's centre is cut to a whole number, so it reads -221 here while the clip region
    // above keeps its half.
    EXPECT_FLOAT_EQ(box->center().y, -221);
    // The allowance defaults to one cell pitch of the axis.
    EXPECT_EQ(grid->changePageDis, 100);
    EXPECT_EQ(grid->container()->pivot(), engine::ui::Pivot::TopLeft);
}

TEST_F(QVGridListTest, TheLayoutsViewIsFaultedWhereverItLiesElsewhereThanTheListShowsIt) {
    struct Case {
        const char* what;
        bool clipped;
        engine::ui::Vector4 clip;
        const char* fault;
    };
    const Case cases[] = {
        {"hung from the holder as the list shows it", true, {150, -221.5f, 300, 443}, ""},
        {"centred on the holder", true, {0, 0, 300, 443},
         "its layout's clip (0, 0, 300, 443) lies elsewhere than the list shows it (150, -221.5, 300, 443)"},
        {"half a row off", true, {150, -200, 300, 443},
         "its layout's clip (150, -200, 300, 443) lies elsewhere than the list shows it (150, -221.5, 300, 443)"},
        {"no clip at all", false, {0, 0, 300, 443}, "its holder list clips nothing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The log gathers over all cases, so its length is noted first and only the text added
        // after it is judged for this case.
        const std::string before = logText();
        // The last two arguments supply a cell template but hold init back. The clip has to be in
        // place before init, which measures it and then replaces it with the view the list itself
        // shows.
        makeGrid(300, 443, nullptr, true, false);
        auto* panel = list->findComponent<engine::ui::UIPanel>();
        panel->setBaseClipRegion(c.clip);
        if (!c.clipped) {
            panel->setClipping(engine::ui::UIPanel::Clipping::None);
        }
        grid->init(nullptr, nullptr);
        EXPECT_EQ(grid->layoutViewFault(), c.fault);
        // The list still shows its view from the holder's corner, and a second set-up (a window
        // that sets its list up again) keeps what the layout gave.
        EXPECT_FLOAT_EQ(panel->baseClipRegion().y, -221.5f);
        // By now the panel already carries the corrected clip. Measuring it afresh would find no
        // fault, so this second call shows that the grid remembers what the layout held the first
        // time.
        grid->init(nullptr, nullptr);
        EXPECT_EQ(grid->layoutViewFault(), c.fault);
        // Only a holder that clips nothing says so in the log, once per set-up as before.
        const std::string added = logText().substr(before.size());
        // Compares two truths: the message must appear exactly when the case switched clipping
        // off. A clip that merely lies elsewhere is reported through layoutViewFault and not with
        // these words in the log.
        EXPECT_EQ(added.find("clips nothing") != std::string::npos, !c.clipped) << added;
        engine::Object::DestroyImmediate(wnd);
    }
}

TEST_F(QVGridListTest, AnEmptyArrayShowsNothingWithOnePage) {
    verticalPool();
    // Ten items go in first so that the empty array has cells to switch off. An empty array still
    // counts as data and gives one page, whereas std::nullopt leaves no data at all: no pages, and
    // getDatas returns null.
    grid->SetData(makeItems(10));
    grid->SetData(GridDataList{});
    EXPECT_EQ(activeCells(), 0);
    EXPECT_EQ(grid->MaxPage(), 1);

    // An absent array clears and stops: pages are 0.
    grid->SetData(std::nullopt);
    EXPECT_EQ(grid->MaxPage(), 0);
    EXPECT_EQ(grid->getDatas(), nullptr);
}

TEST_F(QVGridListTest, DataBeforeInitWaitsForInitWhichShowsItFromTheStartWithoutSelection) {
    makeGrid(
        300, 443,
        [](QVGridList& g) {
            g.direction = vertical();
            g.cellH = 100;
        },
        true, false);
    // The call asks for item 2 to be selected, but no cell exists yet. Init later shows the data
    // without honouring that request, which is why no cell has a click and m_firstSelectIndex is
    // 0.
    grid->SetData(makeItems(4), 2, true, false);
    EXPECT_EQ(grid->getCellsNum(), 0);
    // Moves the content away from the start so that the check for 0 after init proves a reset and
    // not just an untouched offset.
    content->transform()->setLocalPosition({0, 50, 0});
    grid->init();
    EXPECT_EQ(grid->getCellsNum(), 4);
    EXPECT_EQ(pos().y, 0);
    EXPECT_EQ(grid->m_firstSelectIndex, 0);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(cell(i)->clicks, 0);
    }
    // Each item is shown once and in order; a repeated id here would mean init refreshed the cells
    // twice.
    EXPECT_THAT(*log, ElementsAre(0, 1, 2, 3));
}

TEST_F(QVGridListTest, ATemplateByNameShowsTheCellsWhenItsLoadCompletesWithTheCallsSelection) {
    assets->fixtures["UI/Test/GridCell.prefab"] = "GridCell.prefab";
    makeGrid(
        300, 443,
        [](QVGridList& g) {
            g.direction = vertical();
            g.cellH = 100;
            g.cellPrefab = "UI/Test/GridCell";
        },
        false);
    // The selection given here has to outlive the load: once the template arrives, item 3 must be
    // clicked and made current just as it would be with a template at hand.
    grid->SetData(makeItems(20), 3, true, true);
    EXPECT_TRUE(grid->isLoadingPrefab());
    EXPECT_EQ(grid->getCellsNum(), 0);
    // A second call while it loads asks for nothing more.
    grid->SetData(makeItems(20), 3, true, true);
    frame();
    ASSERT_EQ(assets->requests.size(), 1u);
    // The grid was given the name without its extension, yet asks for it with ".prefab" added. The
    // name released at the end must be the same full one, or the request and its return would not
    // match.
    EXPECT_THAT(assets->requests[0], ElementsAre("UI/Test/GridCell.prefab"));
    EXPECT_EQ(grid->getCellsNum(), 20);
    EXPECT_EQ(cell(2)->clicks, 1);
    EXPECT_EQ(grid->CrtPage(), 3);

    // The template loaded by name goes back by name with the grid.
    engine::Object::DestroyImmediate(wnd);
    EXPECT_THAT(assets->releasedNames, ElementsAre("UI/Test/GridCell.prefab"));
}

TEST_F(QVGridListTest, ATemplateLoadThatGivesNothingIsNotAskedForAgainOnItsOwn) {
    assets->failing.insert("UI/Missing.prefab");
    makeGrid(
        300, 443,
        [](QVGridList& g) {
            g.direction = vertical();
            g.cellPrefab = "UI/Missing.prefab";
        },
        false);
    grid->SetData(makeItems(5));
    // Several frames pass so that a retry made from the per-frame update would show up as a second
    // request. The failed load must also clear the loading state, otherwise the owner's next
    // SetData would be taken for a call made during a load.
    frames(5);
    EXPECT_EQ(assets->requests.size(), 1u);
    EXPECT_EQ(grid->getCellsNum(), 0);
    EXPECT_FALSE(grid->isLoadingPrefab());
    EXPECT_THAT(logText(), ::testing::HasSubstr("gave no object"));
    // The owner's next call tries once more.
    grid->SetData(makeItems(5));
    frames(3);
    EXPECT_EQ(assets->requests.size(), 2u);
}

TEST_F(QVGridListTest, NoTemplateAndNoNameWarnsAndMakesNoCell) {
    makeGrid(300, 443, nullptr, false);
    grid->SetData(makeItems(5));
    frames(2);
    EXPECT_EQ(grid->getCellsNum(), 0);
    EXPECT_TRUE(assets->requests.empty());
    EXPECT_THAT(logText(), ::testing::HasSubstr("cell prefab name cannot be null!!!!"));
}

TEST_F(QVGridListTest, AGridDestroyedWhileItsTemplateLoadsGivesTheTemplateBack) {
    assets->fixtures["UI/Test/GridCell.prefab"] = "GridCell.prefab";
    makeGrid(
        300, 443, [](QVGridList& g) { g.cellPrefab = "UI/Test/GridCell.prefab"; }, false);
    grid->SetData(makeItems(3));
    // The window goes while the request is still open. The frame that follows gives the load time
    // to finish with no grid left to use the template, and the name must still be given back
    // exactly once.
    engine::Object::DestroyImmediate(wnd);
    frame();
    EXPECT_THAT(assets->releasedNames, ElementsAre("UI/Test/GridCell.prefab"));
}

TEST_F(QVGridListTest, ASelectIndexClicksItsCellAndJumpsToItsPage) {
    verticalPool();
    int pageChanges = 0;
    grid->OnPageChangeed.add([&] { ++pageChanges; });
    // Selection counts from 1, as pages do. With one column, a page is one row, so page 3 puts the
    // content at (3 - 1) * 100 = 200. The jump passes over page 2 without announcing it: the page
    // event is raised once.
    grid->SetData(makeItems(20), 3, true, true);
    // Item 3 is data index 2; after the jump to page 3 ÷ 1 its pool cell is cells[2].
    EXPECT_EQ(cell(2)->clicks, 1);
    EXPECT_EQ(idOf(cell(2)->data), 2);
    EXPECT_EQ(grid->CrtPage(), 3);
    EXPECT_FLOAT_EQ(pos().y, 200);
    EXPECT_EQ(pageChanges, 1);
}

TEST_F(QVGridListTest, ScrollingAPoolByOneLineRefreshesExactlyTheLineThatEntered) {
    verticalPool();
    grid->SetData(makeItems(20));
    EXPECT_THAT(shownIds(), ElementsAre(0, 1, 2, 3, 4, 5));
    log->clear();
    // Moving up by one pitch takes row 0 out of the view and brings row 6 in. The freed cell in
    // slot 0 is reused for item 6, so the ids read 6, 1, 2, 3, 4, 5 by slot and not by position.
    // The other five keep their data, which is why the log holds a single refresh.
    grid->Drag({0, 100});
    EXPECT_THAT(*log, ElementsAre(6));
    EXPECT_THAT(shownIds(), ElementsAre(6, 1, 2, 3, 4, 5));
    // The cell of item 6 took the place of the line below the view.
    EXPECT_FLOAT_EQ(grid->getAllCells()[0]->transform()->localPosition().y, -10 - 600);
    log->clear();
    grid->Drag({0, -100});
    EXPECT_THAT(*log, ElementsAre(0));
    EXPECT_THAT(shownIds(), ElementsAre(0, 1, 2, 3, 4, 5));
    // A move within the same lines refreshes nothing.
    log->clear();
    // An offset of 40 leaves row 0 as the first line in view, since 40 is less than the pitch of
    // 100. The set of lines is unchanged and no cell needs new data.
    grid->Drag({0, 40});
    EXPECT_THAT(*log, IsEmpty());
}

TEST_F(QVGridListTest, AJumpFarAwayRefreshesEveryLineOfTheView) {
    verticalPool();
    grid->SetData(makeItems(100));
    log->clear();
    // Page 50 starts at (50 - 1) * 100 = 4900 and shows items 49 to 54. None of these were among
    // items 0 to 5, so all six cells are refreshed. The ids are compared without order because the
    // slot an item lands in is not its place on screen.
    grid->DirectSetPage(50);
    EXPECT_FLOAT_EQ(pos().y, 4900);
    EXPECT_EQ(log->size(), 6u);
    EXPECT_THAT(shownIds(), ::testing::UnorderedElementsAre(49, 50, 51, 52, 53, 54));
}

TEST_F(QVGridListTest, AddAndRemoveInOneCellPerItemModeRenumberTheCellsAfterThem) {
    makeGrid(300, 443, [](QVGridList& g) {
        g.direction = vertical();
        g.cellH = 100;
    });
    GridDataList items;
    for (int id : {10, 30, 40}) {
        items.emplace_back(std::make_shared<Item>(Item{id, 0}));
    }
    grid->SetData(items);
    auto byId = [](const GridData& a, const GridData& b) { return idOf(a) < idOf(b); };
    GridData twenty = std::make_shared<Item>(Item{20, 0});
    // The comparison decides where the item goes: 20 falls between 10 and 30, so the cells of 30
    // and 40 move down one row and their indices rise from 1 and 2 to 2 and 3.
    grid->AddData(twenty, false, byId);
    ASSERT_EQ(grid->getCellsNum(), 4);
    std::vector<int> ids, indices;
    for (size_t i = 0; i < 4; ++i) {
        ids.push_back(idOf(cell(i)->data));
        indices.push_back(cell(i)->index);
    }
    EXPECT_THAT(ids, ElementsAre(10, 20, 30, 40));
    EXPECT_THAT(indices, ElementsAre(0, 1, 2, 3));
    // Only the new cell counts as first placed.
    EXPECT_EQ(cell(1)->posFinishes, 1);
    // This cell holds 30, which SetData had already placed at row 1. Being pushed to row 2 must
    // leave its count at 1, or owners would see an old cell announced as a new one.
    EXPECT_EQ(cell(2)->posFinishes, 1);
    EXPECT_FLOAT_EQ(grid->getAllCells()[1]->transform()->localPosition().y, -110);

    // Objects are matched by identity, so the very pointer that was added has to be passed.
    // Removing it closes the gap: 30 returns to index 1 and to y = -110.
    grid->RemoveCellByData(twenty);
    frame();
    ASSERT_EQ(grid->getCellsNum(), 3);
    EXPECT_EQ(idOf(cell(1)->data), 30);
    EXPECT_EQ(cell(1)->index, 1);
    EXPECT_EQ(cell(2)->index, 2);
    EXPECT_FLOAT_EQ(grid->getAllCells()[1]->transform()->localPosition().y, -110);
    // An item that is not in the data, and an index outside it, change nothing.
    grid->RemoveCellByData(std::make_shared<Item>(Item{99, 0}));
    // Three cells are left, so index 3 is one past the end. Looking it up gives null and removing
    // it does nothing.
    grid->RemoveChildCellByIndex(3);
    EXPECT_EQ(grid->getCellsNum(), 3);
    EXPECT_EQ(grid->GetCellByIndex(3), nullptr);
    EXPECT_EQ(grid->GetCellById(GridDataId(int64_t{40})), cell(2));
    EXPECT_EQ(grid->GetCellById(GridDataId()), nullptr);
}

TEST_F(QVGridListTest, ReOrderCellsMovesTheExistingCellsIntoTheSortedOrder) {
    makeGrid(300, 443, [](QVGridList& g) {
        g.direction = vertical();
        g.cellH = 100;
    });
    GridDataList items;
    for (int id : {3, 1, 2}) {
        items.emplace_back(std::make_shared<Item>(Item{id, 0}));
    }
    grid->SetData(items);
    const auto before = grid->getAllCells();
    const int made = created;
    grid->ReOrderCells([](const GridData& a, const GridData& b) { return idOf(a) < idOf(b); });
    // Lets a frame pass so that any cell marked for destruction would be gone by now. The handles
    // in before are then tested for life, which together with the unchanged creation count shows
    // that the cells were moved and not rebuilt.
    frame();
    EXPECT_EQ(created, made);
    ASSERT_EQ(grid->getCellsNum(), 3);
    // The ids 3, 1, 2 sort to 1, 2, 3, so the first place goes to the cell that was second, the
    // next to the third, and the last to the first.
    EXPECT_EQ(grid->getAllCells()[0], before[1]);
    EXPECT_EQ(grid->getAllCells()[1], before[2]);
    EXPECT_EQ(grid->getAllCells()[2], before[0]);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(static_cast<bool>(before[i]));
        EXPECT_EQ(cell(i)->index, static_cast<int>(i));
        EXPECT_EQ(idOf(cell(i)->data), static_cast<int>(i) + 1);
        EXPECT_FLOAT_EQ(grid->getAllCells()[i]->transform()->localPosition().y, -10.0f - 100.0f * i);
    }
}

// Items that are plain ids are the same item whoever made the value: remove, reorder and find
// by id work with values built anew, while shared objects still compare by identity.
TEST_F(QVGridListTest, PlainIdsCompareByValueInRemoveReorderAndLookUp) {
    makeGrid(300, 443, [](QVGridList& g) {
        g.direction = vertical();
        g.cellH = 100;
    });
    grid->SetData(toGridData(std::vector<int64_t>{5, 6, 7, 8}));
    const auto number = [](const GridData& d) { return d.asNumber().value_or(-1); };
    // The data holds 64-bit numbers and the value removed is a 32-bit one, so the match has to be
    // by number and not by stored type.
    grid->RemoveCellByData(int32_t{7});
    ASSERT_EQ(grid->getCellsNum(), 3);
    EXPECT_EQ(number(cell(2)->data), 8);
    EXPECT_EQ(cell(2)->index, 2);

    const auto before = grid->getAllCells();
    const int made = created;
    grid->ReOrderCells([&](const GridData& a, const GridData& b) { return number(a) > number(b); });
    EXPECT_EQ(created, made);
    // The cells held 5, 6, 8 after the removal. Sorting from high to low reverses them, with the
    // middle cell keeping its place.
    EXPECT_THAT(grid->getAllCells(), ElementsAre(before[2], before[1], before[0]));
    EXPECT_EQ(grid->GetCellById(GridDataId(int64_t{6})), cell(1));
    EXPECT_FLOAT_EQ(grid->getAllCells()[0]->transform()->localPosition().y, -10);

    // Texts too; a number never equals a text, and an object never equals a value.
    grid->SetData(toGridData(std::vector<std::string>{"a", "b", "7"}));
    grid->RemoveCellByData(std::string("b"));
    // Neither the number 7 nor an object whose id is 7 may take away the text "7". Only "b" goes,
    // which leaves "a" and "7".
    grid->RemoveCellByData(int64_t{7});
    grid->RemoveCellByData(std::make_shared<Item>(Item{7, 0}));
    ASSERT_EQ(grid->getCellsNum(), 2);
    EXPECT_EQ(*cell(1)->data.asText(), "7");
    EXPECT_EQ(grid->GetCellById(GridDataId(std::string("a"))), cell(0));
    // An empty value is not a zero, while zeros of different widths are equal.
    EXPECT_FALSE(GridData() == GridData(int64_t{0}));
    EXPECT_TRUE(GridData(int32_t{0}) == GridData(int64_t{0}));
}

TEST_F(QVGridListTest, UpdateComponentSizeChangesClipAndTouchAreaButNotTheCells) {
    verticalPool();
    grid->SetData(makeItems(20));
    grid->UpdateComponentSize(201, 301);
    auto r = list->findComponent<engine::ui::UIPanel>()->baseClipRegion();
    // Resizing halves in whole numbers, unlike init: 201 / 2 gives 100 and 301 / 2 gives 150, so
    // clip and collider share one centre here.
    EXPECT_FLOAT_EQ(r.x, 100);
    EXPECT_FLOAT_EQ(r.y, -150);
    EXPECT_FLOAT_EQ(r.z, 201);
    EXPECT_FLOAT_EQ(r.w, 301);
    auto* box = list->findChildExact("touchwidget")->findComponent<engine::ui::BoxCollider>();
    EXPECT_FLOAT_EQ(box->center().x, 100);
    EXPECT_FLOAT_EQ(box->center().y, -150);
    EXPECT_FLOAT_EQ(box->size().y, 301);
    // A height of 301 would need only ceil(3.01) + 1 = 5 cells, but the pool made at init stays at
    // 6.
    EXPECT_EQ(grid->getCellsNum(), 6);
    // The layout's own view stays what the layout gave, for what compares the two.
    const std::optional<engine::Vector2> laid = grid->layoutViewSize();
    ASSERT_TRUE(laid.has_value());
    EXPECT_EQ(*laid, engine::Vector2(300, 443));
}

TEST_F(QVGridListTest, AViewTakesTheSizeOfAFrameItsLayoutLaysForAnotherStateAndGivesItBack) {
    verticalPool();
    grid->SetData(makeItems(20));
    GameObject* frame = GameObject::Create("shortview", list);
    frame->AddComponent<engine::ui::UIWidget>()->setDimensions(300, 243);
    // The view and the touch area both take the frame's height of 243. The size is also recorded,
    // and that record stays when the view later returns to the holder's 443.
    grid->showViewOf(frame);
    EXPECT_FLOAT_EQ(list->findComponent<engine::ui::UIPanel>()->baseClipRegion().w, 243);
    EXPECT_FLOAT_EQ(list->findChildExact("touchwidget")->findComponent<engine::ui::BoxCollider>()->size().y, 243);
    EXPECT_THAT(grid->layoutFrameSizes(), ElementsAre(engine::Vector2(300, 243)));
    // Taken again, the frame's size stands once; without a frame the holder's view comes back.
    grid->showViewOf(frame);
    grid->showViewOf(nullptr);
    EXPECT_FLOAT_EQ(list->findComponent<engine::ui::UIPanel>()->baseClipRegion().w, 443);
    EXPECT_THAT(grid->layoutFrameSizes(), ElementsAre(engine::Vector2(300, 243)));
}

TEST_F(QVGridListTest, AnIrregularVerticalGridStacksCellsByTheirContentHeights) {
    makeGrid(300, 443, [](QVGridList& g) {
        g.direction = vertical();
        g.irregularity = true;
        g.cellH = 100;
    });
    GridDataList items;
    for (int h : {60, 170, 60}) {
        items.emplace_back(std::make_shared<Item>(Item{h, h}));
    }
    grid->SetData(items);
    ASSERT_EQ(grid->getCellsNum(), 3);
    // Each cell starts where the one before it ends: -10, then -10 - 60 = -70, then -70 - 170 =
    // -240. The fixed cellH of 100 plays no part.
    EXPECT_FLOAT_EQ(grid->getAllCells()[0]->transform()->localPosition().y, -10);
    EXPECT_FLOAT_EQ(grid->getAllCells()[1]->transform()->localPosition().y, -70);
    EXPECT_FLOAT_EQ(grid->getAllCells()[2]->transform()->localPosition().y, -240);
    // The container takes the sum of the heights, 60 + 170 + 60 = 290, without the 10 above the
    // first cell.
    EXPECT_EQ(grid->container()->height(), 290);
}

TEST_F(QVGridListTest, ThePageTagFollowsTheDataAndTheCurrentPage) {
    makeGrid(
        100, 100, [](QVGridList& g) { g.cellW = 100; }, true, false);
    GameObject* tagGo = engine::GameObject::Create("tags", wnd);
    GameObject* tpl = engine::GameObject::Create("tag", tagGo);
    tpl->AddComponent<engine::ui::UISprite>();
    tpl->SetActive(false);
    auto* tag = tagGo->AddComponent<QVGridTag>();
    tag->Init(tpl->findComponent<engine::ui::UISprite>(), "dot", "dotOn", 30);
    // Init was held back in makeGrid because the page tag is handed over here. Pages count from 1
    // and tags from 0, so page 2 lights tag 1.
    grid->init(nullptr, tag);
    grid->SetData(makeItems(4), 2, false, true);
    ASSERT_EQ(tag->tags().size(), 4u);
    EXPECT_EQ(tag->tags()[1]->spriteName(), "dotOn");
    grid->DirectSetPage(3);
    EXPECT_EQ(tag->tags()[2]->spriteName(), "dotOn");
    EXPECT_EQ(tag->tags()[1]->spriteName(), "dot");
}

TEST_F(QVGridListTest, AFingerOnTheTouchWidgetScrollsTheList) {
    verticalPool();
    grid->SetData(makeItems(20));
    // The view's top left is the screen centre; (150, -100) lies between the cells' colliders.
    const engine::Vector2 at{568 + 150, 320 - 100};
    // Each touch step is followed by a frame in which it is handled. The finger moves up by 60,
    // the content follows by the same 60, and letting go leaves the list moving on from the speed
    // of that drag.
    engine::ui::TouchInput::touchDown(1, at);
    frame();
    engine::ui::TouchInput::touchMove(1, at + engine::Vector2(0, 60));
    frame();
    EXPECT_FLOAT_EQ(pos().y, 60);
    engine::ui::TouchInput::touchUp(1, at + engine::Vector2(0, 60));
    frame();
    EXPECT_TRUE(grid->isCoasting());
}

TEST_F(QVGridListTest, APlainGridHasNoTouchWidgetHoldsOnePageAndDoesNotMove) {
    makeGrid(300, 443, [](QVGridList& g) {
        g.onlyGrid = true;
        g.totaladd = false;
        g.direction = vertical();
        g.colNum = 2;
        g.rowNum = 3;
        g.cellW = 100;
        g.cellH = 100;
        g.m_height = 300;
    });
    EXPECT_EQ(list->findChildExact("touchwidget"), nullptr);
    grid->SetData(makeItems(20));
    // A plain grid shows one page of 2 x 3 cells. It lacks the extra line that a scrolling pool
    // carries, so the remaining 14 items get no cell.
    EXPECT_EQ(grid->getCellsNum(), 6);
    grid->Drag({0, 50});
    grid->Press(false, 0);
    EXPECT_FLOAT_EQ(pos().y, 0);
}

TEST_F(QVGridListTest, AGridThatCannotBeDraggedHidesItsTouchWidgetAndIgnoresTouches) {
    verticalPool();
    engine::Object::DestroyImmediate(wnd);
    makeGrid(300, 443, [](QVGridList& g) {
        g.direction = vertical();
        g.cellH = 100;
        g.canDrag = false;
    });
    grid->SetData(makeItems(20));
    // The widget is made but inactive, in contrast to a plain grid, which has none. Drag is also
    // called directly below, since hiding the widget alone would not stop that path.
    EXPECT_FALSE(list->findChildExact("touchwidget")->activeSelf());
    grid->Drag({0, 50});
    EXPECT_FLOAT_EQ(pos().y, 0);
}

TEST_F(QVGridListTest, ZeroPitchesViewsAndSpeedsDivideByNothing) {
    makeGrid(0, 0, [](QVGridList& g) {
        g.direction = vertical();
        g.totaladd = false;
        g.cellW = 0;
        g.cellH = 0;
        g.colNum = 0;
        g.rowNum = 0;
        g.setDampenMove(0, 70, 50);
    });
    // With every pitch, count and view size at zero, any of these could end up as a divisor. The
    // calls below walk through data, drag, momentum, release, tween and page jump, so that each
    // calculation meets the zeros.
    grid->SetData(makeItems(10), 4, true, false);
    grid->Drag({0, 30});
    grid->setMomentum({0, 40, 0});
    grid->Press(false, 0);
    frames(5);
    EXPECT_FALSE(grid->isCoasting());
    grid->TweentoPage(3, 0.15f, true, 0.1f, 5);
    frames(40);
    grid->DirectSetPage(2);
    EXPECT_GE(grid->getCellsNum(), 1);
    // A float division by zero gives infinity or NaN, which would then stay in the content's
    // position; a finite offset at the end shows that none got in.
    EXPECT_TRUE(std::isfinite(pos().y));
}

TEST_F(QVGridListTest, ACellComponentIsAddedWhenTheSubscriberAddsNone) {
    makeGrid(300, 443, [](QVGridList& g) {
        g.OnCreateCell.clear();
        // The subscriber throws before adding anything. The grid has to log the exception, go on
        // making the cells, and supply a QVBaseCell itself, because it needs one on each cell to
        // hand data to.
        g.OnCreateCell.add([](GameObject*) { throw std::runtime_error("broken subscriber"); });
    });
    grid->SetData(makeItems(2));
    ASSERT_EQ(grid->getCellsNum(), 2);
    for (auto& c : grid->getAllCells()) {
        EXPECT_NE(c->findComponent<QVBaseCell>(), nullptr);
    }
    EXPECT_THAT(logText(), ::testing::HasSubstr("broken subscriber"));
}

} // namespace
} // namespace kt::testing
