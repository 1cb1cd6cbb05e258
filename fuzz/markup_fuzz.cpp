// The toolkit's markup on text from outside (content, chat, server messages): codes parsed,
// stripped and escaped, the text wrapped into a box and laid out; and the rich line's links, whose
// parameters are JSON, taken apart as chat does it.
//
// Input: one byte of layout settings, then the text.
#include "engine/Json.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UITextWrap.h"
#include "fuzz/FuzzSupport.h"
#include "ui/text/HtmlUtils.h"

#include <string>

namespace {

struct CountingLine final : kt::IRichLine {
    size_t items = 0;
    void addLineItem(kt::ChatInfoType, const std::string& text, const std::string& color,
                     const kt::engine::JsonValue* linkData, bool) override {
        ++items;
        kt::fuzz::check(color.size() <= 64);
        if (linkData) {
            (void)kt::engine::toJsonText(*linkData);
        }
        (void)text.size();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kt::fuzz::quiet();
    using namespace kt::engine::ui;
    if (size == 0) {
        return 0;
    }
    const uint8_t knobs = data[0];
    const std::string_view input = kt::fuzz::asText(data + 1, size - 1);

    text::MarkupState state(kt::engine::Color{1, 1, 1, 1});
    for (size_t i = 0; i < input.size(); ++i) {
        bool literal = false;
        const size_t n = text::parseCode(input, i, &state, &literal);
        kt::fuzz::check(n <= input.size() - i && !state.colors.empty());
        if (n > 0) {
            i += n - 1;
        }
    }
    const std::string plain = text::stripMarkup(input);
    kt::fuzz::check(plain.size() <= input.size());
    // Escaped text shows exactly as it was written.
    kt::fuzz::check(text::stripMarkup(text::escapeMarkup(input)) == input);

    text::Settings s;
    s.fontSize = 8 + (knobs & 15);
    s.spacingX = (knobs >> 4) & 3;
    s.encoding = (knobs & 64) == 0;
    text::WrapOptions opt;
    opt.width = 40.0f + static_cast<float>(knobs);
    opt.maxLines = knobs & 7;
    opt.wordWrap = (knobs & 128) == 0;
    opt.reopenMarkup = (knobs & 32) != 0;
    std::string wrapped;
    (void)text::wrap(s, input, opt, wrapped);
    text::Printed printed;
    text::print(s, wrapped, kt::engine::Color{1, 1, 1, 1}, printed);
    kt::fuzz::check(printed.lineWidths.size() >= 1 || wrapped.empty());

    CountingLine line;
    kt::HtmlUtils::getRichlineContent(input, line, "ffffff");
    (void)kt::HtmlUtils::getWidgetEventTextWithoutEvent(input);
    (void)kt::HtmlUtils::getWidgetEventColorText(input, input.substr(0, input.size() / 2), "ff0000");
    return 0;
}
