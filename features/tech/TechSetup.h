#pragma once
// What the technology rules read of the city, installed at set-up: the city effects, whether a
// research queue is free, and the free speed-up rule and time. Each hook reaches the session's city
// managers of the moment.
namespace kt {

void installTechServices();

} // namespace kt
