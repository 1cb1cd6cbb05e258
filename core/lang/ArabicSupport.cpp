#include "core/lang/ArabicSupport.h"
#include "core/lang/ArabicShapingPath.h"

#include "engine/Text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fribidi.h>
#include <optional>
#include <string_view>
#include <utf8.h>
#include <vector>

namespace kt {

namespace {

constexpr char32_t kObjectReplacement = 0xFFFC;
constexpr char32_t kFill = 0xFEFF;

// Tags are views: an opener into the text being shaped, a closer into the static forms below.
struct StyleEntry {
    std::u32string_view open;
    std::u32string_view close;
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

bool isRightToLeftType(FriBidiCharType t) {
    return t == FRIBIDI_TYPE_RTL || t == FRIBIDI_TYPE_AL;
}

// The library's answer for every code point below U+0800 (the two-byte ones, the Arabic block
// among them), asked once.
constexpr char32_t kTableEnd = 0x800;
const std::array<bool, kTableEnd>& twoByteRightToLeft() {
    static const std::array<bool, kTableEnd> table = [] {
        std::array<bool, kTableEnd> t{};
        for (char32_t c = 0; c < kTableEnd; ++c) {
            t[c] = isRightToLeftType(fribidi_get_bidi_type(static_cast<FriBidiChar>(c)));
        }
        return t;
    }();
    return table;
}

bool isRightToLeft(char32_t c) {
    return isRightToLeftType(fribidi_get_bidi_type(static_cast<FriBidiChar>(c)));
}

// The library's joining and shaping for a line at the right-to-left level, by its own steps;
// ArabicQuick below gives the same per character from tables read off these steps once.
void libraryShape(const FriBidiChar* chars, size_t len, FriBidiCharType* types, FriBidiLevel* levels,
                  FriBidiArabicProp* joining, FriBidiChar* out) {
    const auto n = static_cast<FriBidiStrIndex>(len);
    fribidi_get_bidi_types(chars, n, types);
    std::fill(levels, levels + len, FriBidiLevel{1});
    fribidi_get_joining_types(chars, n, joining);
    fribidi_join_arabic(types, n, levels, joining);
    std::copy(chars, chars + len, out);
    fribidi_shape(FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC, levels, n, joining, out);
}

// Joining and shaping of lines made only of characters below U+0800 that the library joins
// without skipping (no marks, no joiners) and that keep a line at the right-to-left level
// (right-to-left letters, spaces, neutral punctuation). Every answer is the library's own, read
// once per character and join state (and once per pair for the lam-alef ligatures), so a line
// shaped here is, character for character, what the library's steps make of it.
class ArabicQuick {
public:
    static const ArabicQuick& get() {
        static const ArabicQuick quick;
        return quick;
    }
    static constexpr char32_t kEnd = 0x800;

    struct Char {
        bool quick = false;
        bool rtl = false;
        bool ligatureFirst = false;
        FriBidiArabicProp joining = 0; // the library's joining type
        char32_t form[4] = {};         // shaped and mirrored, by join state
    };
    // The character's entry; none off the tables (the placeholder of a format item has one).
    const Char* find(char32_t c) const {
        return c < kEnd ? &m_chars[c] : c == kObjectReplacement ? &m_objectReplacement : nullptr;
    }

    // Shapes `len` characters of `in` into `out` (logical order); false when one of them is not
    // on the quick way.
    bool shape(const FriBidiChar* in, size_t len, FriBidiChar* out, uint8_t* states, bool& anyRtl) const {
        anyRtl = false;
        for (size_t i = 0; i < len; ++i) {
            const Char* c = find(static_cast<char32_t>(in[i]));
            if (c == nullptr || !c->quick) {
                return false;
            }
            anyRtl = anyRtl || c->rtl;
        }
        if (anyRtl) {
            shapeQuick(in, len, out, states);
        }
        return true;
    }

