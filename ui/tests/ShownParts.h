#pragma once
// Where what a window shows lies, and whether a player's taps reach it, on the shipped layouts:
// the drawn parts (sprites, textures, and labels that hold a text) of a list's shown rows or of
// anything under a clip, against the view that clip leaves; the taps across a control's face,
// through the interface camera's hit test; and the package's own texts (ShippedTexts.h), so that a
// label measures as wide as a player reads it.
//
// Every measure is in the layout's units, seen from one node (the view's, the row's or the
// list content's), with half a unit of slack for rounding. A label counts by its whole
// rectangle: with the shipped texts in place, that rectangle is what the player reads. A part
// under a nested clip inside the measured branch (a row's own small list) counts only by what
// that clip leaves of it; what the nested clip cuts is not drawn.
#include "core/Args.h"
#include "core/Services.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/testing/SourcePaths.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/PlayerTap.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIWidget.h"
#include "ui/grid/QVGridList.h"
#include "ui/root/UIManager.h"
#include "ui/tests/ShippedTexts.h"
#include "ui/windows/UIServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace kt::testing {

// ---------------------------------------------------------------------------------------------
// Drawn parts and where they lie.

// A rectangle in the space of some node.
struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool holds(const Box& o, float slack = 0.5f) const {
        return o.x0 >= x0 - slack && o.y0 >= y0 - slack && o.x1 <= x1 + slack && o.y1 <= y1 + slack;
    }
    bool overlaps(const Box& o) const { return o.x0 < x1 && x0 < o.x1 && o.y0 < y1 && y0 < o.y1; }
    Box joined(const Box& o) const {
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
    Box cut(const Box& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    std::string text() const {
        auto n = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
        return "(" + n(x0) + ", " + n(y0) + ")-(" + n(x1) + ", " + n(y1) + ")";
    }
};

// World corners seen from `in`.
inline Box boxOf(const engine::ui::Corners& world, const engine::GameObject& in) {
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (const engine::Vector3& c : world) {
        const engine::Vector3 l = in.transform()->InverseTransformPoint(c);
        b = {std::min(b.x0, l.x), std::min(b.y0, l.y), std::max(b.x1, l.x), std::max(b.y1, l.y)};
    }
    return b;
}

// World corners as the interface camera draws them, in screen pixels (as they are without a camera).
inline Box onScreen(const engine::ui::Corners& world) {
    const engine::ui::UICamera* cam = engine::ui::UICamera::mainCamera();
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (const engine::Vector3& c : world) {
        const engine::Vector2 px = cam ? cam->worldToScreenPoint(c) : engine::Vector2{c.x, c.y};
        b = {std::min(b.x0, px.x), std::min(b.y0, px.y), std::max(b.x1, px.x), std::max(b.y1, px.y)};
    }
    return b;
}

// The lines of a check as one text, each on its own indented line; "" when there are none.
inline std::string asLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        out += "\n  " + line;
    }
    return out;
}

// Whether the widget draws something: an enabled sprite or texture, or a label with a text.
inline bool draws(const engine::ui::UIWidget& w) {
    if (!w.enabled()) {
        return false;
    }
    if (const auto* label = dynamic_cast<const engine::ui::UILabel*>(&w)) {
        return !label->text().empty();
    }
    return dynamic_cast<const engine::ui::UISprite*>(&w) || dynamic_cast<const engine::ui::UITexture*>(&w);
}

