#pragma once
// The close of a window by its button: its sound, then the window hidden by name. Every
// close-on-release button is bound here and says which sound it makes (most the back sound, a
// quiet close None); the few that do more on close pass what follows.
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

// On the release of a tap on the button (not of a drag begun on it), plays `sound`, closes the
// named window, then runs `after` (when given). A missing button is a no-op: the strict layout
// loader has already reported it.
void closeOnRelease(engine::GameObject* button, std::string_view wndName, CloseSound sound,
                    std::function<void()> after = {});

} // namespace kt
