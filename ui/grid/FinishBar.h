#pragma once
// A vertical bar of reward boxes built from a layout's three pieces under the bar: "finishend"
// (the first box), "finishmiddle" (the template of the boxes between, hidden) and "finishstart"
// (the last box, lifted 30 above its step). The step between boxes is the middle piece's offset
// from the end piece; the bar's background sprite spans every box.
#include "engine/GameObject.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kt {

struct FinishBar {
    std::vector<engine::GameObject*> boxes; // the end box first, the start box last
    int32_t cellHeight = 0;
};

// None when the layout lacks one of the pieces.
std::optional<FinishBar> buildFinishBar(engine::GameObject* bar, int32_t count, std::string_view background);

} // namespace kt
