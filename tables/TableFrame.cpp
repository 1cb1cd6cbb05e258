#include "tables/TableFrame.h"
#include "tables/TableReadFaults.h"

#include "core/lang/ArabicSupport.h"
#include "core/log/LoggerHelper.h"
#include "core/tables/MiniJsonHelper.h"
#include "core/tables/TableLanguage.h"
#include "core/tables/TablesConfig.h"
#include "engine/Text.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <climits>
#include <cstring>
#include <fmt/format.h>
#include <mutex>
#include <simdjson.h>
#include <stdexcept>

namespace Proto {

using kt::Expected;
using kt::LoggerHelper;
using kt::MiniJsonHelper;
using kt::Status;

namespace {

// One reader for every table: tables parse one at a time on the main thread, and nothing a
// parse leaves behind refers into the reader's document.
simdjson::dom::parser& sharedParser() {
    static simdjson::dom::parser parser;
    return parser;
}

// Parses `text` (kept in `owner`, whose spare capacity may hold the reader's padding).
simdjson::error_code parseDocument(const std::string& owner, simdjson::dom::element& root) {
    std::string_view text = kt::engine::text::stripByteOrderMark(owner);
    const bool padded = owner.capacity() - owner.size() >= simdjson::SIMDJSON_PADDING;
    return sharedParser().parse(text.data(), text.size(), !padded).get(root);
}

using Element = simdjson::dom::element;
using simdjson::dom::element_type;

// Cell conversions. The common forms (a JSON integer for a number, a JSON string for a text) are
// read here directly; every other form goes through MiniJsonHelper, the one definition of what a
// table value means, so both paths give the same values and the same errors.

// The fast forms are inlined into the row loop; the rest is out of line.
#define KT_CELL_INLINE [[gnu::always_inline]] inline

KT_CELL_INLINE Expected<int32_t> toInt32(const Element& el) {
    if (el.type() == element_type::INT64) {
        const int64_t v = el.get_int64().value_unsafe();
        if (v >= INT32_MIN && v <= INT32_MAX) {
            return static_cast<int32_t>(v);
        }
    }
    return MiniJsonHelper::ToInt(&el);
}

KT_CELL_INLINE Expected<int64_t> toInt64(const Element& el) {
    if (el.type() == element_type::INT64) {
        return el.get_int64().value_unsafe();
    }
    return MiniJsonHelper::ToInt64(&el);
}

KT_CELL_INLINE Expected<float> toFloat(const Element& el) {
    switch (el.type()) {
    case element_type::INT64:
        return MiniJsonHelper::narrowToFloat(static_cast<double>(el.get_int64().value_unsafe()));
    case element_type::DOUBLE:
        if (const double d = el.get_double().value_unsafe(); MiniJsonHelper::fitsFifteenDigits(d)) {
            return MiniJsonHelper::narrowToFloat(d);
        }
        break;
    default:
        break;
    }
    return MiniJsonHelper::ToFloat(&el);
}

[[gnu::noinline]] Expected<TableText> toTextSlow(const Element& el, CellStore& store) {
    KT_TRY_ASSIGN(const std::string text, MiniJsonHelper::ToString(&el));
    return store.text(text);
}

KT_CELL_INLINE Expected<TableText> toText(const Element& el, CellStore& store) {
    if (el.type() == element_type::STRING) {
        return store.text(el.get_string().value_unsafe());
    }
    return toTextSlow(el, store);
}

template <class T> KT_CELL_INLINE Expected<T> toItem(const Element& el, CellStore& store) {
    if constexpr (std::is_same_v<T, int32_t>) {
        (void)store;
        return toInt32(el);
    } else if constexpr (std::is_same_v<T, float>) {
        (void)store;
        return toFloat(el);
    } else {
        return toText(el, store);
    }
}

// An item's failure, prefixed with its place as the helper's list readers do.
kt::Unexpected failItem(size_t i, const kt::Error& err) {
    return kt::fail(err.kind, fmt::format("element {}: {}", i, err.message));
}

template <class T> Expected<TableList<T>> toListSlow(const Element& el, CellStore& store);

// A flat list: absent gives an empty list, an array one element per item, and any other lone
// value a one-element list of that value read by the column's converter, as a single cell is.
template <class T> Expected<TableList<T>> toList(const Element& el, CellStore& store) {
    switch (el.type()) {
    case element_type::NULL_VALUE:
        return TableList<T>{};
    case element_type::ARRAY: {
        const simdjson::dom::array items = el.get_array().value_unsafe();
        const size_t n = items.size();
        T* p = store.room<T>(n);
        size_t i = 0;
        for (Element item : items) {
            // The count of a very long array is saturated: never write past the room taken.
            if (i == n) {
                return toListSlow<T>(el, store);
            }
            Expected<T> v = toItem<T>(item, store);
            if (!v) {
                return failItem(i, v.error());
            }
            new (p + i) T(*v);
            ++i;
        }
        return CellStore::list<T>(p, i);
    }
    default: {
        T* p = store.room<T>(1);
        KT_TRY_ASSIGN(const T v, toItem<T>(el, store));
        new (p) T(v);
        return CellStore::list<T>(p, 1);
    }
    }
}

// The same for an array too long for its count: its items are gathered first.
template <class T> Expected<TableList<T>> toListSlow(const Element& el, CellStore& store) {
    std::vector<T> items;
    size_t i = 0;
    const simdjson::dom::array all = el.get_array().value_unsafe();
    for (Element item : all) {
        Expected<T> v = toItem<T>(item, store);
        if (!v) {
            return failItem(i, v.error());
        }
        items.push_back(*v);
        ++i;
    }
    T* p = store.room<T>(items.size());
    std::copy(items.begin(), items.end(), p);
    return CellStore::list<T>(p, items.size());
}

// Lists of lists: anything but an array (null, a lone value, an object) gives no entries, and the
// row keeps its other columns; an array gives one entry per item, none for an item that is not an
// array, else its flat list.
Expected<IntegerListList> toIntListList(const Element& el, CellStore& store) {
    using Entry = IntegerListList::value_type;
    if (el.type() != element_type::ARRAY) {
        return IntegerListList{};
    }
    const simdjson::dom::array items = el.get_array().value_unsafe();
    std::vector<Entry> longer; // for an array past the saturated count
    const size_t n = items.size();
    Entry* p = store.room<Entry>(n);
    size_t i = 0;
    for (Element item : items) {
        Entry e;
        if (item.type() == element_type::ARRAY) {
            Expected<TableList<int32_t>> list = toList<int32_t>(item, store);
            if (!list) {
                return failItem(i, list.error());
            }
            e.emplace();
            e->list = *list;
        }
        if (i < n) {
            new (p + i) Entry(e);
        } else {
            longer.push_back(e);
        }
        ++i;
    }
    if (!longer.empty()) {
        Entry* all = store.room<Entry>(i);
        std::copy(p, p + n, all);
        std::copy(longer.begin(), longer.end(), all + n);
        p = all;
    }
    return CellStore::list<Entry>(p, i);
}

#undef KT_CELL_INLINE

// Converts a cell into the field of its column's type.
template <class T> Status putCell(Expected<T> value, char* field) {
    KT_TRY_ASSIGN(*reinterpret_cast<T*>(field), std::move(value));
    return {};
}

Status convertCell(ColumnType type, const Element& el, char* field, CellStore& store) {
    switch (type) {
    case ColumnType::Int32:
        return putCell(toInt32(el), field);
    case ColumnType::Int64:
        return putCell(toInt64(el), field);
    case ColumnType::Float:
        return putCell(toFloat(el), field);
    case ColumnType::String:
        return putCell(toText(el, store), field);
    case ColumnType::IntList:
        return putCell(toList<int32_t>(el, store), field);
    case ColumnType::FloatList:
        return putCell(toList<float>(el, store), field);
    case ColumnType::StringList:
        return putCell(toList<TableText>(el, store), field);
    case ColumnType::IntListList:
        return putCell(toIntListList(el, store), field);
    }
    return kt::fail(kt::ErrorKind::Refused, "unknown column type");
}

// Rows of one parse live here, each behind a small header (the shaped-cell bits), in blocks
// that never move, so handed-out row pointers stay valid for the arena's life; their texts and
// lists live in the arena's cell store.
constexpr uint32_t kHeaderSize = 16;
static_assert(kHeaderSize >= 2 * sizeof(uint32_t) && kHeaderSize % alignof(std::max_align_t) == 0);

// The shaped form of each text met in one pass over a table, by the text.
class ShapedTexts {
public:
    explicit ShapedTexts(size_t expected) {
        size_t capacity = 16;
        while (capacity < expected * 2) {
            capacity *= 2;
        }
        m_entries.resize(capacity);
    }
    const TableText* find(std::string_view text, uint32_t hash) const {
        const size_t mask = m_entries.size() - 1;
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            const Entry& e = m_entries[i];
            if (!e.used) {
                return nullptr;
            }
            if (e.hash == hash && e.text == text) {
                return &e.shaped;
            }
        }
    }
    void add(std::string_view text, uint32_t hash, TableText shaped) {
        if ((m_count + 1) * 2 > m_entries.size()) {
            std::vector<Entry> old(m_entries.size() * 2);
            old.swap(m_entries);
            m_count = 0;
            for (const Entry& e : old) {
                if (e.used) {
                    add(e.text, e.hash, e.shaped);
                }
            }
        }
        const size_t mask = m_entries.size() - 1;
        size_t i = hash & mask;
        while (m_entries[i].used) {
            i = (i + 1) & mask;
        }
        m_entries[i] = Entry{text, shaped, hash, true};
        ++m_count;
    }

private:
    struct Entry {
        std::string_view text;
        TableText shaped;
        uint32_t hash = 0;
        bool used = false;
    };
    std::vector<Entry> m_entries;
    size_t m_count = 0;
};

// Column names against member keys: both short, mostly equal.
template <class W> bool sameWord(const char* a, const char* b) {
    W x;
    W y;
    std::memcpy(&x, a, sizeof(W));
    std::memcpy(&y, b, sizeof(W));
    return x == y;
}

// Met once per member of every row: kept inline, so the length test folds into the caller's.
[[gnu::always_inline]] inline bool sameName(std::string_view a, std::string_view b) {
    const size_t n = a.size();
    if (n != b.size()) {
        return false;
    }
    const char* p = a.data();
    const char* q = b.data();
    // Words that may overlap at the end cover every byte without a loop over single bytes.
    if (n >= 8) {
        for (size_t i = 0; i + 8 < n; i += 8) {
            if (!sameWord<uint64_t>(p + i, q + i)) {
                return false;
            }
        }
        return sameWord<uint64_t>(p + n - 8, q + n - 8);
    }
    if (n >= 4) {
        return sameWord<uint32_t>(p, q) && sameWord<uint32_t>(p + n - 4, q + n - 4);
    }
    if (n >= 2) {
        return sameWord<uint16_t>(p, q) && sameWord<uint16_t>(p + n - 2, q + n - 2);
    }
    return n == 0 || *p == *q;
}

// The table text read straight from the parser's first stage: the places of its structural
// characters (braces, brackets, colons, commas and the first byte of every string and scalar).
// For the usual shapes (an object of row objects whose members hold numbers, texts, flat lists
// or lists of flat lists) the rows are made from those places without the document the second
// stage would build. Anything else (an escaped key, an exponent, a text for a number, a value
// not of its column's forms, a missing column, a malformed text) answers false, and the table is
// read again through the document, which gives the same rows or the error the text deserves.
class PlainText {
public:
    PlainText(std::string_view text, const simdjson::internal::dom_parser_implementation& impl, CellStore& store)
        : m_p(text.data()), m_len(text.size()), m_idx(impl.structural_indexes.get()), m_n(impl.n_structural_indexes),
          m_impl(impl), m_store(store) {}

