#pragma once
// The layers below the interface (table loading, the network transport) show their dialogs and
// close their windows through hooks of their own; this fills those hooks with the dialog service
// and the window manager of the running session. Run once at set-up.
namespace kt {

void installLowerLayerHooks();

} // namespace kt
