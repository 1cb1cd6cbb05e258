/*
 * Drives sprites, labels, textures and panels in the scene of the UITest fixture: a test changes
 * properties, runs a frame, then looks at draw calls, render queues or geometry. SetUp registers
 * the atlas Common, from which the sprite helper takes its pictures. Queues start at 3000 and go
 * up by one for each widget that draws, ordered by panel depth first and widget depth second.
 * Sizes, pivots and newly set anchors are also read directly, without a frame in between.
 */
#include "engine/Instantiate.h"
#include "engine/Prefab.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/tests/UITestSupport.h"

#include <gtest/gtest.h>

using namespace kt::engine;
using namespace kt::engine::ui;

namespace {

class UIWidgetTest : public kt::testing::UITest {
protected:
    // The base fixture goes first. If the atlas does not parse, the fatal assertion ends the setup
    // and the test body is not run, so a null atlas is never registered.
    void SetUp() override {
        UITest::SetUp();
        auto atlas = UIAtlas::fromJson(R"({"name":"Common","sprites":[
            {"name":"bg","w":648,"h":100},{"name":"icon","w":64,"h":32,"border":[1,2,3,4]}]})",
                                       "test");
        ASSERT_TRUE(atlas);
        UIAtlas::registerAtlas(atlas);
    }
    // Gives the new child the icon picture (64 x 32) as a start. One test passes a null parent to
    // get a sprite outside any panel.
    UISprite* sprite(GameObject* parent, const char* name, int depth) {
        auto* s = child(parent, name)->AddComponent<UISprite>();
        s->setAtlasName("Common");
        s->setSpriteName("icon");
        s->setDepth(depth);
        return s;
    }
};

TEST_F(UIWidgetTest, SpriteNativeSizeAndAspectLock) {
    UISprite* s = sprite(layer, "s", 0);
    EXPECT_EQ(s->nativeSize(), Vector2(64, 32));
    s->setSpriteName("bg");
    s->makePixelPerfect();
    EXPECT_EQ(s->width(), 648);
    EXPECT_EQ(s->height(), 100);
    s->setKeepAspectRatio(UIWidget::AspectRatioSource::BasedOnWidth);
    s->setWidth(640);
    // The height that follows the width is rounded, not cut: 98.77 becomes 99.
    EXPECT_EQ(s->height(), 99); // 640 / 6.48 = 98.77
    // An unknown picture has no natural size and leaves the size alone.
    s->setSpriteName("nothing");
    EXPECT_EQ(s->nativeSize(), Vector2(0, 0));
    s->makePixelPerfect();
    EXPECT_EQ(s->width(), 640);
    // The fourth number of the border array is the top border.
    EXPECT_EQ(UIAtlas::find("Common")->getSprite("icon")->borderTop, 4);
}

TEST_F(UIWidgetTest, PivotCornersAndPivotChangeKeepsTheRectangle) {
    UISprite* s = sprite(layer, "s", 0);
    s->setDimensions(100, 40);
    s->transform()->setLocalPosition({10, 20, 0});
    // With the pivot in the centre, 100 x 40 reaches 50 and 20 to each side. Corner 0 is the
    // bottom left and corner 2 the top right.
    Corners c = s->localCorners();
    EXPECT_EQ(c[0], Vector3(-50, -20, 0));
    EXPECT_EQ(c[2], Vector3(50, 20, 0));
    Vector3 before = s->worldCorners()[0];
    // The rectangle must not move, so the position does: from (10, 20) by half the size, (50, 20),
    // to the top right corner at (60, 40).
    s->setPivot(Pivot::TopRight);
    EXPECT_EQ(s->transform()->localPosition(), Vector3(60, 40, 0));
    Vector3 after = s->worldCorners()[0];
    EXPECT_NEAR(after.x, before.x, 1e-6);
    EXPECT_NEAR(after.y, before.y, 1e-6);
    // The raw setter changes the pivot alone. The position stays at (60, 40) and the rectangle
    // shifts, so its bottom left corner now lies on the local origin.
    s->setRawPivot(Pivot::BottomLeft);
    EXPECT_EQ(s->transform()->localPosition(), Vector3(60, 40, 0));
    EXPECT_EQ(s->localCorners()[0], Vector3(0, 0, 0));
}

