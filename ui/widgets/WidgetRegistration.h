#pragma once
// Makes the interface's own button, tab, bar, animation and sprite behaviours known to prefabs by
// their type names, so that layouts can carry them and copies of a layout keep them. Runs at
// start-up in every program that loads layouts; calling it again does nothing.
namespace kt {

void registerWidgetComponents();

} // namespace kt
