#pragma once
// What the city installs into the layers below it at set-up: the player's gold prices and
// building questions, the main screen's view of the city effects and the construct queues, and
// the small city windows' building names, levels, detail rows and effect texts.
namespace kt {

void installCityServices();

} // namespace kt
