#pragma once
// The item pop-up windows: the window class of each item window name (box preview, props tip,
// choose, batch use and buy, sell, one-key sell, soul and enchant choosers, card use), installed
// once at set-up; and the sources window's open and close handlers, registered with each start's
// window manager.
namespace kt {

class TaskObtainWnd;

void installItemPopupWindows();
void registerTaskObtainWnd();

// The sources window while it is open (none otherwise).
TaskObtainWnd* openTaskObtainWnd();

} // namespace kt
