#pragma once
// A small interface for toolkit tests: a root with the manual height 640, its camera and one
// panel, on a 1136 x 640 screen (one screen pixel is one interface unit).
#include "engine/testing/EngineFixture.h"
#include "engine/ui/TouchInput.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"

namespace kt::testing {

class UITest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::ui::Screen::setSize(1136, 640);
        rootGo = engine::GameObject::Create("UIRoot");
        root = rootGo->AddComponent<engine::ui::UIRoot>();
        cameraGo = engine::GameObject::Create("Camera", rootGo);
        camera = cameraGo->AddComponent<engine::ui::UICamera>();
        layer = engine::GameObject::Create("Layer", rootGo);
        panel = layer->AddComponent<engine::ui::UIPanel>();
    }

    // A child object at a local position.
    engine::GameObject* child(engine::GameObject* parent, const char* name, engine::Vector3 pos = {}) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        go->transform()->setLocalPosition(pos);
        return go;
    }

    // Interface units to screen pixels for this setup (the layer sits at the screen centre).
    static engine::Vector2 px(float x, float y) { return {568.0f + x, 320.0f + y}; }

    void tap(engine::Vector2 at, int finger = 1) {
        engine::ui::TouchInput::touchDown(finger, at);
        frame();
        engine::ui::TouchInput::touchUp(finger, at);
        frame();
    }

    engine::GameObject* rootGo = nullptr;
    engine::ui::UIRoot* root = nullptr;
    engine::GameObject* cameraGo = nullptr;
    engine::ui::UICamera* camera = nullptr;
    engine::GameObject* layer = nullptr;
    engine::ui::UIPanel* panel = nullptr;
};

} // namespace kt::testing
