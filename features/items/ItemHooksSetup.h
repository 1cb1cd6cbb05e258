#pragma once
// The item feature's answers to the features built before it (the main screen, the tutorial and
// the chat), which reach the bag, the item cell, the item rules and inspecting a player only
// through the narrow hooks they declare: MainUIItemServices, GuideItemServices and
// ChatItemServices. Also points the item manager's own tutorial hook at the tutorial's service.
namespace kt {

// Installs those hooks; called from the item feature's set-up, once per process (the hooks read
// the registry's managers when called, so a restart keeps them).
void installItemHooksForEarlierFeatures();

} // namespace kt
