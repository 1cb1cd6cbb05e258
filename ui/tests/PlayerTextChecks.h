#pragma once
// What a player sees of another player's text in a label: the names a player could choose to
// recolour, hide or restyle themselves, and the check that a label shows such a name character
// for character. Used by every feature whose windows show another player's text.
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIText.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace kt::testing {

// Every code the label markup reads, and the escape itself: a colour and its end, an alpha
// code that would hide the rest, each style, and "[[]" which a raw name could use to smuggle a
// literal bracket past a naive escape. No whitespace: it has no glyph to compare.
inline constexpr std::string_view MARKUP_NAME =
    "[ff0000]Red[-][ffffff00]Gone[b]B[/b][i]I[/i][u]U[/u][s]S[/s][sub]b[/sub][sup]p[/sup][[]x[url=y]z";

// The characters a label draws, in order: what a player reads in it.
inline std::string drawnText(const engine::ui::UILabel& label) {
    engine::ui::text::Printed printed;
    engine::ui::text::print(label.textSettings(), label.text(), label.color(), printed);
    std::string shown;
    for (const auto& g : printed.glyphs) {
        engine::text::appendUtf8(shown, g.ch);
    }
    return shown;
}

// Whether the label draws `text` as written: every character of it, none taken as markup, in
// one colour that is not transparent.
inline ::testing::AssertionResult showsLiterally(const engine::ui::UILabel* label, std::string_view text) {
    if (!label) {
        return ::testing::AssertionFailure() << "no label";
    }
    engine::ui::text::Printed printed;
    engine::ui::text::print(label->textSettings(), label->text(), label->color(), printed);
    const std::string shown = drawnText(*label);
    const size_t at = shown.find(text);
    if (at == std::string::npos) {
        return ::testing::AssertionFailure()
               << "the label \"" << label->text() << "\" draws \"" << shown << "\", not \"" << text << "\"";
    }
    // The glyphs of the text, found by their byte offsets in what is drawn.
    size_t offset = 0;
    const engine::ui::text::Glyph* first = nullptr;
    for (const auto& g : printed.glyphs) {
        std::string ch;
        engine::text::appendUtf8(ch, g.ch);
        if (offset >= at && offset < at + text.size()) {
            if (!first) {
                first = &g;
            } else if (g.color != first->color || g.bold != first->bold || g.italic != first->italic ||
                       g.underline != first->underline || g.strike != first->strike) {
                return ::testing::AssertionFailure() << "\"" << label->text() << "\" changes colour or style inside";
            }
        }
        offset += ch.size();
    }
    if (first && first->color.a <= 0.0f) {
        return ::testing::AssertionFailure() << "\"" << label->text() << "\" is drawn transparent";
    }
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult showsLiterally(engine::GameObject* root, std::string_view path,
                                                 std::string_view text) {
    engine::GameObject* go = root ? root->findChild(path) : nullptr;
    if (!go) {
        return ::testing::AssertionFailure() << "no " << path;
    }
    return showsLiterally(go->GetComponent<engine::ui::UILabel>(), text) << " (" << path << ")";
}

} // namespace kt::testing
