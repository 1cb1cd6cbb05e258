#pragma once
// The looks a state gives a row or a form of a window that the world, as the check opens the
// window, does not give it: an action a row offers only at some remaining time, a badge only for a
// rare reward, a side shown only for another kind of item, a form shown only while a list is
// empty. For each look, the window, what the look is, and how the window's own code is brought to
// show it from the world's data (the server's messages, the peer's answers, a row of the shipped
// tables as another row would have it). The layout check lays each look and looks at the window
// then, each page its tabs show too where the look asks for it.
#include "app/tests/LayoutSteps.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kt::testing {

struct WindowLook {
    // The window the look is of (the main screen included).
    std::string window;
    // What the look is, as the report names it.
    std::string what;
    // Brings the window to show the look through its own code, opening it where it has to; false,
    // with a reason, when it cannot. The check looks at whatever window of that name then shows.
    std::function<bool(PlacedContext&, std::string& why)> lay;
    // Puts back what the world held before, where the look changed what other windows show.
    std::function<void(PlacedContext&)> after{};
    // The look changes what each tab's page shows: every page is looked at, not only the one the
    // window shows first.
    bool everyPage = false;
};

// Every look, in one list, in the order they are laid.
const std::vector<WindowLook>& windowLooks();

} // namespace kt::testing
