#include "engine/ui/UIText.h"
#include "engine/Text.h"

#include "engine/ui/UIFont.h"

#include <algorithm>
#include <cstdint>

namespace kt::engine::ui::text {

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

bool isWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x303F) || (c >= 0x3040 && c <= 0x30FF) ||
           (c >= 0x3100 && c <= 0x31FF) || (c >= 0x3200 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xA960 && c <= 0xA97F) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF01 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

bool isZeroWidth(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x0483 && c <= 0x0489) || (c >= 0x0591 && c <= 0x05BD) ||
           (c >= 0x0610 && c <= 0x061A) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 ||
           (c >= 0x06D6 && c <= 0x06DC) || (c >= 0x06DF && c <= 0x06E4) || (c >= 0x06E7 && c <= 0x06E8) ||
           (c >= 0x06EA && c <= 0x06ED) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x2064) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xFE20 && c <= 0xFE2F) ||
           c == 0xFEFF || c == 0x0D;
}

float advanceRatio(char32_t c) {
    if (c == 0x0A || isZeroWidth(c)) {
        return 0.0f;
    }
    return isWide(c) ? 1.0f : 0.5f;
}

namespace {
bool readHex(std::string_view s, size_t at, size_t n, int* bytes) {
    auto read = engine::text::fromHex(s.substr(at, n));
    if (!read) {
        return false;
    }
    std::copy(read->begin(), read->end(), bytes);
    return true;
}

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
        if (state && state->colors.size() > 1) {
            state->colors.pop_back();
        }
        return 3;
    }
    for (const auto& code : STYLE_CODES) {
        if (rest.starts_with(code.text)) {
            if (state) {
                int& v = state->*code.field;
                v = std::max(0, v + code.delta);
            }
            return code.text.size();
        }
    }
    for (size_t n : {size_t(6), size_t(8)}) {
        if (rest.size() >= n + 2 && rest[n + 1] == ']') {
            int bytes[4] = {0, 0, 0, 255};
            if (readHex(rest, 1, n, bytes)) {
                if (state) {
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
            out.push_back(s[i++]);
        }
    }
    return out;
}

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
            return font->baseSize() > 0 ? a * size / static_cast<float>(font->baseSize()) : 0.0f;
        }
    }
    return advanceRatio(c) * size;
}

namespace {

struct Break {
    size_t pos;  // byte position in the text where the new line starts
    size_t skip; // bytes of the text consumed by the break (a space), 0 when inserted
};

struct Pending {
    size_t pos;
    size_t len;
    float adv;
    bool space;
    bool wide;
};

// Width of a run of characters under the spacing rule.
float runWidth(const std::vector<Pending>& run, size_t from, float spacingX) {
    float w = 0;
    int k = 0;
    for (size_t j = from; j < run.size(); ++j) {
        if (run[j].adv > 0) {
            w = (k == 0) ? run[j].adv : w + spacingX + run[j].adv;
            ++k;
        }
    }
    return w;
}

int countAdvancing(const std::vector<Pending>& run) {
    return static_cast<int>(std::count_if(run.begin(), run.end(), [](const Pending& p) { return p.adv > 0; }));
}

// Builds the output text from the break positions, cutting before `cut`.
void emit(std::string_view text, const std::vector<Break>& breaks, size_t cut, const Settings& s,
          const WrapOptions& opt, std::string& out) {
    out.clear();
    out.reserve(text.size() + breaks.size() * (opt.reopenMarkup ? 16 : 1));
    std::vector<std::string> openCodes; // colour and style codes in the order they were opened
    size_t b = 0;
    for (size_t i = 0; i < cut;) {
        if (b < breaks.size() && breaks[b].pos == i) {
            if (opt.reopenMarkup) {
                for (auto it = openCodes.rbegin(); it != openCodes.rend(); ++it) {
                    // Colour codes are eight or ten bytes long and end with "[-]"; style codes with "[/x]".
                    out += it->size() >= 8 ? std::string("[-]") : "[/" + it->substr(1);
                }
            }
            out.push_back('\n');
            if (opt.reopenMarkup) {
                for (auto& c : openCodes) {
                    out += c;
                }
            }
            i += breaks[b].skip;
            ++b;
            continue;
        }
        if (s.encoding) {
            size_t n = parseCode(text, i, nullptr);
            if (n > 0) {
                std::string_view code = text.substr(i, n);
                if (opt.reopenMarkup && code != "[[]") {
                    if (code == "[-]") {
                        auto it = std::find_if(openCodes.rbegin(), openCodes.rend(),
                                               [](const std::string& c) { return c.size() >= 8; });
                        if (it != openCodes.rend()) {
                            openCodes.erase(std::next(it).base());
                        }
                    } else if (code[1] == '/') {
                        std::string opener = "[" + std::string(code.substr(2));
                        auto it = std::find(openCodes.rbegin(), openCodes.rend(), opener);
                        if (it != openCodes.rend()) {
                            openCodes.erase(std::next(it).base());
                        }
                    } else {
                        openCodes.emplace_back(code);
                    }
                }
                out.append(code);
                i += n;
                continue;
            }
        }
        size_t start = i;
        engine::text::nextCodePoint(text, i);
        out.append(text.substr(start, i - start));
    }
}

} // namespace

