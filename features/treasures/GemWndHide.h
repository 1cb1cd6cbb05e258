#pragma once
// Hides a gem window by name through the pop-up window manager.
#include "ui/windows/PopWindowManager.h"

#include <string_view>

namespace kt::treasures::detail {

inline void hideWnd(std::string_view name) {
    Global::use<PopWindowManager>().hide(name, {});
}

} // namespace kt::treasures::detail
