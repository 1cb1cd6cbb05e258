/*
 * Sends touches to a control inside a list and checks what reaches the list above it. The first
 * fixture puts the control two levels below a grid that only records its calls; the second puts it
 * in a plain scroll view, or outside any list. A touch is queued through TouchInput and takes
 * effect in the next frame, so each step of a gesture is followed by a frame. Those frame lengths
 * also make up the rest times the grid is told.
 */
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"
#include "ui/grid/QVDragScrollView.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/tests/UiTestSupport.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace kt::testing {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::ui::TouchInput;
using ::testing::ElementsAre;

// Replaces both entry points without calling the base class, so nothing scrolls and the control
// stays under the finger for the whole gesture. Times are rounded to two decimals so that the
// expected strings do not depend on float noise.
class RecGrid : public QVGridList {
public:
    std::vector<std::string> calls;
    void Press(bool pressed, float noMoveTime) override {
        calls.push_back(fmt::format("press {} {:.2f}", pressed, noMoveTime));
    }
    void Drag(Vector2 delta) override { calls.push_back(fmt::format("drag {} {}", delta.x, delta.y)); }
};

class QVDragScrollViewTest : public WndTest {
protected:
    void SetUp() override {
        WndTest::SetUp();
        GameObject* content = GameObject::Create("content", wndLayer());
        grid = content->AddComponent<RecGrid>();
        // A control inside a cell: the grid is found above it at the first touch.
        GameObject* control = GameObject::Create("btn", GameObject::Create("cell", content));
        control->setLayer(BaseWnd::UI_LAYER);
        control->AddComponent<engine::ui::UIWidget>()->setDimensions(200, 200);
        control->AddComponent<engine::ui::BoxCollider>()->setSize({200, 200, 0});
        drag = control->AddComponent<QVDragScrollView>();
    }
    Vector2 centre() const { return {568, 320}; }

    RecGrid* grid = nullptr;
    QVDragScrollView* drag = nullptr;
};

TEST_F(QVDragScrollViewTest, ARestBeforeLiftingReachesTheGridAsTheTimeSinceTheLastMove) {
    TouchInput::touchDown(1, centre());
    frame();
    // The test never sets scrollView: the first touch has filled it with the grid found above the
    // control.
    EXPECT_EQ(drag->scrollView.get(), grid);
    TouchInput::touchMove(1, centre() + Vector2(0, 20));
    frame();
    // Thirty frames of 10 ms at rest, and the 10 ms frame that handles the lift, make the 0.31 s
    // expected below.
    frames(30, 10);
    TouchInput::touchUp(1, centre() + Vector2(0, 20));
    frame(10);
    EXPECT_THAT(grid->calls, ElementsAre("press true 0.00", "drag 0 20", "press false 0.31"));
}

TEST_F(QVDragScrollViewTest, ATapPressesAndReleasesWithoutADrag) {
    TouchInput::touchDown(1, centre());
    frame(10);
    TouchInput::touchUp(1, centre());
    frame(10);
    // With no move in between, the time counts from the press itself: one frame of 10 ms gives
    // 0.01.
    EXPECT_THAT(grid->calls, ElementsAre("press true 0.00", "press false 0.01"));
}

TEST_F(QVDragScrollViewTest, ADisabledDragScrollViewSendsNothing) {
    drag->setEnabled(false);
    TouchInput::touchDown(1, centre());
    frame();
    TouchInput::touchUp(1, centre());
    frame();
    EXPECT_TRUE(grid->calls.empty());
}

