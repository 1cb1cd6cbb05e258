#pragma once
// What the mounts install into the layers below them at set-up: the role rules' view of the
// player's mounts, the items' questions about mount prototypes and table-only mounts, and the
// reborn manager's windows and lists.
namespace kt {

void installMountServices();

} // namespace kt
