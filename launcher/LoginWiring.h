#pragma once
// The login road joined to the game start: its managers in the registry's set-up, the game
// start's server list, gate check and automatic login steps, and what the road asks of the
// launcher (review flag, exit, restart, the launcher's loading screen).
namespace kt {

void wireLoginRoad();

} // namespace kt
