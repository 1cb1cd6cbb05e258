#pragma once
// What the lower layers and the features before the tutorial ask of it, installed at set-up: the
// window framework's tutorial calls (window openings advance, stop or hide a step), the scene
// manager's call before every scene change, the battle flow's and the item manager's questions
// and steps, the trigger that the player state and its windows raise, and the grey picture of the
// world camera under the boss card. Each hook reaches the session's tutorial of the moment; while
// there is none, nothing runs. Runs once.
namespace kt {

void installGuideServices();
// The step conditions' questions to the battle flow's line-up, installed once at set-up.
void installGuideLineupServices();

} // namespace kt