namespace shown_parts {

inline void walk(const engine::GameObject* node, const engine::GameObject& in,
                 const std::function<void(const engine::ui::UIWidget&, const Box&)>& fn,
                 std::optional<Box> nestedClip) {
    if (!node->activeSelf()) {
        return;
    }
    std::vector<engine::ui::UIWidget*> widgets;
    node->GetComponents(widgets);
    for (const engine::ui::UIWidget* w : widgets) {
        if (!draws(*w)) {
            continue;
        }
        Box b = boxOf(w->worldCorners(), in);
        if (nestedClip) {
            b = b.cut(*nestedClip);
            if (b.empty()) {
                continue;
            }
        }
        fn(*w, b);
    }
    for (size_t i = 0; i < node->childCount(); ++i) {
        const engine::GameObject* child = node->child(i);
        std::optional<Box> clip = nestedClip;
        if (const auto* panel = child->findComponent<engine::ui::UIPanel>();
            panel && panel->enabled() && panel->hasClipping()) {
            const Box own = boxOf(panel->worldCorners(), in);
            clip = clip ? clip->cut(own) : own;
        }
        walk(child, in, fn, clip);
    }
}

} // namespace shown_parts

// Every drawn part below `root` (itself included) while it shows, with its box seen from `in`, cut
// to the nested clips between it and `root`; a part such a clip hides wholly is left out.
inline void eachDrawn(const engine::GameObject* root, const engine::GameObject& in,
                      const std::function<void(const engine::ui::UIWidget&, const Box&)>& fn) {
    if (root && root->activeInHierarchy()) {
        shown_parts::walk(root, in, fn, std::nullopt);
    }
}

// What `root` draws, as one box seen from `in`; none when it draws nothing.
inline std::optional<Box> drawnBox(const engine::GameObject* root, const engine::GameObject& in) {
    std::optional<Box> out;
    eachDrawn(root, in, [&](const engine::ui::UIWidget&, const Box& b) { out = out ? out->joined(b) : b; });
    return out;
}

// The drawn parts below `root` that reach past `bounds` of `in`'s space, one line each with where
// each lies (a label with the start of its text); empty when all lie inside. A label counts by its
// whole rectangle: where its text draws, and for a label of a fixed width, how far its text may run.
// Only the parts `counts` takes count, when given.
inline std::vector<std::string> partsPast(const engine::GameObject* root, const engine::GameObject& in,
                                          const Box& bounds,
                                          const std::function<bool(const engine::ui::UIWidget&)>& counts = {}) {
    std::vector<std::string> out;
    eachDrawn(root, in, [&](const engine::ui::UIWidget& w, const Box& drawn) {
        const auto* label = dynamic_cast<const engine::ui::UILabel*>(&w);
        const Box& b = drawn;
        if ((!counts || counts(w)) && !bounds.holds(b, 0.5f)) {
            out.push_back(engine::ui::PlayerTap::pathOf(w.gameObject()) +
                          (label ? " '" + label->text().substr(0, 30) + "'" : "") + " spans " + b.text() + " past " +
                          bounds.text());
        }
    });
    return out;
}

// The drawn parts below `root` that reach past the clipped view `view` leaves; `reachBelow`
// units more below its bottom edge count as inside, for what a drag brings up into the view.
inline std::vector<std::string> partsPastView(const engine::GameObject* root, const engine::ui::UIPanel& view,
                                              float reachBelow = 0.0f) {
    if (!view.hasClipping()) {
        return {engine::ui::PlayerTap::pathOf(view.gameObject()) + " has no clipped view"};
    }
    Box shown = boxOf(view.worldCorners(), *view.gameObject());
    shown.y0 -= reachBelow;
    return partsPast(root, *view.gameObject(), shown);
}

// The same, against the clipped view of the node `list` (the one with the list's clipping panel).
inline std::vector<std::string> partsOutsideView(const engine::GameObject* row, const engine::GameObject& list) {
    const auto* panel = list.findComponent<engine::ui::UIPanel>();
    if (!panel || !panel->hasClipping()) {
        return {"the list " + list.name() + " has no clipped view"};
    }
    return partsPastView(row, *panel);
}

// The drawn parts below `go` that a clip above it cuts.
inline std::vector<std::string> clippedParts(const engine::GameObject* go) {
    std::vector<std::string> out;
    for (const engine::GameObject* g = go ? go->parent() : nullptr; g; g = g->parent()) {
        const auto* panel = g->findComponent<engine::ui::UIPanel>();
        if (panel && panel->enabled() && panel->hasClipping()) {
            for (std::string& past : partsPastView(go, *panel)) {
                out.push_back(std::move(past));
            }
        }
    }
    return out;
}

