#pragma once
// The reborn and exchange managers, and what the reborn manager asks of the mounts and the
// tavern, which come after the heroes in the build order.
namespace kt {
void wireHeroReborn();
}
