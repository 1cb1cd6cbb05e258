#pragma once
// Makes the grid components that layouts carry known to prefabs and copies by their type names:
// the simple grid list, its cell, the grid slider and the drag scroll view. Runs at start-up in
// every program that loads layouts; calling it again does nothing.
namespace kt {

void registerGridComponents();

} // namespace kt
