#include "core/lang/ArabicSupport.h"

#include "engine/Text.h"

#include <cstdint>
#include <fribidi.h>
#include <optional>
#include <vector>

namespace kt {

namespace {

constexpr char32_t kObjectReplacement = 0xFFFC;
constexpr char32_t kFill = 0xFEFF;

struct StyleEntry {
    std::u32string open;
    std::u32string close;
    bool closed = false;
};

// One logical character of a line: a real character, or a placeholder standing for `text`.
struct Cell {
    char32_t ch;
    uint32_t style;      // index into the interned style stacks
    int32_t placeholder; // index into placeholders, or -1
};

bool isHex(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool isVowelMark(char32_t c) {
    return (c >= 0x064B && c <= 0x065F) || c == 0x0670;
}

bool isRightToLeft(char32_t c) {
    FriBidiCharType t = fribidi_get_bidi_type(static_cast<FriBidiChar>(c));
    return t == FRIBIDI_TYPE_RTL || t == FRIBIDI_TYPE_AL;
}

// The closing form of a toolkit tag that starts at `s[i]`, with `len` set to the tag's length;
// empty when no tag starts there. Closers answer themselves with `isCloser` set.
struct TagMatch {
    size_t len = 0;
    std::u32string close; // for an opener
    bool isCloser = false;
    std::u32string kind; // what a closer closes ("-" for colours)
};

TagMatch matchTag(const std::u32string& s, size_t i) {
    TagMatch m;
    if (s[i] != '[') {
        return m;
    }
    size_t end = s.find(']', i + 1);
    if (end == std::u32string::npos || end - i > 64) {
        return m;
    }
    std::u32string body = s.substr(i + 1, end - i - 1);
    auto allHex = [&] {
        for (char32_t c : body) {
            if (!isHex(c)) {
                return false;
            }
        }
        return true;
    };
    static const std::u32string kSimple[] = {U"b", U"i", U"u", U"s", U"sub", U"sup", U"c"};
    if ((body.size() == 6 || body.size() == 8) && allHex()) {
        m.len = end - i + 1;
        m.close = U"[-]";
        m.kind = U"-";
        return m;
    }
    if (body == U"-") {
        m.len = 3;
        m.isCloser = true;
        m.kind = U"-";
        return m;
    }
    for (const auto& k : kSimple) {
        if (body == k) {
            m.len = end - i + 1;
            m.close = U"[/" + k + U"]";
            m.kind = k;
            return m;
        }
        if (body.size() == k.size() + 1 && body[0] == '/' && body.compare(1, k.size(), k) == 0) {
            m.len = end - i + 1;
            m.isCloser = true;
            m.kind = k;
            return m;
        }
    }
    if (body.rfind(U"url=", 0) == 0) {
        m.len = end - i + 1;
        m.close = U"[/url]";
        m.kind = U"url";
        return m;
    }
    if (body == U"/url") {
        m.len = end - i + 1;
        m.isCloser = true;
        m.kind = U"url";
        return m;
    }
    return m;
}

// "{digits}" or "{digits:format}".
size_t matchPlaceholder(const std::u32string& s, size_t i) {
    if (s[i] != '{') {
        return 0;
    }
    size_t j = i + 1;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9') {
        ++j;
    }
    if (j == i + 1) {
        return 0;
    }
    if (j < s.size() && s[j] == ':') {
        ++j;
        while (j < s.size() && s[j] != '}' && s[j] != '{' && s[j] != '\n') {
            ++j;
        }
    }
    if (j < s.size() && s[j] == '}') {
        return j - i + 1;
    }
    return 0;
}

class Shaper {
public:
    Shaper(bool showVowels, bool hinduDigits) : m_showVowels(showVowels), m_hinduDigits(hinduDigits) {
        m_stacks.emplace_back(); // style 0: nothing open
    }

    std::u32string run(const std::u32string& text) {
        tokenize(text);
        std::u32string out;
        for (size_t l = 0; l < m_lines.size(); ++l) {
            if (l > 0) {
                out += U'\n';
            }
            emitLine(m_lines[l], out);
        }
        return out;
    }

private:
    void tokenize(const std::u32string& s) {
        std::vector<uint32_t> open; // entry indices, innermost last
        m_lines.emplace_back();
        uint32_t style = 0;
        for (size_t i = 0; i < s.size();) {
            char32_t c = s[i];
            if (c == '\n') {
                m_lines.emplace_back();
                ++i;
                continue;
            }
            if (size_t n = matchPlaceholder(s, i)) {
                m_placeholders.push_back(s.substr(i, n));
                m_lines.back().push_back({kObjectReplacement, style, int32_t(m_placeholders.size() - 1)});
                i += n;
                continue;
            }
            TagMatch t = matchTag(s, i);
            if (t.len > 0 && !t.isCloser) {
                m_entries.push_back({s.substr(i, t.len), t.close, false});
                m_entryKinds.push_back(t.kind);
                open.push_back(uint32_t(m_entries.size() - 1));
                style = intern(open);
                i += t.len;
                continue;
            }
            if (t.len > 0 && t.isCloser) {
                // Closes the innermost open tag of its kind; a stray closer stays as text.
                bool closed = false;
                for (size_t k = open.size(); k-- > 0;) {
                    if (m_entryKinds[open[k]] == t.kind) {
                        m_entries[open[k]].closed = true;
                        open.erase(open.begin() + static_cast<std::ptrdiff_t>(k));
                        closed = true;
                        break;
                    }
                }
                if (closed) {
                    style = intern(open);
                    i += t.len;
                    continue;
                }
            }
            if (!m_showVowels && isVowelMark(c)) {
                ++i;
                continue;
            }
            if (m_hinduDigits && c >= '0' && c <= '9') {
                c = 0x0660 + (c - '0');
            }
            m_lines.back().push_back({c, style, -1});
            ++i;
        }
    }

