#pragma once
// Null-guarded access to a window's widgets: a child by path, a label or sprite at a path (any
// other component at a path is UIUtils::componentAt), and the few writes nearly every window
// makes (text, shown or hidden, sprite). A missing node or component makes each a no-op (the
// strict prefab loader has already logged a missing path), so a window fills what its layout has
// rather than stopping at the first gap.
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/InterfaceSound.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kt {
namespace engine {
class AudioSource;
}

namespace widget {

// The node at `path` below `root`; none when either is missing.
inline engine::GameObject* childAt(engine::GameObject* root, std::string_view path) {
    return root ? root->findChild(path) : nullptr;
}
engine::ui::UILabel* labelAt(engine::GameObject* root, std::string_view path);
engine::ui::UISprite* spriteAt(engine::GameObject* root, std::string_view path);

void setText(engine::ui::UILabel* label, std::string text);
void setText(const engine::Ref<engine::ui::UILabel>& label, std::string text);
void setSprite(engine::ui::UISprite* sprite, std::string name);
void setSprite(const engine::Ref<engine::ui::UISprite>& sprite, std::string name);
// The label at `path` below `root`, for windows that fill their texts by path.
void setText(engine::GameObject* root, std::string_view path, std::string text);
// Text a player wrote (the player's own or another's name, account, guild or league name, chat
// or mail line) on a label: shown as written, never read as markup (UILabel::setPlayerText).
void setPlayerText(engine::ui::UILabel* label, std::string_view written);
void setPlayerText(const engine::Ref<engine::ui::UILabel>& label, std::string_view written);
void setPlayerText(engine::GameObject* root, std::string_view path, std::string_view written);
// The sprite on `go` itself, for cells whose node is the sprite.
void setSprite(engine::GameObject* go, std::string name);

// The translated text of `key`, with its parameters, on `label`.
void keyText(engine::ui::UILabel* label, const std::string& key, const std::vector<std::string>& params = {});

// One fixed text of a window: the label at `path` shows the translated text of `key`.
struct KeyText {
    std::string_view path;
    std::string_view key;
};
// A window's fixed texts, from one table per window, so that the table reads against the layout.
// A node of the table that has no label is logged with its path and key (a missing node is logged
// by the strict layout already).
void keyTexts(engine::GameObject* root, std::span<const KeyText> texts);

void show(engine::GameObject* go, bool on);
// Moves `value` `gap` to the right of where `caption`'s text ends as drawn, whatever its pivot, at
// its own height.
void placeAfter(engine::ui::UILabel* caption, engine::GameObject* value, float gap);
template <class C> void placeAfter(engine::ui::UILabel* caption, C* value, float gap) {
    if (value) {
        placeAfter(caption, value->gameObject(), gap);
    }
}
// A marker at `at` bobbing `rise` units up and back once a second, from the start; the base stays
// `at`, so calling it again does not make the marker drift.
void bob(engine::GameObject* go, engine::Vector3 at, float rise);
// The depth of the panel at `path` below `root`, or of `root`'s own panel when the path is empty.
void setPanelDepth(engine::GameObject* root, std::string_view path, int32_t depth);
// Raises a panel laid into another one (a strip's clipping view inside whatever screen or layer
// holds it) a step above that holder's panel, so that what the holder draws (the strip's
// background) lies under the panel's own widgets. A panel already above its holder stays.
void raiseOverHolder(engine::ui::UIPanel* panel);
// The object of a component (or of a held reference).
template <class C> void show(C* component, bool on) {
    if (component) {
        show(component->gameObject(), on);
    }
}
template <class W> void show(const engine::Ref<W>& w, bool on) {
    show(w.get(), on);
}

} // namespace widget
} // namespace kt
