/*
 * Turns three placed pieces into a bar of boxes by measuring the step between two of them, copying
 * the middle one and stretching the background by the box count.
 */
#include "ui/grid/FinishBar.h"

#include "engine/Instantiate.h"
#include "engine/ui/UISprite.h"
#include "ui/utils/WidgetAccess.h"

#include <cmath>

namespace kt {

std::optional<FinishBar> buildFinishBar(engine::GameObject* bar, int32_t count, std::string_view background) {
    engine::GameObject* end = bar ? bar->findChildExact("finishend") : nullptr;
    engine::GameObject* middle = bar ? bar->findChildExact("finishmiddle") : nullptr;
    engine::GameObject* start = bar ? bar->findChildExact("finishstart") : nullptr;
    // Checked before anything is changed, so a failed call leaves the layout as it was.
    if (!end || !middle || !start) {
        return std::nullopt;
    }
    FinishBar out;
    const engine::Vector3 at = end->transform()->localPosition();
    // Keeps its sign, so the boxes follow the layout's direction. With a step of 80 and a count of
    // 5, the copies stand 80, 160 and 240 from the end box.
    const float step = middle->transform()->localPosition().y - at.y;
    out.cellHeight = static_cast<int32_t>(std::abs(step));
    middle->SetActive(false);
    out.boxes.push_back(end);
    for (int32_t j = 2; j <= count - 1; ++j) {
        engine::GameObject* go = engine::Instantiate(middle, bar);
        go->SetActive(true);
        go->transform()->setLocalPosition({at.x, at.y + step * static_cast<float>(j - 1), 0.0f});
        out.boxes.push_back(go);
    }
    start->transform()->setLocalPosition({at.x, at.y + step * static_cast<float>(count - 2) + 30.0f, 0.0f});
    out.boxes.push_back(start);
    if (auto* bg = widget::spriteAt(bar, background)) {
        bg->setWidth(count * out.cellHeight - 17);
    }
    return out;
}

} // namespace kt
