#pragma once
// The release of a tap, told apart from the release that ends a drag: the camera sends a release
// after a drag as after a tap, and a control that acts on its release acts only on a tap's.
#include "engine/GameObject.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventListener.h"

#include <utility>

namespace kt::engine::ui {

// A press on `go` calls `fn(true)` and the release of a tap on it `fn(false)`. A release that ends
// a drag begun on `go` is the drag's end, not a press of the control, and calls nothing: a finger
// that scrolls a list from a row's button, slides off a close button or turns a model does not
// press it. A missing node is a no-op.
template <class Fn> void onPressAndTapRelease(GameObject* go, Fn fn) {
    if (!go) {
        return;
    }
    UIEventListener::get(go)->onPress = [fn = std::move(fn)](GameObject*, bool pressed) {
        if (pressed || !UICamera::currentTouchDragged()) {
            fn(pressed);
        }
    };
}

// The release of a tap on `go` calls `fn()`; the press and the release that ends a drag call nothing.
template <class Fn> void onTapRelease(GameObject* go, Fn fn) {
    onPressAndTapRelease(go, [fn = std::move(fn)](bool pressed) {
        if (!pressed) {
            fn();
        }
    });
}

} // namespace kt::engine::ui