    uint32_t intern(const std::vector<uint32_t>& stack) {
        for (size_t k = 0; k < m_stacks.size(); ++k) {
            if (m_stacks[k] == stack) {
                return uint32_t(k);
            }
        }
        m_stacks.push_back(stack);
        return uint32_t(m_stacks.size() - 1);
    }

    void emitLine(const std::vector<Cell>& line, std::u32string& out) {
        std::vector<uint32_t> emitted;
        std::vector<FriBidiChar> logical(line.size());
        for (size_t i = 0; i < line.size(); ++i) {
            logical[i] = static_cast<FriBidiChar>(line[i].ch);
        }
        std::vector<FriBidiChar> visual(line.size() + 1);
        std::vector<FriBidiStrIndex> v2l(line.size() + 1);
        if (!line.empty()) {
            FriBidiParType dir = FRIBIDI_PAR_ON;
            if (!fribidi_log2vis(logical.data(), static_cast<FriBidiStrIndex>(line.size()), &dir, visual.data(),
                                 nullptr, v2l.data(), nullptr)) {
                // Shaping failed: keep logical order.
                for (size_t i = 0; i < line.size(); ++i) {
                    visual[i] = logical[i];
                    v2l[i] = static_cast<FriBidiStrIndex>(i);
                }
            }
        }
        for (size_t v = 0; v < line.size(); ++v) {
            const Cell& cell = line[static_cast<size_t>(v2l[v])];
            auto ch = static_cast<char32_t>(visual[v]);
            if (ch == kFill) {
                continue; // the second half of a ligature
            }
            switchStyle(emitted, m_stacks[cell.style], out);
            if (cell.placeholder >= 0) {
                out += m_placeholders[static_cast<size_t>(cell.placeholder)];
            } else {
                out += ch;
            }
        }
        // Close what the text itself closes; a tag it leaves open stays open.
        while (!emitted.empty() && m_entries[emitted.back()].closed) {
            out += m_entries[emitted.back()].close;
            emitted.pop_back();
        }
    }

    void switchStyle(std::vector<uint32_t>& emitted, const std::vector<uint32_t>& want, std::u32string& out) {
        size_t common = 0;
        while (common < emitted.size() && common < want.size() && emitted[common] == want[common]) {
            ++common;
        }
        while (emitted.size() > common) {
            out += m_entries[emitted.back()].close;
            emitted.pop_back();
        }
        for (size_t k = common; k < want.size(); ++k) {
            out += m_entries[want[k]].open;
            emitted.push_back(want[k]);
        }
    }

    bool m_showVowels;
    bool m_hinduDigits;
    std::vector<StyleEntry> m_entries;
    std::vector<std::u32string> m_entryKinds;
    std::vector<std::vector<uint32_t>> m_stacks;
    std::vector<std::u32string> m_placeholders;
    std::vector<std::vector<Cell>> m_lines;
};

} // namespace

bool ArabicSupport::hasArabicLetters(std::string_view text) {
    // U+0600..U+06FF is encoded as the lead bytes D8..DB followed by one continuation byte.
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b >= 0xD8 && b <= 0xDB && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) {
            return true;
        }
    }
    return false;
}

std::string ArabicSupport::shape(std::string_view text, bool showVowels, bool hinduDigits) {
    if (text.empty()) {
        return {};
    }
    const std::optional<std::u32string> decoded = engine::text::toUtf32(text);
    if (!decoded) {
        return std::string(text); // not UTF-8: nothing to shape
    }
    const std::u32string& wide = *decoded;
    bool anyRtl = false;
    for (char32_t c : wide) {
        if (isRightToLeft(c)) {
            anyRtl = true;
            break;
        }
    }
    if (!anyRtl && !hinduDigits) {
        return std::string(text);
    }
    return engine::text::fromUtf32(Shaper(showVowels, hinduDigits).run(wide));
}

} // namespace kt
