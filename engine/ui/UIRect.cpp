/*
 * Finds the widget or panel that counts for an object: rectOn scans one object's components, and
 * parentRect repeats that scan up the parent chain, so both prefer a widget in the same way.
 */
#include "engine/ui/UIRect.h"

#include "engine/ui/UISystem.h"

namespace kt::engine::ui {

UIRect* UIRect::rectOn(const GameObject* go) {
    if (!go) {
        return nullptr;
    }
    UIRect* panel = nullptr;
    for (auto& c : go->components()) {
        if (auto* r = dynamic_cast<UIRect*>(c.get())) {
            if (r->rectKind() == Kind::Widget) {
                return r;
            }
            // Only remembered: a widget later in the list still wins.
            if (!panel) {
                panel = r;
            }
        }
    }
    return panel;
}

UIRect* UIRect::parentRect(const GameObject* go) {
    for (GameObject* p = go ? go->parent() : nullptr; p; p = p->parent()) {
        if (UIRect* r = rectOn(p)) {
            return r;
        }
    }
    return nullptr;
}

void UIRect::onAttached() {
    Behaviour::onAttached();
    UISystem::ensure();
}

} // namespace kt::engine::ui
