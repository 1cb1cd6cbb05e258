#pragma once
// The window names of the activity hub and what opens each. The list windows are built here; a
// panel's feature registers its name with installActivityPanel. A name no feature claimed is not
// registered, so opening it is reported as an unanswered window.
#include <string_view>
#include <vector>

namespace kt {

struct ActivityPanel {
    std::string_view name;
    // Registers the name's open and close functions; none: a panel's feature registers it.
    void (*install)() = nullptr;
};

// Every activity window name, in registration order.
const std::vector<ActivityPanel>& activityPanels();
// Registers every name of the table with the window manager.
void registerActivityPanels();
// A panel's feature puts its registration in place of an awaited name's, at its set-up (before the
// hub registers the names).
void installActivityPanel(std::string_view name, void (*install)());
// The names no feature has claimed: they open nothing.
std::vector<std::string_view> awaitedActivityPanels();

} // namespace kt