TEST_F(UIWidgetTest, RenderQueuesFollowPanelThenWidgetDepth) {
    GameObject* front = child(layer, "front");
    auto* frontPanel = front->AddComponent<UIPanel>();
    frontPanel->setDepth(1);
    // The deeper sprite is created first, so the order checked below can only come from the depths
    // and not from creation.
    UISprite* a5 = sprite(front, "a5", 5);
    UISprite* a2 = sprite(front, "a2", 2);
    UISprite* b9 = sprite(layer, "b9", 9); // in the layer's panel, depth 0
    auto* plain = child(layer, "plain")->AddComponent<UIWidget>();
    frame();
    ASSERT_TRUE(b9->drawCall());
    // b9 has the highest widget depth and still draws first, because its panel at depth 0 comes
    // before the one at depth 1.
    EXPECT_EQ(b9->drawCall()->renderQueue, 3000);
    EXPECT_EQ(a2->drawCall()->renderQueue, 3001);
    EXPECT_EQ(a5->drawCall()->renderQueue, 3002);
    EXPECT_EQ(a5->drawCall()->panel, frontPanel);
    EXPECT_EQ(plain->drawCall(), nullptr); // draws nothing
    ASSERT_EQ(frontPanel->widgets().size(), 2u);
    EXPECT_EQ(frontPanel->widgets()[0], a2);

    // An inactive object and a zero alpha both cost a widget its draw call. The queues close up
    // behind them, so a2 moves from 3001 to 3000.
    b9->gameObject()->SetActive(false);
    a5->setAlpha(0);
    frame();
    EXPECT_EQ(b9->drawCall(), nullptr);
    EXPECT_EQ(a5->drawCall(), nullptr);
    EXPECT_EQ(a2->drawCall()->renderQueue, 3000);

    // Outside any panel nothing is drawn.
    UISprite* loose = sprite(nullptr, "loose", 0);
    frame();
    EXPECT_EQ(loose->drawCall(), nullptr);
}

// A pass over an interface where nothing changed rebuilds nothing and keeps the draw calls; a
// changed widget is rebuilt alone; order, alpha and tree changes still reach the queues.
TEST_F(UIWidgetTest, TheFillPassSkipsWhatDidNotChange) {
    GameObject* wnd = child(layer, "wnd");
    auto* wndPanel = wnd->AddComponent<UIPanel>();
    wndPanel->setDepth(1);
    UISprite* a = sprite(wnd, "a", 1);
    auto* lb = child(wnd, "lb")->AddComponent<UILabel>();
    lb->setText("x");
    lb->setDepth(2);
    UISprite* b = sprite(layer, "b", 0);
    frame();
    // The counts are taken after the first frame has built everything, so the checks below compare
    // against them instead of against fixed totals.
    const int aBuilds = a->geometryBuilds();
    const int lbBuilds = lb->geometryBuilds();
    frames(3);
    EXPECT_EQ(a->geometryBuilds(), aBuilds);
    EXPECT_EQ(lb->geometryBuilds(), lbBuilds);
    ASSERT_NE(a->drawCall(), nullptr);
    EXPECT_EQ(b->drawCall()->renderQueue, 3000);
    EXPECT_EQ(lb->drawCall()->renderQueue, 3002);

    // A new text costs the label exactly one rebuild. Its neighbour in the same panel is not
    // rebuilt, and the queue stays the same.
    lb->setText("longer text");
    frame();
    EXPECT_EQ(lb->geometryBuilds(), lbBuilds + 1);
    EXPECT_EQ(a->geometryBuilds(), aBuilds);
    EXPECT_EQ(lb->drawCall()->renderQueue, 3002);

    // A widget that stops drawing moves the queues after it; the panel's list follows.
    lb->setText("");
    // From here on a (3) sorts after the label (2). While the label is empty a follows b directly
    // at 3001; once the text is back the label takes 3001 and a moves to 3002.
    a->setDepth(3);
    frame();
    EXPECT_EQ(lb->drawCall(), nullptr);
    EXPECT_EQ(a->drawCall()->renderQueue, 3001);
    lb->setText("back");
    frame();
    EXPECT_EQ(lb->drawCall()->renderQueue, 3001);
    EXPECT_EQ(a->drawCall()->renderQueue, 3002);
    ASSERT_EQ(wndPanel->widgets().size(), 2u);
    EXPECT_EQ(wndPanel->widgets()[0], lb);

    // Panel order, panel alpha and activity are seen without any widget changing.
    wndPanel->setDepth(-1);
    frame();
    EXPECT_EQ(lb->drawCall()->renderQueue, 3000);
    EXPECT_EQ(b->drawCall()->renderQueue, 3002);
    wndPanel->setAlpha(0.0f);
    frame();
    EXPECT_EQ(a->drawCall(), nullptr);
    EXPECT_EQ(b->drawCall()->renderQueue, 3000);
    wndPanel->setAlpha(1.0f);
    wnd->SetActive(false);
    frame();
    EXPECT_EQ(a->drawCall(), nullptr);
    wnd->SetActive(true);
    // Disabling only the component drops the label just as an inactive object would, and a takes
    // the first queue.
    lb->setEnabled(false);
    frame();
    EXPECT_EQ(lb->drawCall(), nullptr);
    EXPECT_EQ(a->drawCall()->renderQueue, 3000);
}