// The clipping panel above `go` that cuts away some of its own widget's rectangle (the path of that
// panel's object), or "" when every clip above holds all of it.
inline std::string clippedBy(const engine::GameObject* go) {
    const auto* w = go ? go->findComponent<engine::ui::UIWidget>() : nullptr;
    if (!w) {
        return "no widget";
    }
    for (const engine::GameObject* p = go->parent(); p; p = p->parent()) {
        const auto* panel = p->findComponent<engine::ui::UIPanel>();
        if (panel && panel->hasClipping() &&
            !boxOf(panel->worldCorners(), *p).holds(boxOf(w->worldCorners(), *p), 1e-4f)) {
            return engine::ui::PlayerTap::pathOf(p);
        }
    }
    return "";
}

// The clipping panel that makes a grid list's view: the one on its content node's parent; none
// when that parent has no clip.
inline const engine::ui::UIPanel* listView(const QVGridList& list) {
    const engine::GameObject* holder = list.gameObject()->parent();
    const auto* panel = holder ? holder->findComponent<engine::ui::UIPanel>() : nullptr;
    return panel && panel->hasClipping() ? panel : nullptr;
}

// The list's shown rows, each with what `check` finds of it; a line that says so when the list
// has no view of its own or shows no row.
inline std::vector<std::string>
eachShownRow(const QVGridList* list, const std::function<std::vector<std::string>(engine::GameObject&)>& check) {
    if (!list) {
        return {"no list"};
    }
    if (!listView(*list)) {
        return {engine::ui::PlayerTap::pathOf(list->gameObject()) + ": the list's parent has no clip"};
    }
    std::vector<std::string> out;
    bool shown = false;
    for (const auto& row : list->getAllCells()) {
        if (row && row->activeInHierarchy()) {
            shown = true;
            for (std::string& past : check(*row)) {
                out.push_back(std::move(past));
            }
        }
    }
    if (!shown) {
        out.push_back(engine::ui::PlayerTap::pathOf(list->gameObject()) + " shows no row");
    }
    return out;
}

// The drawn parts of the rows a list shows that reach past the list's view as it rests: a clip
// cuts them there.
inline std::vector<std::string> rowsPastView(const QVGridList* list) {
    return eachShownRow(list, [&](engine::GameObject& row) { return partsPastView(&row, *listView(*list)); });
}

// The drawn parts of a list's shown rows that lie past what the list's drag can show: across the
// list, past the view's width (or height); along it, past the content's start or past the farther
// of its end and the view's, measured in the content's own space.
inline std::vector<std::string> rowsPastTheirReach(const QVGridList* list) {
    if (list && !list->isInit()) {
        return {"no list set up"};
    }
    return eachShownRow(list, [&](engine::GameObject& row) {
        const bool vertical = list->direction == QVGridList::ScrollDirection::VERTICAL;
        const engine::ui::UIWidget* extent = list->container();
        const float contentW = extent ? static_cast<float>(extent->width()) : 0.0f;
        const float contentH = extent ? static_cast<float>(extent->height()) : 0.0f;
        const float x1 = vertical ? list->m_width : std::max(list->m_width, contentW);
        const float y0 = vertical ? -std::max(list->m_height, contentH) : -list->m_height;
        return partsPast(&row, *list->gameObject(), Box{0.0f, y0, x1, 0.0f});
    });
}

