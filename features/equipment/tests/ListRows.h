#pragma once
// Where a vertical list's rows stand, for the tests of the windows that own the lists, on their
// shipped layouts: every drawn part of a row lies inside the row's own band of the list's view, as
// the list places the row, so that a row at rest in the view shows whole and none reaches over its
// neighbours or past the view's sides. A sprite or texture counts by its whole rectangle; a label
// by the point it is laid from, since its text runs as long as the language makes it (the tests
// show the text keys, longer than any text).
#include "engine/GameObject.h"
#include "engine/ui/PlayerTap.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIWidget.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/grid/QVGridList.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace kt::testing {

// The soft-clipped view a grid list takes its size from: the panel of its content's parent.
inline const engine::ui::UIPanel* listView(const QVGridList& grid) {
    const engine::GameObject* holder = grid.gameObject()->parent();
    const auto* view = holder ? holder->GetComponent<engine::ui::UIPanel>() : nullptr;
    return view && view->hasClipping() ? view : nullptr;
}

// A widget that draws something: a sprite, a texture or a label showing a text.
inline bool draws(const engine::ui::UIWidget& w) {
    if (const auto* label = dynamic_cast<const engine::ui::UILabel*>(&w)) {
        return !label->text().empty();
    }
    return dynamic_cast<const engine::ui::UISprite*>(&w) || dynamic_cast<const engine::ui::UITexture*>(&w);
}

// The drawn parts under `root` (shown ones only) that reach past the box [x0, x1] x [yBottom, yTop]
// of `space`'s local coordinates, each named with where it reaches; empty when none does.
inline std::vector<std::string> partsPast(const engine::GameObject* root, const engine::GameObject* space, float x0,
                                          float x1, float yBottom, float yTop) {
    constexpr float SLACK = 0.5f;
    std::vector<std::string> out;
    std::vector<engine::ui::UIWidget*> widgets;
    root->GetComponentsInChildren(widgets);
    for (const engine::ui::UIWidget* w : widgets) {
        if (!w->gameObject()->activeInHierarchy() || !draws(*w)) {
            continue;
        }
        float lx = 1e9f, hx = -1e9f, ly = 1e9f, hy = -1e9f;
        const bool label = dynamic_cast<const engine::ui::UILabel*>(w) != nullptr;
        const engine::ui::Corners corners = w->worldCorners();
        const std::vector<engine::Vector3> points = label
                                                        ? std::vector<engine::Vector3>{w->transform()->position()}
                                                        : std::vector<engine::Vector3>(corners.begin(), corners.end());
        for (const engine::Vector3& c : points) {
            const engine::Vector3 p = space->transform()->InverseTransformPoint(c);
            lx = std::min(lx, p.x);
            hx = std::max(hx, p.x);
            ly = std::min(ly, p.y);
            hy = std::max(hy, p.y);
        }
        // A label laid from a point on the box's edge shows half of its text or none of it.
        const float slack = label ? -1.0f : SLACK;
        if (lx < x0 - slack || hx > x1 + slack || ly < yBottom - slack || hy > yTop + slack) {
            auto n = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
            out.push_back(engine::ui::PlayerTap::pathOf(w->gameObject()) + " spans (" + n(lx) + ", " + n(ly) + ")-(" +
                          n(hx) + ", " + n(hy) + ") of (" + n(x0) + ", " + n(yBottom) + ")-(" + n(x1) + ", " + n(yTop) +
                          ")");
        }
    }
    return out;
}

// The drawn parts of a vertical list's rows that leave their row's band: the view's width, and
// the height of one row from where the row's line begins (the first line at the view's top edge
// when the list rests at its start). Fails when the list has no view of its own.
inline std::vector<std::string> rowPartsPastTheirPlaces(const QVGridList& grid) {
    const engine::ui::UIPanel* view = listView(grid);
    if (!view) {
        return {"the list " + engine::ui::PlayerTap::pathOf(grid.gameObject()) + " has no clipped view"};
    }
    const float width = view->viewSize().x;
    const int columns = std::max(1, grid.colNum);
    std::vector<std::string> out;
    for (const QVBaseCell* cell : grid.GetAllCells()) {
        if (!cell->gameObject()->activeInHierarchy()) {
            continue;
        }
        const float top = -static_cast<float>((cell->index / columns) * grid.cellH);
        for (std::string& past :
             partsPast(cell->gameObject(), grid.gameObject(), 0.0f, width, top - static_cast<float>(grid.cellH), top)) {
            out.push_back(std::move(past));
        }
    }
    return out;
}

// The drawn parts under `content` (a list's one scrolled block) that reach past its view's sides.
inline std::vector<std::string> partsPastTheViewsSides(const engine::GameObject* content) {
    const engine::GameObject* holder = content ? content->parent() : nullptr;
    const auto* view = holder ? holder->GetComponent<engine::ui::UIPanel>() : nullptr;
    if (!view || !view->hasClipping()) {
        return {"the block " + engine::ui::PlayerTap::pathOf(content) + " has no clipped view"};
    }
    const engine::ui::Corners c = view->localCorners();
    return partsPast(content, holder, c[0].x, c[2].x, -1e9f, 1e9f);
}

} // namespace kt::testing
