#pragma once
// What the tavern installs into the layers below it at set-up: the item windows' tavern calls
// (ten-draw cost and draws, card exchanges, the hero cell of a prototype).
namespace kt {

void installRecruitingServices();

} // namespace kt
