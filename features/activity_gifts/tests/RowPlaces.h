#pragma once
// Where a list's rows draw: a vertical list places a row's middle (startX, startY) from the
// top-left corner of the row's place, and a place spans the view's width and one row's height, so
// that every part a row draws must lie inside that place to show whole inside the view.
#include "engine/GameObject.h"
#include "engine/ui/PlayerTap.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "ui/grid/QVGridList.h"

#include <fmt/format.h>

#include <set>
#include <string>
#include <vector>

namespace kt::testing {

// The shown sprites and the labels with a text of the list's shown rows (those named in `only`,
// when given) that reach past their rows' places, each with its rectangle in its row's space.
inline std::vector<std::string> drawnPastTheirPlaces(const QVGridList& grid, const std::set<std::string>& only = {}) {
    const float left = -static_cast<float>(grid.m_startX);
    const float right = left + grid.m_width;
    const float top = -static_cast<float>(grid.m_startY);
    const float bottom = top - static_cast<float>(grid.cellH);
    std::vector<std::string> out;
    for (const auto& row : grid.getAllCells()) {
        if (!row || !row->activeInHierarchy()) {
            continue;
        }
        std::vector<engine::ui::UIWidget*> widgets;
        row->GetComponentsInChildren(widgets);
        for (engine::ui::UIWidget* w : widgets) {
            const auto* label = dynamic_cast<engine::ui::UILabel*>(w);
            if (!w->enabled() || (label ? label->text().empty() : !dynamic_cast<engine::ui::UISprite*>(w)) ||
                (!only.empty() && !only.count(w->gameObject()->name()))) {
                continue;
            }
            const engine::ui::Corners c = w->worldCorners();
            const engine::Vector3 a = row->transform()->InverseTransformPoint(c[0]);
            const engine::Vector3 b = row->transform()->InverseTransformPoint(c[2]);
            constexpr float SLACK = 0.5f;
            if (a.x < left - SLACK || b.x > right + SLACK || a.y < bottom - SLACK || b.y > top + SLACK) {
                out.push_back(fmt::format("{} ({:.0f}, {:.0f})-({:.0f}, {:.0f})",
                                          engine::ui::PlayerTap::pathOf(w->gameObject()), a.x, a.y, b.x, b.y));
            }
        }
    }
    return out;
}

} // namespace kt::testing
