#pragma once
// Numbers as text, in the invariant culture: the standard formats (D, X, N, F, G, E, P, R with an
// optional precision of up to two digits) and the custom patterns made of "0", "#", ".", ",", "%",
// quoted literals and ";" sections (positive;negative;zero). Halves round away from zero.
#include <any>
#include <optional>
#include <string>
#include <string_view>

namespace kt {

class NumberFormat {
public:
    NumberFormat() = delete;

    // The text of the number `number` holds (any integer type, float or double) under `format`,
    // "" for the general form; none when it holds no number or the format does not apply to it.
    static std::optional<std::string> format(const std::any& number, std::string_view format);
};

} // namespace kt
