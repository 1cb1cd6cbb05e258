#pragma once
// Text a player wrote (the player's own name or account, another's role, guild, league or team
// name, a guild mail, a notice, a chat line) on its way into a label. Every label reads the
// toolkit's markup, so a name holding "[ff0000]" or "[00000000]" would recolour or hide itself for
// everyone who sees it. A label that shows such a text alone takes it through its player-text
// setter (UILabel::setPlayerText, widget::setPlayerText); a text of the client's own that holds one
// (a language string with a name in it, a link) takes the player's part through here, shown as
// written or inside a link the client makes around it. The client's own texts stay markup.
#include "engine/Json.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kt {

class PlayerText {
public:
    PlayerText() = delete;

    // Keys of a link's data object, as the link handlers read them, and the link type that
    // opens another role's profile.
    static constexpr std::string_view LINK_TYPE = "TYPE";
    static constexpr std::string_view ROLEID = "ROLEID";
    static constexpr std::string_view ROLENAME = "ROLENAME";
    static constexpr int32_t INSPECT_ROLE = 1;

    // The text shown as written: it opens no colour, alpha or style code.
    static std::string literal(std::string_view text);
    // As literal, and inert inside a text that is cut into links: "<" and ">" become their
    // full-width forms, so the text can neither close a link nor open one.
    static std::string inLink(std::string_view text);

    // A link the client makes: the data written by the JSON writer (so a name inside it cannot
    // change its shape), the player-written shown text as inLink gives it, in the colour given
    // and underlined.
    static std::string link(const engine::JsonValue& data, std::string_view shown, std::string_view color);
    // The data of a link that opens a role's profile.
    static engine::JsonValue roleData(int64_t roleId, std::string_view name);
    // Another role's name as a link that opens its profile, in the colour of its title.
    static std::string roleLink(int64_t roleId, std::string_view name, int32_t title);
};

} // namespace kt
