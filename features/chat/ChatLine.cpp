/*
 * Turns a chat message into the coloured pieces of a RichLine, testing for voice first, then
 * system text, then player text. HtmlUtils writes a system text's pieces into whichever IRichLine
 * it is given, so SpecialPieces can stand in front of the real line and pass them on.
 */
#include "features/chat/ChatLine.h"

#include "features/chat/ChatVo.h"
#include "ui/text/HtmlUtils.h"
#include "ui/text/PlayerText.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace kt {

namespace {

constexpr std::string_view kTextColor = "EFC47F";
constexpr std::string_view kVoiceColor = "ffffff";

// Every piece of a system text marked as the special line's.
struct SpecialPieces : IRichLine {
    RichLine& out;
    explicit SpecialPieces(RichLine& o) : out(o) {}
    // The caller's flag is dropped and true goes on in its place; type, text, colour and data pass
    // through unchanged.
    void addLineItem(ChatInfoType type, const std::string& text, const std::string& color,
                     const engine::JsonValue* data, bool) override {
        out.addLineItem(type, text, color, data, true);
    }
};

} // namespace

void addVoiceTag(RichLine& line, const ChatVo& vo) {
    if (vo.isVoice != 1) {
        return;
    }
    const std::string color(kVoiceColor);
    line.addLineItem(LineItem::create(ChatInfoType::ICON, "voice_tag", color));
    // A voiceTime of 12 reads "12s".
    line.addLineItem(LineItem::create(ChatInfoType::TEXT, fmt::format("{}s", vo.voiceTime), color));
}

RichLine chatMessageLine(const ChatVo& vo, bool specialLinks) {
    RichLine line;
    // Voice is tested first, so a voice message's content never enters this line.
    if (vo.isVoice == 1) {
        addVoiceTag(line, vo);
    } else if (vo.issystem) {
        if (specialLinks) {
            SpecialPieces special(line);
            HtmlUtils::getRichlineContent(vo.content, special, kTextColor);
        } else {
            HtmlUtils::getRichlineContent(vo.content, line, kTextColor);
        }
    } else {
        line.addLineItem(
            LineItem::create(ChatInfoType::TEXT, PlayerText::literal(vo.content), std::string(kTextColor)));
    }
    return line;
}

} // namespace kt
