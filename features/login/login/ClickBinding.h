#pragma once
// A login window's button calls one of the window's own handlers, and does nothing once the window is gone.
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/UIEventListener.h"

namespace kt::login::detail {

template <class W> void bindClick(engine::GameObject* go, W* wnd, void (W::*fn)()) {
    if (!go) {
        return;
    }
    engine::Ref<W> self(wnd);
    engine::ui::UIEventListener::get(go)->onClick = [self, fn](engine::GameObject*) {
        if (self) {
            (self.get()->*fn)();
        }
    };
}

} // namespace kt::login::detail