// Widgets pinned to the screen's edges and centre stay there when the screen changes, also on a
// screen taller than the design (1136 x 852, the interface then 852 units high).
TEST_F(UIWidgetTest, ScreenAnchorsKeepWidgetsOnTheEdgesAndTheCentre) {
    using A = UIWidget::AxisAnchor;
    using S = UIWidget::AnchorSide;
    using T = UIWidget::AnchorTarget;
    struct Case {
        const char* name;
        A x, y;
        Pivot pivot;
    };
    // Each case pairs its anchors with a different pivot, since the resulting rectangle must not
    // depend on the pivot.
    const Case cases[] = {
        {"topRight", {S::Max, -20}, {S::Max, -10}, Pivot::Center},
        {"bottomLeft", {S::Min, 5}, {S::Min, 0}, Pivot::TopRight},
        {"centre", {S::Center, 30}, {S::Center, 0}, Pivot::Left},
        {"band", {S::Stretch, 10, -10}, {S::Max, 0}, Pivot::Top},
    };
    std::vector<UISprite*> ws;
    GameObject* hud = child(layer, "hud", {100, 50, 0}); // anchors do not care where the parent is
    for (const auto& c : cases) {
        UISprite* w = sprite(hud, c.name, 0);
        w->setDimensions(100, 40);
        w->setRawPivot(c.pivot);
        w->setAnchors(T::Screen, c.x, c.y);
        ws.push_back(w);
    }
    // The rectangle of each widget in the root's space: (x0, y0, x1, y1).
    auto rect = [&](UIWidget* w) {
        // Two opposite corners are enough, as nothing here is rotated. They are turned into the
        // root's space so that the offset of hud and the root's scale drop out.
        Corners wc = w->worldCorners();
        Vector3 a = rootGo->transform()->InverseTransformPoint(wc[0]);
        Vector3 b = rootGo->transform()->InverseTransformPoint(wc[2]);
        return Vector4{a.x, a.y, b.x, b.y};
    };
    auto expectNear = [](Vector4 got, Vector4 want) {
        EXPECT_NEAR(got.x, want.x, 0.01f);
        EXPECT_NEAR(got.y, want.y, 0.01f);
        EXPECT_NEAR(got.z, want.z, 0.01f);
        EXPECT_NEAR(got.w, want.w, 0.01f);
    };
    // The manual height equals the screen height, so one unit is one pixel and half the width is
    // 568. At 640 the topRight case covers x 448 to 548 and y 270 to 310. No frame runs in
    // between, so the new places must be there as soon as the corners are read.
    for (int h : {640, 852}) {
        SCOPED_TRACE(h);
        Screen::setSize(1136, h);
        root->setManualHeight(h);
        const float hw = 568, hh = static_cast<float>(h) / 2;
        expectNear(rect(ws[0]), {hw - 120, hh - 50, hw - 20, hh - 10});
        expectNear(rect(ws[1]), {-hw + 5, -hh, -hw + 105, -hh + 40});
        expectNear(rect(ws[2]), {-20, -20, 80, 20});
        expectNear(rect(ws[3]), {-hw + 10, hh - 40, hw - 10, hh});
        // Stretched between both edges: 1136 less 10 on each side.
        EXPECT_EQ(ws[3]->width(), 1116);
    }
    // On the same screen a constrained root keeps 640 units: the edges are narrower.
    root->setManualHeight(640);
    // The screen is still 1136 x 852, so 640 units of height give 853.33 units of width. The right
    // edge lies at 426.67 and the widget ends 20 before it, at 406.67.
    expectNear(rect(ws[0]), {1136.0f * 640 / 852 / 2 - 120, 270, 1136.0f * 640 / 852 / 2 - 20, 310});
}

