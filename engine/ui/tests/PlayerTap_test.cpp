#include "engine/ui/PlayerTap.h"

#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/tests/UITestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kt::engine;
using namespace kt::engine::ui;

namespace {

class PlayerTapTest : public kt::testing::UITest {
protected:
    // A widget of that depth, touchable when told, whose clicks are counted under its name.
    GameObject* widgetAt(GameObject* parent, const char* name, Vector3 pos, int depth, bool touchable = true) {
        GameObject* go = child(parent, name, pos);
        auto* w = go->AddComponent<UIWidget>();
        w->setDepth(depth);
        w->setDimensions(100, 100);
        if (touchable) {
            BoxCollider::addWidgetCollider(go);
        }
        UIEventListener::get(go)->onClick = [this](GameObject* g) { clicks.push_back(g->name()); };
        return go;
    }
    // The tap's two frames: the finger goes down, then up.
    bool tapOn(PlayerTap& tap, GameObject* go) {
        if (!tap.begin(go)) {
            return false;
        }
        frame();
        tap.end();
        frame();
        return true;
    }

    std::vector<std::string> clicks;
};

TEST_F(PlayerTapTest, ATapReachesOnlyTheObjectTheHitTestAnswersAtItsPoint) {
    GameObject* button = widgetAt(layer, "button", {0, 0, 0}, 1);
    // A child of the button that has a collider of its own lies over its centre.
    GameObject* badge = widgetAt(button, "badge", {0, 0, 0}, 2);
    // A parent whose own collider is covered by its child at its centre, and a plain label.
    GameObject* row = widgetAt(layer, "row", {300, 0, 0}, 1);
    widgetAt(row, "cell", {0, 0, 0}, 3);
    GameObject* label = widgetAt(layer, "label", {-300, 0, 0}, 1, false);

    PlayerTap tap(3);
    EXPECT_FALSE(tapOn(tap, button));
    EXPECT_EQ(tap.missed(), "a tap on UIRoot/Layer/button lands on UIRoot/Layer/button/badge");
    EXPECT_FALSE(tapOn(tap, row));
    EXPECT_EQ(tap.missed(), "a tap on UIRoot/Layer/row lands on UIRoot/Layer/row/cell");
    EXPECT_FALSE(tapOn(tap, label));
    EXPECT_EQ(tap.missed(), "a tap on UIRoot/Layer/label lands on nothing");
    frame();
    EXPECT_TRUE(clicks.empty()) << "a miss puts no finger down";

    EXPECT_TRUE(tapOn(tap, badge));
    EXPECT_EQ(clicks, std::vector<std::string>{"badge"});
    EXPECT_TRUE(tap.missed().empty());
}

TEST_F(PlayerTapTest, ObjectsNotShownOrOffTheScreenAreMissed) {
    GameObject* hidden = widgetAt(layer, "hidden", {0, 0, 0}, 1);
    hidden->SetActive(false);
    GameObject* away = widgetAt(layer, "away", {900, 0, 0}, 1);
    PlayerTap tap(3);
    EXPECT_FALSE(tapOn(tap, hidden));
    EXPECT_EQ(tap.missed(), "UIRoot/Layer/hidden is not shown");
    EXPECT_FALSE(tapOn(tap, away));
    EXPECT_EQ(tap.missed(), "UIRoot/Layer/away lies off the screen");
    EXPECT_FALSE(tapOn(tap, nullptr));
    EXPECT_EQ(tap.missed(), "no object to tap");
    frame();
    EXPECT_TRUE(clicks.empty());
}

TEST_F(PlayerTapTest, ATapAtAPointMustLandOnTheSurfaceItIsMeantFor) {
    // A surface over a scene picks what lies under the finger itself: the tap is aimed at a point
    // of it, and another object there takes the touch in its place.
    GameObject* surface = widgetAt(layer, "surface", {0, 0, 0}, 0);
    surface->findComponent<UIWidget>()->setDimensions(600, 300);
    BoxCollider::updateWidgetCollider(surface);
    widgetAt(layer, "button", {200, 0, 0}, 1);
    PlayerTap tap(3);
    EXPECT_EQ(PlayerTap::aim(surface, px(-200, 0)).hit, surface);
    ASSERT_TRUE(tap.begin(surface, px(-200, 0)));
    frame();
    tap.end();
    frame();
    EXPECT_EQ(clicks, std::vector<std::string>{"surface"});
    EXPECT_FALSE(tap.begin(surface, px(200, 0)));
    EXPECT_EQ(tap.missed(), "a tap on UIRoot/Layer/surface lands on UIRoot/Layer/button");
}

} // namespace
