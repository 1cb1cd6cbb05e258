/*
 * Checks how touch and mouse input turns into notifications on interface objects, and which object
 * a screen point hits. Tests build widgets with colliders under panels, feed positions to
 * TouchInput, and run frames so that UICamera handles them. Each widget's Recorder appends what it
 * receives to one shared list, which is compared as a whole, so the order of notifications is
 * tested as well as their presence. Other tests ask UICamera::raycast directly, which needs no
 * frame, or attach a UIEventListener beside the Recorder. Coordinates are given from the screen
 * centre and converted by px.
 */
#include "engine/Console.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/tests/UITestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace kt::engine;
using namespace kt::engine::ui;

namespace {

// One list for all recorders, so the order between different objects shows too. SetUp empties it
// because it outlives each test's fixture.
std::vector<std::string> g_events;

// Records every notification it gets, prefixed by its object's name.
class Recorder : public Behaviour, public UIEventReceiver {
public:
    void OnPress(bool p) override { log(p ? "press" : "release"); }
    void OnClick() override { log("click"); }
    void OnDragStart() override { log("dragstart"); }
    // The cast drops fractions, so the expected strings hold whole pixels. The values are the
    // movement since the last drag notification, not a position.
    void OnDrag(Vector2 d) override { log("drag " + std::to_string(int(d.x)) + "," + std::to_string(int(d.y))); }
    void OnDragEnd() override { log("dragend"); }
    // The receiver is the object under the finger and the argument is the one dragged onto it, so
    // "other drop button" means button was dropped on other.
    void OnDrop(GameObject* g) override { log("drop " + (g ? g->name() : std::string("-"))); }
    void OnHover(bool o) override { log(o ? "hover" : "unhover"); }
    void OnSelect(bool s) override { log(s ? "select" : "deselect"); }

private:
    void log(const std::string& what) { g_events.push_back(gameObject()->name() + " " + what); }
};

class TouchTest : public kt::testing::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        g_events.clear();
    }
    // A touchable widget with a recorder.
    GameObject* target(GameObject* parent, const char* name, Vector3 pos, int depth, int w = 100, int h = 100) {
        // The widget gets its size before the collider is made from it. With the default size, a
        // target at x 0 covers -50 to 50 on both axes.
        GameObject* go = child(parent, name, pos);
        auto* widget = go->AddComponent<UIWidget>();
        widget->setDepth(depth);
        widget->setDimensions(w, h);
        BoxCollider::addWidgetCollider(go);
        go->AddComponent<Recorder>();
        return go;
    }
    // Gives the window a panel of its own, so its widgets are ranked by this depth before their
    // own depths count.
    GameObject* window(const char* name, int depth) {
        GameObject* go = child(layer, name);
        go->AddComponent<UIPanel>()->setDepth(depth);
        return go;
    }
};

TEST_F(TouchTest, TopmostColliderWinsByPanelThenWidgetDepth) {
    // A lower window with a large button, and a top window with a button and a screen-wide
    // click-outside collider at widget depth -10.
    GameObject* low = window("low", 1);
    target(low, "lowButton", {0, 0, 0}, 50, 800, 600);
    GameObject* top = window("top", 21);
    target(top, "topButton", {0, 0, 0}, 5);
    target(top, "outside", {0, 0, 0}, -10, 3 * 1136, 3 * 640);

    EXPECT_EQ(UICamera::raycast(px(0, 0))->name(), "topButton");
    // At x 200 the point is off topButton (-50 to 50) but on lowButton (-400 to 400). The collider
    // at depth -10 still beats the button at 50, because its panel is 21 against 1.
    EXPECT_EQ(UICamera::raycast(px(200, 0))->name(), "outside");
    tap(px(200, 0));
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"outside select", "outside press", "outside release", "outside click"}));
    // Within one panel the widget depth decides, whatever the order of creation.
    GameObject* a = target(top, "a", {300, 0, 0}, 7);
    // Made after a and at the same place, so if creation order counted, b would win.
    GameObject* b = target(top, "b", {300, 0, 0}, 6);
    (void)b;
    EXPECT_EQ(UICamera::raycast(px(300, 0)), a);
    // Inactive objects and disabled colliders are not hit.
    a->SetActive(false);
    EXPECT_EQ(UICamera::raycast(px(300, 0))->name(), "b");
    b->findComponent<BoxCollider>()->setEnabled(false);
    EXPECT_EQ(UICamera::raycast(px(300, 0))->name(), "outside");
}

