/*
 * Measures and places text that may carry bracket codes for colour and style. The printer walks
 * the string once: at each position it first tries a code, which changes the running style state,
 * and otherwise decodes one code point, asks the settings for its advance and records a glyph in
 * the current style. Stripping uses the same code parser, so both agree on what counts as markup.
 * Positions are horizontal offsets within a line, and the total size follows from the line widths.
 */
#include "engine/ui/UIText.h"
#include "engine/Text.h"

#include "engine/ui/UIFont.h"

#include <algorithm>
#include <cstdint>

namespace kt::engine::ui::text {

// In the printer these characters move the position but leave no glyph.
bool isWhitespace(char32_t c) {
    switch (c) {
    case 0x09:
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x20:
    case 0x85:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
        return true;
    default:
        return c >= 0x2000 && c <= 0x200A;
    }
}

// East Asian blocks and full-width forms, which take a full em. The range ending at 0xFF60 stops
// just before the half-width forms.
bool isWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x303F) || (c >= 0x3040 && c <= 0x30FF) ||
           (c >= 0x3100 && c <= 0x31FF) || (c >= 0x3200 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xA960 && c <= 0xA97F) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF01 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

// Combining marks, invisible format characters and variation selectors. Carriage return is
// included, so by the estimate a CR LF line end adds no width.
bool isZeroWidth(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x0483 && c <= 0x0489) || (c >= 0x0591 && c <= 0x05BD) ||
           (c >= 0x0610 && c <= 0x061A) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 ||
           (c >= 0x06D6 && c <= 0x06DC) || (c >= 0x06DF && c <= 0x06E4) || (c >= 0x06E7 && c <= 0x06E8) ||
           (c >= 0x06EA && c <= 0x06ED) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x2064) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xFE20 && c <= 0xFE2F) ||
           c == 0xFEFF || c == 0x0D;
}

// An estimate in ems for characters without font metrics: at size 20 a wide character takes 20
// units and an ordinary one 10.
float advanceRatio(char32_t c) {
    if (c == 0x0A || isZeroWidth(c)) {
        return 0.0f;
    }
    return isWide(c) ? 1.0f : 0.5f;
}

namespace {
// The caller's array needs room for n / 2 values. It is left untouched when the digits are not
// valid hex.
bool readHex(std::string_view s, size_t at, size_t n, int* bytes) {
    auto read = engine::text::fromHex(s.substr(at, n));
    if (!read) {
        return false;
    }
    std::copy(read->begin(), read->end(), bytes);
    return true;
}

// The member pointer names the counter a code changes, so one loop handles every style.
struct StyleCode {
    std::string_view text;
    int MarkupState::*field;
    int delta;
};
constexpr StyleCode STYLE_CODES[] = {
    {"[b]", &MarkupState::bold, 1},     {"[/b]", &MarkupState::bold, -1},    {"[i]", &MarkupState::italic, 1},
    {"[/i]", &MarkupState::italic, -1}, {"[u]", &MarkupState::underline, 1}, {"[/u]", &MarkupState::underline, -1},
    {"[s]", &MarkupState::strike, 1},   {"[/s]", &MarkupState::strike, -1},  {"[sub]", &MarkupState::sub, 1},
    {"[/sub]", &MarkupState::sub, -1},  {"[sup]", &MarkupState::sup, 1},     {"[/sup]", &MarkupState::sup, -1},
};
} // namespace

// Returns the length in bytes of the code at i, or 0 when the text there is plain. A null state
// only measures the code; literal becomes true only for the escape that stands for a single
// bracket.
size_t parseCode(std::string_view s, size_t i, MarkupState* state, bool* literal) {
    if (literal) {
        *literal = false;
    }
    if (i >= s.size() || s[i] != '[') {
        return 0;
    }
    std::string_view rest = s.substr(i);
    if (rest.starts_with("[[]")) {
        if (literal) {
            *literal = true;
        }
        return 3;
    }
    if (rest.starts_with("[-]")) {
        // The first colour is the base and must stay: surplus closing codes are consumed without
        // effect, and the colour codes below read it.
        if (state && state->colors.size() > 1) {
            state->colors.pop_back();
        }
        return 3;
    }
    for (const auto& code : STYLE_CODES) {
        if (rest.starts_with(code.text)) {
            if (state) {
                int& v = state->*code.field;
                // Clamping makes a stray closing code harmless; at -1, the next opening code would
                // only bring the count back to 0 and show no style.
                v = std::max(0, v + code.delta);
            }
            return code.text.size();
        }
    }
    // Six digits give a colour, eight add alpha. "[FF8000]" has its closing bracket at index 7 and
    // is 8 bytes long.
    for (size_t n : {size_t(6), size_t(8)}) {
        if (rest.size() >= n + 2 && rest[n + 1] == ']') {
            // Six digits fill only the first three values, so alpha stays at 255.
            int bytes[4] = {0, 0, 0, 255};
            if (readHex(rest, 1, n, bytes)) {
                if (state) {
                    // Alpha scales the base colour's alpha, not that of the enclosing code, so
                    // nested codes do not fade cumulatively: 80 in hex over a base of 0.5 gives
                    // about 0.25.
                    Color base = state->colors.front();
                    state->colors.emplace_back(bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f,
                                               base.a * (bytes[3] / 255.0f));
                }
                return n + 2;
            }
        }
    }
    return 0;
}

