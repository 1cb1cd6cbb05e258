#pragma once
// The game start's set-up of the technologies and the world map: their managers in the registry,
// the world manager's answers to the login road, the player feature, the battle flow's way back
// to the main city and the scene manager, and the restart that the exit dialog offers.
namespace kt {

void wireWorldMap();

} // namespace kt