TEST_F(TouchTest, ReleaseOutsideGivesNoClickButReachesThePressedObject) {
    target(layer, "button", {0, 0, 0}, 1);
    target(layer, "other", {300, 0, 0}, 1);
    // A frame follows each step so that press, move and release are handled one at a time. The
    // finger number only has to be the same throughout.
    TouchInput::touchDown(3, px(0, 0));
    frame();
    TouchInput::touchMove(3, px(300, 0));
    frame();
    TouchInput::touchUp(3, px(300, 0));
    frame();
    // The release still goes to button although the finger is over other. No click follows, and
    // the drop comes last, after the drag has ended.
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"button select", "button press", "button dragstart", "button drag 300,0",
                                        "button release", "button dragend", "other drop button"}));
}

TEST_F(TouchTest, SmallMovesStillClickAndDragsGoToThePressedObject) {
    target(layer, "button", {0, 0, 0}, 1);
    TouchInput::touchDown(1, px(0, 0));
    // No frame runs between the touch and this move, so both are handled in the same one.
    TouchInput::touchMove(1, px(6, 0)); // within the 10-pixel threshold
    frame();
    TouchInput::touchUp(1, px(8, 0));
    frame();
    EXPECT_EQ(g_events, (std::vector<std::string>{"button select", "button press", "button release", "button click"}));
    g_events.clear();
    TouchInput::touchDown(1, px(0, 0));
    frame();
    // Eight pixels is under the threshold, so no notification comes yet. The distance is not lost:
    // the next move reports 12, not 4.
    TouchInput::touchMove(1, px(8, 0));
    frame();
    TouchInput::touchMove(1, px(12, 0)); // past 10: the first drag carries the whole travel
    frame();
    TouchInput::touchMove(1, px(200, 50)); // off the button: still its drag
    frame();
    TouchInput::touchUp(1, px(200, 50));
    frame();
    // No "button select" this time, since the first tap left the button selected. The second drag
    // is 200 - 12 = 188 across and 50 up.
    EXPECT_EQ(g_events, (std::vector<std::string>{"button press", "button dragstart", "button drag 12,0",
                                                  "button drag 188,50", "button release", "button dragend"}));
}

