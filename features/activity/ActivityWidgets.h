#pragma once
// The small widget steps the activity windows (the gift windows and the panels) share: the
// stamina-money-gold bar along their top, and item cells made from the shared template.
#include "engine/GameObject.h"

#include <cstdint>
#include <string_view>

namespace kt {

class BaseItem;

namespace activity_widgets {

// A copy of the window manager's title-bar template under `holder`, showing stamina, money and
// gold. Nothing without a holder or a template; logged as `wnd`'s when a window is named.
void addTopBar(engine::GameObject* holder, const char* wnd = nullptr);
// A copy of the item-cell template (a blank cell without one) under `parent` at x, shown at scale
// 1, with its item component; its name hidden.
BaseItem* addItemCell(engine::GameObject* itemTemplate, engine::GameObject* parent, float x = 0.f);
// Shows the table-only item of a prototype in the cell; a prototype that cannot be shown is
// logged as `wnd`'s.
void showItem(BaseItem* cell, int32_t protoId, int32_t count, std::string_view wnd);

} // namespace activity_widgets
} // namespace kt
