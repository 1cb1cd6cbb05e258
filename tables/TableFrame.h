#pragma once
// The one shape of every configuration table. A generated table describes its row type (column
// names, types, offsets, overlay and right-to-left flags, language set) and derives from
// Table<Derived, Row>; parsing, overlays, Arabic shaping and lookups are written once here.
//
// A table parses its file text on first use through Instance(), applies the current language's
// overlay, shapes its right-to-left columns when the language is Arabic, and from then on answers
// Find by row id and walks its rows in file order. Rows belong to the table: lookups hand out
// `const Row*`, none for an unknown id, and a row stays valid as long as its table object, also
// after a re-parse replaced it.
//
// Bad content never throws out of a table: a text that does not parse is logged once, naming the
// table file, and the table answers no rows until it is given a new text; a bad overlay is logged
// once and leaves the file's texts.
#include "core/tables/Iproto.h"
#include "tables/TableCells.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Proto {

// The field type of each column type: int32_t, int64_t, float, TableText, TableList<int32_t>,
// TableList<float>, TableList<TableText>, IntegerListList.
enum class ColumnType : uint8_t { Int32, Int64, Float, String, IntList, FloatList, StringList, IntListList };

// Which languages have an overlay file.
enum class LanguageSet : uint8_t {
    None,            // no language
    AllButEnglish,   // 2..19
    AllButEnglishMa, // 2..18
    ChineseOnly,     // 11
};

struct ColumnDesc {
    std::string_view name;
    ColumnType type;
    uint32_t offset; // of the field in the row
    bool overlay;    // the language overlay may replace it
    bool rtl;        // shaped for right-to-left display in Arabic
};

struct TableDesc {
    std::string_view name;
    std::span<const ColumnDesc> columns;
    LanguageSet languages;
    bool shapeArabic; // false for the table whose texts are shaped where they are fetched
    uint32_t rowSize;
    uint32_t rowAlign;
    void (*constructRow)(void*);
    void (*destroyRow)(void*); // none for a row without a destructor
    uint32_t idOffset;         // of the `id` field, a TableText
    void (*moveRow)(void* to, void* from);
};

// One generated table: its description and how to make an empty object of its class.
struct TableEntry {
    const TableDesc* desc;
    std::unique_ptr<Iproto> (*create)();
};

template <class Row>
constexpr TableDesc makeTableDesc(std::string_view name, std::span<const ColumnDesc> columns, LanguageSet languages,
                                  bool shapeArabic) {
    return TableDesc{name,
                     columns,
                     languages,
                     shapeArabic,
                     static_cast<uint32_t>(sizeof(Row)),
                     static_cast<uint32_t>(alignof(Row)),
                     [](void* p) { new (p) Row(); },
                     std::is_trivially_destructible_v<Row> ? nullptr : +[](void* p) { static_cast<Row*>(p)->~Row(); },
                     static_cast<uint32_t>(offsetof(Row, id)),
                     [](void* to, void* from) { *static_cast<Row*>(to) = std::move(*static_cast<Row*>(from)); }};
}

// Rows by id: open addressing over a table sized once for the rows of a parse. Ids of up to eight
// bytes are compared within the slot, longer ones against the row's own id.
class RowIndex {
public:
    // Empty, with room for `rows` rows.
    void reset(size_t rows);
    void* find(std::string_view key) const { return m_slots.empty() ? nullptr : findHashed(key, hashOf(key)); }
    void* findHashed(std::string_view key, uint32_t hash) const;
    // Starts loading the slot a key of this hash looks at first.
    void prefetch(uint32_t hash) const {
        if (!m_slots.empty()) {
            __builtin_prefetch(&m_slots[hash & m_mask]);
        }
    }
    // Adds a row whose id is not indexed yet; `key` is the row's own id.
    void insertNew(std::string_view key, uint32_t hash, void* row);
    // The row indexed under the key; when there is none, `row` is added under it (`key` being its
    // own id) and the answer is none.
    void* findOrInsert(std::string_view key, uint32_t hash, void* row);
    // The row that was indexed under the key, or none.
    void* erase(std::string_view key);
    size_t size() const { return m_count; }
    void clear() {
        m_slots.clear();
        m_count = 0;
        m_mask = 0;
    }

    static uint32_t hashOf(std::string_view key);
    // Where the id of a row lies within it, for comparing ids longer than a slot holds.
    void setIdOffset(uint32_t offset) { m_idOffset = offset; }

private:
    struct Slot {
        uint64_t word; // the id's bytes, when it has at most eight
        void* row;     // none for a free slot
        uint32_t hash;
        uint32_t length;
    };
    bool matches(const Slot& s, std::string_view key, uint32_t hash) const;
    void grow();

