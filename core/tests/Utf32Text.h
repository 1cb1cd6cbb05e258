#pragma once
// Tests write non-Latin texts as UTF-32 literals, which name every code point, and compare UTF-8.

#include <iterator>
#include <string>
#include <string_view>
#include <utf8.h>

namespace kt::testing {

inline std::string u8(std::u32string_view s) {
    std::string out;
    utf8::utf32to8(s.begin(), s.end(), std::back_inserter(out));
    return out;
}

} // namespace kt::testing