    uint32_t count() const { return m_n; }
    char at(uint32_t i) const { return i < m_n ? m_p[m_idx[i]] : '\0'; }

    // A string without escapes at `i`, as its bytes.
    bool rawString(uint32_t i, std::string_view& out) { return quoted(i, out) && !escapedIn(out); }
    // Whether the string at `i` is a member's key followed straight by its colon, as `member`
    // spells it (the key in quotes and the colon: the usual way a column's member starts).
    bool isKey(uint32_t i, std::string_view member) const {
        if (i + 1 >= m_n) {
            return false;
        }
        const size_t b = m_idx[i];
        return m_idx[i + 1] == b + member.size() - 1 && sameName(std::string_view(m_p + b, member.size()), member);
    }

    // The text of the string at `i`; `lasting`: it lies in the text itself (an escaped one is
    // resolved into a buffer the next string reuses).
    bool textAt(uint32_t i, std::string_view& out, bool& lasting) {
        if (!textBytes(i, out)) {
            return false;
        }
        lasting = out.data() >= m_p && out.data() < m_p + m_len;
        return true;
    }

    // The index of the first structural after the value at `i`, or false when the value is no
    // well-formed JSON or lies deeper than any table needs.
    bool skip(uint32_t i, uint32_t& after, int depth = 0) {
        if (depth > 32) {
            return false;
        }
        const char c = at(i);
        if (c == '[' || c == '{') {
            const char close = c == '[' ? ']' : '}';
            uint32_t j = i + 1;
            if (at(j) == close) {
                after = j + 1;
                return true;
            }
            for (;;) {
                if (c == '{') {
                    std::string_view key;
                    if (!textBytes(j, key) || at(j + 1) != ':') {
                        return false;
                    }
                    j += 2;
                }
                uint32_t a = 0;
                if (!skip(j, a, depth + 1)) {
                    return false;
                }
                if (at(a) == close) {
                    after = a + 1;
                    return true;
                }
                if (at(a) != ',') {
                    return false;
                }
                j = a + 1;
            }
        }
        after = i + 1;
        std::string_view text;
        Number n;
        switch (c) {
        case '"':
            return textBytes(i, text);
        case 't':
            return span(i) == "true";
        case 'f':
            return span(i) == "false";
        case 'n':
            return span(i) == "null";
        default:
            return numberAt(i, n);
        }
    }

    // One cell of a column; `after` is the index of the structural after its value.
    bool cellAt(ColumnType type, uint32_t i, char* field, uint32_t& after) {
        after = i + 1;
        switch (type) {
        case ColumnType::Int32:
            return itemAt(i, *reinterpret_cast<int32_t*>(field));
        case ColumnType::Int64: {
            Number n;
            if (!numberAt(i, n) || !n.isInt) {
                return false;
            }
            *reinterpret_cast<int64_t*>(field) = n.i;
            return true;
        }
        case ColumnType::Float:
            return itemAt(i, *reinterpret_cast<float*>(field));
        case ColumnType::String:
            return itemAt(i, *reinterpret_cast<TableText*>(field));
        case ColumnType::IntList:
            return listAt(i, *reinterpret_cast<TableList<int32_t>*>(field), after);
        case ColumnType::FloatList:
            return listAt(i, *reinterpret_cast<TableList<float>*>(field), after);
        case ColumnType::StringList:
            return listAt(i, *reinterpret_cast<TableList<TableText>*>(field), after);
        case ColumnType::IntListList:
            return listsAt(i, *reinterpret_cast<IntegerListList*>(field), after);
        }
        return false;
    }

private:
    struct Number {
        bool isInt = false;
        bool fewDigits = false; // a fraction of at most 15 digits, which reads back as itself
        int64_t i = 0;
        double d = 0;
    };

    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    // Whether `bytes` (within the text) hold a backslash. Strings are met front to back: the next
    // backslash is looked for only once the reader passed the last one found.
    bool escapedIn(std::string_view bytes) {
        const size_t b = static_cast<size_t>(bytes.data() - m_p);
        if (b < m_escapeFrom || m_escape < b) {
            const void* q = std::memchr(m_p + b, '\\', m_len - b);
            m_escape = q == nullptr ? m_len : static_cast<size_t>(static_cast<const char*>(q) - m_p);
            m_escapeFrom = b;
        }
        return m_escape < b + bytes.size();
    }

