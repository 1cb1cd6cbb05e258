#pragma once
// The window manager's shared title bar as the windows put it on.
#include <cstdint>
#include <string_view>

namespace kt {

namespace engine {
class GameObject;
}
namespace engine::ui {
class UILabel;
}

class BaseWndTitle;

// The window manager's shared title bar copied under `parent`, counting up to three resource
// types (0 = none), with its title label and close button. Without the template the window gets a
// blank bar (logged); all none without the parent.
struct WndTitleParts {
    BaseWndTitle* bar = nullptr;
    engine::ui::UILabel* title = nullptr;
    engine::GameObject* close = nullptr;
};
WndTitleParts attachWndTitle(engine::GameObject* parent, int32_t resOne, int32_t resTwo, int32_t resThree);

// The window manager's resource bar copied under `parent` and shown, counting up to three resource
// types (0 = none): the three-slot bar when three are asked for, the two-slot one otherwise, so
// that every balance asked for has its counter. None, logged with `wnd`, without the parent or
// the bar's template.
engine::GameObject* attachResourceBar(engine::GameObject* parent, int32_t resOne, int32_t resTwo, int32_t resThree,
                                      std::string_view wnd);

} // namespace kt
