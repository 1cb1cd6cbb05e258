#pragma once
// What the tavern's album, information and recycling windows build the same way: a shared hero
// cell copied into an entry, the grid of entries whose cells know their window, and a resource
// title bar under a node.
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/items/ItemPopupSupport.h"
#include "ui/grid/QVGridList.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace kt {

class NewBarRoleCell;

namespace hero_collection {

// A copy of `tmpl` under `pos` at scale 1 and the local origin, shown, with a hero cell whose
// taps run `onTap`; none (logged for `owner`) without a template or a place.
NewBarRoleCell* placeHeroCell(engine::GameObject* tmpl, engine::GameObject* pos, std::function<void()> onTap,
                              std::string_view owner);

// A vertical grid of `shape` on `content` whose new cells get a `Cell` (unless they have one)
// that knows `wnd` as `p_parent`.
template <class Cell, class Wnd>
QVGridList* cellGrid(Wnd* wnd, engine::GameObject* content, const item_popup::GridShape& shape,
                     engine::GameObject* cellTmpl) {
    engine::Ref<Wnd> self(wnd);
    return item_popup::makeVerticalGrid(content, shape, cellTmpl, [self](engine::GameObject* go) {
        if (!self || !go) {
            return;
        }
        auto* cell = go->GetComponent<Cell>();
        if (!cell) {
            cell = go->AddComponent<Cell>();
        }
        cell->p_parent = self;
    });
}

// A copy of the title bar template under `parent` showing up to two resource types; none when
// either is missing.
engine::GameObject* addTitleBar(engine::GameObject* tmpl, engine::GameObject* parent, int32_t one, int32_t two,
                                int32_t edgeAdd);

} // namespace hero_collection
} // namespace kt
