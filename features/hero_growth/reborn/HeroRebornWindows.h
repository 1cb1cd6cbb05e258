#pragma once
// The reborn windows: registers the hub, unpack, transfer and transfer-card windows into the reborn
// manager's slots, and has the open unpack and transfer windows follow the manager's news. The
// manager calls it when it is made.
namespace kt {

class HeroRebornManager;

void registerHeroRebornWindows(HeroRebornManager& mgr);

} // namespace kt
