#pragma once
// Installs the bag window and the suit window as the item window classes of their names.
namespace kt {

void installItemPanelWindows();
// What the item rules and windows ask of the layers below the features: the battle flow's
// line-up and the scene manager. Installed once at set-up.
void installItemLayerServices();

} // namespace kt
