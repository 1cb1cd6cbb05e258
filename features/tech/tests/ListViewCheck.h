#pragma once
// What a window's list shows, measured on the screen as the interface camera draws it: the view
// its clip leaves, and the drawn parts (sprites, and labels that hold a text) of the rows it shows
// or of any object under a clip. A part a clip cuts at rest lies past the view; past the view's
// side no drag of the list ever brings it in.
#include "engine/GameObject.h"
#include "engine/ui/PlayerTap.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "ui/grid/QVGridList.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace kt::testing {

// A rectangle of the screen, in pixels.
struct Pixels {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    static Pixels of(const engine::ui::Corners& corners) {
        const engine::ui::UICamera* cam = engine::ui::UICamera::mainCamera();
        Pixels r{1e9f, 1e9f, -1e9f, -1e9f};
        for (const engine::Vector3& c : corners) {
            const engine::Vector2 px = cam ? cam->worldToScreenPoint(c) : engine::Vector2{c.x, c.y};
            r.x0 = std::min(r.x0, px.x);
            r.y0 = std::min(r.y0, px.y);
            r.x1 = std::max(r.x1, px.x);
            r.y1 = std::max(r.y1, px.y);
        }
        return r;
    }
    // Half a pixel of slack: a part fitted to the view's edge may differ from it by rounding.
    bool holds(const Pixels& o) const {
        constexpr float SLACK = 0.5f;
        return o.x0 >= x0 - SLACK && o.y0 >= y0 - SLACK && o.x1 <= x1 + SLACK && o.y1 <= y1 + SLACK;
    }
    std::string text() const {
        auto n = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
        return "(" + n(x0) + ", " + n(y0) + ")-(" + n(x1) + ", " + n(y1) + ")";
    }
};

// The clipping panel that makes the list's view: the one on its content node's parent; none when
// that parent has no clip.
inline const engine::ui::UIPanel* listView(const QVGridList& list) {
    const engine::GameObject* holder = list.gameObject()->parent();
    const auto* panel = holder ? holder->findComponent<engine::ui::UIPanel>() : nullptr;
    return panel && panel->hasClipping() ? panel : nullptr;
}

// The parts below `go`, itself included, that draw: active sprites, and labels with a text.
inline std::vector<const engine::ui::UIWidget*> drawnParts(engine::GameObject* go) {
    std::vector<const engine::ui::UIWidget*> out;
    if (!go || !go->activeInHierarchy()) {
        return out;
    }
    if (const auto* sp = go->findComponent<engine::ui::UISprite>(); sp && sp->enabled()) {
        out.push_back(sp);
    }
    if (const auto* lb = go->findComponent<engine::ui::UILabel>(); lb && lb->enabled() && !lb->text().empty()) {
        out.push_back(lb);
    }
    for (size_t i = 0; i < go->childCount(); ++i) {
        auto more = drawnParts(go->child(i));
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

// One line per drawn part below `go` that reaches past `view`, with where it lies.
inline std::string pastView(const engine::ui::UIPanel& view, engine::GameObject* go) {
    const Pixels shown = Pixels::of(view.worldCorners());
    std::string out;
    for (const engine::ui::UIWidget* part : drawnParts(go)) {
        const Pixels at = Pixels::of(part->worldCorners());
        if (!shown.holds(at)) {
            const auto* lb = dynamic_cast<const engine::ui::UILabel*>(part);
            out += "\n  " + engine::ui::PlayerTap::pathOf(part->gameObject()) +
                   (lb ? " '" + lb->text().substr(0, 30) + "'" : "") + " spans " + at.text() + " past the view " +
                   shown.text();
        }
    }
    return out;
}

// One line per drawn part below `go` that a clip above it cuts.
inline std::string clippedParts(engine::GameObject* go) {
    std::string out;
    for (const engine::GameObject* g = go ? go->parent() : nullptr; g; g = g->parent()) {
        const auto* panel = g->findComponent<engine::ui::UIPanel>();
        if (panel && panel->enabled() && panel->hasClipping()) {
            out += pastView(*panel, go);
        }
    }
    return out;
}

// One line per drawn part of a row the list shows that reaches past the list's view; a line that
// says so when the list has no view of its own or shows no row.
inline std::string rowsPastView(const QVGridList* list) {
    if (!list) {
        return "\n  no list";
    }
    const engine::ui::UIPanel* view = listView(*list);
    if (!view) {
        return "\n  " + engine::ui::PlayerTap::pathOf(list->gameObject()) + ": the list's parent has no clip";
    }
    std::string out;
    bool shown = false;
    for (const auto& row : list->getAllCells()) {
        if (row && row->activeInHierarchy()) {
            shown = true;
            out += pastView(*view, row.get());
        }
    }
    if (!shown) {
        return "\n  " + engine::ui::PlayerTap::pathOf(list->gameObject()) + " shows no row";
    }
    return out;
}

} // namespace kt::testing