    // The same for characters already known to be on the quick way.
    void shapeQuick(const FriBidiChar* in, size_t len, FriBidiChar* out, uint8_t* states) const {
        shapeBy(in, len, out, states, [this, in](size_t i) -> const Char& { return *find(in[i]); });
    }
    // The same with each character's entry found already, so no character is looked up again.
    void shapeQuick(const FriBidiChar* in, const Char* const* chars, size_t len, FriBidiChar* out,
                    uint8_t* states) const {
        shapeBy(in, len, out, states, [chars](size_t i) -> const Char& { return *chars[i]; });
    }

private:
    template <class At>
    void shapeBy(const FriBidiChar* in, size_t len, FriBidiChar* out, uint8_t* states, At at) const {
        joinBy(len, states, at);
        for (size_t i = 0; i < len; ++i) {
            const Char& c = at(i);
            out[i] = c.form[states[i]];
            if (c.ligatureFirst && i + 1 < len) {
                for (const Ligature& l : m_ligatures) {
                    if (l.first == in[i] && l.second == in[i + 1] && l.firstState == states[i] &&
                        l.secondState == states[i + 1]) {
                        out[i] = l.out[0];
                        out[i + 1] = l.out[1];
                        ++i;
                        break;
                    }
                }
            }
        }
    }

    struct Ligature {
        char32_t first;
        char32_t second;
        uint8_t firstState;
        uint8_t secondState;
        char32_t out[2];
    };

    // The join state (joins the previous character: right; the next: left) of each character,
    // as the library joins a run at one right-to-left level without skipped characters.
    void join(const FriBidiChar* in, size_t len, uint8_t* states) const {
        joinBy(len, states, [this, in](size_t i) -> const Char& { return *find(in[i]); });
    }
    template <class At> void joinBy(size_t len, uint8_t* states, At at) const {
        bool joins = false;
        bool savedShapes = false;
        size_t saved = 0;
        for (size_t i = 0; i < len; ++i) {
            FriBidiArabicProp p = at(i).joining;
            const bool shapes = FRIBIDI_ARAB_SHAPES(p) != 0;
            bool disjoin = false;
            if (!joins) {
                if (shapes) {
                    p &= ~FRIBIDI_MASK_JOINS_RIGHT;
                }
            } else if ((p & FRIBIDI_MASK_JOINS_RIGHT) == 0) {
                disjoin = true;
            }
            if (disjoin && savedShapes) {
                states[saved] &= ~FRIBIDI_MASK_JOINS_LEFT;
            }
            states[i] = static_cast<uint8_t>(FRIBIDI_JOIN_SHAPE(p));
            saved = i;
            savedShapes = shapes;
            joins = (p & FRIBIDI_MASK_JOINS_LEFT) != 0;
        }
        if (joins && savedShapes) {
            states[saved] &= ~FRIBIDI_MASK_JOINS_LEFT;
        }
    }

    ArabicQuick() {
        FriBidiCharType type = 0;
        FriBidiLevel level = 1;
        for (char32_t c = 0; c <= kEnd; ++c) {
            const char32_t code = c < kEnd ? c : kObjectReplacement;
            Char& q = c < kEnd ? m_chars[c] : m_objectReplacement;
            const auto ch = static_cast<FriBidiChar>(code);
            type = fribidi_get_bidi_type(ch);
            q.rtl = type == FRIBIDI_TYPE_RTL || type == FRIBIDI_TYPE_AL;
            const bool level1 = q.rtl || type == FRIBIDI_TYPE_WS || type == FRIBIDI_TYPE_ON ||
                                type == FRIBIDI_TYPE_ET || type == FRIBIDI_TYPE_ES || type == FRIBIDI_TYPE_CS;
            q.joining = fribidi_get_joining_type(ch);
            q.quick = level1 && !FRIBIDI_IS_JOIN_SKIPPED(q.joining);
            for (uint8_t state = 0; state < 4; ++state) {
                FriBidiArabicProp prop = (q.joining & ~FriBidiArabicProp{3}) | (q.joining & state);
                FriBidiChar out = ch;
                fribidi_shape(FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC, &level, 1, &prop, &out);
                q.form[state] = static_cast<char32_t>(out);
            }
        }
        // Ligatures start with a letter that joins the next one; the library's tables hold them
        // for lam. Each pair is shaped in the four surroundings of a joining letter or none.
        const FriBidiChar lam = 0x0644;
        const FriBidiChar beh = 0x0628;
        for (char32_t second = 0; second < kEnd; ++second) {
            if (!m_chars[second].quick) {
                continue;
            }
            for (int around = 0; around < 4; ++around) {
                FriBidiChar line[4];
                size_t len = 0;
                if (around & 1) {
                    line[len++] = beh;
                }
                const size_t at = len;
                line[len++] = lam;
                line[len++] = static_cast<FriBidiChar>(second);
                if (around & 2) {
                    line[len++] = beh;
                }
                FriBidiCharType types[4];
                FriBidiLevel levels[4];
                FriBidiArabicProp joining[4];
                FriBidiChar out[4];
                libraryShape(line, len, types, levels, joining, out);
                uint8_t states[4];
                join(line, len, states);
                const char32_t plain0 = m_chars[lam].form[states[at]];
                const char32_t plain1 = m_chars[second].form[states[at + 1]];
                if (out[at] != plain0 || out[at + 1] != plain1) {
                    m_ligatures.push_back({lam,
                                           second,
                                           states[at],
                                           states[at + 1],
                                           {static_cast<char32_t>(out[at]), static_cast<char32_t>(out[at + 1])}});
                    m_chars[lam].ligatureFirst = true;
                }
            }
        }
    }

