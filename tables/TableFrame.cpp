#include "tables/TableFrame.h"

#include "core/lang/ArabicSupport.h"
#include "core/log/LoggerHelper.h"
#include "core/tables/MiniJsonHelper.h"
#include "core/tables/TableLanguage.h"
#include "core/tables/TablesConfig.h"

#include <algorithm>
#include <atomic>
#include <fmt/format.h>
#include <simdjson.h>
#include <stdexcept>

namespace Proto {

using kt::JsonError;
using kt::LoggerHelper;
using kt::MiniJsonHelper;
using Tables = kt::Services<TableServices>;

namespace {

// One reader for every table: tables parse one at a time on the main thread, and nothing a
// parse leaves behind refers into the reader's document.
simdjson::dom::parser& sharedParser() {
    static simdjson::dom::parser parser;
    return parser;
}

std::string_view withoutBom(std::string_view text) {
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
        static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF) {
        text.remove_prefix(3);
    }
    return text;
}

// Parses `text` (kept in `owner`, whose spare capacity may hold the reader's padding).
simdjson::error_code parseDocument(const std::string& owner, simdjson::dom::element& root) {
    std::string_view text = withoutBom(owner);
    const bool padded = owner.capacity() - owner.size() >= simdjson::SIMDJSON_PADDING;
    return sharedParser().parse(text.data(), text.size(), !padded).get(root);
}

bool convertCell(ColumnType type, const simdjson::dom::element* el, char* field, JsonError& err) {
    switch (type) {
    case ColumnType::Int32:
        return MiniJsonHelper::ToInt(el, *reinterpret_cast<int32_t*>(field), err);
    case ColumnType::Int64:
        return MiniJsonHelper::ToInt64(el, *reinterpret_cast<int64_t*>(field), err);
    case ColumnType::Float:
        return MiniJsonHelper::ToFloat(el, *reinterpret_cast<float*>(field), err);
    case ColumnType::String:
        return MiniJsonHelper::ToString(el, *reinterpret_cast<std::string*>(field), err);
    case ColumnType::IntList:
        return MiniJsonHelper::ToIntList(el, *reinterpret_cast<std::vector<int32_t>*>(field), err);
    case ColumnType::FloatList:
        return MiniJsonHelper::ToFloatList(el, *reinterpret_cast<std::vector<float>*>(field), err);
    case ColumnType::StringList:
        return MiniJsonHelper::ToStringList(el, *reinterpret_cast<std::vector<std::string>*>(field), err);
    case ColumnType::IntListList:
        return MiniJsonHelper::ToIntListList(el, *reinterpret_cast<IntegerListList*>(field), err);
    }
    err.kind = kt::JsonErrorKind::Type;
    err.message = "unknown column type";
    return false;
}

// Rows of one parse live here, each behind a small header (the shaped-cell bits), in blocks
// that never move, so handed-out row pointers stay valid for the arena's life.
constexpr uint32_t kHeaderSize = 16;
static_assert(kHeaderSize >= sizeof(uint32_t) && kHeaderSize % alignof(std::max_align_t) == 0);

} // namespace

class TableBase::RowArena {
public:
    explicit RowArena(const TableDesc& d) : m_desc(d) {
        size_t align = std::max<size_t>(d.rowAlign, alignof(std::max_align_t));
        m_stride = (size_t{kHeaderSize} + d.rowSize + align - 1) / align * align;
    }
    ~RowArena() {
        for (void* r : m_made) {
            m_desc.destroyRow(r);
        }
    }
    RowArena(const RowArena&) = delete;
    RowArena& operator=(const RowArena&) = delete;

    void reserve(size_t rows) {
        if (rows > 0 && m_used == m_capacity) {
            addBlock(rows);
        }
    }
    void* make() {
        if (m_used == m_capacity) {
            addBlock(std::max<size_t>(16, m_capacity));
        }
        std::byte* slot = m_blocks.back().get() + (m_used - m_blockStart) * m_stride;
        ++m_used;
        new (slot) uint32_t(0);
        void* row = slot + kHeaderSize;
        m_desc.constructRow(row);
        m_made.push_back(row);
        return row;
    }
    static uint32_t& header(void* row) {
        return *reinterpret_cast<uint32_t*>(static_cast<std::byte*>(row) - kHeaderSize);
    }

private:
    void addBlock(size_t rows) {
        m_blocks.emplace_back(new std::byte[rows * m_stride]);
        m_blockStart = m_used;
        m_capacity = m_used + rows;
    }