std::string stripMarkup(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        bool literal = false;
        size_t n = parseCode(s, i, nullptr, &literal);
        if (n > 0) {
            if (literal) {
                out.push_back('[');
            }
            i += n;
        } else {
            // Copying byte by byte is fine for UTF-8, where a bracket byte never occurs inside a
            // longer sequence.
            out.push_back(s[i++]);
        }
    }
    return out;
}

// Only opening brackets need escaping: "a[b]" becomes "a[[]b]", which stripMarkup turns back into
// "a[b]".
std::string escapeMarkup(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 8);
    for (char c : s) {
        if (c == '[') {
            out += "[[]";
        } else {
            out.push_back(c);
        }
    }
    return out;
}

float Settings::advance(char32_t c) const {
    float size = static_cast<float>(fontSize);
    if (font) {
        float a;
        if (font->glyphAdvance(c, a)) {
            // Font advances are scaled from the base size: 12 at base size 24 becomes 9 at font
            // size 18. A glyph the font lacks falls through to the estimate.
            return font->baseSize() > 0 ? a * size / static_cast<float>(font->baseSize()) : 0.0f;
        }
    }
    return advanceRatio(c) * size;
}

void print(const Settings& s, std::string_view text, Color base, Printed& out) {
    out.glyphs.clear();
    out.lineWidths.clear();
    out.size = {0, 0};
    if (text.empty()) {
        return;
    }
    MarkupState st(base);
    int line = 0;
    float lineW = 0;
    int advancing = 0;
    auto addGlyph = [&](char32_t c, size_t at, float a) {
        // Spacing goes between advancing characters only: two of width 10 with spacing 2 end at
        // 22. A zero-width mark sits at the current line end and adds no spacing.
        float x0 = advancing == 0 ? 0.0f : lineW + (a > 0 ? s.spacingX : 0.0f);
        if (a > 0) {
            lineW = x0 + a;
            ++advancing;
        }
        if (!isWhitespace(c)) {
            Glyph g;
            g.ch = c;
            g.byteIndex = at;
            g.x0 = x0;
            g.x1 = x0 + a;
            g.line = line;
            g.color = st.color();
            g.underline = st.underline > 0;
            g.strike = st.strike > 0;
            g.bold = st.bold > 0;
            g.italic = st.italic > 0;
            out.glyphs.push_back(g);
        }
    };
    for (size_t i = 0; i < text.size();) {
        if (s.encoding) {
            bool literal = false;
            size_t n = parseCode(text, i, &st, &literal);
            if (n > 0) {
                if (literal) {
                    addGlyph(U'[', i, s.advance(U'['));
                }
                i += n;
                continue;
            }
        }
        // Decoding moves i past the whole code point, so its first byte is remembered for the
        // glyph.
        size_t at = i;
        char32_t c = engine::text::nextCodePoint(text, i);
        if (c == U'\n') {
            out.lineWidths.push_back(lineW);
            ++line;
            lineW = 0;
            advancing = 0;
            continue;
        }
        addGlyph(c, at, s.advance(c));
    }
    // The last line has no newline to close it. Text ending in a newline therefore gets a further
    // line of width 0.
    out.lineWidths.push_back(lineW);
    float widest = 0;
    for (float w : out.lineWidths) {
        widest = std::max(widest, w);
    }
    auto n = static_cast<float>(out.lineWidths.size());
    // Line spacing counts only between lines: three lines of height 20 with spacing 4 make 68.
    out.size = {widest, n * s.lineHeight() + (n - 1) * s.spacingY};
}

Vector2 printedSize(const Settings& s, std::string_view text) {
    Printed p;
    // The colour has no influence on the size; running the real layout keeps the measurement equal
    // to what is printed.
    print(s, text, Color::white(), p);
    return p.size;
}

} // namespace kt::engine::ui::text
