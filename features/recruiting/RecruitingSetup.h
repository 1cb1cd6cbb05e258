#pragma once
// What the tavern installs into the layers below it at set-up: the item windows' tavern calls
// (ten-draw cost and draws, card exchanges, the hero cell of a prototype) and the main screen's
// tavern red dots.
namespace kt {

void installRecruitingServices();

} // namespace kt
