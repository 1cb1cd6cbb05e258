#pragma once
// Writes the device store's pending changes at once, for the moments a later save may never come:
// a change the player could not make again (a login's remembered account, a guest account, a
// sealed password, a purchase receipt kept for resubmission), and the application going to the
// background, where the system may end the process without a word. The save at exit alone loses
// a whole session to a kill.
#include <string_view>

namespace kt {

// True when every pending change is on disk. A refusal logs an ERROR naming `what` and the
// store's reason, and the changes stay pending for the next save. A store that is not on disk in
// this run was reported when it opened; it is not reported again here.
bool keepSettingsNow(std::string_view what);

} // namespace kt
