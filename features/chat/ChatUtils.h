#pragma once
// Small text helpers of the chat views.
#include <fmt/format.h>

#include <string>
#include <string_view>

namespace kt {

struct ChatUtils {
    // The channel name in front of a mini chat line.
    static std::string addBracket(std::string_view text) { return fmt::format("【{}】", text); }
};

} // namespace kt