    std::array<Char, kEnd> m_chars{};
    Char m_objectReplacement;
    std::vector<Ligature> m_ligatures;
};

// The closing form of a toolkit tag that starts at `s[i]`, with `len` set to the tag's length;
// empty when no tag starts there. Closers answer themselves with `isCloser` set.
struct TagMatch {
    size_t len = 0;
    std::u32string_view close; // for an opener
    bool isCloser = false;
    std::u32string_view kind; // what a closer closes ("-" for colours)
};

struct SimpleTag {
    std::u32string_view name;
    std::u32string_view closer;
};
constexpr SimpleTag kSimple[] = {{U"b", U"[/b]"},     {U"i", U"[/i]"},     {U"u", U"[/u]"}, {U"s", U"[/s]"},
                                 {U"sub", U"[/sub]"}, {U"sup", U"[/sup]"}, {U"c", U"[/c]"}};

TagMatch matchTag(const std::u32string& s, size_t i) {
    TagMatch m;
    if (s[i] != '[') {
        return m;
    }
    size_t end = s.find(']', i + 1);
    if (end == std::u32string::npos || end - i > 64) {
        return m;
    }
    const std::u32string_view body = std::u32string_view(s).substr(i + 1, end - i - 1);
    auto allHex = [&] {
        for (char32_t c : body) {
            if (!isHex(c)) {
                return false;
            }
        }
        return true;
    };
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
    for (const auto& [k, closer] : kSimple) {
        if (body == k) {
            m.len = end - i + 1;
            m.close = closer;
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
    if (body.starts_with(U"url=")) {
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

// UTF-8 written straight into the output's bytes; a value without a UTF-8 form (a surrogate,
// anything above U+10FFFF) is written as U+FFFD, as everywhere else.
class Utf8Out {
public:
    explicit Utf8Out(std::string& s) : m_s(s) {}
    void put(char32_t c) {
        if (m_s.size() < m_n + 4) {
            m_s.resize(std::max(m_s.size() * 2, m_n + 64));
        }
        if (c >= 0xD800 && (c <= 0xDFFF || c > 0x10FFFF)) {
            c = engine::text::kReplacementCharacter;
        }
        char* const p = m_s.data() + m_n;
        m_n += static_cast<size_t>(utf8::unchecked::append(static_cast<uint32_t>(c), p) - p);
    }
    void put(std::u32string_view text) {
        for (char32_t c : text) {
            put(c);
        }
    }
    void finish() { m_s.resize(m_n); }

private:
    std::string& m_s;
    size_t m_n = 0;
};

// The shaping of one text. One shaper per thread is kept and reused: its buffers keep their
// room from text to text, so shaping a table's column allocates next to nothing.
class Shaper {
public:
    // `wide` shaped into `out` (UTF-8, replacing what `out` held).
    void run(const std::u32string& wide, bool showVowels, bool hinduDigits, BidiPath path, std::string& out) {
        m_path = path;
        m_showVowels = showVowels;
        m_hinduDigits = hinduDigits;
        if (path == BidiPath::Auto && plainLine(wide, out)) {
            return;
        }
        reset();
        tokenize(wide);
        Utf8Out o(out);
        for (size_t l = 0; l + 1 < m_lineStarts.size(); ++l) {
            if (l > 0) {
                o.put(U'\n');
            }
            emitLine(m_lineStarts[l], m_lineStarts[l + 1], o);
        }
        o.finish();
    }

    // A line of one- and two-byte characters that are all on the quick way, one of them at least
    // right-to-left (most texts of the tables), decoded, joined, shaped and written out reversed
    // in one go from its bytes. False leaves the text to the general way, which makes the same of
    // such a line through its decoded copy.
    bool quickLine(std::string_view text, bool showVowels, std::string& out) {
        const ArabicQuick& quick = ArabicQuick::get();
        m_logical.resize(text.size());
        m_quickChars.resize(text.size());
        size_t len = 0;
        bool anyRtl = false;
        // Text that is not UTF-8 is left to the general way, which refuses it.
        if (!utf8::is_valid(text.begin(), text.end())) {
            return false;
        }
        const char* p = text.data();
        const char* const end = p + text.size();
        while (p != end) {
            const char32_t c = utf8::unchecked::next(p);
            if (c < 0x80) {
                if (c == '\n' || c == '[' || c == '{') {
                    return false;
                }
            } else if (c < 0x800) {
                if (!showVowels && isVowelMark(c)) {
                    continue;
                }
            } else {
                return false;
            }
            const ArabicQuick::Char* q = quick.find(c);
            if (!q->quick) {
                return false;
            }
            anyRtl = anyRtl || q->rtl;
            m_quickChars[len] = q;
            m_logical[len++] = static_cast<FriBidiChar>(c);
        }
        if (!anyRtl) {
            return false;
        }
        m_shaped.resize(len);
        m_states.resize(len);
        quick.shapeQuick(m_logical.data(), m_quickChars.data(), len, m_shaped.data(), m_states.data());
        Utf8Out o(out);
        for (size_t v = len; v-- > 0;) {
            if (const auto ch = static_cast<char32_t>(m_shaped[v]); ch != kFill) {
                o.put(ch);
            }
        }
        o.finish();
        return true;
    }

private:
    // A text of one line without markup or format items (most texts) needs no cells: when it is
    // also a line that reads reversed, it is shaped straight from its characters. False leaves
    // the text to the general way.
    bool plainLine(const std::u32string& wide, std::string& out) {
        m_logical.clear();
        for (char32_t c : wide) {
            if (c == '\n' || c == '[' || c == '{') {
                return false;
            }
            if (!m_showVowels && isVowelMark(c)) {
                continue;
            }
            if (m_hinduDigits && c >= '0' && c <= '9') {
                c = 0x0660 + (c - '0');
            }
            m_logical.push_back(static_cast<FriBidiChar>(c));
        }
        const size_t len = m_logical.size();
        m_visual.resize(len + 1);
        m_v2l.resize(len + 1);
        if (!reversedLine(len)) {
            return false;
        }
        Utf8Out o(out);
        for (size_t v = 0; v < len; ++v) {
            if (const auto ch = static_cast<char32_t>(m_visual[v]); ch != kFill) {
                o.put(ch);
            }
        }
        o.finish();
        return true;
    }

    void reset() {
        m_entries.clear();
        m_entryKinds.clear();
        // Style 0: nothing open. The stacks after it keep their room for the next text.
        m_stackCount = 1;
        if (m_stacks.empty()) {
            m_stacks.emplace_back();
        }
        m_placeholders.clear();
        m_cells.clear();
        m_lineStarts.clear();
    }

    void tokenize(const std::u32string& s) {
        m_open.clear(); // entry indices, innermost last
        m_lineStarts.push_back(0);
        uint32_t style = 0;
        for (size_t i = 0; i < s.size();) {
            char32_t c = s[i];
            if (c == '\n') {
                m_lineStarts.push_back(m_cells.size());
                ++i;
                continue;
            }
            if (c == '{') {
                if (size_t n = matchPlaceholder(s, i)) {
                    m_placeholders.push_back(std::u32string_view(s).substr(i, n));
                    m_cells.push_back({kObjectReplacement, style, int32_t(m_placeholders.size() - 1)});
                    i += n;
                    continue;
                }
            }
            if (c == '[') {
                TagMatch t = matchTag(s, i);
                if (t.len > 0 && !t.isCloser) {
                    m_entries.push_back({std::u32string_view(s).substr(i, t.len), t.close, false});
                    m_entryKinds.push_back(t.kind);
                    m_open.push_back(uint32_t(m_entries.size() - 1));
                    style = intern(m_open);
                    i += t.len;
                    continue;
                }
                if (t.len > 0 && t.isCloser) {
                    // Closes the innermost open tag of its kind; a stray closer stays as text.
                    bool closed = false;
                    for (size_t k = m_open.size(); k-- > 0;) {
                        if (m_entryKinds[m_open[k]] == t.kind) {
                            m_entries[m_open[k]].closed = true;
                            m_open.erase(m_open.begin() + static_cast<std::ptrdiff_t>(k));
                            closed = true;
                            break;
                        }
                    }
                    if (closed) {
                        style = intern(m_open);
                        i += t.len;
                        continue;
                    }
                }
            }
            if (!m_showVowels && isVowelMark(c)) {
                ++i;
                continue;
            }
            if (m_hinduDigits && c >= '0' && c <= '9') {
                c = 0x0660 + (c - '0');
            }
            m_cells.push_back({c, style, -1});
            ++i;
        }
        m_lineStarts.push_back(m_cells.size());
    }

    uint32_t intern(const std::vector<uint32_t>& stack) {
        for (size_t k = 0; k < m_stackCount; ++k) {
            if (m_stacks[k] == stack) {
                return uint32_t(k);
            }
        }
        if (m_stackCount == m_stacks.size()) {
            m_stacks.push_back(stack);
        } else {
            m_stacks[m_stackCount] = stack;
        }
        return uint32_t(m_stackCount++);
    }

    void emitLine(size_t begin, size_t end, Utf8Out& out) {
        const size_t len = end - begin;
        m_emitted.clear();
        m_logical.resize(len);
        for (size_t i = 0; i < len; ++i) {
            m_logical[i] = static_cast<FriBidiChar>(m_cells[begin + i].ch);
        }
        m_visual.resize(len + 1);
        m_v2l.resize(len + 1);
        if (len > 0 && !(m_path == BidiPath::Auto && reversedLine(len))) {
            FriBidiParType dir = FRIBIDI_PAR_ON;
            if (!fribidi_log2vis(m_logical.data(), static_cast<FriBidiStrIndex>(len), &dir, m_visual.data(), nullptr,
                                 m_v2l.data(), nullptr)) {
                // Shaping failed: keep logical order.
                for (size_t i = 0; i < len; ++i) {
                    m_visual[i] = m_logical[i];
                    m_v2l[i] = static_cast<FriBidiStrIndex>(i);
                }
            }
        }
        for (size_t v = 0; v < len; ++v) {
            const Cell& cell = m_cells[begin + static_cast<size_t>(m_v2l[v])];
            auto ch = static_cast<char32_t>(m_visual[v]);
            if (ch == kFill) {
                continue; // the second half of a ligature
            }
            switchStyle(m_stacks[cell.style], out);
            if (cell.placeholder >= 0) {
                out.put(m_placeholders[static_cast<size_t>(cell.placeholder)]);
            } else {
                out.put(ch);
            }
        }
        // Close what the text itself closes; a tag it leaves open stays open.
        while (!m_emitted.empty() && m_entries[m_emitted.back()].closed) {
            out.put(m_entries[m_emitted.back()].close);
            m_emitted.pop_back();
        }
    }

    // Most lines are right-to-left letters with spaces and punctuation between them: the
    // bidirectional algorithm puts every character of such a line at the paragraph's level, one,
    // so the line's visual order is the logical order reversed. Those lines are joined, shaped and
    // mirrored by the library's own steps at that level, and reversed here, which gives what the
    // full algorithm gives without its cost. Any other line (a left-to-right letter, a digit,
    // a mark, a control, no right-to-left letter) is left to the full algorithm.
    bool reversedLine(size_t len) {
        m_shaped.resize(len);
        m_states.resize(len);
        bool anyRtl = false;
        if (m_path == BidiPath::Auto &&
            ArabicQuick::get().shape(m_logical.data(), len, m_shaped.data(), m_states.data(), anyRtl)) {
            if (!anyRtl) {
                return false;
            }
            for (size_t v = 0; v < len; ++v) {
                m_visual[v] = m_shaped[len - 1 - v];
                m_v2l[v] = static_cast<FriBidiStrIndex>(len - 1 - v);
            }
            return true;
        }
        const auto n = static_cast<FriBidiStrIndex>(len);
        m_types.resize(len);
        fribidi_get_bidi_types(m_logical.data(), n, m_types.data());
        bool rtl = false;
        for (FriBidiCharType t : m_types) {
            switch (t) {
            case FRIBIDI_TYPE_RTL:
            case FRIBIDI_TYPE_AL:
                rtl = true;
                break;
            case FRIBIDI_TYPE_WS:
            case FRIBIDI_TYPE_ON:
            case FRIBIDI_TYPE_ET:
            case FRIBIDI_TYPE_ES:
            case FRIBIDI_TYPE_CS:
                break;
            default:
                return false;
            }
        }
        if (!rtl) {
            return false;
        }
        m_levels.assign(len, FriBidiLevel{1});
        m_joining.resize(len);
        fribidi_get_joining_types(m_logical.data(), n, m_joining.data());
        fribidi_join_arabic(m_types.data(), n, m_levels.data(), m_joining.data());
        m_shaped.assign(m_logical.begin(), m_logical.begin() + static_cast<std::ptrdiff_t>(len));
        fribidi_shape(FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC, m_levels.data(), n, m_joining.data(),
                      m_shaped.data());
        for (size_t v = 0; v < len; ++v) {
            m_visual[v] = m_shaped[len - 1 - v];
            m_v2l[v] = static_cast<FriBidiStrIndex>(len - 1 - v);
        }
        return true;
    }

    void switchStyle(const std::vector<uint32_t>& want, Utf8Out& out) {
        size_t common = 0;
        while (common < m_emitted.size() && common < want.size() && m_emitted[common] == want[common]) {
            ++common;
        }
        while (m_emitted.size() > common) {
            out.put(m_entries[m_emitted.back()].close);
            m_emitted.pop_back();
        }
        for (size_t k = common; k < want.size(); ++k) {
            out.put(m_entries[want[k]].open);
            m_emitted.push_back(want[k]);
        }
    }

    BidiPath m_path = BidiPath::Auto;
    bool m_showVowels = false;
    bool m_hinduDigits = false;
    std::vector<StyleEntry> m_entries;
    std::vector<std::u32string_view> m_entryKinds;
    std::vector<std::vector<uint32_t>> m_stacks; // the first m_stackCount are this text's
    size_t m_stackCount = 1;
    std::vector<std::u32string_view> m_placeholders;
    // The cells of every line, and where each line starts (then the end).
    std::vector<Cell> m_cells;
    std::vector<size_t> m_lineStarts;
    std::vector<uint32_t> m_open;
    std::vector<uint32_t> m_emitted;
    std::vector<FriBidiChar> m_logical;
    // The quick way's entry of each character of m_logical.
    std::vector<const ArabicQuick::Char*> m_quickChars;
    std::vector<FriBidiChar> m_visual;
    std::vector<FriBidiStrIndex> m_v2l;
    std::vector<FriBidiCharType> m_types;
    std::vector<FriBidiLevel> m_levels;
    std::vector<FriBidiArabicProp> m_joining;
    std::vector<FriBidiChar> m_shaped;
    std::vector<uint8_t> m_states;
};

Shaper& threadShaper() {
    thread_local Shaper shaper;
    return shaper;
}

// The decoded text, in a buffer kept per thread; none for text that is not UTF-8. `anyRtl`: whether it holds a
// right-to-left character, which only a multi-byte sequence can be.
const std::u32string* decodeUtf8(std::string_view text, bool& anyRtl) {
    thread_local std::u32string wide;
    wide.resize(text.size());
    anyRtl = false;
    size_t n = 0;
    if (!utf8::is_valid(text.begin(), text.end())) {
        return nullptr;
    }
    const char* p = text.data();
    const char* const end = p + text.size();
    const auto& rtlBelow = twoByteRightToLeft();
    while (p != end) {
        const char32_t c = utf8::unchecked::next(p);
        if (c >= 0x80) {
            anyRtl = anyRtl || (c < kTableEnd ? rtlBelow[c] : isRightToLeft(c));
        }
        wide[n++] = c;
    }
    wide.resize(n);
    return &wide;
}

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
    std::string out;
    return shapeInto(text, out, showVowels, hinduDigits) ? out : std::string(text);
}

bool ArabicSupport::shapeInto(std::string_view text, std::string& out, bool showVowels, bool hinduDigits) {
    return shapeIntoVia(BidiPath::Auto, text, out, showVowels, hinduDigits);
}

bool shapeIntoVia(BidiPath path, std::string_view text, std::string& out, bool showVowels, bool hinduDigits) {
    if (text.empty()) {
        return false;
    }
    // Plain ASCII holds no right-to-left character: most texts end here, without decoding.
    if (!hinduDigits && std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; })) {
        return false;
    }
    if (path == BidiPath::Auto && !hinduDigits && threadShaper().quickLine(text, showVowels, out)) {
        return out != text;
    }
    bool anyRtl = false;
    const std::u32string* decoded = decodeUtf8(text, anyRtl);
    if (decoded == nullptr) {
        return false; // not UTF-8: nothing to shape
    }
    const std::u32string& wide = *decoded;
    if (!anyRtl && !hinduDigits) {
        return false;
    }
    threadShaper().run(wide, showVowels, hinduDigits, path, out);
    return out != text;
}

} // namespace kt