// Anchored to its parent, a widget follows the parent's rectangle (a parent that is anchored
// itself moves first) and a clipping panel's region; anchors survive a copy.
TEST_F(UIWidgetTest, ParentAnchorsFollowTheParentAndSurviveACopy) {
    using S = UIWidget::AnchorSide;
    using T = UIWidget::AnchorTarget;
    UISprite* box = sprite(layer, "box", 0);
    box->setDimensions(400, 200);
    UISprite* corner = sprite(box->gameObject(), "corner", 1);
    corner->setDimensions(50, 50);
    // The box reaches from -200 to 200 and from -100 to 100. The left edge goes to -190 and the
    // top edge to 90, which puts the centre of the 50 x 50 sprite at (-165, 65).
    corner->setAnchors(T::Parent, {S::Min, 10}, {S::Max, -10});
    UISprite* fill = sprite(box->gameObject(), "fill", 1);
    // Stretching sets the size as well: 400 - 20 - 20 = 360 and 200 - 20 - 20 = 160.
    fill->setAnchors(T::Parent, {S::Stretch, 20, -20}, {S::Stretch, 20, -20});
    EXPECT_EQ(corner->transform()->localPosition(), Vector3(-165, 65, 0));
    EXPECT_EQ(fill->width(), 360);
    EXPECT_EQ(fill->height(), 160);

    box->setDimensions(600, 300);
    // The left edge goes to -568, so the centre of the 600 wide box lands at -268. S::None leaves
    // the vertical axis alone.
    box->setAnchors(T::Screen, {S::Min, 0}, {S::None});
    frame(); // the next pass applies every anchor, the parent's first
    EXPECT_EQ(box->transform()->localPosition().x, -268);
    // Worked out from the new size of the box: -300 + 10 + 25 = -265 and 150 - 10 - 25 = 115.
    EXPECT_EQ(corner->transform()->localPosition(), Vector3(-265, 115, 0));
    EXPECT_EQ(fill->width(), 560);

    // A clipping panel above gives its clip region.
    GameObject* list = child(layer, "list", {0, 0, 0});
    auto* lp = list->AddComponent<UIPanel>();
    lp->setClipping(UIPanel::Clipping::SoftClip);
    // The region is given as centre and size, so it covers x 0 to 300 and y -200 to 0. Its top
    // left corner is the panel's origin, where the bar is expected.
    lp->setBaseClipRegion({150, -100, 300, 200});
    UISprite* bar = sprite(list, "bar", 0);
    bar->setRawPivot(Pivot::TopLeft);
    bar->setAnchors(T::Parent, {S::Stretch, 0, 0}, {S::Max, 0});
    EXPECT_EQ(bar->transform()->localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(bar->width(), 300);

    GameObject* copy = Instantiate(box->gameObject(), layer);
    auto* copied = copy->findChildExact("corner")->findComponent<UISprite>();
    EXPECT_EQ(copied->anchorTarget(), T::Parent);
    EXPECT_EQ(copied->verticalAnchor().side, S::Max);
    EXPECT_FLOAT_EQ(copied->horizontalAnchor().offset, 10);
    // Without anchors the sprite must stay put when the box shrinks. Still anchored, it would have
    // moved to (-15, 15).
    corner->clearAnchors();
    box->setDimensions(100, 100);
    frame();
    EXPECT_EQ(corner->transform()->localPosition(), Vector3(-265, 115, 0));
}

TEST_F(UIWidgetTest, InheritedAlphaReachesTheGeometry) {
    panel->setAlpha(0.5f);
    auto* parentWidget = child(layer, "p")->AddComponent<UIWidget>();
    parentWidget->setAlpha(0.5f);
    UISprite* s = sprite(parentWidget->gameObject(), "s", 0);
    // The alphas multiply down the tree: 0.5 of the panel times 0.5 of the parent widget times 1
    // of the sprite.
    EXPECT_FLOAT_EQ(s->finalAlpha(), 0.25f);
    frame();
    ASSERT_EQ(s->colors().size(), 4u);
    EXPECT_FLOAT_EQ(s->colors()[0].a, 0.25f);
    int builds = s->geometryBuilds();
    // The alpha is written into the vertex colours, so a change on the panel alone must rebuild
    // the sprite, and only once.
    panel->setAlpha(1.0f);
    frame();
    EXPECT_EQ(s->geometryBuilds(), builds + 1);
    EXPECT_FLOAT_EQ(s->colors()[0].a, 0.5f);
}

TEST_F(UIWidgetTest, FilledSpritesAndTextures) {
    UISprite* s = sprite(layer, "s", 0);
    s->setDimensions(100, 10);
    // With the pivot on the left the sprite runs from x 0 to 100, so a quarter fill ends at 25.
    s->setRawPivot(Pivot::Left);
    s->setType(UISprite::Type::Filled);
    s->setFillDirection(UISprite::FillDirection::Horizontal);
    s->setFillAmount(0.25f);
    frame();
    EXPECT_EQ(s->vertices()[2].x, 25.0f);
    // A value that is not a number is stored as 0, and an empty fill leaves nothing to draw.
    s->setFillAmount(std::nanf(""));
    EXPECT_EQ(s->fillAmount(), 0.0f);
    frame();
    EXPECT_EQ(s->drawCall(), nullptr);

    auto* t = child(layer, "t")->AddComponent<UITexture>();
    frame();
    EXPECT_EQ(t->drawCall(), nullptr); // no texture yet
    t->setMainTexture(std::make_shared<RenderTexture>(512, 256, 24));
    t->makePixelPerfect();
    frame();
    EXPECT_EQ(t->width(), 512);
    EXPECT_NE(t->drawCall(), nullptr);
}

TEST_F(UIWidgetTest, ATextureDrawsTheMaterialItIsGivenAndACopyKeepsItsLook) {
    auto* t = child(layer, "map")->AddComponent<UITexture>();
    t->setDimensions(300, 200);
    // The store takes over the material, so the test keeps only a plain pointer. That pointer
    // stays good as long as the store does not unload the asset.
    auto* mat = AssetStore::adopt(std::make_unique<Material>("ArtResource/UI/texture/map_1.mat", "Unlit/Transparent"));
    mat->properties().setMainTexture("map_1");
    t->setMaterial(mat);
    frame();
    EXPECT_EQ(t->material(), mat);
    EXPECT_EQ(t->pictureName(), "map_1");
    EXPECT_NE(t->drawCall(), nullptr) << "a material alone is something to draw";

    // The widget keeps its material loaded while it shows it.
    EXPECT_EQ(AssetStore::UnloadUnusedAssets(), 0u);
    EXPECT_EQ(t->material(), mat);

    // The copy is checked by shader and picture name, as it need not share the same material
    // object.
    GameObject* copy = Instantiate(t->gameObject(), layer);
    auto* ct = copy->GetComponent<UITexture>();
    ASSERT_NE(ct, nullptr);
    ASSERT_NE(ct->material(), nullptr);
    EXPECT_EQ(ct->material()->shaderName(), "Unlit/Transparent");
    EXPECT_EQ(ct->pictureName(), "map_1");

    // An own texture wins over the material's; clearing both leaves nothing to draw.
    t->setMainTexture(std::make_shared<Texture>("login_bg", 4, 4));
    EXPECT_EQ(t->pictureName(), "login_bg");
    t->setMainTexture(nullptr);
    t->setMaterial(nullptr);
    frame();
    EXPECT_EQ(t->pictureName(), "");
    EXPECT_EQ(t->drawCall(), nullptr);
}

TEST_F(UIWidgetTest, ClippingPanelVisibilityAndCorners) {
    panel->setClipping(UIPanel::Clipping::SoftClip);
    panel->setBaseClipRegion({0, 0, 200, 100});
    // The offset moves the region without resizing it: x -50 to 150 and y -50 to 50. The sprite at
    // -200 falls outside, and viewSize stays 200 x 100.
    panel->setClipOffset({50, 0});
    UISprite* inside = sprite(layer, "in", 0);
    UISprite* outside = sprite(layer, "out", 0);
    outside->transform()->setLocalPosition({-200, 0, 0});
    frame();
    EXPECT_TRUE(inside->isVisible());
    EXPECT_FALSE(outside->isVisible());
    Corners c = panel->localCorners();
    EXPECT_EQ(c[0], Vector3(-50, -50, 0));
    EXPECT_EQ(c[2], Vector3(150, 50, 0));
    EXPECT_EQ(panel->viewSize(), Vector2(200, 100));
    // Without clipping the view is the interface screen.
    panel->setClipping(UIPanel::Clipping::None);
    EXPECT_EQ(panel->viewSize(), Vector2(1136, 640));
}

TEST_F(UIWidgetTest, CallbacksMayDestroyWidgetsAndPanelsDuringTheFill) {
    GameObject* wnd = child(layer, "wnd");
    wnd->AddComponent<UIPanel>()->setDepth(2);
    UISprite* first = sprite(wnd, "first", 0);
    UISprite* second = sprite(wnd, "second", 1);
    UISprite* later = sprite(layer, "later", 0);
    (void)second;
    // The callback runs in the middle of a fill and removes a widget that the same pass still has
    // ahead of it. The pass must get past the gap.
    first->onPostFill = [&](UIWidget*, auto&, auto&, auto&) {
        Object::DestroyImmediate(wnd->findChild("second"));
        UISystem::fill(); // a nested pass is ignored
    };
    frame();
    EXPECT_EQ(wnd->findChildExact("second"), nullptr);
    EXPECT_NE(later->drawCall(), nullptr);
    // The second round goes further: the callback destroys the panel being filled together with
    // the very sprite that called it.
    first->onPostFill = [&](UIWidget*, auto&, auto&, auto&) { Object::DestroyImmediate(wnd); };
    // An unchanged widget is not filled again, so without this mark the new callback would not
    // run.
    first->markChanged();
    frame();
    EXPECT_EQ(layer->findChildExact("wnd"), nullptr);
    // Only the layer's own panel is left. The frame after it must get through without the
    // destroyed ones.
    EXPECT_EQ(UIPanel::list().size(), 1u);
    frame();
}

TEST_F(UIWidgetTest, AtlasFilesAreChecked) {
    // Refused are a negative width, a border with fewer than four numbers and an atlas without a
    // name.
    EXPECT_FALSE(UIAtlas::fromJson(R"({"name":"A","sprites":[{"name":"x","w":-1,"h":2}]})", "bad"));
    EXPECT_FALSE(UIAtlas::fromJson(R"({"name":"A","sprites":[{"name":"x","w":1,"h":2,"border":[1]}]})", "bad"));
    EXPECT_FALSE(UIAtlas::fromJson(R"({"sprites":[]})", "bad"));
    // Of two sprites with the same name the first one counts, so b keeps width 1 and is listed
    // once. The list keeps the file's order, and the filter "a" lets a and ab through but not b.
    auto a = UIAtlas::fromJson(R"({"name":"A","sprites":[{"name":"b","w":1,"h":1},{"name":"a","w":2,"h":2},
                                  {"name":"b","w":9,"h":9},{"name":"ab","w":3,"h":3}]})",
                               "dup");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->getSprite("b")->width, 1);
    EXPECT_EQ(a->getListOfSprites(), (std::vector<std::string>{"b", "a", "ab"}));
    EXPECT_EQ(a->getListOfSprites("a"), (std::vector<std::string>{"a", "ab"}));
}

} // namespace
