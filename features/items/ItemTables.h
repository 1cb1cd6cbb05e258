#pragma once
// What the item rules share about the tables: the logged row look-up, and the reverse indexes
// that replace whole-table scans (suit id to pieces, fragment to treasure, gem level by
// prototype). Each index is built on first use after a table load and rebuilt only when the
// table is another one or was parsed again.
#include "tables/equip_attr.h"
#include "tables/gem_stone.h"
#include "tables/item.h"
#include "tables/treasure.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kt::items_detail {

// Logs the missing row with its table and key (ERROR).
void missing(std::string_view table, int64_t key);

// The ten unlock columns of a treasure row, lock_5 first.
inline std::array<const Proto::IntegerListList*, 10> treasureLocks(const Proto::treasure_attr_protoItem& r) {
    return {&r.lock_5,  &r.lock_10, &r.lock_15, &r.lock_20, &r.lock_25,
            &r.lock_30, &r.lock_35, &r.lock_40, &r.lock_45, &r.lock_50};
}

// The [type, value] pairs of a list-of-lists column (entries of fewer than two values skipped).
inline std::vector<std::pair<int32_t, int32_t>> pairsOf(const Proto::IntegerListList& lists) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const auto& l : lists) {
        if (l && l->size() >= 2) {
            out.emplace_back(l->list[0], l->list[1]);
        }
    }
    return out;
}

// Entry i of a list-of-lists column; none when absent.
inline const Proto::TableList<int32_t>* listAt(const Proto::IntegerListList& lists, size_t i) {
    return i < lists.size() && lists[i] ? &lists[i]->list : nullptr;
}

// Keeps a value derived from one loaded table; stale once the table is parsed again or replaced
// (rows added at run time change its row count).
template <class Table, class Value> class TableIndex {
public:
    template <class Build> const Value& get(Build&& build) {
        const Table& t = Table::Instance();
        if (m_load != t.loadId() || m_rows != t.Count() || !m_built) {
            m_value = build(t);
            m_load = t.loadId();
            m_rows = t.Count();
            m_built = true;
        }
        return m_value;
    }

private:
    uint64_t m_load = 0;
    int32_t m_rows = -1;
    bool m_built = false;
    Value m_value{};
};

// Fragment prototype -> the first treasure (in table order) whose fragment list holds it.
struct FragmentTargets {
    std::unordered_map<int32_t, int32_t> target;
    std::optional<int32_t> targetOf(int32_t clip) const {
        auto it = target.find(clip);
        return it == target.end() ? std::nullopt : std::optional<int32_t>(it->second);
    }
};
const FragmentTargets& fragmentTargets();

// Suit id -> its equipment prototypes in table order.
using SuitPieces = std::unordered_map<int32_t, std::vector<int32_t>>;
const SuitPieces& suitPieces();

// Gem prototype -> its level in its line (1 at the bottom); 0 for a gem without a compose row.
// Lines with a loop or longer than the table are cut at the table's size, logged once per load.
struct GemLevels {
    std::unordered_map<int32_t, int32_t> level;
};
const GemLevels& gemLevels();

} // namespace kt::items_detail
