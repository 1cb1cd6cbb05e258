#pragma once
// What the building windows, nodes and cells share: finding their parts, binding buttons to an
// owner that may already be gone.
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

// The object of a component (none for none).
template <class T> engine::GameObject* objectOf(const engine::Ref<T>& c) {
    return c ? c->gameObject() : nullptr;
}

} // namespace citywnd
} // namespace kt
