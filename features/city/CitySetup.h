#pragma once
// What the city installs into the layers below it at set-up: the player's gold prices and
// building questions, the main screen's view of the city effects and the construct queues, and
// the small city windows' building names, levels, detail rows and effect texts.
#include "features/mainui/ConstructQueueView.h"

namespace kt {

class ConstructQueueVo;

void installCityServices();

// The main screen's copy of a queue: the seconds left now, at the server second it reads by.
ConstructQueueView constructQueueViewOf(const ConstructQueueVo& q);

} // namespace kt
