/*
 * Writes rich-text markup by joining strings and reads it back by cutting at fixed literals,
 * without a parser or nesting. Reading takes two cuts: the whole text at the link opening, then
 * each piece at the link end. The organizeData overloads tell from the number of parts whether a
 * piece held a link; one returns a string, the other appends items to a rich line. Inputs are
 * joined in as they are, so callers must keep the link literals out of parameters and shown texts.
 */
#include "ui/text/HtmlUtils.h"

#include "core/log/LoggerHelper.h"

namespace kt {

namespace {

// Folds A to Z only and ignores the locale, so the bytes of multi-byte UTF-8 characters pass
// unchanged.
char lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsIgnoreCaseAt(std::string_view text, size_t at, std::string_view sep) {
    if (at + sep.size() > text.size()) {
        return false;
    }
    for (size_t i = 0; i < sep.size(); ++i) {
        if (lowerAscii(text[at + i]) != lowerAscii(sep[i])) {
            return false;
        }
    }
    return true;
}

std::vector<std::string> splitAt(std::string_view text, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    // Runs one step past the last character so that the final piece is added too: "7>Bob" gives
    // "7" and "Bob", and an empty text gives one empty piece. The result is never empty, so
    // callers may read element 0 unchecked.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == sep) {
            out.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return out;
}

} // namespace

std::vector<std::string> HtmlUtils::splitIgnoreCase(std::string_view text, std::string_view sep) {
    std::vector<std::string> out;
    // An empty separator would match everywhere without moving i forward, and the loop below would
    // never end.
    if (sep.empty()) {
        out.emplace_back(text);
        return out;
    }
    size_t start = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (equalsIgnoreCaseAt(text, i, sep)) {
            out.emplace_back(text.substr(start, i - start));
            i += sep.size();
            start = i;
        } else {
            ++i;
        }
    }
    // The tail is added even when empty, so n matches give n + 1 pieces. A link that ends the text
    // therefore still yields two parts, and organizeData can read parts[1].
    out.emplace_back(text.substr(start));
    return out;
}

std::string HtmlUtils::getWidgetUnderLineText(std::string_view text) {
    std::string s = "[u]";
    s += text;
    s += "[/u]";
    return s;
}

std::string HtmlUtils::getWidgetColorText(std::string_view text, std::string_view color) {
    std::string s = "[";
    s += color;
    s += "]";
    s += text;
    s += "[-]";
    return s;
}

std::string HtmlUtils::getWidgetEventColorText(std::string_view text, std::string_view param, std::string_view color) {
    std::string s(eventstart);
    s += param;
    s += evnetparamend;
    // The underline goes inside the colour: "Bob" in "ffffff" becomes "[ffffff][u]Bob[/u][-]"
    // before the link is put around it.
    s += getWidgetColorText(getWidgetUnderLineText(text), color);
    s += evnetend;
    return s;
}

std::string HtmlUtils::getWidgetEventColorTextWithoutline(std::string_view text, std::string_view param,
                                                          std::string_view color) {
    std::string s(eventstart);
    s += param;
    s += evnetparamend;
    s += getWidgetColorText(text, color);
    s += evnetend;
    return s;
}

std::string HtmlUtils::getWidgetEventTextWithoutEvent(std::string_view text) {
    std::string out;
    for (const std::string& piece : splitIgnoreCase(text, eventstart)) {
        out += organizeData(splitIgnoreCase(piece, evnetend));
    }
    return out;
}

std::string HtmlUtils::organizeData(const std::vector<std::string>& parts) {
    if (parts.empty()) {
        return {};
    }
    if (parts.size() == 1) {
        return parts[0];
    }
    std::vector<std::string> head = splitAt(parts[0], evnetparamend[0]);
    if (head.size() > 1) {
        // head[0] is the parameter and is dropped; head[1] is the shown text, and parts[1] is what
        // follows the link. Parts "7>Bob" and " won" give "Bob won".
        return head[1] + parts[1];
    }
    return head[0];
}

void HtmlUtils::getRichlineContent(std::string_view text, IRichLine& richLine, std::string_view color) {
    for (const std::string& piece : splitIgnoreCase(text, eventstart)) {
        organizeData(splitIgnoreCase(piece, evnetend), richLine, color);
    }
}

void HtmlUtils::organizeData(const std::vector<std::string>& parts, IRichLine& richLine, std::string_view color) {
    if (parts.empty()) {
        return;
    }
    const std::string plain(PLAIN_TEXT_COLOR);
    // No link end in this piece, as with the text before the first link. An empty piece still adds
    // an item, which happens when the text opens with a link.
    if (parts.size() == 1) {
        richLine.addLineItem(ChatInfoType::TEXT, parts[0], plain, nullptr, false);
        return;
    }
    std::vector<std::string> head = splitAt(parts[0], evnetparamend[0]);
    if (head.size() <= 1) {
        richLine.addLineItem(ChatInfoType::TEXT, head[0], plain, nullptr, false);
        return;
    }
    auto data = engine::parseJson(head[0]);
    if (data) {
        // The pointer leads into the local parse result and is valid only during this call.
        richLine.addLineItem(ChatInfoType::LINK_TEXT, head[1], std::string(LINK_TEXT_COLOR), &*data, false);
    } else {
        // A parameter that is not JSON cannot act as a link; its shown text stays readable.
        LoggerHelper::WarningF("rich line: a link parameter is not JSON ({}); shown as text", data.error().message);
        richLine.addLineItem(ChatInfoType::TEXT, head[1], std::string(LINK_TEXT_COLOR), nullptr, false);
    }
    // Text after a link takes the caller's colour, unlike the text before the first link, which
    // has the plain one.
    richLine.addLineItem(ChatInfoType::TEXT, parts[1], std::string(color), nullptr, false);
}

std::string HtmlUtils::getHtmlContent(std::string_view address) {
    // The address is not logged: it may carry a query with secrets.
    (void)address;
    LoggerHelper::Error("HtmlUtils.getHtmlContent is refused: the client makes no blocking downloads");
    return {};
}

} // namespace kt
