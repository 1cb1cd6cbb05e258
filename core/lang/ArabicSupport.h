#pragma once
// Arabic text for display by a renderer that draws left to right: letters take their joined
// presentation forms (lam-alef ligatures included), vowel marks are left out, digits stay Western,
// and each line is put in visual order (the bidirectional algorithm, through FriBidi). The widget
// toolkit's inline markup ("[ff0000]", "[-]", "[b]", "[url=..]" ...) keeps enclosing the same
// characters, and format items such as "{0}" or "{1:00}" come out unchanged, so they can still be
// filled after shaping. Language strings, the configuration's messages, player text and table
// columns are all shaped here, so the same text always shows the same way.
#include <string>
#include <string_view>

namespace kt {

class ArabicSupport {
public:
    ArabicSupport() = delete;

    // A text with no right-to-left character (or that is not valid UTF-8) comes back unchanged.
    // `showVowels` keeps the vowel marks; `hinduDigits` writes digits as Arabic-Indic.
    static std::string shape(std::string_view text, bool showVowels = false, bool hinduDigits = false);
    // The same into `out`, for callers that keep texts elsewhere: false when the shaped text is the
    // text itself (`out` is then left unspecified), true when `out` holds a different display form.
    static bool shapeInto(std::string_view text, std::string& out, bool showVowels = false, bool hinduDigits = false);
    // Whether any character lies in the Arabic block U+0600..U+06FF.
    static bool hasArabicLetters(std::string_view text);
};

} // namespace kt
