#include "core/lang/ArabicSupport.h"

#include "core/log/LoggerHelper.h"

#include <cstdint>
#include <memory>
#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/ushape.h>
#include <utf8.h>
#include <vector>

namespace kt {

namespace {

constexpr char16_t kObjectReplacement = 0xFFFC;

bool isVowelMark(char16_t c) {
    return (c >= 0x064B && c <= 0x065F) || c == 0x0670;
}

bool isHex(char16_t c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool isRightToLeft(UChar32 c) {
    UCharDirection d = u_charDirection(c);
    return d == U_RIGHT_TO_LEFT || d == U_RIGHT_TO_LEFT_ARABIC;
}

struct TagMatch {
    size_t len = 0;
    bool isCloser = false;
    std::u16string close; // for an opener
    std::u16string kind;  // what a closer closes ("-" for colours)
};

// A toolkit tag starting at s[i]: colours "[rrggbb]" / "[rrggbbaa]" closed by "[-]", the
// simple styles "[b]" .. "[/b]", and links "[url=..]" .. "[/url]".
TagMatch matchTag(const std::u16string& s, size_t i) {
    TagMatch m;
    if (s[i] != u'[') {
        return m;
    }
    size_t end = s.find(u']', i + 1);
    if (end == std::u16string::npos || end - i > 64) {
        return m;
    }
    const std::u16string body = s.substr(i + 1, end - i - 1);
    const size_t len = end - i + 1;
    bool allHex = !body.empty();
    for (char16_t c : body) {
        allHex = allHex && isHex(c);
    }
    if ((body.size() == 6 || body.size() == 8) && allHex) {
        return TagMatch{len, false, u"[-]", u"-"};
    }
    if (body == u"-") {
        return TagMatch{len, true, {}, u"-"};
    }
    static const std::u16string kSimple[] = {u"b", u"i", u"u", u"s", u"sub", u"sup", u"c"};
    for (const auto& k : kSimple) {
        if (body == k) {
            return TagMatch{len, false, u"[/" + k + u"]", k};
        }
        if (body.size() == k.size() + 1 && body[0] == u'/' && body.compare(1, k.size(), k) == 0) {
            return TagMatch{len, true, {}, k};
        }
    }
    if (body.rfind(u"url=", 0) == 0) {
        return TagMatch{len, false, u"[/url]", u"url"};
    }
    if (body == u"/url") {
        return TagMatch{len, true, {}, u"url"};
    }
    return m;
}

// "{digits}" or "{digits<anything but braces>}": a format item kept whole.
size_t matchItem(const std::u16string& s, size_t i) {
    if (s[i] != u'{') {
        return 0;
    }
    size_t j = i + 1;
    while (j < s.size() && s[j] >= u'0' && s[j] <= u'9') {
        ++j;
    }
    if (j == i + 1) {
        return 0;
    }
    while (j < s.size() && s[j] != u'}' && s[j] != u'{' && s[j] != u'\n') {
        ++j;
    }
    return j < s.size() && s[j] == u'}' ? j - i + 1 : 0;
}

struct Cell {
    char16_t ch;
    uint32_t style; // index of the open-tag stack
    int32_t item;   // index of a kept item, or -1
};

struct StyleEntry {
    std::u16string open;
    std::u16string close;
    std::u16string kind;
    bool closed = false;
};

struct BidiCloser {
    void operator()(UBiDi* b) const { ubidi_close(b); }
};

class Shaper {
public:
    Shaper() { m_stacks.emplace_back(); }

    bool run(const std::u16string& text, std::u16string& out) {
        tokenize(text);
        for (size_t l = 0; l < m_lines.size(); ++l) {
            if (l > 0) {
                out += u'\n';
            }
            if (!emitLine(m_lines[l], out)) {
                return false;
            }
        }
        return true;
    }

private:
    void tokenize(const std::u16string& s) {
        std::vector<uint32_t> open;
        m_lines.emplace_back();
        uint32_t style = 0;
        for (size_t i = 0; i < s.size();) {
            const char16_t c = s[i];
            if (c == u'\n') {
                m_lines.emplace_back();
                ++i;
                continue;
            }
            if (size_t n = matchItem(s, i)) {
                m_items.push_back(s.substr(i, n));
                m_lines.back().push_back({kObjectReplacement, style, int32_t(m_items.size() - 1)});
                i += n;
                continue;
            }
            TagMatch t = matchTag(s, i);
            if (t.len > 0 && !t.isCloser) {
                m_entries.push_back({s.substr(i, t.len), t.close, t.kind, false});
                open.push_back(uint32_t(m_entries.size() - 1));
                style = intern(open);
                i += t.len;
                continue;
            }
            if (t.len > 0) {
                // Closes the innermost open tag of its kind; a stray closer stays as text.
                bool closed = false;
                for (size_t k = open.size(); k-- > 0;) {
                    if (m_entries[open[k]].kind == t.kind) {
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
            if (!isVowelMark(c)) {
                m_lines.back().push_back({c, style, -1});
            }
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

    bool emitLine(const std::vector<Cell>& line, std::u16string& out) {
        const int32_t n = static_cast<int32_t>(line.size());
        std::vector<uint32_t> emitted;
        if (n == 0) {
            return true;
        }
        std::u16string logical(line.size(), u'\0');
        for (size_t i = 0; i < line.size(); ++i) {
            logical[i] = line[i].ch;
        }
        // Joined forms; a lam-alef pair becomes one ligature and a space the shaper generates,
        // which is dropped below so every cell keeps its place.
        std::u16string shaped(line.size(), u'\0');
        UErrorCode err = U_ZERO_ERROR;
        u_shapeArabic(reinterpret_cast<const UChar*>(logical.data()), n, reinterpret_cast<UChar*>(shaped.data()), n,
                      U_SHAPE_LETTERS_SHAPE | U_SHAPE_LAMALEF_NEAR | U_SHAPE_TEXT_DIRECTION_LOGICAL, &err);
        if (U_FAILURE(err)) {
            return false;
        }
        std::unique_ptr<UBiDi, BidiCloser> bidi(ubidi_openSized(n, 0, &err));
        if (U_FAILURE(err)) {
            return false;
        }
        ubidi_setPara(bidi.get(), reinterpret_cast<const UChar*>(shaped.data()), n, UBIDI_DEFAULT_LTR, nullptr, &err);
        std::vector<int32_t> map(line.size());
        ubidi_getVisualMap(bidi.get(), map.data(), &err);
        if (U_FAILURE(err)) {
            return false;
        }
        // A surrogate pair inside a right-to-left run comes out reversed: put it back in order.
        for (size_t v = 0; v + 1 < map.size(); ++v) {
            const int32_t a = map[v];
            const int32_t b = map[v + 1];
            if (b == a - 1 && U16_IS_TRAIL(shaped[static_cast<size_t>(a)]) &&
                U16_IS_LEAD(shaped[static_cast<size_t>(b)])) {
                std::swap(map[v], map[v + 1]);
                ++v;
            }
        }
        for (int32_t l : map) {
            const auto li = static_cast<size_t>(l);
            const Cell& cell = line[li];
            char16_t ch = shaped[li];
            if (ch == u' ' && logical[li] != u' ') {
                continue; // the space a ligature freed
            }
            switchStyle(emitted, m_stacks[cell.style], out);
            if (cell.item >= 0) {
                out += m_items[static_cast<size_t>(cell.item)];
                continue;
            }
            if ((ubidi_getLevelAt(bidi.get(), l) & 1) != 0 && !U16_IS_SURROGATE(ch)) {
                ch = static_cast<char16_t>(u_charMirror(ch));
            }
            out += ch;
        }
        // Close what the text itself closes; a tag it leaves open stays open.
        while (!emitted.empty() && m_entries[emitted.back()].closed) {
            out += m_entries[emitted.back()].close;
            emitted.pop_back();
        }
        return true;
    }

    void switchStyle(std::vector<uint32_t>& emitted, const std::vector<uint32_t>& want, std::u16string& out) {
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

    std::vector<StyleEntry> m_entries;
    std::vector<std::vector<uint32_t>> m_stacks;
    std::vector<std::u16string> m_items;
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

std::string ArabicSupport::shape(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    std::u16string wide;
    try {
        wide.reserve(text.size());
        utf8::utf8to16(text.begin(), text.end(), std::back_inserter(wide));
    } catch (const utf8::exception&) {
        return std::string(text);
    }
    bool anyRtl = false;
    const auto len = static_cast<int32_t>(wide.size());
    for (int32_t i = 0; i < len && !anyRtl;) {
        UChar32 c;
        U16_NEXT(wide.data(), i, len, c);
        anyRtl = isRightToLeft(c);
    }
    if (!anyRtl) {
        return std::string(text);
    }
    std::u16string shaped;
    shaped.reserve(wide.size() + 8);
    if (!Shaper().run(wide, shaped)) {
        LoggerHelper::Error("Arabic shaping failed; the text is shown as it is");
        return std::string(text);
    }
    std::string out;
    out.reserve(shaped.size() * 3);
    try {
        utf8::utf16to8(shaped.begin(), shaped.end(), std::back_inserter(out));
    } catch (const utf8::exception&) {
        return std::string(text);
    }
    return out;
}

} // namespace kt
