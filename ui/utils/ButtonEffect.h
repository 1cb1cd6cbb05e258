#pragma once
// The glow of a button that waits for the player: a sprite animation shown and played, or hidden
// and paused, the same way on every window that has one.
namespace kt {

class QVSpriteAnimation;

// On: the animation's object is shown and it plays at the button effect's frame rate without
// pixel-exact frames. Off: the object is hidden and the animation paused. Nothing without one.
void showButtonEffect(QVSpriteAnimation* animation, bool on);

} // namespace kt