    // The bytes from the structural at `i` up to the next one, without the whitespace before it.
    std::string_view span(uint32_t i) const {
        const size_t begin = m_idx[i];
        size_t end = i + 1 < m_n ? m_idx[i + 1] : m_len;
        while (end > begin && isSpace(m_p[end - 1])) {
            --end;
        }
        return {m_p + begin, end - begin};
    }

    // The bytes between the quotes of the string at `i`, escapes as they stand.
    bool quoted(uint32_t i, std::string_view& raw) const {
        if (at(i) != '"') {
            return false;
        }
        const std::string_view s = span(i);
        if (s.size() < 2 || s.back() != '"') {
            return false;
        }
        raw = s.substr(1, s.size() - 2);
        return true;
    }

    // The text of the string at `i`, escapes resolved (into the scratch buffer) as the parser's
    // second stage resolves them.
    bool textBytes(uint32_t i, std::string_view& out) {
        std::string_view raw;
        if (!quoted(i, raw)) {
            return false;
        }
        if (!escapedIn(raw)) {
            out = raw;
            return true;
        }
        m_scratch.resize(raw.size() + simdjson::SIMDJSON_PADDING);
        auto* to = reinterpret_cast<uint8_t*>(m_scratch.data());
        const uint8_t* end = m_impl.parse_string(reinterpret_cast<const uint8_t*>(raw.data()), to);
        if (end == nullptr) {
            return false;
        }
        out = std::string_view(m_scratch.data(), static_cast<size_t>(end - to));
        return true;
    }

    // A number of the plain forms at `i`: an integer of at most 18 digits, or a decimal fraction
    // without an exponent, read to the same double as the parser reads it (correctly rounded).
    bool numberAt(uint32_t i, Number& out) const {
        if (i + 1 < m_n) {
            // Digits running straight into the next structural: read at once.
            const char* p = m_p + m_idx[i];
            const char* const next = m_p + m_idx[i + 1];
            const bool negative = *p == '-';
            p += negative ? 1 : 0;
            const char* const digits = p;
            uint64_t v = 0;
            p = readDigits(p, v);
            const auto n = static_cast<size_t>(p - digits);
            const bool canonical = n > 0 && (*digits != '0' || n == 1);
            if (p == next && canonical && n <= 18 && !(negative && v == 0)) {
                out.isInt = true;
                out.i = negative ? -static_cast<int64_t>(v) : static_cast<int64_t>(v);
                return true;
            }
            if (p != next && *p == '.' && canonical) {
                const char* const fraction = ++p;
                uint64_t w = 0;
                p = readDigits(p, w);
                const auto f = static_cast<size_t>(p - fraction);
                if (f <= 15) {
                    v = v * kTens[f] + w;
                }
                // At most 15 digits in all: the mantissa and the power of ten are exact doubles,
                // so one division rounds as a full conversion does.
                if (p == next && f > 0 && n + f <= 15) {
                    const double d = static_cast<double>(v) / static_cast<double>(kTens[f]);
                    out.isInt = false;
                    out.d = negative ? -d : d;
                    out.fewDigits = true;
                    return true;
                }
            }
        }
        return numberSlow(i, out);
    }

    // An integer of one to eight digits running straight into the next structural (most cells),
    // read from one load; false leaves every other form (and "-0") to numberAt.
    [[gnu::always_inline]] bool shortIntAt(uint32_t i, int32_t& out) const {
        if (i + 1 >= m_n) {
            return false;
        }
        const char* p = m_p + m_idx[i];
        const char* const next = m_p + m_idx[i + 1];
        const bool negative = *p == '-';
        p += negative ? 1 : 0;
        const auto n = static_cast<size_t>(next - p);
        if (n - 1 >= 8 || (n > 1 && *p == '0')) {
            return false;
        }
        uint64_t w;
        std::memcpy(&w, p, sizeof w); // the text is padded
        // The n bytes up to the next structural, moved to the top (a borrow of a byte only reaches
        // the bytes after it, which the shift drops); each must be a digit.
        const uint64_t t = (w - 0x3030303030303030ULL) << (8 * (8 - n));
        if (((t | (t + 0x7676767676767676ULL)) & 0x8080808080808080ULL) != 0) {
            return false;
        }
        const uint64_t v = eightDigits(t);
        if (negative && v == 0) {
            return false;
        }
        out = negative ? -static_cast<int32_t>(v) : static_cast<int32_t>(v);
        return true;
    }

    // The value of eight digits (each byte 0-9, the first digit in the lowest byte).
    static uint64_t eightDigits(uint64_t d) {
        d = (d * 10) + (d >> 8);
        return (((d & 0x000000FF000000FFULL) * (100 + (1000000ULL << 32))) +
                (((d >> 16) & 0x000000FF000000FFULL) * (1 + (10000ULL << 32)))) >>
               32;
    }

    // Powers of ten up to 10^15: exact as doubles too.
    static constexpr std::array<uint64_t, 16> kTens = [] {
        std::array<uint64_t, 16> t{};
        uint64_t v = 1;
        for (uint64_t& x : t) {
            x = v;
            v *= 10;
        }
        return t;
    }();

    // The run of decimal digits at `p` (the text is padded, so eight bytes can always be
    // loaded), eight at a time; their value goes to `v` (wrapping past 19 digits: callers
    // refuse those), the answer is the first byte after them.
    static const char* readDigits(const char* p, uint64_t& v) {
        for (;;) {
            uint64_t w;
            std::memcpy(&w, p, sizeof w);
            const uint64_t t = w - 0x3030303030303030ULL;
            // The high bit of each byte that is no digit (a borrow or carry it causes only
            // reaches the bytes after it).
            const uint64_t other = (t | (t + 0x7676767676767676ULL)) & 0x8080808080808080ULL;
            const int n = other == 0 ? 8 : std::countr_zero(other) / 8;
            if (n == 0) {
                return p;
            }
            // The n digits, as the low end of an eight-digit number.
            v = v * kTens[n] + eightDigits(t << (8 * (8 - n)));
            p += n;
            if (n < 8) {
                return p;
            }
        }
    }

    [[gnu::noinline]] bool numberSlow(uint32_t i, Number& out) const {
        const std::string_view s = span(i);
        const char* p = s.data();
        const char* const e = p + s.size();
        const bool negative = p != e && *p == '-';
        p += negative ? 1 : 0;
        const char* const digits = p;
        if (p == e || !isDigit(*p)) {
            return false;
        }
        if (*p == '0') {
            ++p;
        } else {
            while (p != e && isDigit(*p)) {
                ++p;
            }
        }
        const auto intDigits = static_cast<size_t>(p - digits);
        if (p == e) {
            if (intDigits > 18 || (negative && *digits == '0')) {
                return false;
            }
            uint64_t v = 0;
            for (const char* q = digits; q != p; ++q) {
                v = v * 10 + static_cast<uint64_t>(*q - '0');
            }
            out.isInt = true;
            out.i = negative ? -static_cast<int64_t>(v) : static_cast<int64_t>(v);
            return true;
        }
        if (*p != '.') {
            return false;
        }
        const char* const fraction = ++p;
        while (p != e && isDigit(*p)) {
            ++p;
        }
        if (p == fraction || p != e || intDigits + static_cast<size_t>(p - fraction) > 19) {
            return false;
        }
        const auto r = std::from_chars(s.data(), e, out.d);
        if (r.ec != std::errc() || r.ptr != e) {
            return false;
        }
        out.isInt = false;
        return true;
    }

    template <class T> bool itemAt(uint32_t i, T& out) {
        if constexpr (std::is_same_v<T, TableText>) {
            std::string_view text;
            if (!textBytes(i, text)) {
                return false;
            }
            out = m_store.text(text);
            return true;
        } else {
            if constexpr (std::is_same_v<T, int32_t>) {
                if (shortIntAt(i, out)) {
                    return true;
                }
            }
            Number n;
            if (!numberAt(i, n)) {
                return false;
            }
            if constexpr (std::is_same_v<T, int32_t>) {
                if (!n.isInt || n.i < INT32_MIN || n.i > INT32_MAX) {
                    return false;
                }
                out = static_cast<int32_t>(n.i);
                return true;
            } else {
                if (n.isInt) {
                    out = MiniJsonHelper::narrowToFloat(static_cast<double>(n.i));
                    return true;
                }
                if (!n.fewDigits && !MiniJsonHelper::fitsFifteenDigits(n.d)) {
                    return false;
                }
                out = MiniJsonHelper::narrowToFloat(n.d);
                return true;
            }
        }
    }