// A row's control bound with the one row step takes its tap and scrolls the list it lies in, and
// a drag begun on it is no tap: neither its click nor the release that ends the drag acts.
TEST_F(QVDragScrollViewTest, ARowControlTakesItsTapAndPassesItsDragToTheList) {
    GameObject* control = drag->gameObject();
    // Without the drag component, only the row step bound below can pass a drag on to the grid.
    engine::Object::DestroyImmediate(drag);
    using Bind = void (*)(GameObject*, QVGridList*, int*);
    struct Case {
        const char* step;
        Bind bind;
    };
    const Case cases[] = {
        {"onRowClick",
         [](GameObject* go, QVGridList* g, int* n) { widget::onRowClick(go, g, [n](QVGridList&) { ++*n; }); }},
        {"onRowRelease",
         [](GameObject* go, QVGridList* g, int* n) { widget::onRowRelease(go, g, [n](QVGridList&) { ++*n; }); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        // Takes off what the previous case bound, so that one tap is not handled by both steps.
        // The old callback also points to a counter that went out of scope with that case.
        engine::ui::UIEventListener::get(control)->onClick = nullptr;
        engine::ui::UIEventListener::get(control)->onPress = nullptr;
        grid->calls.clear();
        int taps = 0;
        c.bind(control, grid, &taps);
        TouchInput::touchDown(1, centre());
        frame();
        TouchInput::touchUp(1, centre());
        frame();
        EXPECT_EQ(taps, 1);
        // Up and back down to where it went down, lifting on the control: still a drag.
        for (Vector2 lift : {centre() + Vector2(0, 40), centre()}) {
            TouchInput::touchDown(1, centre());
            frame();
            TouchInput::touchMove(1, centre() + Vector2(0, 40));
            frame();
            TouchInput::touchMove(1, lift);
            frame();
            TouchInput::touchUp(1, lift);
            frame();
        }
        EXPECT_EQ(taps, 1) << "a drag is no tap";
        // Looks for one entry because the log also holds the presses and, from the second gesture,
        // the move back.
        EXPECT_THAT(grid->calls, ::testing::Contains("drag 0 40"));
    }
}

// Under no grid, a drag scrolls the scroll view the control lies in, as the toolkit's own drag
// forwarder does; under no list at all it says so once.
class QVDragScrollViewWithoutGridTest : public WndTest {
protected:
    void SetUp() override {
        WndTest::SetUp();
        GameObject* viewGo = GameObject::Create("view", wndLayer());
        auto* panel = viewGo->AddComponent<engine::ui::UIPanel>();
        panel->setClipping(engine::ui::UIPanel::Clipping::SoftClip);
        panel->setBaseClipRegion({0, 0, 400, 200});
        view = viewGo->AddComponent<engine::ui::UIScrollView>();
        view->movement = engine::ui::UIScrollView::Movement::Vertical;
        // A column of text taller than the view, whose first line carries the control.
        for (int i = 0; i < 6; ++i) {
            GameObject* line = GameObject::Create("line" + std::to_string(i), viewGo);
            line->setLayer(BaseWnd::UI_LAYER);
            line->transform()->setLocalPosition({0, 60.0f - 100.0f * static_cast<float>(i), 0});
            line->AddComponent<engine::ui::UIWidget>()->setDimensions(300, 90);
        }
        control = viewGo->findChild("line0");
        control->AddComponent<engine::ui::BoxCollider>()->setSize({300, 90, 0});
        control->AddComponent<QVDragScrollView>();
    }
    // 60 above the screen point the other fixture touches, matching the first line's local y of
    // 60.
    Vector2 onControl() const { return {568, 380}; }

    engine::ui::UIScrollView* view = nullptr;
    GameObject* control = nullptr;
};

TEST_F(QVDragScrollViewWithoutGridTest, ADragScrollsTheScrollViewAbove) {
    const float before = view->transform()->localPosition().y;
    TouchInput::touchDown(1, onControl());
    frame();
    for (int i = 1; i <= 4; ++i) {
        TouchInput::touchMove(1, onControl() + Vector2(0, 20.0f * static_cast<float>(i)));
        frame();
    }
    // The finger travels 80 in four steps; asking for more than half of it leaves room for the
    // part of the move the scroll view does not follow.
    EXPECT_GT(view->transform()->localPosition().y, before + 40) << "the content follows the finger up";
    TouchInput::touchUp(1, onControl() + Vector2(0, 80));
    frame();
    EXPECT_EQ(logText().find("lies in no list"), std::string::npos);
}

TEST_F(QVDragScrollViewWithoutGridTest, AControlInNoListSaysSoOnceAndDragsNothing) {
    // Moved out of the view, the control has neither a grid nor a scroll view above it.
    control->setParent(wndLayer());
    // The second touch is what tests the "once": it fails to find a list again but must not add
    // another line to the log.
    for (int touch = 0; touch < 2; ++touch) {
        TouchInput::touchDown(1, onControl());
        frame();
        TouchInput::touchMove(1, onControl() + Vector2(0, 40));
        frame();
        TouchInput::touchUp(1, onControl() + Vector2(0, 40));
        frame();
    }
    const std::string log = logText();
    const size_t first = log.find("lies in no list");
    ASSERT_NE(first, std::string::npos) << log;
    // Searching on from just after the first hit finds a repeat anywhere later in the log.
    EXPECT_EQ(log.find("lies in no list", first + 1), std::string::npos) << "said once";
}

} // namespace
} // namespace kt::testing
