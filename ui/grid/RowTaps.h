#pragma once
// A control of a list's row takes the row's tap and passes a drag that starts on it to the list,
// so that a finger on a row's picture or button scrolls the list as a finger between the rows
// does. The two are one step: a row never takes a tap and drops the drag.
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITools.h"
#include "ui/grid/QVDragScrollView.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/WidgetEvents.h"

#include <utility>

namespace kt::widget {

// A drag that starts on `go` scrolls `list`, else the list the row lies in (found at the first
// touch). A missing node is a no-op.
inline QVDragScrollView* dragsList(engine::GameObject* go, QVGridList* list = nullptr) {
    if (!go) {
        return nullptr;
    }
    auto* drag = go->GetOrAddComponent<QVDragScrollView>();
    if (list) {
        drag->scrollView = engine::Ref<QVGridList>(list);
    }
    return drag;
}

// A drag that starts on `go` scrolls the list or scroll area it lies in, when it lies in one; a node
// that lies in none keeps its drags to itself.
inline void dragsItsList(engine::GameObject* go) {
    if (go && (engine::ui::UITools::findInParents<QVGridList>(go) ||
               engine::ui::UITools::findInParents<engine::ui::UIScrollView>(go))) {
        dragsList(go);
    }
}

// A tap on the row's control calls `fn(owner)` while the owner lives; a drag on it scrolls the list.
template <class Owner, class Fn>
void onRowClick(engine::GameObject* go, Owner* owner, Fn fn, QVGridList* list = nullptr) {
    if (go) {
        dragsList(go, list);
        onClick(go, owner, std::move(fn));
    }
}

// The same for a row's control that acts on the release of a tap: the release that ends a drag
// begun on it ends the list's scroll and presses nothing.
template <class Owner, class Fn>
void onRowRelease(engine::GameObject* go, Owner* owner, Fn fn, QVGridList* list = nullptr) {
    if (go) {
        dragsList(go, list);
        onRelease(go, owner, std::move(fn));
    }
}

// The same for a row's control that acts while it is held (a tip shown while held).
template <class Owner, class Fn>
void onRowPress(engine::GameObject* go, Owner* owner, Fn fn, QVGridList* list = nullptr) {
    if (go) {
        dragsList(go, list);
        onPress(go, owner, std::move(fn));
    }
}

} // namespace kt::widget