    // How many items a flat array at `i` holds (each one scalar) and where it closes.
    bool flatItems(uint32_t i, uint32_t& count, uint32_t& close) const {
        uint32_t j = i + 1;
        if (at(j) == ']') {
            count = 0;
            close = j;
            return true;
        }
        // The items themselves are checked as they are read: a structural or a container is
        // no item of any list.
        for (uint32_t k = 1;; ++k, j += 2) {
            const char sep = at(j + 1);
            if (sep == ']') {
                count = k;
                close = j + 1;
                return true;
            }
            if (sep != ',') {
                return false;
            }
        }
    }

    // A null standing for a list: no items.
    template <class List> bool noItemsAt(uint32_t i, List& out, uint32_t& after) const {
        out = {};
        after = i + 1;
        return span(i) == "null";
    }

    // A flat list: an array, a null (empty) or one value of the element's form.
    template <class T> bool listAt(uint32_t i, TableList<T>& out, uint32_t& after) {
        const char c = at(i);
        if (c == 'n') {
            return noItemsAt(i, out, after);
        }
        if (c != '[') {
            T* p = m_store.room<T>(1);
            new (p) T{};
            if (!itemAt(i, *p)) {
                return false;
            }
            out = CellStore::list<T>(p, 1);
            after = i + 1;
            return true;
        }
        uint32_t n = 0;
        uint32_t close = 0;
        if (!flatItems(i, n, close)) {
            return false;
        }
        T* p = m_store.room<T>(n);
        for (uint32_t k = 0; k < n; ++k) {
            new (p + k) T{};
            if (!itemAt(i + 1 + 2 * k, p[k])) {
                return false;
            }
        }
        out = CellStore::list<T>(p, n);
        after = close + 1;
        return true;
    }

    // A list of lists: a null (no entries) or an array of flat arrays.
    bool listsAt(uint32_t i, IntegerListList& out, uint32_t& after) {
        using Entry = IntegerListList::value_type;
        const char c = at(i);
        if (c == 'n') {
            return noItemsAt(i, out, after);
        }
        if (c != '[') {
            return false;
        }
        uint32_t entries = 0;
        uint32_t j = i + 1;
        if (at(j) != ']') {
            for (;;) {
                uint32_t n = 0;
                uint32_t close = 0;
                if (at(j) != '[' || !flatItems(j, n, close)) {
                    return false;
                }
                ++entries;
                j = close + 1;
                if (at(j) == ']') {
                    break;
                }
                if (at(j) != ',') {
                    return false;
                }
                ++j;
            }
        }
        Entry* p = m_store.room<Entry>(entries);
        uint32_t k = i + 1;
        for (uint32_t e = 0; e < entries; ++e) {
            new (p + e) Entry();
            uint32_t next = 0;
            if (!listAt(k, p[e].emplace().list, next)) {
                return false;
            }
            k = next + 1;
        }
        out = CellStore::list<Entry>(p, entries);
        after = j + 1;
        return true;
    }

    const char* m_p;
    size_t m_len;
    const uint32_t* m_idx;
    uint32_t m_n;
    const simdjson::internal::dom_parser_implementation& m_impl;
    CellStore& m_store;
    std::string m_scratch;
    // The first backslash at or after m_escapeFrom (the text's length for none).
    size_t m_escapeFrom = 0;
    size_t m_escape = 0;
};

// The parser's first stage over `text` (padded); none when the text fails it.
const simdjson::internal::dom_parser_implementation* firstStage(std::string_view text) {
    simdjson::dom::parser& parser = sharedParser();
    if (parser.capacity() < text.size() && parser.allocate(text.size()) != simdjson::SUCCESS) {
        return nullptr;
    }
    auto& impl = *parser.implementation;
    if (impl.stage1(reinterpret_cast<const uint8_t*>(text.data()), text.size(), simdjson::stage1_mode::regular) !=
        simdjson::SUCCESS) {
        return nullptr;
    }
    return &impl;
}

std::atomic<RowReader> g_rowReader{RowReader::Auto};
std::atomic<uint64_t> g_plainReads{0};

// Cell blocks grow to at most this, so a table's spare room stays small.
constexpr size_t kMaxCellBlock = size_t{1} << 20;

} // namespace

CellStore::~CellStore() {
    for (char* b : m_blocks) {
        delete[] b;
    }
}

void CellStore::grow(size_t atLeast) {
    const size_t size = std::max(atLeast, std::clamp<size_t>(m_nextBlock, 256, kMaxCellBlock));
    m_blocks.reserve(m_blocks.size() + 1);
    m_block = new char[size];
    m_blocks.push_back(m_block);
    m_used = 0;
    m_capacity = size;
    m_nextBlock = std::min(size * 2, kMaxCellBlock);
}

class TableBase::RowArena {
public:
    RowArena(const TableDesc& d, size_t cellHint) : cells(cellHint), m_desc(d) {
        size_t align = std::max<size_t>(d.rowAlign, alignof(std::max_align_t));
        m_stride = (size_t{kHeaderSize} + d.rowSize + align - 1) / align * align;
    }
    ~RowArena() {
        if (m_desc.destroyRow != nullptr) {
            for (const Block& b : m_blocks) {
                for (size_t k = 0; k < b.made; ++k) {
                    m_desc.destroyRow(b.bytes.get() + k * m_stride + kHeaderSize);
                }
            }
        }
    }
    RowArena(const RowArena&) = delete;
    RowArena& operator=(const RowArena&) = delete;

    void reserve(size_t rows) {
        if (rows > 0 && (m_blocks.empty() || m_blocks.back().made == m_blocks.back().capacity)) {
            addBlock(rows);
        }
    }
    void* make() {
        if (m_blocks.empty() || m_blocks.back().made == m_blocks.back().capacity) {
            addBlock(std::max<size_t>(16, m_blocks.empty() ? 0 : m_blocks.back().capacity));
        }
        Block& b = m_blocks.back();
        std::byte* slot = b.bytes.get() + b.made * m_stride;
        new (slot) uint32_t(0);
        new (slot + sizeof(uint32_t)) uint32_t(0);
        void* row = slot + kHeaderSize;
        m_desc.constructRow(row);
        ++b.made;
        return row;
    }

    static uint32_t& header(void* row) {
        return *reinterpret_cast<uint32_t*>(static_cast<std::byte*>(row) - kHeaderSize);
    }
    // Where the row stood in the file-order list when it was placed there: a hint, checked
    // before use (removals move the rows after).
    static uint32_t& place(void* row) {
        return *reinterpret_cast<uint32_t*>(static_cast<std::byte*>(row) - kHeaderSize + sizeof(uint32_t));
    }

    CellStore cells;

private:
    struct Block {
        std::unique_ptr<std::byte[]> bytes;
        size_t capacity;
        size_t made;
    };
    // Rows are constructed as they are made: the block needs no clearing.
    void addBlock(size_t rows) {
        m_blocks.push_back({std::unique_ptr<std::byte[]>(new std::byte[rows * m_stride]), rows, 0});
    }

    const TableDesc& m_desc;
    size_t m_stride = 0;
    std::vector<Block> m_blocks;
};

// RowIndex

