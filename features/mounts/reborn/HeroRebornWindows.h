#pragma once
// The reborn windows' owner: registers the hub, unpack, transfer and transfer-card windows into
// the reborn manager's slots when the manager is made, and gives the manager what it asks of the
// layers above it (the mounts' and the tavern's lists, the open windows' refreshes).
namespace kt {

void installHeroRebornWindows();

} // namespace kt