    std::vector<Slot> m_slots;
    size_t m_mask = 0;
    size_t m_count = 0;
    uint32_t m_idOffset = 0;
};

// Rows in file order, seen as `const Row&`.
template <class Row> class RowRange {
public:
    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Row;
        using difference_type = std::ptrdiff_t;
        using pointer = const Row*;
        using reference = const Row&;
        iterator() = default;
        explicit iterator(std::vector<void*>::const_iterator it) : m_it(it) {}
        reference operator*() const { return *static_cast<const Row*>(*m_it); }
        pointer operator->() const { return static_cast<const Row*>(*m_it); }
        iterator& operator++() {
            ++m_it;
            return *this;
        }
        iterator operator++(int) {
            iterator t = *this;
            ++m_it;
            return t;
        }
        friend bool operator==(const iterator& a, const iterator& b) { return a.m_it == b.m_it; }

    private:
        std::vector<void*>::const_iterator m_it;
    };

    explicit RowRange(const std::vector<void*>& rows) : m_rows(&rows) {}
    iterator begin() const { return iterator(m_rows->begin()); }
    iterator end() const { return iterator(m_rows->end()); }
    size_t size() const { return m_rows->size(); }
    bool empty() const { return m_rows->empty(); }
    const Row& operator[](size_t i) const { return *static_cast<const Row*>((*m_rows)[i]); }

private:
    const std::vector<void*>* m_rows;
};

// How a table's text is read: rows of the usual shapes straight from the parser's first stage,
// anything else through the parsed document; or every text through the document (for checking
// the two ways against each other).
enum class RowReader : uint8_t { Auto, DocumentOnly };

class TableBase : public Iproto {
public:
    // For every table of the process; answers the way it replaces.
    static RowReader useRowReader(RowReader reader);
    // How many texts and overlays were read without the parsed document, since the process started.
    static uint64_t plainReadCount();

    ~TableBase() override;

    bool LoadFromJson(std::string jsonObjects) override;
    bool LoadLanDataFromJson(std::string jsonLanData) override;
    std::string getTxtName() const override;
    void lazy_load() override;
    bool checkSupportLan(int32_t lan) const override;

    // The overlay pass and the right-to-left fix (normally run by lazy_load).
    void loadLanData();
    void process_ar();

    int32_t Count() const { return static_cast<int32_t>(m_rows.size()); }
    const TableDesc& descriptor() const { return m_desc; }
    // The key index always holds exactly the rows of the file-order list, so there is nothing to
    // rebuild; kept for the readers that call it before walking the rows.
    void ToDictionary() const {}

    // State, for the loader's callers and tests.
    bool isInit() const { return m_isInit; }
    bool isInitLan() const { return m_isInitLan; }
    const std::string& jsonData() const { return m_jsonData; }
    const std::string& lanData() const { return m_lanData; }
    // The highest numeric id among the rows of the last parse (and the rows added since).
    int32_t MaxItemKey() const;
    // The last text failed to parse (logged); the table answers no rows until a new text.
    bool parseFailed() const { return m_parseFailed; }
    bool overlayFailed() const { return m_overlayFailed; }
    // What was wrong with the last text or overlay that failed ("row 'id' column 'name': ...").
    const std::string& parseError() const { return m_parseError; }
    const std::string& overlayError() const { return m_overlayError; }
    // How many times a text was parsed (successfully or not).
    uint32_t parseCount() const { return m_parseCount; }
    // Unique to each parse of any table object: what is derived from a loaded table is stale
    // once this changes (a new object may reuse an old one's address).
    uint64_t loadId() const { return m_loadId; }
    // Nothing is pending: Instance() can hand the table out as it is.
    bool settled() const { return m_settled; }

    // Untyped access, for code driven by the descriptor.
    const void* findRaw(std::string_view key) const { return key.empty() ? nullptr : m_index.find(key); }
    const std::vector<void*>& rowsRaw() const { return m_rows; }

    // A text kept in the table's storage, for the cells of rows made by AddNew: it lives as long
    // as the table object.
    TableText keepText(std::string_view text);

protected:
    explicit TableBase(const TableDesc& desc);

    void* addNewRaw();
    void delRaw(std::string_view key);
    // A stand-in answered when a table cannot be reached: settled, with no rows.
    void markEmptyReady();

    // The hook's object for a table name; logs (once per `logged` flag) when there is none.
    static Iproto* fetchTable(std::string_view name, bool& logged);
    static void logWrongClass(std::string_view name, bool& logged);

private:
    class RowArena;