namespace {

// The first `n` (at most eight) bytes at `p` as a little-endian word, zero above them; the loads
// overlap rather than loop.
[[gnu::always_inline]] inline uint64_t loadShort(const char* p, size_t n) {
    if (n >= 4) {
        uint32_t lo;
        uint32_t hi;
        std::memcpy(&lo, p, 4);
        std::memcpy(&hi, p + n - 4, 4);
        return lo | (uint64_t{hi} << ((n - 4) * 8));
    }
    if (n == 0) {
        return 0;
    }
    const auto b = [p](size_t i) { return uint64_t{static_cast<unsigned char>(p[i])}; };
    return b(0) | (b(n / 2) << (8 * (n / 2))) | (b(n - 1) << (8 * (n - 1)));
}

// Kept inline: a parse hashes every row's id and compares it within the slot.
[[gnu::always_inline]] inline uint32_t keyHash(std::string_view key) {
    uint64_t h = 0x9E3779B97F4A7C15ULL ^ key.size();
    const char* p = key.data();
    size_t n = key.size();
    while (n > 8) {
        uint64_t w;
        std::memcpy(&w, p, 8);
        h = (h ^ w) * 0xBF58476D1CE4E5B9ULL;
        h ^= h >> 31;
        p += 8;
        n -= 8;
    }
    h = (h ^ loadShort(p, n)) * 0x94D049BB133111EBULL;
    h ^= h >> 29;
    h *= 0xFF51AFD7ED558CCDULL;
    h ^= h >> 32;
    return static_cast<uint32_t>(h);
}

[[gnu::always_inline]] inline uint64_t keyWord(std::string_view key) {
    return key.size() <= 8 ? loadShort(key.data(), key.size()) : 0;
}

} // namespace

namespace {

// A new row of the arena under `id`, listed with its id's hash; answers its bytes.
template <class Arena>
char* startRow(Arena& arena, const TableDesc& desc, std::string_view id, std::vector<void*>& rows,
               std::vector<uint32_t>& hashes) {
    void* row = arena.make();
    auto& rowId = *reinterpret_cast<TableText*>(static_cast<char*>(row) + desc.idOffset);
    rowId = arena.cells.text(id);
    rows.push_back(row);
    hashes.push_back(keyHash(rowId));
    return static_cast<char*>(row);
}

} // namespace

uint32_t RowIndex::hashOf(std::string_view key) {
    return keyHash(key);
}

void RowIndex::reset(size_t rows) {
    // At most two thirds full, so probes stay short.
    size_t capacity = 16;
    while (capacity < rows + rows / 2 + 1) {
        capacity *= 2;
    }
    m_slots.assign(capacity, Slot{0, nullptr, 0, 0});
    m_mask = capacity - 1;
    m_count = 0;
}

bool RowIndex::matches(const Slot& s, std::string_view key, uint32_t hash) const {
    if (s.row == nullptr || s.hash != hash || s.length != key.size()) {
        return false;
    }
    if (key.size() <= 8) {
        return s.word == keyWord(key);
    }
    const auto& id = *reinterpret_cast<const TableText*>(static_cast<const char*>(s.row) + m_idOffset);
    return std::memcmp(id.data(), key.data(), key.size()) == 0;
}

void* RowIndex::findHashed(std::string_view key, uint32_t hash) const {
    // The short id's word is made once for the whole probe, as in findOrInsert.
    const uint64_t word = keyWord(key);
    const auto length = static_cast<uint32_t>(key.size());
    for (size_t i = hash & m_mask;; i = (i + 1) & m_mask) {
        const Slot& s = m_slots[i];
        if (s.row == nullptr) {
            return nullptr;
        }
        if (s.hash == hash && s.length == length && (length <= 8 ? s.word == word : matches(s, key, hash))) {
            return s.row;
        }
    }
}

void RowIndex::insertNew(std::string_view key, uint32_t hash, void* row) {
    if (m_slots.empty() || (m_count + 1) * 3 > m_slots.size() * 2) {
        grow();
    }
    size_t i = hash & m_mask;
    while (m_slots[i].row != nullptr) {
        i = (i + 1) & m_mask;
    }
    m_slots[i] = Slot{keyWord(key), row, hash, static_cast<uint32_t>(key.size())};
    ++m_count;
}

void* RowIndex::findOrInsert(std::string_view key, uint32_t hash, void* row) {
    if (m_slots.empty() || (m_count + 1) * 3 > m_slots.size() * 2) {
        grow();
    }
    const uint64_t word = keyWord(key);
    const auto length = static_cast<uint32_t>(key.size());
    size_t i = hash & m_mask;
    for (;; i = (i + 1) & m_mask) {
        const Slot& s = m_slots[i];
        if (s.row == nullptr) {
            break;
        }
        if (s.hash == hash && s.length == length && (length <= 8 ? s.word == word : matches(s, key, hash))) {
            return s.row;
        }
    }
    m_slots[i] = Slot{word, row, hash, length};
    ++m_count;
    return nullptr;
}

void RowIndex::grow() {
    std::vector<Slot> old = std::move(m_slots);
    reset(std::max<size_t>(m_count * 2, 16));
    for (const Slot& s : old) {
        if (s.row != nullptr) {
            size_t i = s.hash & m_mask;
            while (m_slots[i].row != nullptr) {
                i = (i + 1) & m_mask;
            }
            m_slots[i] = s;
            ++m_count;
        }
    }
}

void* RowIndex::erase(std::string_view key) {
    if (m_slots.empty()) {
        return nullptr;
    }
    const uint32_t hash = keyHash(key);
    size_t i = hash & m_mask;
    while (!matches(m_slots[i], key, hash)) {
        if (m_slots[i].row == nullptr) {
            return nullptr;
        }
        i = (i + 1) & m_mask;
    }
    void* row = m_slots[i].row;
    // Backward shift: later slots of the run move up, so no probe ever stops early.
    for (size_t j = (i + 1) & m_mask; m_slots[j].row != nullptr; j = (j + 1) & m_mask) {
        const size_t home = m_slots[j].hash & m_mask;
        if (((j - home) & m_mask) >= ((j - i) & m_mask)) {
            m_slots[i] = m_slots[j];
            i = j;
        }
    }
    m_slots[i] = Slot{0, nullptr, 0, 0};
    --m_count;
    return row;
}

TableBase::TableBase(const TableDesc& desc) : m_desc(desc) {
    m_index.setIdOffset(desc.idOffset);
}

TableBase::~TableBase() = default;

std::string TableBase::getTxtName() const {
    return std::string(m_desc.name) + ".txt";
}

std::string TableBase::mainFileName() const {
    return "GameData/" + std::string(m_desc.name) + ".bytes";
}

std::string TableBase::overlayFileName() const {
    return "GameData/" + std::string(m_desc.name) + "_language_" +
           kt::TableLanguage::getLanShort(kt::TableLanguage::current(), true) + ".bytes";
}

bool TableBase::checkSupportLan(int32_t lan) const {
    switch (m_desc.languages) {
    case LanguageSet::None:
        return false;
    case LanguageSet::AllButEnglish:
        return lan >= 2 && lan <= 19;
    case LanguageSet::AllButEnglishMa:
        return lan >= 2 && lan <= 18;
    case LanguageSet::ChineseOnly:
        return lan == 11;
    }
    return false;
}

bool TableBase::LoadFromJson(std::string jsonObjects) {
    m_jsonData = std::move(jsonObjects);
    m_isInit = false;
    m_isInitLan = false;
    m_parseFailed = false;
    m_overlayFailed = false;
    m_lanData.clear();
    updateSettled();
    return true;
}

bool TableBase::LoadLanDataFromJson(std::string jsonLanData) {
    m_lanData = std::move(jsonLanData);
    m_isInitLan = false;
    m_overlayFailed = false;
    updateSettled();
    return true;
}

void TableBase::updateSettled() {
    m_settled = (m_isInit || m_parseFailed) && (m_isInitLan || m_overlayFailed || m_parseFailed);
}

void TableBase::markEmptyReady() {
    m_isInit = true;
    m_isInitLan = true;
    updateSettled();
}

namespace {

struct UnreadableFiles {
    std::mutex lock;
    std::vector<std::string> files;
};
UnreadableFiles& unreadable() {
    static UnreadableFiles u;
    return u;
}

void noteUnreadable(std::string file) {
    UnreadableFiles& u = unreadable();
    std::lock_guard<std::mutex> hold(u.lock);
    if (std::find(u.files.begin(), u.files.end(), file) == u.files.end()) {
        u.files.push_back(std::move(file));
    }
}

} // namespace

std::vector<std::string> unreadableTableFiles() {
    UnreadableFiles& u = unreadable();
    std::lock_guard<std::mutex> hold(u.lock);
    return u.files;
}

