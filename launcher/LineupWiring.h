#pragma once
// The line-up manager in the registry, and what the line-up asks of the features: the lord and
// the hero store, the lord's skills, the hero window, the main screen's red dot, the tutorial and
// the skill tips; and the line-up's answers to the item rules and the tutorial's conditions.
namespace kt {

void wireLineup();

} // namespace kt