    const TableDesc& m_desc;
    size_t m_stride = 0;
    std::vector<std::unique_ptr<std::byte[]>> m_blocks;
    size_t m_used = 0;
    size_t m_blockStart = 0;
    size_t m_capacity = 0;
    std::vector<void*> m_made;
};

TableBase::TableBase(const TableDesc& desc) : m_desc(desc) {}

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

void TableBase::lazy_load() {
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
}

std::string& TableBase::idOf(void* row) const {
    return *reinterpret_cast<std::string*>(static_cast<char*>(row) + m_desc.idOffset);
}

uint32_t& TableBase::shapedMask(void* row) const {
    return RowArena::header(row);
}

void TableBase::hitMax(std::string_view id) {
    int32_t v = 0;
    JsonError ignored;
    if (MiniJsonHelper::parseInt32(id, v, ignored) && v >= m_maxItemKey) {
        m_maxItemKey = v;
    }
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

    simdjson::dom::element root;
    if (auto error = parseDocument(m_jsonData, root)) {
        return fail(m_jsonData.empty() ? "the text is empty" : simdjson::error_message(error));
    }
    simdjson::dom::object doc;
    if (root.get_object().get(doc)) {
        return fail("the top level is not an object");
    }

    const auto columns = m_desc.columns;
    if (m_columnIndex.empty()) {
        for (size_t c = 0; c < columns.size(); ++c) {
            m_columnIndex.emplace(columns[c].name, static_cast<uint16_t>(c));
        }
    }

    auto arena = std::make_unique<RowArena>(m_desc);
    arena->reserve(doc.size());
    std::vector<void*> rows;
    rows.reserve(doc.size());
    std::unordered_map<std::string_view, void*> index;
    index.reserve(doc.size());
    m_maxItemKey = 0;

    std::vector<simdjson::dom::element> cells(columns.size());
    std::vector<uint32_t> seen(columns.size(), 0);
    uint32_t stamp = 0;
    JsonError err;

    for (simdjson::dom::key_value_pair member : doc) {
        std::string_view id = member.key;
        simdjson::dom::object rowObj;
        if (member.value.get_object().get(rowObj)) {
            return fail(fmt::format("row '{}' is not an object", id));
        }
        // A repeated id keeps its first place and takes the later columns.
        void* row = nullptr;
        if (auto it = index.find(id); it != index.end()) {
            row = it->second;
        } else {
            row = arena->make();
            std::string& rowId = idOf(row);
            rowId.assign(id);
            index.emplace(std::string_view(rowId), row);
            rows.push_back(row);
            hitMax(rowId);
        }
        // One pass over the members; a repeated member's last value counts.
        ++stamp;
        size_t guess = 0;
        for (simdjson::dom::key_value_pair cell : rowObj) {
            size_t c;
            if (guess < columns.size() && columns[guess].name == cell.key) {
                c = guess;
            } else if (auto ci = m_columnIndex.find(cell.key); ci != m_columnIndex.end()) {
                c = ci->second;
            } else {
                continue; // not a column
            }
            cells[c] = cell.value;
            seen[c] = stamp;
            guess = c + 1;
        }
        char* base = static_cast<char*>(row);
        for (size_t c = 0; c < columns.size(); ++c) {
            const ColumnDesc& col = columns[c];
            if (seen[c] != stamp) {
                return fail(fmt::format("row '{}' has no column '{}'", id, col.name));
            }
            if (!convertCell(col.type, &cells[c], base + col.offset, err)) {
                return fail(fmt::format("row '{}' column '{}': {}", id, col.name, err.message));
            }
        }
    }

    if (m_arena) {
        m_retired.push_back(std::move(m_arena));
    }
    m_arena = std::move(arena);
    m_rows = std::move(rows);
    m_index = std::move(index);
    return true;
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
    simdjson::dom::element root;
    if (auto error = parseDocument(m_lanData, root)) {
        return fail(simdjson::error_message(error));
    }
    simdjson::dom::object doc;
    if (root.get_object().get(doc)) {
        return fail("the top level is not an object");
    }

    std::vector<uint16_t> overlayColumns;
    for (size_t c = 0; c < m_desc.columns.size(); ++c) {
        if (m_desc.columns[c].overlay) {
            overlayColumns.push_back(static_cast<uint16_t>(c));
        }
    }

    // Checked whole before anything changes, so a bad overlay leaves the file's texts.
    struct Change {
        void* row;
        size_t column;
        std::string text;
    };
    std::vector<Change> changes;
    std::vector<simdjson::dom::element> found(overlayColumns.size());
    std::vector<bool> present(overlayColumns.size());
    JsonError err;
    for (simdjson::dom::key_value_pair member : doc) {
        std::string_view id = member.key;
        const bool isNull = member.value.is_null();
        simdjson::dom::object rowObj;
        if (!isNull && member.value.get_object().get(rowObj)) {
            return fail(fmt::format("row '{}' is neither an object nor null", id));
        }
        void* row = const_cast<void*>(findRaw(id));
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
            std::string text;
            if (!MiniJsonHelper::ToString(&found[k], text, err)) {
                return fail(
                    fmt::format("row '{}' column '{}': {}", id, m_desc.columns[overlayColumns[k]].name, err.message));
            }
            changes.push_back({row, overlayColumns[k], std::move(text)});
        }
    }

    for (auto& ch : changes) {
        const ColumnDesc& col = m_desc.columns[ch.column];
        *reinterpret_cast<std::string*>(static_cast<char*>(ch.row) + col.offset) = std::move(ch.text);
        // A replaced text is unshaped again.
        if (col.rtl) {
            uint32_t bit = 0;
            for (size_t c = 0; c < ch.column; ++c) {
                bit += m_desc.columns[c].rtl ? 1U : 0U;
            }
            shapedMask(ch.row) &= ~(1U << bit);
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
    if (rtl.empty()) {
        return;
    }
    for (void* row : m_rows) {
        uint32_t& mask = shapedMask(row);
        for (size_t k = 0; k < rtl.size() && k < 32; ++k) {
            if (mask & (1U << k)) {
                continue;
            }
            auto& text = *reinterpret_cast<std::string*>(static_cast<char*>(row) + rtl[k]->offset);
            text = kt::ArabicSupport::shape(text, false, false);
            mask |= 1U << k;
        }
    }
}

const void* TableBase::findRaw(std::string_view key) const {
    if (key.empty()) {
        return nullptr;
    }
    auto it = m_index.find(key);
    return it == m_index.end() ? nullptr : it->second;
}

void* TableBase::addNewRaw() {
    if (!m_arena) {
        m_arena = std::make_unique<RowArena>(m_desc);
    }
    // 32-bit wrap, through unsigned arithmetic.
    auto next = static_cast<int32_t>(static_cast<uint32_t>(m_maxItemKey) + 1U);
    void* row = m_arena->make();
    std::string& id = idOf(row);
    id = std::to_string(next);
    if (auto it = m_index.find(id); it != m_index.end()) {
        // The index holds one row per id; the older row leaves the list with it.
        std::erase(m_rows, it->second);
        m_index.erase(it);
    }
    m_index.emplace(std::string_view(id), row);
    m_rows.push_back(row);
    m_maxItemKey = next;
    return row;
}

void TableBase::delRaw(std::string_view key) {
    if (key.empty()) {
        return;
    }
    auto it = m_index.find(key);
    if (it == m_index.end()) {
        return;
    }
    void* row = it->second;
    m_index.erase(it);
    if (auto pos = std::find(m_rows.begin(), m_rows.end(), row); pos != m_rows.end()) {
        m_rows.erase(pos);
    }
}

Iproto* TableBase::fetchTable(std::string_view name, bool& logged) {
    Iproto* held = nullptr;
    try {
        held = Tables::call("table lookup", &TableServices::getTable, std::string(name));
    } catch (const std::exception& ex) {
        LoggerHelper::Except(ex, fmt::format("table {}: the lookup failed", name));
    }
    if (held == nullptr && !logged) {
        logged = true;
        LoggerHelper::ErrorF("Table {} was asked for before it was loaded{}", name,
                             Tables::has(&TableServices::getTable) ? "" : " (no table loader)");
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
