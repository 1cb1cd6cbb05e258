#include "features/chat/ChatUtils.h"

#include "engine/ui/UIText.h"
#include "features/player/PlayerServices.h"
#include "ui/text/HtmlUtils.h"
#include "ui/windows/UIServices.h"

namespace kt {

std::string ChatUtils::lan(const std::string& key, const std::vector<std::string>& params) {
    return Services<UIServices>::call("language texts", &UIServices::getLanStr, key, params).value_or(key);
}

bool ChatUtils::inBattle() {
    return PlayerHooks::callOr("battle scene", &PlayerServices::isInbattleScene, false);
}

std::string ChatUtils::escapeText(std::string_view text) {
    return engine::ui::text::escapeMarkup(text);
}

namespace {

// "<" and ">" written as the given replacements, everything else as it is.
std::string replaceAngles(std::string_view text, std::string_view lt, std::string_view gt) {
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

std::string ChatUtils::escapeLinkText(std::string_view text) {
    return replaceAngles(escapeText(text), "＜", "＞");
}

std::string ChatUtils::makeLink(const engine::JsonValue& data, std::string_view shown, std::string_view color) {
    // "<" and ">" can only stand inside JSON strings, where the escapes read back the same.
    const std::string json = replaceAngles(engine::toJsonText(data), "\\u003c", "\\u003e");
    return HtmlUtils::getWidgetEventColorText(escapeLinkText(shown), json, color);
}

} // namespace kt
