#pragma once
// Shared set-up of the tests of tabs, bars, buttons, text pieces, utilities and animation
// components: a small interface (root of manual height 640, its camera, one panel on a
// 1136 x 640 screen, so one pixel is one unit), the interface's behaviours registered, and every
// installed service put back after each test.
#include "core/config/AppConfig.h"
#include "core/sound/SoundManager.h"
#include "core/testing/CoreFixture.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/TouchInput.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISystem.h"
#include "ui/utils/UIUtils.h"
#include "ui/widgets/WidgetRegistration.h"
#include "ui/windows/UIServices.h"

#include <map>
#include <string>
#include <vector>

namespace kt::testing {

struct FakeMainChar {
    std::map<int32_t, int64_t> attrs;
    int64_t maxPhy = 0;
};

class WidgetTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        registerWidgetComponents();
        engine::ui::Screen::setSize(1136, 640);
        AppConfig::Language = ELanguage::EN;
        resetUIServices();
        rootGo = engine::GameObject::Create("UIRoot");
        rootGo->AddComponent<engine::ui::UIRoot>();
        engine::GameObject* cam = engine::GameObject::Create("Camera", rootGo);
        cam->AddComponent<engine::ui::UICamera>();
        layer = engine::GameObject::Create("Layer", rootGo);
        panel = layer->AddComponent<engine::ui::UIPanel>();
    }

    void TearDown() override {
        resetUIServices();
        Services<MainCharServices>::reset();
        Services<ResourceTypeServices>::reset();
        IBaseSoundManager::p_soundmgr = nullptr;
        engine::ui::UIAtlas::unregisterAll();
        AppConfig::Language = ELanguage::EN;
        CoreTest::TearDown();
    }

    engine::GameObject* child(engine::GameObject* parent, const char* name, engine::Vector3 pos = {}) {
        engine::GameObject* go = engine::GameObject::Create(name, parent ? parent : layer);
        go->transform()->setLocalPosition(pos);
        return go;
    }

    // A sprite with a collider fitted to it, carrying T.
    template <class T> T* touchable(const char* name, engine::Vector3 pos, engine::GameObject* parent = nullptr) {
        engine::GameObject* go = child(parent, name, pos);
        auto* s = go->AddComponent<engine::ui::UISprite>();
        s->setSpriteName("btn");
        s->setDimensions(100, 60);
        engine::ui::BoxCollider::addWidgetCollider(go);
        return go->AddComponent<T>();
    }

    // Interface units to screen pixels (the layer sits at the screen centre).
    static engine::Vector2 px(float x, float y) { return {568.0f + x, 320.0f + y}; }
    static engine::Vector2 px(const engine::GameObject* go) { return engine::ui::UICamera::screenPointOf(go); }

    void press(const engine::GameObject* go, int finger = 1) {
        engine::ui::TouchInput::touchDown(finger, px(go));
        frame();
    }
    void release(engine::Vector2 at, int finger = 1) {
        engine::ui::TouchInput::touchUp(finger, at);
        frame();
    }
    void tap(const engine::GameObject* go, int finger = 1) {
        engine::Vector2 at = px(go);
        press(go, finger);
        release(at, finger);
    }

    std::shared_ptr<FakeMainChar> useMainChar() {
        auto mc = std::make_shared<FakeMainChar>();
        Services<MainCharServices>::get().getAttrValueInt64 = [mc](int32_t key) {
            return mc->attrs.count(key) ? mc->attrs[key] : int64_t(0);
        };
        Services<MainCharServices>::get().getMaxPhyValue = [mc] { return mc->maxPhy; };
        return mc;
    }

    engine::GameObject* rootGo = nullptr;
    engine::GameObject* layer = nullptr;
    engine::ui::UIPanel* panel = nullptr;
};

} // namespace kt::testing
