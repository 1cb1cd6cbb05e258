#pragma once
// Builds and takes apart the toolkit's rich-text markup: colour "[rrggbb]...[-]", underline
// "[u]...[/u]", and the link form "<a href=" JSON parameter ">" shown text "</a>" of the system's
// own. Links are found by splitting at "<a href=" and "</a>" with case ignored; a link's shown
// text starts after the first ">" of its piece.
#include "defs/ChatInfoType.h"
#include "engine/Json.h"

#include <string>
#include <string_view>
#include <vector>

namespace kt {

// A chat rich line, as the chat subsystem builds it: items appended in order.
class IRichLine {
public:
    virtual ~IRichLine() = default;
    // `color` as six hexadecimal digits; `linkData` the parsed link parameter, none for text.
    virtual void addLineItem(ChatInfoType type, const std::string& text, const std::string& color,
                             const engine::JsonValue* linkData, bool isSpecialLine) = 0;
};

class HtmlUtils {
public:
    HtmlUtils() = delete;

    static constexpr std::string_view eventstart = "<a href=";
    static constexpr std::string_view evnetend = "</a>";
    static constexpr std::string_view evnetparamend = ">";
    // Text outside links before the first link, and the shown text of links, in rich lines.
    static constexpr std::string_view PLAIN_TEXT_COLOR = "EFC47F";
    static constexpr std::string_view LINK_TEXT_COLOR = "ffffff";

    static std::string getWidgetUnderLineText(std::string_view text);
    static std::string getWidgetColorText(std::string_view text, std::string_view color);
    static std::string getWidgetEventColorText(std::string_view text, std::string_view param, std::string_view color);
    static std::string getWidgetEventColorTextWithoutline(std::string_view text, std::string_view param,
                                                          std::string_view color);
    // The text with every link replaced by its shown text.
    static std::string getWidgetEventTextWithoutEvent(std::string_view text);
    // One piece (the text after a "<a href=", split at "</a>") rebuilt without its link.
    static std::string organizeData(const std::vector<std::string>& parts);
    // Appends the text to a rich line as text and link items.
    static void getRichlineContent(std::string_view text, IRichLine& richLine, std::string_view color);
    static void organizeData(const std::vector<std::string>& parts, IRichLine& richLine, std::string_view color);
    // Refused: a blocking download from an arbitrary address with the system's credentials has no
    // place in the client. Logs an error and gives the empty text.
    static std::string getHtmlContent(std::string_view address);

    // Splits at every occurrence of an ASCII literal, case ignored; every piece is kept, empty ones too.
    static std::vector<std::string> splitIgnoreCase(std::string_view text, std::string_view sep);
};

// `text` in the colour markup of `color` (a widget colour such as "[ffffff]").
inline std::string colored(std::string_view text, std::string_view color) {
    return HtmlUtils::getWidgetColorText(text, color);
}

} // namespace kt