    bool parseRows();
    // The rows of the text, made without the parsed document; false for a text of another shape.
    bool readPlainRows(std::string_view text, RowArena& arena, std::vector<void*>& rows, std::vector<uint32_t>& hashes);
    // Indexes the rows of a finished parse (a repeated id folded into its first row) and makes
    // them the table's.
    void commitRows(std::unique_ptr<RowArena> arena, std::vector<void*> rows, const std::vector<uint32_t>& hashes);
    bool applyOverlay();
    // The overlay's texts handed to `change(row, overlay column, text, lasting)` without the
    // parsed document; false for an overlay of another shape (nothing is to be kept then).
    template <class Change> bool readPlainOverlay(const std::vector<uint16_t>& overlayColumns, Change&& change);
    void updateSettled();
    void hitMax(std::string_view id) const;
    TableText& idOf(void* row) const;
    std::string mainFileName() const;
    std::string overlayFileName() const;
    uint32_t& shapedMask(void* row) const;

    const TableDesc& m_desc;
    bool m_isInit = false;
    bool m_isInitLan = false;
    bool m_parseFailed = false;
    bool m_overlayFailed = false;
    bool m_settled = false;
    std::string m_jsonData;
    std::string m_lanData;
    std::string m_parseError;
    std::string m_overlayError;
    mutable int32_t m_maxItemKey = 0;
    mutable bool m_maxKnown = true; // else worked out from the rows when asked
    uint32_t m_parseCount = 0;
    uint64_t m_loadId = 0;

    std::unique_ptr<RowArena> m_arena;
    // Arenas of rows a re-parse replaced: readers may still hold their rows.
    std::vector<std::unique_ptr<RowArena>> m_retired;
    std::vector<void*> m_rows;
    RowIndex m_index;
};

template <class Derived, class Row> class Table : public TableBase {
public:
    using Item = Row;
    using ListItemCall = std::function<void(const Row&)>;

    // The loaded table, parsed and overlaid. When no loaded table can be had (no loader yet, or
    // none of this name) the call is logged and an empty stand-in answers, so callers only ever
    // test rows; the next call asks the loader again.
    static Derived& Instance() {
        Derived* inst = m_instance;
        if (inst != nullptr && inst->settled()) {
            return *inst;
        }
        return instanceSlow();
    }
    static std::string getClassName() { return std::string(Derived::kName); }

    void resetInstance() override { m_instance = nullptr; }

    const Row* Find(std::string_view key) const { return static_cast<const Row*>(findRaw(key)); }
    // The row whose id is the decimal text of `id`.
    const Row* Find(int64_t id) const {
        char buf[24];
        auto r = std::to_chars(buf, buf + sizeof(buf), id);
        return Find(std::string_view(buf, static_cast<size_t>(r.ptr - buf)));
    }
    // Every row in file order. A callback that adds or removes rows of this table is not
    // supported; walking by position keeps it from reading freed memory all the same.
    template <class F> void ListItem(F&& func) const {
        if constexpr (std::is_same_v<std::decay_t<F>, ListItemCall>) {
            if (!func) {
                return;
            }
        }
        const auto& rows = rowsRaw();
        for (size_t i = 0; i < rows.size(); ++i) {
            func(*static_cast<const Row*>(rows[i]));
        }
    }
    const Row* First() const { return rowsRaw().empty() ? nullptr : static_cast<const Row*>(rowsRaw().front()); }
    const Row* Last() const { return rowsRaw().empty() ? nullptr : static_cast<const Row*>(rowsRaw().back()); }
    Row* AddNew() { return static_cast<Row*>(addNewRaw()); }
    void Del(std::string_view key) { delRaw(key); }
    // The rows by id, walked in insertion (file) order, and the rows in file order.
    RowRange<Row> table() const { return RowRange<Row>(rowsRaw()); }
    RowRange<Row> _table() const { return RowRange<Row>(rowsRaw()); }

protected:
    explicit Table(const TableDesc& desc) : TableBase(desc) {}
    ~Table() override {
        // The loader owns the object; the cache must not outlive it.
        if (m_instance != nullptr && static_cast<Table*>(m_instance) == this) {
            m_instance = nullptr;
        }
    }

private:
    static Derived& instanceSlow() {
        if (m_instance == nullptr) {
            Iproto* held = fetchTable(Derived::kName, m_missingLogged);
            if (held == nullptr) {
                return emptyInstance();
            }
            m_instance = dynamic_cast<Derived*>(held);
            if (m_instance == nullptr) {
                logWrongClass(Derived::kName, m_missingLogged);
                return emptyInstance();
            }
            m_missingLogged = false;
        }
        m_instance->lazy_load();
        return *m_instance;
    }
    static Derived& emptyInstance() {
        static Derived* empty = [] {
            static Derived e;
            e.markEmptyReady();
            return &e;
        }();
        return *empty;
    }

    static inline Derived* m_instance = nullptr;
    static inline bool m_missingLogged = false;
};

} // namespace Proto