bool wrap(const Settings& s, std::string_view text, const WrapOptions& opt, std::string& out) {
    const float lineStep = s.lineHeight() + s.spacingY;
    int allowed = opt.maxLines > 0 ? opt.maxLines : INT32_MAX;
    if (opt.height > 0 && lineStep > 0) {
        double fit = std::floor((static_cast<double>(opt.height) + s.spacingY + 1e-3) / lineStep);
        allowed = std::min(allowed, static_cast<int>(std::clamp(fit, 0.0, 2147483647.0)));
    }
    const bool limitWidth = opt.width > 0;
    std::vector<Break> breaks;
    std::vector<Pending> line;
    float lineW = 0;
    int advancing = 0;
    int lines = 1;
    size_t cut = text.size();
    bool fits = true;

    auto startLine = [&](size_t pos, size_t skip) -> bool {
        if (lines + 1 > allowed) {
            cut = pos;
            return false;
        }
        ++lines;
        if (skip != SIZE_MAX) {
            breaks.push_back({pos, skip});
        }
        return true;
    };

    if (allowed <= 0) {
        out.clear();
        return text.empty();
    }
    for (size_t i = 0; i < text.size();) {
        if (s.encoding) {
            bool literal = false;
            size_t n = parseCode(text, i, nullptr, &literal);
            if (n > 0 && !literal) {
                i += n;
                continue;
            }
            if (literal) {
                // The escape prints a "[": it measures as one.
                float a = s.advance(U'[');
                Pending p{i, n, a, false, false};
                float cand = advancing == 0 ? a : lineW + s.spacingX + a;
                if (limitWidth && advancing > 0 && cand > opt.width + 1e-3f) {
                    if (!startLine(i, 0)) {
                        fits = false;
                        break;
                    }
                    line.clear();
                    lineW = 0;
                    advancing = 0;
                    cand = a;
                }
                line.push_back(p);
                lineW = cand;
                ++advancing;
                i += n;
                continue;
            }
        }
        size_t at = i;
        char32_t c = engine::text::nextCodePoint(text, i);
        if (c == U'\n') {
            if (!startLine(at, SIZE_MAX)) {
                fits = false;
                break;
            }
            line.clear();
            lineW = 0;
            advancing = 0;
            continue;
        }
        float a = s.advance(c);
        bool space = isWhitespace(c);
        bool wide = isWide(c);
        auto candidate = [&] { return a > 0 ? (advancing == 0 ? a : lineW + s.spacingX + a) : lineW; };
        float cand = candidate();
        if (limitWidth && advancing > 0 && cand > opt.width + 1e-3f) {
            if (space) {
                // The space that overflows becomes the break.
                if (!startLine(at, i - at)) {
                    fits = false;
                    break;
                }
                line.clear();
                lineW = 0;
                advancing = 0;
                continue;
            }
            size_t keepFrom = line.size(); // the new line takes line[keepFrom..]
            size_t breakPos = at;
            size_t skip = 0;
            if (opt.wordWrap) {
                if (wide || (!line.empty() && line.back().wide)) {
                    // Beside a wide character a line may break without a space.
                } else {
                    for (size_t j = line.size(); j-- > 0;) {
                        if (line[j].space) {
                            keepFrom = j + 1;
                            breakPos = line[j].pos;
                            skip = line[j].len;
                            break;
                        }
                        if (j > 0 && (line[j].wide || line[j - 1].wide)) {
                            keepFrom = j;
                            breakPos = line[j].pos;
                            break;
                        }
                    }
                }
            }
            if (!startLine(breakPos, skip)) {
                fits = false;
                break;
            }
            line.erase(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(keepFrom));
            lineW = runWidth(line, 0, s.spacingX);
            advancing = countAdvancing(line);
            cand = candidate();
            if (advancing > 0 && cand > opt.width + 1e-3f) {
                // The rest of the word still does not fit with this character: break at it.
                if (!startLine(at, 0)) {
                    fits = false;
                    break;
                }
                line.clear();
                lineW = 0;
                advancing = 0;
                cand = candidate();
            }
        }
        line.push_back({at, i - at, a, space, wide});
        lineW = cand;
        if (a > 0) {
            ++advancing;
        }
    }
    emit(text, breaks, cut, s, opt, out);
    return fits;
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
    out.lineWidths.push_back(lineW);
    float widest = 0;
    for (float w : out.lineWidths) {
        widest = std::max(widest, w);
    }
    auto n = static_cast<float>(out.lineWidths.size());
    out.size = {widest, n * s.lineHeight() + (n - 1) * s.spacingY};
}

Vector2 printedSize(const Settings& s, std::string_view text) {
    Printed p;
    print(s, text, Color::white(), p);
    return p.size;
}

} // namespace kt::engine::ui::text
