#pragma once
// Makes the toolkit's components known to prefabs (by their type names) and to blank mode (as
// types a blank node adds when asked for them). Asking a blank node for a derived widget where it
// holds an auto-added plain one (a UIWidget, then a UILabel) replaces the plain one, keeping its
// size, pivot, depth and colour. What a finger must reach (buttons, toggles, inputs, sliders,
// scroll bars, drag-to-scroll and event listeners) comes with a widget and a collider fitted to
// it. Runs at start-up in every program that uses the toolkit, and on
// the toolkit's first use; calling it again does nothing.
namespace kt::engine::ui {

void registerComponents();

} // namespace kt::engine::ui
