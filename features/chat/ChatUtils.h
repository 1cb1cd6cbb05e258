#pragma once
// Small text helpers of the chat views. Player-written text enters their markup through
// PlayerText (ui/text/PlayerText.h).
#include "defs/ChatDefine.h"
#include "engine/Json.h"
#include "ui/text/PlayerText.h"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace kt {

struct ChatUtils {
    // Keys of a link's data object.
    static constexpr std::string_view JSON_DATE_TYPE = PlayerText::LINK_TYPE;
    static constexpr std::string_view ROLENAME = PlayerText::ROLENAME;
    static constexpr std::string_view ROLEID = PlayerText::ROLEID;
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
    // A channel's name, as the chat's cells, tabs and mini panel show it.
    static std::string channelName(ChatChannelType type);

    // Whether the player is in a battle scene, where chat's links and inspections are refused.
    static bool inBattle();
};

} // namespace kt
