#pragma once
// The reborn and exchange managers in the registry, and the role rules' question of the unpack
// floor grade. The reborn windows and the lists of the mounts and the tavern come with the mounts'
// set-up.
namespace kt {
void wireHeroReborn();
}
