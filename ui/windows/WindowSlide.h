#pragma once
// Side windows that slide: in from off screen when their data arrives, and out again before they
// are hidden. While a window slides out nothing in it can be touched, so a second close or a tap
// on one of its buttons cannot start.
#include "engine/Math.h"

#include <string_view>

namespace kt {

namespace engine {
class GameObject;
}

// Slides the window from `from` (local) to its place over `seconds`.
void slideWindowIn(engine::GameObject* window, float seconds, engine::Vector3 from);

// Plays "back.mp3", makes the window untouchable and slides it to `to` (local) over `seconds`,
// then hides it by name. Without a tween it is hidden at once.
void slideWindowOutAndClose(engine::GameObject* window, std::string_view wndName, float seconds, engine::Vector3 to);

} // namespace kt
