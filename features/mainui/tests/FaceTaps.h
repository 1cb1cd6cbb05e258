#pragma once
// A player's taps across a control's face, not only at its centre: a control that another lies
// over in part still takes a tap at its middle and loses those near the covered edge. Also the
// points of the whole screen, for a background that must take a tap wherever it lands, and the
// clipping panel, if any, that cuts away part of what should show whole.
#include "engine/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/PlayerTap.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIWidget.h"
#include "ui/root/UIManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kt::testing {

// The centre of the control's collider and a point a few units inside each of its corners, as
// screen pixels of the interface camera; none without a collider or a camera.
inline std::vector<engine::Vector2> facePoints(const engine::GameObject* go, float inset = 3.0f) {
    const auto* box = go ? go->findComponent<engine::ui::BoxCollider>() : nullptr;
    const engine::ui::UICamera* cam = engine::ui::UICamera::mainCamera();
    if (!box || !cam) {
        return {};
    }
    const engine::Vector3 c = box->center();
    const float hx = std::max(0.0f, box->size().x / 2.0f - inset);
    const float hy = std::max(0.0f, box->size().y / 2.0f - inset);
    std::vector<engine::Vector2> out;
    for (const auto& [dx, dy] : {std::pair{0.0f, 0.0f}, {-hx, hy}, {hx, hy}, {hx, -hy}, {-hx, -hy}}) {
        out.push_back(cam->worldToScreenPoint(go->transform()->TransformPoint({c.x + dx, c.y + dy, 0.0f})));
    }
    return out;
}

// A grid of points over the whole screen, its edges and corners among them, a pixel inside.
inline std::vector<engine::Vector2> screenPoints(int steps = 6) {
    const float w = static_cast<float>(engine::ui::Screen::width()) - 2.0f;
    const float h = static_cast<float>(engine::ui::Screen::height()) - 2.0f;
    std::vector<engine::Vector2> out;
    for (int i = 0; i <= steps; ++i) {
        for (int j = 0; j <= steps; ++j) {
            out.push_back({1.0f + w * static_cast<float>(i) / static_cast<float>(steps),
                           1.0f + h * static_cast<float>(j) / static_cast<float>(steps)});
        }
    }
    return out;
}

// The clipping panel above `go` that cuts away some of its widget's rectangle (the path of that
// panel's object), or "" when every clip above holds all of it.
inline std::string clippedBy(const engine::GameObject* go) {
    const auto* w = go ? go->findComponent<engine::ui::UIWidget>() : nullptr;
    if (!w) {
        return "no widget";
    }
    const engine::ui::Corners c = w->worldCorners();
    for (const engine::GameObject* p = go->parent(); p; p = p->parent()) {
        const auto* panel = p->GetComponent<engine::ui::UIPanel>();
        if (!panel || !panel->hasClipping()) {
            continue;
        }
        const engine::ui::Corners r = panel->worldCorners();
        constexpr float slack = 1e-4f;
        for (const engine::Vector3& v : {c[0], c[2]}) {
            if (v.x < r[0].x - slack || v.x > r[2].x + slack || v.y < r[0].y - slack || v.y > r[2].y + slack) {
                return engine::ui::PlayerTap::pathOf(p);
            }
        }
    }
    return "";
}

// A phone screen wider than the design's aspect while it lives, fitted as the client fits a screen
// (the interface stays 640 units high and grows wider); the design's screen again afterwards.
class WideScreen {
public:
    explicit WideScreen(engine::GameObject* uiRoot, int width = 2340, int height = 1080)
        : m_root(uiRoot ? uiRoot->findComponent<engine::ui::UIRoot>() : nullptr) {
        engine::ui::Screen::setSize(width, height);
        UIScreen::Instance().adaptiveUI(m_root);
    }
    ~WideScreen() {
        engine::ui::Screen::setSize(1136, 640);
        UIScreen::Instance().adaptiveUI(m_root);
    }
    WideScreen(const WideScreen&) = delete;
    WideScreen& operator=(const WideScreen&) = delete;

private:
    engine::ui::UIRoot* m_root;
};

// A player's tap at a pixel meant for `go`, through the interface camera's hit test; `frame` runs
// one frame. Fails, touching nothing, when the hit test answers something else there.
template <class Frame>
::testing::AssertionResult tapAt(const engine::GameObject* go, engine::Vector2 at, Frame&& frame) {
    engine::ui::PlayerTap finger(1);
    if (!finger.begin(go, at)) {
        return ::testing::AssertionFailure() << "at (" << at.x << ", " << at.y << "): " << finger.missed();
    }
    frame();
    finger.end();
    frame();
    return ::testing::AssertionSuccess();
}

} // namespace kt::testing
