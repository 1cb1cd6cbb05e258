// Sorting effects just above a widget: material copies, the render queue that follows the
// widget's draw call, and the clip rectangle of the widget's panel.
#include "ui/tests/FlyTestSupport.h"

#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "ui/effects/Renderer.h"
#include "ui/effects/UISortBehaviour.h"

#include <gtest/gtest.h>

namespace kt::testing {
namespace {

using engine::GameObject;

// Effects are made through the manager rather than by adding the component by hand, so the tests
// see the sorting set up as the manager leaves it.
class UISortBehaviourTest : public EffectTest {
protected:
    // A fresh copy of the fixture effect under the widget's object.
    GameObject* effect() {
        // No widget is passed, so the effect sorts against the one on `holder`. The frame must run
        // before the object is read, because the copy does not exist until then.
        const int32_t key =
            mgr->addUIParticleFX("W", "", "FxGlow", holder, 0, 0, 0, 0, true, nullptr, nullptr, 1, 1.0f, false, false);
        frame();
        return mgr->getFXByKey(key)->p_go.get();
    }
    static Renderer* rendererOf(GameObject* go) { return go->findComponent<Renderer>(); }
};

TEST_F(UISortBehaviourTest, RenderersGetOneCopyPerSourceMaterialAndTheSourcesStayAsTheyWere) {
    GameObject* go = effect();
    Renderer* root = rendererOf(go);
    Renderer* spark = rendererOf(go->findChildExact("spark"));
    ASSERT_TRUE(root && spark);
    ASSERT_EQ(root->sharedMaterials.size(), 1u);
    ASSERT_EQ(spark->sharedMaterials.size(), 2u) << "an empty slot is dropped";
    EXPECT_EQ(root->sharedMaterials[0], spark->sharedMaterials[0]) << "one copy per source";
    EXPECT_EQ(root->sharedMaterials[0]->name(), "fx_glow_add (Instance)");
    // Three filled slots but two distinct sources: the root and the spark share one copy, and the
    // spark's other material has its own.
    EXPECT_EQ(go->findComponent<UISortBehaviour>()->materials().size(), 2u);
    EXPECT_EQ(go->layer(), 5);
    EXPECT_EQ(go->findChildExact("spark")->layer(), 5);

    // Looks up the shared source itself. Its queue is still 3000 with no writes, which shows that
    // sorting touched the copies alone.
    auto source = RenderMaterial::shared("fx_glow_add", "", "", 0);
    EXPECT_EQ(source->renderQueue(), 3000);
    EXPECT_EQ(source->renderQueueWrites(), 0);
    EXPECT_EQ(source->shaderName(), "Particles/Additive");
}

TEST_F(UISortBehaviourTest, TheQueueFollowsTheWidgetsDrawCallInTheSameFrame) {
    GameObject* go = effect();
    frame();
    ASSERT_TRUE(widget->drawCall());
    EXPECT_EQ(widget->drawCall()->renderQueue, 3000);
    auto* sort = go->findComponent<UISortBehaviour>();
    // One above the widget's draw call: 3000 + 1.
    EXPECT_EQ(sort->lastRenderQueue(), 3001);
    for (auto& m : sort->materials()) {
        EXPECT_EQ(m->renderQueue(), 3001);
    }

    // Five sprites drawn earlier push the widget's draw call from 3000 to 3005. A single frame
    // follows, so the effect has to read the new queue after the panel has set it, or it would
    // still show 3001.
    for (int i = 0; i < 5; ++i) {
        addEarlierSprite();
    }
    frame();
    EXPECT_EQ(widget->drawCall()->renderQueue, 3005);
    EXPECT_EQ(sort->lastRenderQueue(), 3006);
    const int writes = sort->materials().front()->renderQueueWrites();
    frames(3);
    EXPECT_EQ(sort->materials().front()->renderQueueWrites(), writes) << "written only when it changes";

    // A disabled widget loses its draw call, which leaves no queue to follow.
    widget->setEnabled(false);
    frame();
    EXPECT_EQ(sort->lastRenderQueue(), 0) << "a widget that is not drawn puts the effect at 0";
    EXPECT_EQ(sort->materials().front()->renderQueue(), 0);
}

TEST_F(UISortBehaviourTest, ClippedEffectsUseTheRectShaderAndThePanelsViewportRectangle) {
    auto* panel = holder->AddComponent<engine::ui::UIPanel>();
    panel->setClipping(engine::ui::UIPanel::Clipping::SoftClip);
    panel->setBaseClipRegion({0, 0, 568, 320});
    // The widget is given explicitly this time, and the last argument asks for clipping to its
    // panel.
    const int32_t key =
        mgr->addUIParticleFX("W", "", "FxGlow", holder, 0, 0, 0, 0, true, nullptr, widget, 1, 1.0f, false, true);
    frame();
    GameObject* go = mgr->getFXByKey(key)->p_go.get();
    auto* sort = go->findComponent<UISortBehaviour>();
    EXPECT_TRUE(sort->isRect);
    EXPECT_TRUE(sort->hasSetRect());
    const auto& mats = sort->materials();
    ASSERT_EQ(mats.size(), 2u);
    EXPECT_EQ(mats[0]->shaderName(), UISortBehaviour::RECT_SHADER);
    EXPECT_EQ(mats[0]->mainTexture(), "glow");

    auto* cam = engine::ui::UICamera::mainCamera();
    ASSERT_TRUE(cam);
    auto corners = panel->worldCorners();
    // Corners 0 and 2 are opposite ones, the lowest and the highest, so two points describe the
    // rectangle. The shader vector is ordered min x, max x, min y, max y, not as two corner
    // points.
    engine::Vector2 lo = cam->worldToViewportPoint(corners[0]);
    engine::Vector2 hi = cam->worldToViewportPoint(corners[2]);
    EXPECT_EQ(mats[1]->getVector("_Rect"), (engine::ui::Vector4{lo.x, hi.x, lo.y, hi.y}));
    // A centred half-screen panel covers the middle half of the viewport.
    EXPECT_NEAR(lo.x, 0.25f, 1e-5f);
    EXPECT_NEAR(hi.y, 0.75f, 1e-5f);
}

TEST_F(UISortBehaviourTest, TheCopiesGoWithTheComponent) {
    GameObject* go = effect();
    // The list is copied before the object is destroyed, because the component that holds it is
    // gone after the next frame.
    auto mats = go->findComponent<UISortBehaviour>()->materials();
    engine::Object::Destroy(go);
    frame();
    for (auto& m : mats) {
        EXPECT_TRUE(m->destroyed());
    }
    EXPECT_FALSE(RenderMaterial::shared("fx_glow_add", "", "", 0)->destroyed()) << "the sources stay";
}

} // namespace
} // namespace kt::testing
