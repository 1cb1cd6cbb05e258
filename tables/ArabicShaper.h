#pragma once
// Display form of logical-order text for right-to-left output: Arabic letters take their
// joined presentation forms and each line is put in visual order. Inline markup of the widget
// toolkit ("[ff0000]", "[-]", "[b]", "[/u]", "[url=..]" ...) keeps enclosing the same
// characters, and placeholders such as "{0}" or "{1:00}" come out unchanged, so they can still
// be filled after shaping. A text without right-to-left characters is returned as it is.
#include <string>
#include <string_view>

namespace Proto {

class ArabicShaper {
public:
    ArabicShaper() = delete;

    // `showVowels` off strips the vowel marks; `hinduDigits` on writes digits as Arabic-Indic.
    static std::string shape(std::string_view text, bool showVowels = false, bool hinduDigits = false);
};

} // namespace Proto
