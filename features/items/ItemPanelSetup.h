#pragma once
// Installs the bag window and the suit window as the item window classes of their names.
namespace kt {

void installItemPanelWindows();

} // namespace kt
