#pragma once
// The close of a window by its button: the "back" sound, then the window hidden by name. Every
// close-on-release button is bound here; the few that do more on close pass what follows, and
// the few that close silently say so.
#include <functional>
#include <string>
#include <string_view>

namespace kt {

namespace engine {
class GameObject;
}

enum class CloseSound { Back, None };

// Plays the back sound (unless `sound` is None); unless the name is empty, hides that window.
void closeWindow(std::string_view wndName, CloseSound sound = CloseSound::Back);

// On the release of a tap on the button (not of a drag begun on it), closes the named window,
// then runs `after` (when given). A missing button is a no-op: the strict layout loader has
// already reported it.
void closeOnRelease(engine::GameObject* button, std::string_view wndName, std::function<void()> after = {},
                    CloseSound sound = CloseSound::Back);

} // namespace kt
