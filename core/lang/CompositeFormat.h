#pragma once
// Composite formatting of texts that come from content: "{index[,alignment][:format]}" items
// filled with arguments, "{{" and "}}" for single braces. Numbers take their formats from
// NumberFormat; texts, booleans and characters ignore the format. An alignment pads to a width in
// UTF-16 units, the unit every character count of the client is in.
//
// The text is data, so nothing in it can make the formatter fail: an item that does not parse,
// names an argument that is not there, or has a format its argument cannot take stays in the
// result as literal text, and the text is logged once as a warning.
#include "core/Args.h"

#include <any>
#include <optional>
#include <string>
#include <string_view>

namespace kt {

class CompositeFormat {
public:
    CompositeFormat() = delete;

    static std::string format(std::string_view pattern, const Args& args);
    // One argument's text under a format ("" for none); none when the argument's type cannot take
    // the format or is not a type the formatter knows. An empty argument gives the empty text.
    static std::optional<std::string> argumentText(const std::any& arg, std::string_view format);

    // Forgets which texts were already logged (tests).
    static void resetLogged();
};

} // namespace kt
