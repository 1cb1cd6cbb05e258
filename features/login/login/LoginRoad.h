#pragma once
// The login road's steps from the hand-over, in one call, for runs without the launcher (the
// client harness): the game state becomes LOGIN, the connecting overlay shows, the server list and
// then the gate list load, and the automatic login runs. The game start runs the same steps with
// its own progress bar and retry dialog (its GameStartServices hooks lead to the same managers).
namespace kt {

void startLoginRoad();

} // namespace kt