// The drawn parts of a vertical list's shown rows that leave their row's own place: the view's
// width, and one row's height from the top of the row's line, seen from the row (whose middle the
// list puts at (startX, startY) from that place's top-left corner). Only the parts named in `only`
// count, when it names any.
inline std::vector<std::string> rowsPastTheirPlaces(const QVGridList& list, const std::set<std::string>& only = {}) {
    const float left = -static_cast<float>(list.m_startX);
    const float top = -static_cast<float>(list.m_startY);
    const Box place{left, top - static_cast<float>(list.cellH), left + list.m_width, top};
    return eachShownRow(&list, [&](engine::GameObject& row) {
        return partsPast(&row, row, place, [&](const engine::ui::UIWidget& w) {
            return only.empty() || only.count(w.gameObject()->name()) != 0;
        });
    });
}

// The drawn parts below `root` that reach past the sides of the clipped view `view` leaves (its
// left and right edges for a list that scrolls up and down), where no drag of it brings them in.
inline std::vector<std::string> partsPastTheSides(const engine::GameObject* root, const engine::ui::UIPanel& view) {
    if (!view.hasClipping()) {
        return {engine::ui::PlayerTap::pathOf(view.gameObject()) + " has no clipped view"};
    }
    Box sides = boxOf(view.worldCorners(), *view.gameObject());
    sides.y0 = -1e9f;
    sides.y1 = 1e9f;
    return partsPast(root, *view.gameObject(), sides);
}

// The drawn parts under `content` (a list's one scrolled block) that reach past its view's sides.
inline std::vector<std::string> partsPastTheViewsSides(const engine::GameObject* content) {
    const engine::GameObject* holder = content ? content->parent() : nullptr;
    const auto* view = holder ? holder->findComponent<engine::ui::UIPanel>() : nullptr;
    if (!view || !view->hasClipping()) {
        return {"the block " + engine::ui::PlayerTap::pathOf(content) + " has no clipped view"};
    }
    return partsPastTheSides(content, *view);
}

// ---------------------------------------------------------------------------------------------
// Taps across a control's face.

// A point of the control's own space as a screen pixel of the interface camera.
inline engine::Vector2 pixelOf(const engine::GameObject* go, const engine::ui::UICamera& cam, float x, float y) {
    return cam.worldToScreenPoint(go->transform()->TransformPoint({x, y, 0.0f}));
}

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
        out.push_back(pixelOf(go, *cam, c.x + dx, c.y + dy));
    }
    return out;
}

// The points across the control's face where a player's tap would reach something else: its
// centre and corners (as `facePoints`), and a grid from edge to edge of its box (a tenth of its
// width and of its height in from each side, and between). One line each, with what the hit test
// answers there; empty when the whole face is the control's own.
inline std::vector<std::string> tapsMissingAcross(const engine::GameObject* control) {
    const auto* box = control ? control->findComponent<engine::ui::BoxCollider>() : nullptr;
    const engine::ui::UICamera* cam = engine::ui::UICamera::mainCamera();
    if (!box || !cam) {
        return {"no box or no interface camera for " + engine::ui::PlayerTap::pathOf(control)};
    }
    const engine::Vector3 c = box->center();
    const engine::Vector3 s = box->size();
    std::vector<std::pair<std::string, engine::Vector2>> points;
    for (engine::Vector2 at : facePoints(control)) {
        points.emplace_back("centre or corner", at);
    }
    for (float fx : {-0.45f, -0.4f, -0.2f, 0.0f, 0.2f, 0.4f, 0.45f}) {
        for (float fy : {-0.4f, -0.2f, 0.0f, 0.2f, 0.4f}) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "(%+.2f, %+.2f) of its size", fx, fy);
            points.emplace_back(buf, pixelOf(control, *cam, c.x + fx * s.x, c.y + fy * s.y));
        }
    }
    std::vector<std::string> out;
    for (const auto& [where, at] : points) {
        const engine::ui::PlayerTap::Aim aim = engine::ui::PlayerTap::aim(control, at);
        if (!aim.lands) {
            out.push_back("a tap at " + where + " of " + engine::ui::PlayerTap::pathOf(control) + " lands on " +
                          engine::ui::PlayerTap::pathOf(aim.hit));
        }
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