// A release tells whether it ends a drag: a control acts on a tap's release and leaves the end of
// a drag begun on it alone. The drag is the finger's whole travel past its threshold, wherever it
// lifts, and each finger answers for itself.
TEST_F(TouchTest, AReleaseTellsWhetherItEndsADrag) {
    GameObject* button = target(layer, "button", {0, 0, 0}, 1);
    std::vector<std::string> releases;
    // The drag state is read inside the handler because it holds only while a notification is
    // being delivered.
    UIEventListener::get(button)->onPress = [&](GameObject*, bool pressed) {
        if (!pressed) {
            releases.push_back(UICamera::currentTouchDragged() ? "drag's end" : "tap");
        }
    };
    struct Case {
        const char* what;
        bool mouse;
        std::vector<Vector2> path; // where the finger goes after going down at the button's centre
        const char* release;
    };
    // The wobbling tap covers about 16 pixels in all (6, then nearly 10) but is never more than 6
    // from its start, so path length is not what counts. The drag that returns to its start shows
    // that a drag, once begun, stays one. The mouse cases place its threshold between 3 and 5
    // pixels.
    const Case cases[] = {
        {"a still tap", false, {}, "tap"},
        {"a tap that wobbles within the threshold", false, {px(6, 0), px(-3, 4)}, "tap"},
        {"a drag that lifts on the button", false, {px(0, 30), px(0, 20)}, "drag's end"},
        {"a drag that comes back where it began", false, {px(40, 0), px(0, 0)}, "drag's end"},
        {"a drag that lifts off the button", false, {px(0, 300)}, "drag's end"},
        {"a click within the mouse's threshold", true, {px(3, 0)}, "tap"},
        {"a mouse drag past its smaller threshold", true, {px(5, 0)}, "drag's end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        releases.clear();
        // Lifts at the last point of the path, so the release itself adds no movement that could
        // turn a tap into a drag.
        const Vector2 lift = c.path.empty() ? px(0, 0) : c.path.back();
        if (c.mouse) {
            TouchInput::mouseDown(0, px(0, 0));
        } else {
            TouchInput::touchDown(1, px(0, 0));
        }
        frame();
        for (Vector2 at : c.path) {
            if (c.mouse) {
                TouchInput::mouseMove(at);
            } else {
                TouchInput::touchMove(1, at);
            }
            // A frame for each point lets the camera see the far end of a path that comes back;
            // handled together, only the final position might count.
            frame();
        }
        if (c.mouse) {
            TouchInput::mouseUp(0, lift);
        } else {
            TouchInput::touchUp(1, lift);
        }
        frame();
        // Comparing the whole list also proves that the button got exactly one release.
        EXPECT_EQ(releases, std::vector<std::string>{c.release});
        EXPECT_FALSE(UICamera::currentTouchDragged()) << "outside a notification";
    }

    // A second finger taps the button while the first drags the list beside it.
    target(layer, "list", {300, 0, 0}, 1);
    releases.clear();
    TouchInput::touchDown(1, px(300, 0));
    frame();
    TouchInput::touchMove(1, px(300, 60));
    frame();
    // Finger 1 is still down and 60 pixels into its drag here, so a drag state shared between
    // fingers would make this tap report "drag's end".
    tap(px(0, 0), 2);
    EXPECT_EQ(releases, std::vector<std::string>{"tap"});
    // Lifted only after the check, so that the drag is under way during the tap and no finger
    // stays down at the end.
    TouchInput::touchUp(1, px(300, 60));
    frame();
}

TEST_F(TouchTest, ClippingPanelsHideWhatLiesOutsideTheirRegion) {
    GameObject* list = window("list", 5);
    auto* p = list->findComponent<UIPanel>();
    p->setClipping(UIPanel::Clipping::SoftClip);
    // Centre, then size: the region spans -100 to 100, while the cell at 250 covers 200 to 300 and
    // lies wholly outside it.
    p->setBaseClipRegion({0, 0, 200, 200});
    target(layer, "behind", {250, 0, 0}, 0);
    target(list, "cell", {250, 0, 0}, 3); // scrolled out of view
    target(list, "visible", {0, 0, 0}, 3);
    EXPECT_EQ(UICamera::raycast(px(250, 0))->name(), "behind");
    EXPECT_EQ(UICamera::raycast(px(0, 0))->name(), "visible");
    // Moves the region to 150 to 350, which brings the cell in without moving it.
    p->setClipOffset({250, 0});
    EXPECT_EQ(UICamera::raycast(px(250, 0))->name(), "cell");

    // What the hit test knows of the panels follows every change: clipping switched off, a
    // cell moved out of the list, a panel added under another.
    p->setClipOffset({0, 0});
    p->setClipping(UIPanel::Clipping::None);
    EXPECT_EQ(UICamera::raycast(px(250, 0))->name(), "cell");
    p->setClipping(UIPanel::Clipping::SoftClip);
    // The new window does not clip, so the cell can be hit although the list clips again. Both
    // parents sit at the origin, so the cell stays at 250.
    list->findChildExact("cell")->setParent(window("top", 9));
    EXPECT_EQ(UICamera::raycast(px(250, 0))->name(), "cell");
    GameObject* inner = child(list, "inner");
    auto* ip = inner->AddComponent<UIPanel>();
    ip->setDepth(6);
    ip->setClipping(UIPanel::Clipping::SoftClip);
    // Spans x -60 to -20, a strip of the visible widget's -50 to 50. Once the widget is under this
    // panel, x 0 misses it and -40 hits.
    ip->setBaseClipRegion({-40, 0, 40, 40});
    list->findChildExact("visible")->setParent(inner);
    EXPECT_EQ(UICamera::raycast(px(0, 0)), nullptr);
    EXPECT_EQ(UICamera::raycast(px(-40, 0))->name(), "visible");
}

TEST_F(TouchTest, MirroredCameraHitsTheMirrorImage) {
    target(layer, "left", {-300, 0, 0}, 1);
    EXPECT_EQ(UICamera::raycast(px(-300, 0))->name(), "left");
    camera->setMirrored(true);
    // Nothing is drawn at the widget's unmirrored place any more, so the hit test has to flip x
    // just as the display does.
    EXPECT_EQ(UICamera::raycast(px(-300, 0)), nullptr);
    EXPECT_EQ(UICamera::raycast(px(300, 0))->name(), "left");
    EXPECT_EQ(UICamera::screenPointOf(layer->findChild("left")), px(300, 0));
    // Viewport points: the left widget shows at 568 + 300 of 1136 pixels.
    Vector2 vp = camera->worldToViewportPoint(layer->findChild("left")->transform()->position());
    EXPECT_FLOAT_EQ(vp.x, 868.0f / 1136.0f);
    EXPECT_FLOAT_EQ(vp.y, 0.5f);
    Vector3 back = camera->viewportToWorldPoint(vp);
    // The 640 units of height span 2 world units, so -300 becomes -0.9375. The sign shows that the
    // conversion back undoes the mirroring.
    EXPECT_NEAR(back.x, -300.0f * 2 / 640, 1e-6);
}

TEST_F(TouchTest, MouseHoverSelectionAndListenerAssignment) {
    GameObject* a = target(layer, "a", {0, 0, 0}, 1);
    target(layer, "b", {300, 0, 0}, 1);
    TouchInput::mouseMove(px(0, 0));
    frame();
    EXPECT_TRUE(UICamera::isHighlighted(a));
    TouchInput::mouseMove(px(300, 0));
    frame();
    // The old object loses the hover before the new one gains it.
    EXPECT_EQ(g_events, (std::vector<std::string>{"a hover", "a unhover", "b hover"}));
    g_events.clear();
    tap(px(0, 0));
    // Object a ends at -50 on the left, so -400 is over empty space.
    TouchInput::touchDown(2, px(-400, 0)); // on nothing: the selection is cleared
    frame();
    TouchInput::touchUp(2);
    frame();
    EXPECT_EQ(g_events, (std::vector<std::string>{"a select", "a press", "a release", "a click", "a deselect"}));
    EXPECT_EQ(UICamera::selectedObject(), nullptr);

    int first = 0, second = 0;
    UIEventListener::get(a)->onClick = [&](GameObject*) { ++first; };
    // Assigning replaces the earlier handler instead of adding to it, so first stays 0. Both calls
    // to get return the same listener component.
    UIEventListener::get(a)->onClick = [&](GameObject* go) {
        EXPECT_EQ(go, a);
        ++second;
    };
    EXPECT_EQ(UIEventListener::get(a), a->findComponent<UIEventListener>());
    tap(px(0, 0));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(TouchTest, AThrowingHandlerDoesNotStopTheOthers) {
    GameObject* a = target(layer, "a", {0, 0, 0}, 1);
    // Throws on the press and again on the release, yet the Recorder on the same object must still
    // get everything up to the click.
    UIEventListener::get(a)->onPress = [](GameObject*, bool) { throw std::runtime_error("broken handler"); };
    // Capture starts before the tap so that the logged exception can be searched for afterwards.
    Console::setCapture(true);
    tap(px(0, 0));
    EXPECT_EQ(g_events.back(), "a click");
    EXPECT_TRUE(Console::contains("broken handler"));
}

} // namespace
