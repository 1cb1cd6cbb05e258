/*
 * Turns player-written text into parts of markup in steps that build on each other: literal
 * escapes the toolkit's codes, inLink also replaces angle brackets, and link joins such a text
 * with JSON data in the form HtmlUtils later cuts apart.
 */
#include "ui/text/PlayerText.h"

#include "defs/RoleUtil.h"
#include "engine/ui/UIText.h"
#include "ui/text/HtmlUtils.h"

namespace kt {

namespace {

// "<" and ">" written as the given replacements, everything else as it is.
std::string replaceAngles(std::string_view text, std::string_view lt, std::string_view gt) {
    // Going byte by byte works for UTF-8, since no byte of a multi-byte character equals "<" or
    // ">".
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '<') {
            out += lt;
        } else if (c == '>') {
            out += gt;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

std::string PlayerText::literal(std::string_view text) {
    return engine::ui::text::escapeMarkup(text);
}

std::string PlayerText::inLink(std::string_view text) {
    return replaceAngles(literal(text), "＜", "＞");
}

std::string PlayerText::link(const engine::JsonValue& data, std::string_view shown, std::string_view color) {
    // "<" and ">" can only stand inside JSON strings, where the escapes read back the same.
    const std::string json = replaceAngles(engine::toJsonText(data), "\\u003c", "\\u003e");
    // The shown text is escaped before the colour and underline go around it; escaping the
    // finished link would disable those codes too.
    return HtmlUtils::getWidgetEventColorText(inLink(shown), json, color);
}

engine::JsonValue PlayerText::roleData(int64_t roleId, std::string_view name) {
    engine::JsonValue data = engine::JsonValue::object();
    data.set(std::string(LINK_TYPE), engine::JsonValue(int64_t{INSPECT_ROLE}));
    data.set(std::string(ROLEID), engine::JsonValue(roleId));
    data.set(std::string(ROLENAME), engine::JsonValue(std::string(name)));
    return data;
}

std::string PlayerText::roleLink(int64_t roleId, std::string_view name, int32_t title) {
    // The name goes in twice: unescaped in the data, and through inLink as the shown text.
    return link(roleData(roleId, name), name, RoleUtil::getRoleNameColorByTitle(title));
}

} // namespace kt
