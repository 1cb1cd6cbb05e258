#pragma once
// Set-up of the equipment windows: the detail and item tip windows' classes for the items' window
// factory, the selection window's class for the hero window's coordinator and the items' source
// panel (once), and the stone-change window with each start's window manager.
namespace kt {

class EquipGemStoneChangeWnd;

void installEquipWindows();
void registerEquipWindows();

// The stone-change window while it is open (none otherwise).
EquipGemStoneChangeWnd* openGemStoneChangeWnd();

} // namespace kt
