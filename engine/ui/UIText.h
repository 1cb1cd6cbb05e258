#pragma once
// The toolkit's text engine: the rich-text markup, the deterministic font-metric model and glyph
// layout (UTF-8 is walked with engine/Text.h; line breaking is in UITextWrap.h). Nothing is
// rasterised; what it computes (printed sizes, pen positions, colours) is what a person would see.
//
// Metric model (dynamic fonts): every character advances by a ratio of the font size:
//   0   for combining marks, zero-width characters and the bidirectional controls;
//   1.0 for wide characters (CJK ideographs and symbols, kana, hangul, full-width forms);
//   0.5 for everything else (Latin, Greek, Cyrillic, Arabic, digits, punctuation, spaces).
// A bitmap font (UIFont) gives its own advances per character, scaled from its base size, and
// falls back on the model above for characters it lacks.
// spacingX is added between two consecutive characters that advance; a line's width is the sum of
// its advances plus spacingX for each gap. A line is fontSize high; lines are spacingY apart.
//
// Markup (when encoding is on) is drawn with zero width:
//   [rrggbb] [rrggbbaa]  colour (the alpha code multiplies the label's alpha), [-] ends it;
//   [b] [/b] [i] [/i] [u] [/u] [s] [/s] [sub] [/sub] [sup] [/sup]  style codes;
//   [[]  a literal "[" (the escape that keeps player-written text from opening markup).
// Anything else in square brackets is plain text.
#include "engine/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace kt::engine::ui {

class UIFont;

namespace text {

// The characters that get no glyph: "\f\n\r\t\v", U+0085 and the Unicode separators (Zs, Zl, Zp).
bool isWhitespace(char32_t c);
bool isWide(char32_t c);
bool isZeroWidth(char32_t c);
// The metric model's ratio for a character (0, 0.5 or 1).
float advanceRatio(char32_t c);

struct MarkupState {
    std::vector<Color> colors; // the stack; never empty
    int bold = 0, italic = 0, underline = 0, strike = 0, sub = 0, sup = 0;
    explicit MarkupState(Color base) { colors.push_back(base); }
    Color color() const { return colors.back(); }
};

// When s[i] starts a markup code, its length in bytes (applied to `state` when given); else 0.
// An escape "[[]" reports its length too and `literal` (when given) is set to true.
size_t parseCode(std::string_view s, size_t i, MarkupState* state, bool* literal = nullptr);
// The text without its markup codes, escapes turned back into "[".
std::string stripMarkup(std::string_view s);
// Player-written text made safe to embed in markup: every "[" becomes the escape "[[]".
std::string escapeMarkup(std::string_view s);

struct Settings {
    const UIFont* font = nullptr; // a bitmap font, or none for the metric model
    int fontSize = 16;
    float spacingX = 0;
    float spacingY = 0;
    bool encoding = true;
    float advance(char32_t c) const;
    float lineHeight() const { return static_cast<float>(fontSize); }
};

struct Glyph {
    char32_t ch = 0;
    size_t byteIndex = 0; // in the laid-out text
    float x0 = 0, x1 = 0; // pen positions from the start of the line
    int line = 0;
    Color color;
    bool underline = false, strike = false, bold = false, italic = false;
};

struct Printed {
    std::vector<Glyph> glyphs;     // the visible characters, in text order
    std::vector<float> lineWidths; // one per line
    Vector2 size;                  // widest line, and the height of all lines
};

// Lays out a text whose only breaks are its "\n"s.
void print(const Settings& s, std::string_view text, Color base, Printed& out);
Vector2 printedSize(const Settings& s, std::string_view text);

} // namespace text
} // namespace kt::engine::ui
