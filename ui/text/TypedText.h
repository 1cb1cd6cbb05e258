#pragma once
// What a player typed into an input, as the client sends or compares it: the toolkit's markup
// symbols taken out and nothing else. It is not shaped: the server keeps and compares the typed
// form (logical order, no presentation forms), and shaping is for display only.
#include <string>
#include <string_view>

namespace kt {

namespace engine::ui {
class UIInput;
}

class TypedText {
public:
    TypedText() = delete;

    static std::string of(std::string_view typed);
    // The input's value; empty without the input.
    static std::string of(const engine::ui::UIInput* input);
};

} // namespace kt
