/*
 * Holds the chat colours as compile-time texts of six hexadecimal digits, with no leading sign.
 */
#pragma once
// Colour codes of the chat channels.
#include <string_view>

namespace kt {

class ChatColor {
public:
    static constexpr std::string_view CHAT_GUILD_CHANNEL = "e5b14c";
    static constexpr std::string_view CHAT_WORLD_CHANNEL = "85bb5a";
    static constexpr std::string_view CHAT_PRIVATE_CHANNEL = "b277e3";
    static constexpr std::string_view CHAT_TEAM_CHANNEL = "ebd57b";
    // Equal to the team channel's colour but a separate constant, so changing one leaves the
    // other.
    static constexpr std::string_view CHAT_ROLE_NAME = "ebd57b";
    static constexpr std::string_view CHAT_ROLE_CONTENT = "EFC47F";
};

} // namespace kt
