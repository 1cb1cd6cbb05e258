/*
 * Both overloads end in the same stripping: the pointer one reads the input's value and passes it
 * on.
 */
#include "ui/text/TypedText.h"

#include "engine/ui/UIInput.h"
#include "engine/ui/UIText.h"

namespace kt {

std::string TypedText::of(std::string_view typed) {
    return engine::ui::text::stripMarkup(typed);
}

std::string TypedText::of(const engine::ui::UIInput* input) {
    return input ? of(input->value()) : std::string();
}

} // namespace kt
