#pragma once
// The login road's one entry, called by the game start once the managers, the tables and the
// interface root are in place: the game state becomes LOGIN, the connecting overlay shows, the
// server list and then the gate list load, and the automatic login runs. A server list that
// cannot be had offers exit or retry (retry after 5 s, on the next host).
namespace kt {

void startLoginRoad();

} // namespace kt
