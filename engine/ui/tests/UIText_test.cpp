/*
 * Checks text measuring, markup and glyph layout against numbers worked out by hand. Each test
 * fills a Settings value, then reads either printedSize or the glyph list that print leaves in a
 * Printed. The widths come from the model used without a font, except in the last test, which
 * builds a small bitmap font from JSON.
 */
#include "engine/ui/UIFont.h"
#include "engine/ui/UIText.h"

#include <gtest/gtest.h>

using namespace kt::engine;
using namespace kt::engine::ui;

namespace {

text::Settings size20() {
    text::Settings s;
    s.fontSize = 20; // Latin advances 10, wide characters 20
    return s;
}

TEST(UIText, MetricModelWidthsWithSpacing) {
    text::Settings s = size20();
    EXPECT_EQ(text::printedSize(s, "Hello").x, 50.0f);
    EXPECT_EQ(text::printedSize(s, "中文").x, 40.0f);
    // Combining marks and zero-width characters take no room; markup neither.
    EXPECT_EQ(text::printedSize(s, "e\xCC\x81\xE2\x80\x8B[ff0000]x[-]").x, 20.0f);
    s.spacingX = 2;
    s.spacingY = 4;
    Vector2 p = text::printedSize(s, "Hello\nWorld!");
    EXPECT_EQ(p.x, 70.0f); // 6 x 10 + 5 gaps x 2
    EXPECT_EQ(p.y, 44.0f); // two lines of 20, 4 apart
    EXPECT_EQ(text::printedSize(s, "").y, 0.0f);
}

TEST(UIText, MarkupStripEscapeAndColours) {
    // Only complete, known codes are removed. Five digits make no colour and notacode is no tag,
    // so both stay as visible text.
    EXPECT_EQ(text::stripMarkup("[ff0000]red[-] [u]u[/u] [b][i][s]x[/s][/i][/b] [notacode] [12345]"),
              "red u x [notacode] [12345]");
    std::string escaped = text::escapeMarkup("[ff0000]evil");
    EXPECT_EQ(escaped, "[[]ff0000]evil");
    EXPECT_EQ(text::stripMarkup(escaped), "[ff0000]evil");

    text::Printed p;
    // Colours nest: [-] takes off the newest one, so d is green again and e has the base colour.
    // The two extra digits 80 are the alpha, 128 of 255.
    text::print(size20(), "a[00ff00]b[ff000080]c[-]d[-]e", Color(1, 1, 1, 1), p);
    ASSERT_EQ(p.glyphs.size(), 5u);
    EXPECT_EQ(p.glyphs[0].color, Color(1, 1, 1, 1));
    EXPECT_EQ(p.glyphs[1].color, Color(0, 1, 0, 1));
    EXPECT_FLOAT_EQ(p.glyphs[2].color.a, 128 / 255.0f);
    EXPECT_EQ(p.glyphs[3].color, Color(0, 1, 0, 1));
    EXPECT_EQ(p.glyphs[4].color, Color(1, 1, 1, 1));
    // An escaped bracket is one visible character.
    text::print(size20(), escaped, Color::white(), p);
    // 8 characters of [ff0000] plus 4 of evil. The five glyphs of the earlier print are gone, not
    // added to.
    EXPECT_EQ(p.glyphs.size(), 12u);
    EXPECT_EQ(p.glyphs[0].ch, U'[');
}

TEST(UIText, WhitespaceHasNoGlyph) {
    text::Printed p;
    // The literal is split after \x80 because a hex escape swallows every hex digit that follows,
    // and d is one.
    text::print(size20(),
                "a b\tc\xE3\x80\x80"
                "d\n"
                "e",
                Color::white(), p);
    ASSERT_EQ(p.glyphs.size(), 5u);
    EXPECT_EQ(p.glyphs[1].x0, 20.0f); // after "a" and the space
    EXPECT_EQ(p.glyphs[4].line, 1);
}

TEST(UIText, BitmapFontGlyphsScaleAndFallBack) {
    auto font = UIFont::fromJson(R"({"name":"Blood","size":32,"glyphs":{"N":16,"R":24}})", "test");
    ASSERT_TRUE(font);
    text::Settings s;
    // Settings holds a plain pointer, so the font must outlive its use here.
    s.font = font.get();
    s.fontSize = 16;
    EXPECT_EQ(text::printedSize(s, "NR").x, 20.0f);  // 8 + 12 at half the base size
    EXPECT_EQ(text::printedSize(s, "NRx").x, 28.0f); // "x" is not in the font: the model's 0.5 x 16
    EXPECT_FALSE(UIFont::fromJson(R"({"name":"B","size":32,"glyphs":{"ab":1}})", "bad"));
    EXPECT_FALSE(UIFont::fromJson(R"({"name":"B","size":0,"glyphs":{}})", "bad"));
    EXPECT_FALSE(UIFont::fromJson("not json", "bad"));
}

} // namespace
