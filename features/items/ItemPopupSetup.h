#pragma once
// The item pop-up windows' set-up (installItemPopupWindows, registerTaskObtainWnd, declared with
// the item windows) and the sources window it registers.
namespace kt {

class TaskObtainWnd;

// The sources window while it is open (none otherwise).
TaskObtainWnd* openTaskObtainWnd();

} // namespace kt
