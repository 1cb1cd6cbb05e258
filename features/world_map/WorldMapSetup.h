#pragma once
// The world manager's answers to the layers and features below it, installed at set-up: the
// login road's world initialisation and first entry, the player feature's and the battle flow's
// scene-change calls and way back to the main city, and the scene manager's wall-map flag. Each
// hook reaches the session's world manager of the moment. The manager itself is made by the
// registry's set-up.
namespace kt {

void installWorldMapServices();

} // namespace kt
