#pragma once
// The hero growth windows the coordinator opens by name, each made as its own class.

namespace kt {

// Installs their makers under their window names (set-up, with the hero window's services).
void installHeroGrowthWindows();

} // namespace kt
