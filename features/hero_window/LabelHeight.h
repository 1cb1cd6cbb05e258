#pragma once
// The laid-out height of a label the role panels stack, 0 for a missing one.
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"

#include <cstdint>

namespace kt::hero_window::detail {

inline int32_t heightOf(const engine::Ref<engine::ui::UILabel>& label) {
    return label ? label->height() : 0;
}

} // namespace kt::hero_window::detail