void forgetUnreadableTableFiles() {
    UnreadableFiles& u = unreadable();
    std::lock_guard<std::mutex> hold(u.lock);
    u.files.clear();
}

void TableBase::lazy_load() {
    const bool parseFailedBefore = m_parseFailed;
    const bool overlayFailedBefore = m_overlayFailed;
    try {
        if (!m_isInit && !m_parseFailed) {
            if (parseRows()) {
                m_isInit = true;
                std::string().swap(m_jsonData);
            } else {
                m_parseFailed = true;
            }
        }
        if (m_isInit && !m_isInitLan && !m_overlayFailed) {
            loadLanData();
        }
    } catch (const std::exception& ex) {
        LoggerHelper::Except(ex, fmt::format("table {}: loading failed", m_desc.name));
        if (!m_isInit) {
            m_parseFailed = true;
        } else if (!m_isInitLan) {
            m_overlayFailed = true;
        }
    }
    updateSettled();
    if (m_parseFailed && !parseFailedBefore) {
        noteUnreadable(mainFileName());
    }
    if (m_overlayFailed && !overlayFailedBefore) {
        noteUnreadable(overlayFileName());
    }
}

TableText& TableBase::idOf(void* row) const {
    return *reinterpret_cast<TableText*>(static_cast<char*>(row) + m_desc.idOffset);
}

uint32_t& TableBase::shapedMask(void* row) const {
    return RowArena::header(row);
}

int32_t TableBase::MaxItemKey() const {
    if (!m_maxKnown) {
        // Worked out when first asked: most tables never are.
        m_maxItemKey = 0;
        for (void* row : m_rows) {
            hitMax(idOf(row));
        }
        m_maxKnown = true;
    }
    return m_maxItemKey;
}

void TableBase::hitMax(std::string_view id) const {
    // Up to nine digits cannot leave the 32-bit range: read at once.
    if (!id.empty() && id.size() <= 9) {
        uint32_t v = 0;
        bool digits = true;
        for (char c : id) {
            const auto digit = static_cast<uint32_t>(static_cast<unsigned char>(c)) - '0';
            digits &= digit <= 9;
            v = v * 10 + digit;
        }
        if (digits) {
            m_maxItemKey = std::max(m_maxItemKey, static_cast<int32_t>(v));
            return;
        }
    }
    if (const Expected<int32_t> v = MiniJsonHelper::parseInt32(id); v && *v >= m_maxItemKey) {
        m_maxItemKey = *v;
    }
}

TableText TableBase::keepText(std::string_view text) {
    if (!m_arena) {
        m_arena = std::make_unique<RowArena>(m_desc, 0);
    }
    return m_arena->cells.text(text);
}

bool TableBase::parseRows() {
    ++m_parseCount;
    static std::atomic<uint64_t> loads{0};
    m_loadId = ++loads;
    const std::string file = mainFileName();
    auto fail = [&](const std::string& reason) {
        LoggerHelper::ErrorF("Table {}: {} cannot be read: {}", m_desc.name, file, reason);
        m_parseError = reason;
        // The table answers no rows; rows handed out before stay alive.
        if (m_arena) {
            m_retired.push_back(std::move(m_arena));
        }
        m_rows.clear();
        m_index.clear();
        return false;
    };

    if (!m_jsonData.empty() && g_rowReader.load(std::memory_order_relaxed) == RowReader::Auto) {
        // The reader reads a little past the text's end.
        m_jsonData.reserve(m_jsonData.size() + simdjson::SIMDJSON_PADDING);
        const std::string_view text = kt::engine::text::stripByteOrderMark(m_jsonData);
        auto arena = std::make_unique<RowArena>(m_desc, m_jsonData.size() / 4);
        std::vector<void*> rows;
        std::vector<uint32_t> hashes;
        if (readPlainRows(text, *arena, rows, hashes)) {
            g_plainReads.fetch_add(1, std::memory_order_relaxed);
            commitRows(std::move(arena), std::move(rows), hashes);
            return true;
        }
    }

    simdjson::dom::element root;
    if (auto error = parseDocument(m_jsonData, root)) {
        return fail(m_jsonData.empty() ? "the text is empty" : simdjson::error_message(error));
    }
    simdjson::dom::object doc;
    if (root.get_object().get(doc)) {
        return fail("the top level is not an object");
    }

    const auto columns = m_desc.columns;
    const size_t expected = doc.size();
    // Texts and lists take about a quarter of a table's text.
    auto arena = std::make_unique<RowArena>(m_desc, m_jsonData.size() / 4);
    arena->reserve(expected);
    CellStore& store = arena->cells;
    // Every member makes a row; the index is built once all are read, and a repeated id is folded
    // into its first row then.
    std::vector<void*> rows;
    rows.reserve(expected);
    std::vector<uint32_t> hashes;
    hashes.reserve(expected);
    m_maxItemKey = 0;
    m_maxKnown = true;

    // The members of one row by column, and in which row each was last seen.
    std::vector<Element> cells(columns.size());
    std::vector<uint32_t> seen(columns.size(), 0);
    uint32_t stamp = 0;

    for (simdjson::dom::key_value_pair member : doc) {
        const std::string_view id = member.key;
        simdjson::dom::object rowObj;
        if (member.value.get_object().get(rowObj)) {
            return fail(fmt::format("row '{}' is not an object", id));
        }
        char* base = startRow(*arena, m_desc, id, rows, hashes);
        // One pass over the members; a repeated member's last value counts. Then the columns are
        // converted in their order, so the first problem in column order is the one reported.
        ++stamp;
        size_t guess = 0;
        for (simdjson::dom::key_value_pair cell : rowObj) {
            size_t c = guess;
            if (c >= columns.size() || !sameName(columns[c].name, cell.key)) {
                c = columns.size();
                for (size_t k = 0; k < columns.size(); ++k) {
                    if (sameName(columns[k].name, cell.key)) {
                        c = k;
                        break;
                    }
                }
                if (c == columns.size()) {
                    continue; // not a column
                }
            }
            cells[c] = cell.value;
            seen[c] = stamp;
            guess = c + 1;
        }
        for (size_t c = 0; c < columns.size(); ++c) {
            const ColumnDesc& col = columns[c];
            if (seen[c] != stamp) {
                return fail(fmt::format("row '{}' has no column '{}'", id, col.name));
            }
            if (Status st = convertCell(col.type, cells[c], base + col.offset, store); !st) {
                return fail(fmt::format("row '{}' column '{}': {}", id, col.name, st.error().message));
            }
        }
    }

    commitRows(std::move(arena), std::move(rows), hashes);
    return true;
}

RowReader TableBase::useRowReader(RowReader reader) {
    return g_rowReader.exchange(reader);
}

uint64_t TableBase::plainReadCount() {
    return g_plainReads.load(std::memory_order_relaxed);
}

