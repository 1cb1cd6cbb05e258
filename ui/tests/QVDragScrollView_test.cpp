#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIWidget.h"
#include "ui/grid/QVDragScrollView.h"
#include "ui/grid/QVGridList.h"
#include "ui/tests/UiTestSupport.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace kt::testing {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::ui::TouchInput;
using ::testing::ElementsAre;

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
    EXPECT_EQ(drag->scrollView.get(), grid);
    TouchInput::touchMove(1, centre() + Vector2(0, 20));
    frame();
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

} // namespace
} // namespace kt::testing
