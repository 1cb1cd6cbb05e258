/*
 * Forwards each notification to the handler stored for it, with the listener's own object as first
 * argument, so one handler can serve many objects; an empty handler is skipped.
 */
#include "engine/ui/UIEventListener.h"

namespace kt::engine::ui {

UIEventListener* UIEventListener::get(GameObject* go) {
    return go ? go->GetOrAddComponent<UIEventListener>() : nullptr;
}

// Each handler is copied before it runs: it may replace itself or destroy the object.
void UIEventListener::OnClick() {
    if (auto h = onClick) {
        h(gameObject());
    }
}

void UIEventListener::OnPress(bool pressed) {
    if (auto h = onPress) {
        h(gameObject(), pressed);
    }
}

void UIEventListener::OnDrag(Vector2 delta) {
    if (auto h = onDrag) {
        h(gameObject(), delta);
    }
}

void UIEventListener::OnDragStart() {
    if (auto h = onDragStart) {
        h(gameObject());
    }
}

void UIEventListener::OnDragEnd() {
    if (auto h = onDragEnd) {
        h(gameObject());
    }
}

// Both arguments have the same type, so their order matters: first the object dropped on, then the
// one that was dragged.
void UIEventListener::OnDrop(GameObject* dragged) {
    if (auto h = onDrop) {
        h(gameObject(), dragged);
    }
}

void UIEventListener::OnHover(bool over) {
    if (auto h = onHover) {
        h(gameObject(), over);
    }
}

void UIEventListener::OnSelect(bool selected) {
    if (auto h = onSelect) {
        h(gameObject(), selected);
    }
}

} // namespace kt::engine::ui
