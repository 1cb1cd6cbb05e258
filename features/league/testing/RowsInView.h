#pragma once
// Where a list's shown rows draw, against the list's view: a list places each row at a point of
// its content and clips what it draws to its view, so a row's picture or text that lies past the
// view's sides is cut, and one past the content's ends is never brought in by the list's drag.
// The league, guild and war lists share the check; their tests run it on the windows they open.
#include "engine/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/PlayerTap.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIWidget.h"
#include "ui/grid/QVGridList.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace kt::testing {

namespace rows_in_view {

inline std::string pathBelow(const engine::GameObject* go, const engine::GameObject* root) {
    std::string path;
    for (const engine::GameObject* g = go; g && g != root; g = g->parent()) {
        path = path.empty() ? g->name() : g->name() + "/" + path;
    }
    return path;
}

// Whether a list of the row's own, with a view of its own, holds the widget: that list shows it
// within its own view.
inline bool inNestedView(const engine::GameObject* go, const engine::GameObject* row) {
    for (const engine::GameObject* g = go; g && g != row; g = g->parent()) {
        const auto* p = g->findComponent<engine::ui::UIPanel>();
        if (p && p->hasClipping()) {
            return true;
        }
    }
    return false;
}

// Whether the widget draws something: a picture, or a label with a text.
inline bool draws(const engine::ui::UIWidget& w) {
    if (!w.enabled() || w.width() <= 0 || w.height() <= 0) {
        return false;
    }
    if (const auto* l = dynamic_cast<const engine::ui::UILabel*>(&w)) {
        return !l->text().empty();
    }
    return dynamic_cast<const engine::ui::UISprite*>(&w) || dynamic_cast<const engine::ui::UITexture*>(&w);
}

} // namespace rows_in_view

// The points of a control's box, from edge to edge (a tenth of its size in from each side), where
// a player's tap would reach something else: a neighbour whose box reaches over this one takes
// the taps there. One line each, with what the hit test answers there.
inline std::vector<std::string> tapsMissingAcross(const engine::GameObject* control) {
    std::vector<std::string> out;
    const auto* box = control ? control->findComponent<engine::ui::BoxCollider>() : nullptr;
    engine::ui::UICamera* cam = engine::ui::UICamera::mainCamera();
    if (!box || !cam) {
        out.emplace_back("no box or no camera");
        return out;
    }
    const engine::Vector3 c = box->center();
    const engine::Vector3 s = box->size();
    for (float fx : {-0.4f, -0.2f, 0.0f, 0.2f, 0.4f}) {
        for (float fy : {-0.4f, 0.0f, 0.4f}) {
            const engine::Vector3 world = control->transform()->TransformPoint({c.x + fx * s.x, c.y + fy * s.y, 0});
            const engine::ui::PlayerTap::Aim aim = engine::ui::PlayerTap::aim(control, cam->worldToScreenPoint(world));
            if (!aim.lands) {
                char buf[64];
                std::snprintf(buf, sizeof buf, "at (%+.1f, %+.1f) of its size: ", fx, fy);
                out.push_back(buf + engine::ui::PlayerTap::pathOf(aim.hit));
            }
        }
    }
    return out;
}

// The drawn parts of the list's shown rows that lie outside the region the list shows them in, one
// line each ("row 0 InfoCell/MsgContent spans x 77..457 of 0..340"): across the list, the view's
// width (or height); along it, from the content's start to the farther of its end and the view's.
// Sizes are the layout's units, measured in the content's own space.
inline std::vector<std::string> rowPartsOutsideView(const QVGridList* grid, float slack = 0.5f) {
    namespace eui = engine::ui;
    std::vector<std::string> out;
    if (!grid || !grid->isInit()) {
        out.emplace_back("no list set up");
        return out;
    }
    engine::GameObject* content = grid->gameObject();
    const engine::GameObject* holder = content->parent();
    const auto* view = holder ? holder->findComponent<eui::UIPanel>() : nullptr;
    if (!view || !view->hasClipping()) {
        out.emplace_back("the list has no clipping view");
        return out;
    }
    const bool vertical = grid->direction == QVGridList::ScrollDirection::VERTICAL;
    const eui::UIWidget* extent = grid->container();
    const float contentW = extent ? static_cast<float>(extent->width()) : 0.0f;
    const float contentH = extent ? static_cast<float>(extent->height()) : 0.0f;
    const float x1 = vertical ? grid->m_width : std::max(grid->m_width, contentW);
    const float y0 = vertical ? -std::max(grid->m_height, contentH) : -grid->m_height;
    const engine::Transform* space = content->transform();
    int shown = 0;
    for (const auto& ref : grid->getAllCells()) {
        engine::GameObject* row = ref.get();
        if (!row || !row->activeInHierarchy()) {
            continue;
        }
        const int index = shown++;
        std::vector<eui::UIWidget*> widgets;
        row->GetComponentsInChildren(widgets);
        for (const eui::UIWidget* w : widgets) {
            if (!w->gameObject()->activeInHierarchy() || !rows_in_view::draws(*w) ||
                rows_in_view::inNestedView(w->gameObject(), row)) {
                continue;
            }
            const eui::Corners c = w->worldCorners();
            float lx = 1e9f;
            float hx = -1e9f;
            float ly = 1e9f;
            float hy = -1e9f;
            for (const auto& p : c) {
                const engine::Vector3 q = space->InverseTransformPoint(p);
                lx = std::min(lx, q.x);
                hx = std::max(hx, q.x);
                ly = std::min(ly, q.y);
                hy = std::max(hy, q.y);
            }
            if (lx < -slack || hx > x1 + slack || ly < y0 - slack || hy > slack) {
                char buf[160];
                std::snprintf(buf, sizeof buf, " spans x %.0f..%.0f, y %.0f..%.0f of x 0..%.0f, y %.0f..0", lx, hx, ly,
                              hy, x1, y0);
                out.push_back("row " + std::to_string(index) + " " + rows_in_view::pathBelow(w->gameObject(), row) +
                              buf);
            }
        }
    }
    if (shown == 0) {
        out.emplace_back("the list shows no row");
    }
    return out;
}

} // namespace kt::testing
