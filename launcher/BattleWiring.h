#pragma once
// The battle flow in the registry's set-up: the battle manager, the world-object registry and the
// preload manager, battle preloading's view of the layers above it, and what the battle flow and
// its scripted battles ask of the scenes, the world objects and the sounds. What they ask of the
// features (the loading overlay, the tutorial, the player, the main screen) those install.
namespace kt {

void wireBattleFlow();

} // namespace kt
