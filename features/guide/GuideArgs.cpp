/*
 * Turns texts and loosely typed parameters into numbers, with an empty result for whatever does
 * not fit. argInt32 takes a 32-bit value as it is and sends the rest through argText, parseInt32
 * and parseDecimal, so there is one place that checks syntax and range.
 */
#include "features/guide/GuideArgs.h"

#include <charconv>
#include <limits>

namespace kt {

std::optional<int64_t> parseDecimal(std::string_view s, int64_t lo, int64_t hi) {
    while (!s.empty() && s.front() == ' ') {
        s.remove_prefix(1);
    }
    while (!s.empty() && s.back() == ' ') {
        s.remove_suffix(1);
    }
    int64_t v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars stops at the first character it cannot use, so the end check is what refuses
    // "12a". It accepts no leading plus and reports overflow through ec.
    if (s.empty() || ec != std::errc() || p != s.data() + s.size() || v < lo || v > hi) {
        return std::nullopt;
    }
    return v;
}

std::optional<int32_t> parseInt32(std::string_view text) {
    const auto v = parseDecimal(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    return v ? std::optional<int32_t>(static_cast<int32_t>(*v)) : std::nullopt;
}

std::optional<std::string> argText(const std::any& a) {
    if (const auto* s = std::any_cast<std::string>(&a)) {
        return *s;
    }
    if (const auto* s = std::any_cast<std::string_view>(&a)) {
        return std::string(*s);
    }
    if (const auto* s = std::any_cast<const char*>(&a)) {
        // A null pointer gives no text, since a string cannot be built from it.
        return *s ? std::optional<std::string>(*s) : std::nullopt;
    }
    if (const auto* v = std::any_cast<int32_t>(&a)) {
        return std::to_string(*v);
    }
    if (const auto* v = std::any_cast<int64_t>(&a)) {
        return std::to_string(*v);
    }
    return std::nullopt;
}

std::optional<int32_t> argInt32(const std::any& a) {
    if (const auto* v = std::any_cast<int32_t>(&a)) {
        return *v;
    }
    // A 64-bit number takes this way too: 5,000,000,000 becomes text and is then refused as out of
    // range.
    const std::optional<std::string> text = argText(a);
    return text ? parseInt32(*text) : std::nullopt;
}

} // namespace kt
