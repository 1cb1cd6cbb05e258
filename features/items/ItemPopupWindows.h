#pragma once
// Installs the item pop-up windows: the window class of each item window name (box preview, props
// tip, choose, batch use and buy, sell, one-key sell, soul and enchant choosers, card use), and
// the sources window's open and close handlers with the window framework.
namespace kt {

class TaskObtainWnd;

void installItemPopupWindows();

// The sources window while it is open (none otherwise).
TaskObtainWnd* openTaskObtainWnd();

} // namespace kt