bool TableBase::readPlainRows(std::string_view text, RowArena& arena, std::vector<void*>& rows,
                              std::vector<uint32_t>& hashes) {
    const auto* impl = firstStage(text);
    if (impl == nullptr) {
        return false;
    }
    CellStore& store = arena.cells;
    PlainText t(text, *impl, store);
    const uint32_t n = t.count();
    if (t.at(0) != '{') {
        return false;
    }
    if (t.at(1) == '}') {
        return n == 2;
    }
    // The first row's size tells about how many rows follow.
    {
        uint32_t after = 0;
        if (!t.skip(3, after)) {
            return false;
        }
        const size_t expected = n / after + n / after / 8 + 16;
        arena.reserve(expected);
        rows.reserve(expected);
        hashes.reserve(expected);
    }
    m_maxItemKey = 0;
    m_maxKnown = true;
    const auto columns = m_desc.columns;
    // How each column's member starts in the text.
    std::vector<std::string> members;
    members.reserve(columns.size());
    for (const ColumnDesc& col : columns) {
        members.push_back(fmt::format("\"{}\":", col.name));
    }
    // In which row each column was last seen.
    std::vector<uint32_t> seen(columns.size(), 0);
    uint32_t stamp = 0;
    for (uint32_t i = 1;;) {
        std::string_view id;
        if (!t.rawString(i, id) || t.at(i + 1) != ':' || t.at(i + 2) != '{') {
            return false;
        }
        char* base = startRow(arena, m_desc, id, rows, hashes);
        ++stamp;
        size_t found = 0; // columns seen in this row
        // Members usually come in column order; a repeated member's last value counts.
        size_t next = 0;
        // While every member is the column after the one before, none can have come twice.
        bool inOrder = true;
        uint32_t j = i + 3;
        if (t.at(j) != '}') {
            for (;;) {
                size_t c = next;
                if (c >= columns.size() || !t.isKey(j, members[c])) {
                    std::string_view key;
                    if (!t.rawString(j, key) || t.at(j + 1) != ':') {
                        return false;
                    }
                    c = static_cast<size_t>(
                        std::find_if(columns.begin(), columns.end(),
                                     [&](const ColumnDesc& col) { return sameName(col.name, key); }) -
                        columns.begin());
                    if (inOrder) {
                        // From here on each column's row is noted, the ones met so far too.
                        std::fill(seen.begin(), seen.begin() + static_cast<std::ptrdiff_t>(next), stamp);
                        inOrder = false;
                    }
                }
                uint32_t after = 0;
                if (c == columns.size()) {
                    if (!t.skip(j + 2, after)) {
                        return false;
                    }
                } else {
                    if (!t.cellAt(columns[c].type, j + 2, base + columns[c].offset, after)) {
                        return false;
                    }
                    if (inOrder) {
                        ++found;
                    } else {
                        found += seen[c] != stamp ? 1U : 0U;
                        seen[c] = stamp;
                    }
                    next = c + 1;
                }
                if (t.at(after) == '}') {
                    j = after;
                    break;
                }
                if (t.at(after) != ',') {
                    return false;
                }
                j = after + 1;
            }
        }
        if (found != columns.size()) {
            return false;
        }
        if (t.at(j + 1) == '}') {
            return j + 2 == n;
        }
        if (t.at(j + 1) != ',') {
            return false;
        }
        i = j + 2;
    }
}

void TableBase::commitRows(std::unique_ptr<RowArena> arena, std::vector<void*> rows,
                           const std::vector<uint32_t>& hashes) {
    RowIndex index;
    index.setIdOffset(m_desc.idOffset);
    index.reset(rows.size());
    // Slots are looked at in no order: the ones a few rows ahead are loaded meanwhile.
    constexpr size_t kAhead = 8;
    size_t kept = 0;
    for (size_t k = 0; k < rows.size(); ++k) {
        if (k + kAhead < rows.size()) {
            index.prefetch(hashes[k + kAhead]);
        }
        void* row = rows[k];
        const TableText& id = idOf(row);
        if (void* first = index.findOrInsert(id, hashes[k], row)) {
            // A repeated id keeps its first place and takes the later columns.
            const TableText firstId = idOf(first);
            m_desc.moveRow(first, row);
            idOf(first) = firstId;
        } else {
            RowArena::place(row) = static_cast<uint32_t>(kept);
            rows[kept++] = row;
        }
    }
    rows.resize(kept);

    if (m_arena) {
        m_retired.push_back(std::move(m_arena));
    }
    m_arena = std::move(arena);
    m_rows = std::move(rows);
    m_index = std::move(index);
    m_maxKnown = false;
}

void TableBase::loadLanData() {
    if (!applyOverlay()) {
        m_overlayFailed = true;
        updateSettled();
        return;
    }
    if (kt::TableLanguage::isArabic() && m_desc.shapeArabic) {
        process_ar();
    }
    m_isInitLan = true;
    updateSettled();
}

template <class Change> bool TableBase::readPlainOverlay(const std::vector<uint16_t>& overlayColumns, Change&& change) {
    // The reader reads a little past the text's end.
    m_lanData.reserve(m_lanData.size() + simdjson::SIMDJSON_PADDING);
    const std::string_view text = kt::engine::text::stripByteOrderMark(m_lanData);
    const auto* impl = firstStage(text);
    if (impl == nullptr) {
        return false;
    }
    PlainText t(text, *impl, m_arena->cells);
    const uint32_t n = t.count();
    if (t.at(0) != '{') {
        return false;
    }
    if (t.at(1) == '}') {
        return n == 2;
    }
    const size_t columns = overlayColumns.size();
    std::vector<std::string_view> found(columns);
    std::vector<uint8_t> present(columns);
    std::vector<uint8_t> lasting(columns);
    std::vector<std::string> escaped(columns);
    size_t guess = 0;
    for (uint32_t i = 1;;) {
        std::string_view id;
        if (!t.rawString(i, id) || t.at(i + 1) != ':') {
            return false;
        }
        const uint32_t value = i + 2;
        // Overlays mostly name their rows in file order: the row after the last one named is
        // tried before the index.
        void* row = nullptr;
        if (!id.empty()) {
            if (guess < m_rows.size() && sameName(idOf(m_rows[guess]), id)) {
                row = m_rows[guess];
            } else {
                row = m_index.find(id);
            }
            if (row != nullptr) {
                guess = size_t{RowArena::place(row)} + 1;
            }
        }
        uint32_t after = 0;
        if (row == nullptr || t.at(value) != '{') {
            // Another row's members are only checked; a known row must be an object (the
            // document's way tells what is wrong otherwise).
            if (row != nullptr || (t.at(value) != '{' && t.at(value) != 'n') || !t.skip(value, after)) {
                return false;
            }
        } else {
            std::fill(present.begin(), present.end(), 0);
            uint32_t j = value + 1;
            if (t.at(j) == '}') {
                after = j + 1;
            } else {
                for (;;) {
                    std::string_view key;
                    if (!t.rawString(j, key) || t.at(j + 1) != ':') {
                        return false;
                    }
                    size_t k = 0;
                    while (k < columns && !sameName(m_desc.columns[overlayColumns[k]].name, key)) {
                        ++k;
                    }
                    uint32_t a = j + 3;
                    if (k < columns) {
                        bool inText = false;
                        if (!t.textAt(j + 2, found[k], inText)) {
                            return false;
                        }
                        if (!inText) {
                            escaped[k].assign(found[k]);
                            found[k] = escaped[k];
                        }
                        present[k] = 1;
                        lasting[k] = inText ? 1 : 0;
                    } else if (!t.skip(j + 2, a)) {
                        return false;
                    }
                    if (t.at(a) == '}') {
                        after = a + 1;
                        break;
                    }
                    if (t.at(a) != ',') {
                        return false;
                    }
                    j = a + 1;
                }
            }
            for (size_t k = 0; k < columns; ++k) {
                if (present[k] != 0) {
                    change(row, k, found[k], lasting[k] != 0);
                }
            }
        }
        if (t.at(after) == '}') {
            return after + 1 == n;
        }
        if (t.at(after) != ',') {
            return false;
        }
        i = after + 1;
    }
}

