#pragma once
// Input bound to a window that may be gone by the time the input arrives: the handler runs on
// the owner only while the owner lives, so a late tap on a destroyed window's button is dropped.
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/UIEventListener.h"

namespace kt::widget {

// A click on `go` calls `fn(owner)` while the owner lives. A missing node is a no-op.
template <class Owner, class Fn> void onClick(engine::GameObject* go, Owner* owner, Fn fn) {
    if (!go) {
        return;
    }
    engine::Ref<Owner> self(owner);
    engine::ui::UIEventListener::get(go)->onClick = [self, fn](engine::GameObject*) {
        if (Owner* o = self.get()) {
            fn(*o);
        }
    };
}

// The release of a press on `go` (close buttons act on it) calls `fn(owner)` while the owner lives.
template <class Owner, class Fn> void onRelease(engine::GameObject* go, Owner* owner, Fn fn) {
    if (!go) {
        return;
    }
    engine::Ref<Owner> self(owner);
    engine::ui::UIEventListener::get(go)->onPress = [self, fn](engine::GameObject*, bool pressed) {
        if (Owner* o = self.get(); o && !pressed) {
            fn(*o);
        }
    };
}

// A press on `go` and its release call `fn(owner, pressed)` while the owner lives (tips shown while
// held, hold-to-talk).
template <class Owner, class Fn> void onPress(engine::GameObject* go, Owner* owner, Fn fn) {
    if (!go) {
        return;
    }
    engine::Ref<Owner> self(owner);
    engine::ui::UIEventListener::get(go)->onPress = [self, fn](engine::GameObject*, bool pressed) {
        if (Owner* o = self.get()) {
            fn(*o, pressed);
        }
    };
}

} // namespace kt::widget
