#pragma once
// A background that closes what lies over it when tapped must take the taps of the whole screen,
// whatever the screen's aspect and wherever the background's node sits: a layout can only give it
// the design size, and on a wider screen the strips left and right of that size would let a tap
// through to what lies beneath instead of closing.
#include "engine/GameObject.h"

namespace kt {

// Sizes the collider of `go` to the screen as the interface root sees it (at least the design size)
// and centres it on the screen, in `go`'s own space. Nothing without a collider.
void coverScreen(engine::GameObject* go);

} // namespace kt
