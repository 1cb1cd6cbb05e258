/*
 * Checks how the interface fits itself to the screen and how the manager drives its layers, camera
 * and windows. The screen tests set a pixel size, run adaptiveUI on the root and then compare the
 * resulting units or the corners of anchored widgets. The manager tests call start or setUI again
 * on the shared UIManager and read back the state of its layers, the camera and the open windows.
 * UIScreen, the language setting and the service hooks are shared state, so a size or language
 * must be set before the call that reads it.
 */
#include "defs/WndNameDefine.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"
#include "ui/tests/UiTestSupport.h"

#include <gmock/gmock.h>

namespace kt::testing {
namespace {

using ::testing::ElementsAre;

using UIManagerTest = WndTest;

TEST_F(UIManagerTest, ScreenFitKeeps1136UnitsOfWidth) {
    struct Case {
        int w, h;
        bool useH;
        float change;
        int manualHeight;
        int uiW, uiH;
    };
    // Screens at least as wide as 1136:640 keep 640 units of height and gain width: 1920 * 640 /
    // 1080 = 1137.8, rounded to 1138. Narrower ones keep 1136 units of width and gain height: 768
    // * 1136 / 1024 = 852, with a change scale of 640 / 852 = 0.751. The scale comes from the
    // unrounded height: for 960x640 it is 640 / 757.33 = 0.84507, while the height itself is cut
    // to 757.
    const Case cases[] = {
        {1920, 1080, true, 1.0f, 640, 1138, 640},       {1136, 640, true, 1.0f, 640, 1136, 640},
        {1024, 768, false, 0.7511737f, 852, 1136, 852}, {1280, 800, false, 0.9014084f, 710, 1136, 710},
        {960, 640, false, 0.8450705f, 757, 1136, 757},
    };
    auto* root = rootGo->findComponent<engine::ui::UIRoot>();
    for (const Case& c : cases) {
        engine::ui::Screen::setSize(c.w, c.h);
        UIScreen& s = UIScreen::Instance();
        s.adaptiveUI(root);
        EXPECT_EQ(s.isUseH, c.useH) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(s.GetChangeScale(), c.change) << c.w << "x" << c.h;
        EXPECT_EQ(root->manualHeight(), c.manualHeight) << c.w << "x" << c.h;
        EXPECT_EQ(s.getScreenW(), c.uiW) << c.w << "x" << c.h;
        EXPECT_EQ(s.getScreenH(), c.uiH) << c.w << "x" << c.h;
    }
    engine::ui::Screen::setSize(1920, 1080);
    UIScreen::Instance().adaptiveUI(root);
    // The scale is units per pixel: 640 units spread over 1080 pixels. On this wide screen the
    // camera's field of view passes through unchanged.
    EXPECT_FLOAT_EQ(UIScreen::Instance().GetScale(), 640.0f / 1080.0f);
    EXPECT_FLOAT_EQ(UIScreen::GetCameraFov(30.0f), 30.0f);
}

// A HUD pinned to the screen's corners stays in them whatever the screen: also on one taller than
// the design, where the interface grows to 852 units high.
TEST_F(UIManagerTest, ScreenPinnedWidgetsStayOnTheEdgesOfEveryScreen) {
    using S = engine::ui::UIWidget::AnchorSide;
    using T = engine::ui::UIWidget::AnchorTarget;
    auto* root = rootGo->findComponent<engine::ui::UIRoot>();
    engine::GameObject* layer = Global::use<UIManager>().mainUILayer.get();
    ASSERT_NE(layer, nullptr);
    auto* topLeft = engine::GameObject::Create("topLeft", layer)->AddComponent<engine::ui::UIWidget>();
    topLeft->setDimensions(200, 80);
    topLeft->setAnchors(T::Screen, {S::Min, 10}, {S::Max, -10});
    auto* bottomRight = engine::GameObject::Create("bottomRight", layer)->AddComponent<engine::ui::UIWidget>();
    bottomRight->setDimensions(120, 120);
    bottomRight->setAnchors(T::Screen, {S::Max, -10}, {S::Min, 10});
    // Corners are taken into the root's local space so that they can be compared in interface
    // units, whatever scale the root has. Index 1 is the top left corner and index 3 the bottom
    // right.
    auto inRoot = [&](engine::ui::UIWidget* w, int corner) {
        return rootGo->transform()->InverseTransformPoint(w->worldCorners()[static_cast<size_t>(corner)]);
    };
    struct Case {
        int w, h;
        float halfW, halfH;
    };
    // The half sizes are measured from the centre of the screen and are not rounded: 1920 * 640 /
    // 1080 / 2 = 568.8889, not half of 1138.
    for (const Case& c : {Case{1136, 852, 568, 426}, Case{1136, 640, 568, 320}, Case{1920, 1080, 568.8889f, 320}}) {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h);
        engine::ui::Screen::setSize(c.w, c.h);
        UIScreen::Instance().adaptiveUI(root);
        // The anchors follow the new size during the frame, so the corners are read only after it.
        frame();
        const engine::Vector3 tl = inRoot(topLeft, 1);
        const engine::Vector3 br = inRoot(bottomRight, 3);
        // At 1136x852 the top left corner is expected at (-558, 416) and the bottom right at (558,
        // -416).
        EXPECT_NEAR(tl.x, -c.halfW + 10, 0.01);
        EXPECT_NEAR(tl.y, c.halfH - 10, 0.01);
        EXPECT_NEAR(br.x, c.halfW - 10, 0.01);
        EXPECT_NEAR(br.y, -c.halfH + 10, 0.01);
    }
}

TEST_F(UIManagerTest, StartFindsTheLayersAndMirrorsTheCameraOnlyForArabic) {
    UIManager& ui = Global::use<UIManager>();
    EXPECT_EQ(ui.wndLayer.get(), rootGo->findChild("WndLayer"));
    EXPECT_EQ(ui.msgLayer.get(), rootGo->findChild("MsgLayer"));
    EXPECT_EQ(ui.uiEffectLayer.get(), rootGo->findChild("UIEffectLayer"));
    ASSERT_TRUE(ui.uiCamera);
    EXPECT_FALSE(ui.uiCamera->mirrored());

    AppConfig::Language = ELanguage::AR;
    // The language is read in start, so it has to run again after the change.
    ui.start();
    EXPECT_TRUE(ui.uiCamera->mirrored());

    // With the camera effects installed, their mirror component does it.
    std::vector<std::string> mirrored;
    // Installed only after the previous start, so the single recorded name comes from the next
    // one, which passes the camera's object.
    Services<UIFactories>::get().mirrorCamera = [&](engine::GameObject& go) { mirrored.push_back(go.name()); };
    ui.start();
    EXPECT_THAT(mirrored, ElementsAre("Camera"));
}

TEST_F(UIManagerTest, SetUiSwitchesTheWindowLayersAndOpensTheInterfaceOfTheMode) {
    registerWnd(std::string(WndNameDefine::MAIN_UI), WindowLayer::MainUI);
    registerWnd(std::string(WndNameDefine::BATTLE_WND), WindowLayer::MainUI);
    UIManager& ui = Global::use<UIManager>();
    // Mode 3 opens neither registered window. Mode 2 comes before mode 1 so that the window layer
    // is really off when mode 1 has to switch it back on.
    ui.setUI(3);
    EXPECT_FALSE(pw->isHaveOpenWnd());
    ui.setUI(2);
    EXPECT_FALSE(ui.wndLayer->activeSelf());
    EXPECT_FALSE(ui.wndBgLayer->activeSelf());
    EXPECT_FALSE(ui.popWndLayer->activeSelf());
    // The battle window opens although the three window layers are off, as it is registered on the
    // main interface layer.
    EXPECT_TRUE(pw->isOpen(WndNameDefine::BATTLE_WND));
    ui.setUI(1);
    EXPECT_TRUE(ui.wndLayer->activeSelf());
    EXPECT_TRUE(pw->isOpen(WndNameDefine::MAIN_UI));
}

TEST_F(UIManagerTest, DestroyManagerReleasesItsAssetWhenItsObjectGoes) {
    engine::GameObject* go = engine::GameObject::Create("effect");
    go->AddComponent<DestroyManager>()->prefabPath = "Prefabs/PublishEffects/UI/glow.prefab";
    engine::Object::Destroy(go);
    // The release happens when the object is really destroyed, at the end of the frame, and the
    // exact match on the list also rules out a second release.
    frame();
    EXPECT_THAT(assets->releasedNames, ElementsAre("Prefabs/PublishEffects/UI/glow.prefab"));
}

} // namespace
} // namespace kt::testing
