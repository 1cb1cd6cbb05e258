#pragma once
// Numbers and texts as the tutorial's content and its callers write them: decimal integers in
// the step table (ids, conditions) and trigger parameters that come as text or as numbers.
#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kt {

// The whole text (spaces around it allowed) as a decimal integer within lo..hi; none otherwise.
std::optional<int64_t> parseDecimal(std::string_view text, int64_t lo, int64_t hi);
std::optional<int32_t> parseInt32(std::string_view text);
// A parameter as text (texts as they are, numbers in decimal); none for anything else.
std::optional<std::string> argText(const std::any& a);
// A parameter as a 32-bit number (numbers in range, or decimal texts); none otherwise.
std::optional<int32_t> argInt32(const std::any& a);

} // namespace kt
