#pragma once
// What the building windows, nodes and cells share: finding their parts, binding buttons to an
// owner that may already be gone, and the close-on-release rule.
#include "core/Args.h"
#include "core/EventCenterDefine.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "features/items/ItemPopupSupport.h"
#include "ui/utils/UIUtils.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kt {

namespace engine::ui {
class UILabel;
}

namespace citywnd {

void playBackSound();
// The object of a component (none for none).
template <class T> engine::GameObject* objectOf(const engine::Ref<T>& c) {
    return c ? c->gameObject() : nullptr;
}

// Close buttons act on release: the interface sound "back.mp3", then `fn`.
template <class Owner> void onCloseRelease(engine::GameObject* go, Owner* owner, std::function<void(Owner&)> fn) {
    widget::onRelease(go, owner, [fn = std::move(fn)](Owner& o) {
        playBackSound();
        fn(o);
    });
}

} // namespace citywnd
} // namespace kt
