#pragma once
// Small text helpers of the chat views, and the one way player-written text enters chat markup.
#include "engine/Json.h"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace kt {

struct ChatUtils {
    // Keys of a link's data object.
    static constexpr std::string_view JSON_DATE_TYPE = "TYPE";
    static constexpr std::string_view ROLENAME = "ROLENAME";
    static constexpr std::string_view ROLEID = "ROLEID";
    static constexpr std::string_view TITLE = "TITLE";
    static constexpr std::string_view TEAMID = "TEAMID";
    static constexpr std::string_view OUTPOSTID = "OUTPOSTID";
    static constexpr std::string_view GUILDPOINTID = "GUILDPOINTID";
    static constexpr std::string_view LEAGUENAME = "LEAGUENAME";
    static constexpr std::string_view LEAGUEID = "LEAGUEID";
    static constexpr std::string_view CITYID = "CITYID";
    static constexpr std::string_view GATHERID = "GATHERID";

    // The channel name in front of a mini chat line.
    static std::string addBracket(std::string_view text) { return fmt::format("【{}】", text); }

    // The language text of a key (the key itself while no language is loaded).
    static std::string lan(const std::string& key, const std::vector<std::string>& params = {});

    // Whether the player is in a battle scene, where chat's links and inspections are refused.
    static bool inBattle();

    // Player-written text (a name, a message, a parameter) made inert inside colour markup: every
    // "[" becomes the toolkit's literal escape, so no player can open a colour or a style.
    static std::string escapeText(std::string_view text);
    // As escapeText, and inert inside text that is cut into links: "<" and ">" become their
    // full-width forms, so a player text can neither close a link nor open one.
    static std::string escapeLinkText(std::string_view text);
    // A link the system makes: the data written by the JSON writer with "<" and ">" escaped, the
    // shown text escaped as player text, in the given colour and underlined.
    static std::string makeLink(const engine::JsonValue& data, std::string_view shown, std::string_view color);
};

} // namespace kt
