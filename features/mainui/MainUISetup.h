#pragma once
// What the main screen installs into the layers below at set-up: the title bar every window puts
// at its top, and the window framework's switches of the main screen. Runs once; the coordinator
// itself is made by the registry's set-up.
namespace kt {

void installMainUIServices();

} // namespace kt
