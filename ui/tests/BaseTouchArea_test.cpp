/*
 * Feeds simulated fingers and mouse input to a touch area and checks which callbacks it gets and
 * in what order. RecArea turns each callback into a string; a test changes the input, runs a frame
 * so that the area sees the change, and compares the list. Positions are given in pixels from the
 * screen's centre, whose x is 568 on the test screen.
 */
#include "engine/Application.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIWidget.h"
#include "ui/tests/UiTestSupport.h"
#include "ui/touch/BaseTouchArea.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace kt::testing {
namespace {

using engine::Vector2;
using engine::ui::TouchInput;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Records the area's callbacks as text. `accept` is the answer to canBeTouched, so a test can
// refuse a touch.
class RecArea : public BaseTouchArea {
public:
    std::vector<std::string> events;
    bool accept = true;
    int lastUpdates = 0;

    void onTouchBegin() override { events.push_back(fmt::format("begin {} {}", m_fireId, m_startPos.x)); }
    void onTouchMove() override { events.push_back(fmt::format("move {}", m_callPos.x)); }
    void onTouchEnd() override { events.push_back(fmt::format("end multi={}", m_isMulti)); }
    void onMultiZoom(float dis) override { events.push_back(fmt::format("zoom {}", dis)); }
    void onLastUpdate() override { ++lastUpdates; }
    bool canBeTouched(Vector2) override { return accept; }
};

class BaseTouchAreaTest : public WndTest {
protected:
    void TearDown() override {
        // The platform is a global setting that some tests change, so it is put back for the next
        // test.
        engine::Application::setPlatform(engine::RuntimePlatform::Android);
        WndTest::TearDown();
    }
    // A 400 x 400 area in the middle of the screen.
    RecArea* makeArea(bool multi = false) {
        engine::GameObject* go = engine::GameObject::Create("area", wndLayer());
        go->setLayer(BaseWnd::UI_LAYER);
        auto* w = go->AddComponent<engine::ui::UIWidget>();
        w->setDimensions(400, 400);
        w->setDepth(1);
        go->AddComponent<engine::ui::BoxCollider>()->setSize({400, 400, 0});
        auto* a = go->AddComponent<RecArea>();
        a->p_multiTouch = multi;
        return a;
    }
    Vector2 centre() const {
        return {static_cast<float>(engine::ui::Screen::width()) / 2,
                static_cast<float>(engine::ui::Screen::height()) / 2};
    }
    // `dx` is in pixels to the right; the area reaches 200 to either side.
    Vector2 at(float dx) const { return centre() + Vector2(dx, 0); }
};

TEST_F(BaseTouchAreaTest, AMoveIsReportedOnlyTwoPixelsAwayFromTheLastAcceptedPosition) {
    RecArea* a = makeArea();
    TouchInput::touchDown(1, at(0));
    frame();
    TouchInput::touchMove(1, at(1.5f));
    frame();
    EXPECT_THAT(a->events, ElementsAre("begin 1 568"));
    TouchInput::touchMove(1, at(2.5f));
    frame();
    // 4.0 is 4 from the start but 1.5 from the last accepted 2.5, so it is not reported. The
    // earlier 1.5 is too near the start in the same way.
    TouchInput::touchMove(1, at(4.0f));
    frame();
    TouchInput::touchUp(1, at(4.0f));
    frame();
    EXPECT_THAT(a->events, ElementsAre("begin 1 568", "move 570.5", "end multi=false"));
    EXPECT_GE(a->lastUpdates, 5);
}

TEST_F(BaseTouchAreaTest, WhileATutorialStepRunsMovesAreNotReportedButBeginAndEndAre) {
    RecArea* a = makeArea();
    services->guiding = true;
    TouchInput::touchDown(1, at(0));
    frame();
    // 30 pixels is far beyond the two-pixel limit, so only the running tutorial step holds this
    // move back.
    TouchInput::touchMove(1, at(30));
    frame();
    TouchInput::touchUp(1, at(30));
    frame();
    EXPECT_THAT(a->events, ElementsAre("begin 1 568", "end multi=false"));
}

TEST_F(BaseTouchAreaTest, ASecondFingerWithoutPinchIsIgnoredAndTheFirstKeepsMoving) {
    RecArea* a = makeArea(false);
    TouchInput::touchDown(1, at(0));
    frame();
    TouchInput::touchDown(2, at(50));
    frame();
    TouchInput::touchMove(1, at(10));
    TouchInput::touchMove(2, at(90));
    frame();
    // The ignored finger's release must not end the first finger's touch; the one end comes from
    // the release below.
    TouchInput::touchUp(2, at(90));
    frame();
    TouchInput::touchUp(1, at(10));
    frame();
    EXPECT_THAT(a->events, ElementsAre("begin 1 568", "move 578", "end multi=false"));
}

// Distances in pixels go 100, 110, 130: changes of 10 and 20, which the scale rate of 2 turns into
// 5 and 10. The frame in which the second finger lands only sets the starting distance and reports
// nothing. The start is scaled as well: the centre at 1136 pixels is recorded as 568.
TEST_F(BaseTouchAreaTest, APinchReportsTheChangeOfDistanceInScaledUnitsFromTheFrameAfterItStarts) {
    // 1280 pixels high: a scale rate of 2.
    engine::ui::Screen::setSize(2272, 1280);
    RecArea* a = makeArea(true);
    EXPECT_FLOAT_EQ(a->scaleRate(), 2);
    TouchInput::touchDown(1, at(0));
    frame();
    TouchInput::touchDown(2, at(100));
    frame();
    EXPECT_TRUE(a->isMulti());
    TouchInput::touchMove(2, at(110));
    frame();
    TouchInput::touchMove(2, at(130));
    frame();
    // Lifting one finger stops zoom and move reports until the touch ends.
    TouchInput::touchUp(2, at(130));
    frame();
    TouchInput::touchMove(1, at(-40));
    frame();
    TouchInput::touchUp(1, at(-40));
    frame();
    // The lifted finger still counts in the frame it went up (no change of distance then).
    EXPECT_THAT(a->events, ElementsAre("begin 1 568", "zoom 5", "zoom 10", "zoom 0", "end multi=true"));
    EXPECT_FALSE(a->isMulti());
}

// Zero is a real finger id here and must not be taken for "no finger".
TEST_F(BaseTouchAreaTest, ATouchOfFingerZeroEndsAtItsReleaseWhileAnotherFingerIsDown) {
    RecArea* a = makeArea();
    TouchInput::touchDown(0, at(0));
    frame();
    // 500 to the right is outside the area, but the finger still counts as down.
    TouchInput::touchDown(3, at(500));
    frame();
    TouchInput::touchUp(0, at(0));
    frame();
    EXPECT_THAT(a->events, ElementsAre("begin 0 568", "end multi=false"));
    EXPECT_FALSE(a->isFire());
}

TEST_F(BaseTouchAreaTest, IgnoringTouchesDropsTheTouchWithoutAnEndAndIgnoresItsRelease) {
    RecArea* a = makeArea();
    TouchInput::touchDown(1, at(0));
    frame();
    // Drops the running touch at once, so the move and the release below find no touch to act on.
    a->setTouchIgnor(true);
    EXPECT_FALSE(a->isFire());
    TouchInput::touchMove(1, at(20));
    frame();
    TouchInput::touchUp(1, at(20));
    frame();
    EXPECT_THAT(a->events, ElementsAre("begin 1 568"));
    // Taking touches again does not revive the dropped one; it needs a new press.
    a->setTouchIgnor(false);
    TouchInput::touchDown(1, at(0));
    frame();
    EXPECT_THAT(a->events, ElementsAre("begin 1 568", "begin 1 568"));
}

TEST_F(BaseTouchAreaTest, ACancelledFingerKeepsItsTouchForItsFrameAndEndsItWhenGone) {
    RecArea* a = makeArea();
    TouchInput::touchDown(1, at(0));
    frame();
    TouchInput::touchCancel(1);
    frame();
    // The cancelled finger is still seen in this frame. The end comes one frame later, when it is
    // no longer there.
    EXPECT_TRUE(a->isFire());
    frame();
    EXPECT_FALSE(a->isFire());
    // The area takes the next touch.
    TouchInput::touchDown(2, at(0));
    frame();
    EXPECT_THAT(a->events, ElementsAre("begin 1 568", "end multi=false", "begin 2 568"));
}

TEST_F(BaseTouchAreaTest, ATouchRefusedByTheAreaIsNeitherBegunNorEnded) {
    RecArea* a = makeArea();
    a->accept = false;
    TouchInput::touchDown(1, at(0));
    frame();
    // A refused press starts no touch, so its release has nothing to end.
    TouchInput::touchUp(1, at(0));
    frame();
    EXPECT_THAT(a->events, IsEmpty());
}

TEST_F(BaseTouchAreaTest, MousePlatformsFollowTheMouseAsFingerZero) {
    engine::Application::setPlatform(engine::RuntimePlatform::WindowsEditor);
    RecArea* a = makeArea();
    // Mouse button 0 is reported as finger 0, and a mouse move of 6 follows the same path as a
    // finger's.
    TouchInput::mouseDown(0, at(0));
    frame();
    TouchInput::mouseMove(at(6));
    frame();
    TouchInput::mouseUp(0, at(6));
    frame();
    EXPECT_THAT(a->events, ElementsAre("begin 0 568", "move 574", "end multi=false"));
}

TEST_F(BaseTouchAreaTest, OtherPlatformsDoNothing) {
    engine::Application::setPlatform(engine::RuntimePlatform::LinuxPlayer);
    RecArea* a = makeArea();
    TouchInput::touchDown(1, at(0));
    frame();
    TouchInput::touchUp(1, at(0));
    frame();
    EXPECT_THAT(a->events, IsEmpty());
}

} // namespace
} // namespace kt::testing
