/*
 * Tests root scaling, panel clip geometry, the position spring, child creation tools and the
 * localization store. The fixture cases start from a ready root, layer and panel and move time on
 * through frame() or frames(), so anything animated is checked only after such a call. Lengths are
 * in UI units, which the root scales by 2 over its active height. The localization store is global
 * state outside the fixture, so its case resets it at both ends.
 */
#include "engine/Console.h"
#include "engine/Prefab.h"
#include "engine/ui/Localization.h"
#include "engine/ui/SpringPosition.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "engine/ui/tests/UITestSupport.h"

#include <gtest/gtest.h>

using namespace kt::engine;
using namespace kt::engine::ui;

namespace {

class MiscTest : public kt::testing::UITest {};

TEST_F(MiscTest, RootScaleFollowsTheManualHeightAndTheScreen) {
    EXPECT_FLOAT_EQ(rootGo->transform()->localScale().x, 2.0f / 640.0f);
    root->setManualHeight(852);
    EXPECT_FLOAT_EQ(rootGo->transform()->localScale().y, 2.0f / 852.0f);
    Screen::setSize(1024, 768);
    EXPECT_EQ(root->activeHeight(), 852);
    EXPECT_FLOAT_EQ(root->pixelSizeAdjustment(), 852.0f / 768.0f);
    // The flexible style follows the screen within its limits.
    root->setScalingStyle(UIRoot::Scaling::Flexible);
    EXPECT_EQ(root->activeHeight(), 768);
    Screen::setSize(1920, 2000);
    // The flexible height stops at an upper limit: 2000 screen rows give 1536, while the 768 above
    // lay within the limits and passed unchanged.
    EXPECT_EQ(root->activeHeight(), 1536);
    // Sides that would be divided by are refused.
    Console::setCapture(true);
    Screen::setSize(0, 640);
    root->setManualHeight(0);
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(root->manualHeight(), 852);
    EXPECT_TRUE(Console::contains("refused"));
    EXPECT_EQ(UIRoot::first(), root);
    EXPECT_FLOAT_EQ(UIRoot::clipRatio(), 1.778f);
}

TEST_F(MiscTest, PanelWorldCornersAndConstrainingATarget) {
    panel->setClipping(UIPanel::Clipping::SoftClip);
    panel->setBaseClipRegion({0, 0, 640, 320});
    Corners wc = panel->worldCorners();
    EXPECT_FLOAT_EQ(wc[0].x, -1.0f); // 320 units at 2/640 per unit
    EXPECT_FLOAT_EQ(wc[2].y, 0.5f);
    GameObject* content = child(layer, "content", {400, 0, 0});
    content->AddComponent<UIWidget>()->setDimensions(100, 100);
    // The content spans 350 to 450 and the clip region ends at x = 320, so it moves left by 130,
    // to 270. Once inside, a second call moves nothing and returns false.
    EXPECT_TRUE(panel->constrainTargetToBounds(content, true));
    EXPECT_EQ(content->transform()->localPosition(), Vector3(270, 0, 0));
    EXPECT_FALSE(panel->constrainTargetToBounds(content, true));
    content->transform()->setLocalPosition({-400, 0, 0});
    panel->constrainTargetToBounds(content, false); // by a spring
    frames(100);
    EXPECT_NEAR(content->transform()->localPosition().x, -270.0f, 1e-3);
}

TEST_F(MiscTest, SpringPositionSettlesAndFinishesOnce) {
    GameObject* go = child(layer, "go");
    SpringPosition* sp = SpringPosition::begin(go, {100, 0, 0}, 15.0f);
    int finished = 0;
    sp->onFinished.add([&] { ++finished; });
    frame(); // 1 - e^-0.15 of the way in a 10 ms frame
    EXPECT_NEAR(go->transform()->localPosition().x, 100.0f * (1.0f - std::exp(-0.15f)), 1e-3);
    frames(200);
    // Exact equality needs the spring to land on its target at the end; exponential steps alone
    // need not reach it.
    EXPECT_EQ(go->transform()->localPosition().x, 100.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(sp->enabled());
}

TEST_F(MiscTest, ToolsAddChildrenOnTheParentLayerAtTheNextDepth) {
    layer->setLayer(5);
    GameObject* tpl = child(nullptr, "tpl", {7, 8, 9});
    tpl->transform()->setLocalScale({3, 3, 3});
    tpl->AddComponent<UISprite>()->setDepth(4);
    GameObject* copy = UITools::addChild(layer, tpl);
    EXPECT_EQ(copy->name(), "tpl(Clone)");
    EXPECT_EQ(copy->transform()->localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(copy->transform()->localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(copy->layer(), 5);
    // The clone's sprite at depth 4 is the highest under this layer, so the next depth is 5. The
    // object layer, also 5, plays no part.
    EXPECT_EQ(UITools::calculateNextDepth(layer), 5);
    UISprite* s = UITools::addSprite(layer, "Common", "dot");
    EXPECT_EQ(s->depth(), 5);
    EXPECT_EQ(UITools::findInParents<UIPanel>(s->gameObject()), panel);
    EXPECT_EQ(UITools::findInParents<UIRoot>(s->gameObject()), root);
}

TEST(Localization, StoreKeepsOrderAndFallsBackToTheKey) {
    Localization::reset();
    Localization::setLanguage("ChineseSimple");
    Localization::setLoadFunction([](const std::string&) { return std::string(); });
    Localization::set("b", {"B"});
    Localization::set("a", {"A", "Alpha"});
    // Setting a key again replaces its value in place: two entries remain and "b" stays first.
    Localization::set("b", {"Bee"});
    EXPECT_EQ(Localization::language(), "ChineseSimple");
    EXPECT_EQ(Localization::get("b"), "Bee");
    EXPECT_EQ(Localization::get("missing"), "missing");
    ASSERT_EQ(Localization::dictionary().size(), 2u);
    EXPECT_EQ(Localization::dictionary()[0].first, "b");
    Localization::reset();
}

} // namespace
