#pragma once
// The tooltip and translation services on the window framework's blank layouts, with the player
// state's managers, tables written in the test and the tip windows' upward calls answered here.
#include "features/player/tests/PlayerTestSupport.h"
#include "features/settings/TipsManager.h"
#include "features/settings/TipsServices.h"
#include "features/settings/TranslatManager.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <gtest/gtest.h>

namespace kt::testing {

// The tooltip manager with its templates loaded: installed when missing, then `frame` stepped while
// the templates load.
template <class Frame> TipsManager& loadedTips(Frame&& frame) {
    if (!Global::get<TipsManager>()) {
        Global::install<TipsManager>();
        frame();
        frame();
    }
    return *Global::get<TipsManager>();
}

class TipsTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        UIScreen::Instance().setScreenSize(1136, 640);
        TipsHooks::reset();
    }
    void TearDown() override {
        TipsHooks::reset();
        UIScreen::Instance().setScreenSize(1136, 640);
        PlayerTest::TearDown();
    }
    // The tooltip manager with its templates loaded.
    TipsManager& tips() {
        return loadedTips([this] { frame(); });
    }
    // A node on the tips layer at a local position (the layer's origin is the screen centre).
    engine::GameObject* nodeAt(float x, float y) {
        auto* go = engine::GameObject::Create("icon", Global::use<UIManager>().tipsLayer.get());
        go->transform()->setLocalPosition({x, y, 0.0f});
        return go;
    }
    static engine::GameObject* tipsLayer() { return Global::use<UIManager>().tipsLayer.get(); }
    // A label whose laid-out height is fixed at `h`.
    static void fixHeight(engine::ui::UILabel* label, int h) {
        ASSERT_TRUE(label);
        label->setOverflowMethod(engine::ui::UILabel::Overflow::ClampContent);
        label->setHeight(h);
    }
    static void press(engine::GameObject* go, bool down) { engine::ui::UIEventListener::get(go)->onPress(go, down); }
    static void drag(engine::GameObject* go) { engine::ui::UIEventListener::get(go)->onDrag(go, {3.0f, 0.0f}); }
};

} // namespace kt::testing