bool TableBase::applyOverlay() {
    if (m_lanData.empty()) {
        return true;
    }
    const std::string file = overlayFileName();
    auto fail = [&](const std::string& reason) {
        LoggerHelper::ErrorF("Table {}: overlay {} cannot be applied: {}", m_desc.name, file, reason);
        m_overlayError = reason;
        return false;
    };

    std::vector<uint16_t> overlayColumns;
    for (size_t c = 0; c < m_desc.columns.size(); ++c) {
        if (m_desc.columns[c].overlay) {
            overlayColumns.push_back(static_cast<uint16_t>(c));
        }
    }

    // Checked whole before anything changes, so a bad overlay leaves the file's texts. The new
    // texts go to the table's storage at once; a failed overlay only leaves them unused there.
    if (!m_arena) {
        m_arena = std::make_unique<RowArena>(m_desc, 0);
    }
    CellStore& store = m_arena->cells;
    struct Change {
        void* row;
        size_t column;
        TableText text;
        bool shaped;
    };
    std::vector<Change> changes;
    changes.reserve(m_rows.size() * overlayColumns.size());
    // In Arabic the right-to-left texts are shaped as they come in (each distinct text once), so
    // only their display form is kept; the pass after the overlay finds them shaped.
    const bool shapeNow = kt::TableLanguage::isArabic() && m_desc.shapeArabic;
    ShapedTexts shapedBefore(shapeNow ? std::min<size_t>(changes.capacity(), 4096) : 0);
    std::string shaped;
    auto shapedText = [&](std::string_view source, bool remember) {
        const uint32_t hash = keyHash(source);
        if (const TableText* known = shapedBefore.find(source, hash)) {
            return *known;
        }
        const bool changed = kt::ArabicSupport::shapeInto(source, shaped);
        const TableText text = store.text(changed ? std::string_view(shaped) : source);
        if (remember) {
            shapedBefore.add(source, hash, text);
        }
        return text;
    };
    // The change of one overlay column of a row to `text`; `lasting`: the text lies in the
    // overlay's own text, which outlives the pass and may key the shaped forms.
    auto change = [&](void* row, size_t k, std::string_view text, bool lasting) {
        const size_t column = overlayColumns[k];
        if (shapeNow && m_desc.columns[column].rtl) {
            changes.push_back({row, column, shapedText(text, lasting), true});
        } else {
            changes.push_back({row, column, store.text(text), false});
        }
    };

    // The usual overlay (rows of texts, each row a known one) is read from the parser's first
    // stage; anything else through the document.
    const bool plain = g_rowReader.load(std::memory_order_relaxed) == RowReader::Auto &&
                       readPlainOverlay(overlayColumns, [&](void* row, size_t k, std::string_view text, bool lasting) {
                           change(row, k, text, lasting);
                       });
    if (plain) {
        g_plainReads.fetch_add(1, std::memory_order_relaxed);
    } else {
        changes.clear();
        simdjson::dom::element root;
        if (auto error = parseDocument(m_lanData, root)) {
            return fail(simdjson::error_message(error));
        }
        simdjson::dom::object doc;
        if (root.get_object().get(doc)) {
            return fail("the top level is not an object");
        }
        std::vector<Element> found(overlayColumns.size());
        std::vector<bool> present(overlayColumns.size());

        // The rows are looked up a few members ahead of their use, so their slots are loaded
        // meanwhile.
        struct Member {
            simdjson::dom::key_value_pair pair;
            uint32_t hash;
        };
        std::vector<Member> members;
        members.reserve(doc.size());
        for (simdjson::dom::key_value_pair member : doc) {
            members.push_back({member, keyHash(member.key)});
        }
        constexpr size_t kAhead = 8;
        for (size_t m = 0; m < members.size(); ++m) {
            if (m + kAhead < members.size()) {
                m_index.prefetch(members[m + kAhead].hash);
            }
            const simdjson::dom::key_value_pair& member = members[m].pair;
            std::string_view id = member.key;
            const bool isNull = member.value.is_null();
            simdjson::dom::object rowObj;
            if (!isNull && member.value.get_object().get(rowObj)) {
                return fail(fmt::format("row '{}' is neither an object nor null", id));
            }
            void* row = id.empty() ? nullptr : m_index.findHashed(id, members[m].hash);
            if (row == nullptr) {
                continue;
            }
            if (isNull) {
                return fail(fmt::format("row '{}' is null", id));
            }
            std::fill(present.begin(), present.end(), false);
            for (simdjson::dom::key_value_pair cell : rowObj) {
                for (size_t k = 0; k < overlayColumns.size(); ++k) {
                    if (m_desc.columns[overlayColumns[k]].name == cell.key) {
                        found[k] = cell.value;
                        present[k] = true;
                    }
                }
            }
            for (size_t k = 0; k < overlayColumns.size(); ++k) {
                if (!present[k]) {
                    continue;
                }
                // The document's texts outlive the pass; a converted value's text does not.
                if (found[k].type() == element_type::STRING) {
                    change(row, k, found[k].get_string().value_unsafe(), true);
                } else if (Expected<std::string> converted = MiniJsonHelper::ToString(&found[k])) {
                    change(row, k, *converted, false);
                } else {
                    const ColumnDesc& col = m_desc.columns[overlayColumns[k]];
                    return fail(fmt::format("row '{}' column '{}': {}", id, col.name, converted.error().message));
                }
            }
        }
    }

    for (const auto& ch : changes) {
        const ColumnDesc& col = m_desc.columns[ch.column];
        *reinterpret_cast<TableText*>(static_cast<char*>(ch.row) + col.offset) = ch.text;
        // A replaced text is unshaped again, unless it came in shaped.
        if (col.rtl) {
            uint32_t bit = 0;
            for (size_t c = 0; c < ch.column; ++c) {
                bit += m_desc.columns[c].rtl ? 1U : 0U;
            }
            if (ch.shaped) {
                shapedMask(ch.row) |= 1U << bit;
            } else {
                shapedMask(ch.row) &= ~(1U << bit);
            }
        }
    }
    return true;
}

void TableBase::process_ar() {
    // Each right-to-left cell is shaped once: a text shaped before and not replaced since keeps
    // its display form instead of being reversed a second time.
    std::vector<const ColumnDesc*> rtl;
    for (const auto& c : m_desc.columns) {
        if (c.rtl) {
            rtl.push_back(&c);
        }
    }
    if (rtl.empty() || m_rows.empty()) {
        return;
    }
    CellStore& store = m_arena->cells;
    std::string shaped;
    // The texts of a table repeat: each distinct text is shaped once.
    ShapedTexts done(std::min<size_t>(m_rows.size() * rtl.size(), 4096));
    for (void* row : m_rows) {
        uint32_t& mask = shapedMask(row);
        for (size_t k = 0; k < rtl.size() && k < 32; ++k) {
            if (mask & (1U << k)) {
                continue;
            }
            auto& text = *reinterpret_cast<TableText*>(static_cast<char*>(row) + rtl[k]->offset);
            const uint32_t hash = keyHash(text);
            if (const TableText* known = done.find(text, hash)) {
                text = *known;
            } else {
                const TableText source = text;
                // A text the shaping leaves as it is keeps its place.
                if (kt::ArabicSupport::shapeInto(text, shaped)) {
                    text = store.text(shaped);
                }
                done.add(source, hash, text);
            }
            mask |= 1U << k;
        }
    }
}

void* TableBase::addNewRaw() {
    if (!m_arena) {
        m_arena = std::make_unique<RowArena>(m_desc, 0);
    }
    // 32-bit wrap, through unsigned arithmetic.
    auto next = static_cast<int32_t>(static_cast<uint32_t>(MaxItemKey()) + 1U);
    void* row = m_arena->make();
    TableText& id = idOf(row);
    id = m_arena->cells.text(std::to_string(next));
    if (void* older = m_index.erase(id)) {
        // The index holds one row per id; the older row leaves the list with it.
        std::erase(m_rows, older);
    }
    m_index.insertNew(id, keyHash(id), row);
    RowArena::place(row) = static_cast<uint32_t>(m_rows.size());
    m_rows.push_back(row);
    m_maxItemKey = next;
    return row;
}

void TableBase::delRaw(std::string_view key) {
    if (key.empty()) {
        return;
    }
    // The highest id counts the rows of the parse, a deleted one too.
    MaxItemKey();
    void* row = m_index.erase(key);
    if (row == nullptr) {
        return;
    }
    if (auto pos = std::find(m_rows.begin(), m_rows.end(), row); pos != m_rows.end()) {
        m_rows.erase(pos);
    }
}

Iproto* TableBase::fetchTable(std::string_view name, bool& logged) {
    Iproto* held = nullptr;
    try {
        held = kt::Services<TableServices>::call("table lookup", &TableServices::getTable, std::string(name));
    } catch (const std::exception& ex) {
        LoggerHelper::Except(ex, fmt::format("table {}: the lookup failed", name));
    }
    if (held == nullptr && !logged) {
        logged = true;
        LoggerHelper::ErrorF("Table {} was asked for before it was loaded{}", name,
                             kt::Services<TableServices>::has(&TableServices::getTable) ? "" : " (no table loader)");
    }
    return held;
}

void TableBase::logWrongClass(std::string_view name, bool& logged) {
    if (!logged) {
        logged = true;
        LoggerHelper::ErrorF("Table {}: the loader holds an object of another class under this name", name);
    }
}

} // namespace Proto
