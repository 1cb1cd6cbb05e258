#pragma once
// What the lower layers ask of the player state at set-up: the window framework's gate of every
// window opening (the feature unlocks), and the shared popups it opens by name (message box,
// quantity chooser, cost confirmation). Each hook reaches the session's manager of the moment.
// Runs once; the managers themselves are made by the registry's set-up.
namespace kt {

void installPlayerServices();

} // namespace kt
