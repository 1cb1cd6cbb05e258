#pragma once
// Which way ArabicSupport puts a line in visual order, for checking the quick way against the
// library's full bidirectional algorithm. Everything else calls ArabicSupport.
#include <string>
#include <string_view>

namespace kt {

enum class BidiPath {
    Auto,        // lines of right-to-left letters and neutrals reversed directly, the rest by the library
    LibraryOnly, // every line through the library's full algorithm
};

// ArabicSupport::shapeInto, the lines put in order the given way.
bool shapeIntoVia(BidiPath path, std::string_view text, std::string& out, bool showVowels = false,
                  bool hinduDigits = false);

} // namespace kt
