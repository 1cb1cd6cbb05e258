#pragma once
// The close of a window by its button: the "back" sound, then the window hidden by name. Most
// windows close this way; the few that do more on close pass what follows.
#include <functional>
#include <string>
#include <string_view>

namespace kt {

namespace engine {
class GameObject;
}

// Plays "back.mp3"; unless the name is empty, hides that window.
void closeWindow(std::string_view wndName);

// On the button's release, closes the named window, then runs `after` (when given). A missing
// button is a no-op: the strict layout loader has already reported it.
void closeOnRelease(engine::GameObject* button, std::string_view wndName, std::function<void()> after = {});

} // namespace kt
