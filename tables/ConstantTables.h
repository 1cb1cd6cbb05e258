#pragma once
// The constant tables: one setting per row, under a key the game's constants name. Each table has
// one typed reader here; a missing row (or a value list too short) is logged once with what the
// reader does instead, and reads as none.
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/camp.h"
#include "tables/dungeon.h"
#include "tables/gem_stone.h"
#include "tables/league.h"
#include "tables/shared_constant.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Proto {

void logShortConstantList(std::string_view table, const RowKey& key, size_t index, std::string_view what,
                          kt::SourceLocation loc);

// A table whose rows hold one `value`.
template <class T> struct ConstantTable {
    static std::optional<int32_t> find(const RowKey& key, std::string_view what = {},
                                       kt::SourceLocation loc = kt::SourceLocation::current()) {
        const auto* row = findRow<T>(key, what, loc);
        return row ? std::optional<int32_t>(row->value) : std::nullopt;
    }
    // The setting, 0 without its row.
    static int32_t value(const RowKey& key, std::string_view what = {},
                         kt::SourceLocation loc = kt::SourceLocation::current()) {
        return find(key, what, loc).value_or(0);
    }
    // The same, of a row the client reads by its fixed key (tables/FixedRows.h).
    static std::optional<int32_t> find(const FixedRow<T>& row, std::string_view what = {},
                                       kt::SourceLocation loc = kt::SourceLocation::current()) {
        return find(RowKey(row.key), what, loc);
    }
    static int32_t value(const FixedRow<T>& row, std::string_view what = {},
                         kt::SourceLocation loc = kt::SourceLocation::current()) {
        return find(RowKey(row.key), what, loc).value_or(0);
    }
};

// A table whose rows hold a list `values`.
template <class T> struct ConstantListTable {
    // Element `index` of the row's list.
    static std::optional<int32_t> at(const RowKey& key, size_t index, std::string_view what = {},
                                     kt::SourceLocation loc = kt::SourceLocation::current()) {
        const auto* row = findRow<T>(key, what, loc);
        if (!row) {
            return std::nullopt;
        }
        if (row->values.size() <= index) {
            logShortConstantList(T::s_desc.name, key, index, what, loc);
            return std::nullopt;
        }
        return row->values[index];
    }
    // The first element, 0 without it.
    static int32_t first(const RowKey& key, std::string_view what = {},
                         kt::SourceLocation loc = kt::SourceLocation::current()) {
        return at(key, 0, what, loc).value_or(0);
    }
    // The same, of a row the client reads by its fixed key (tables/FixedRows.h).
    static std::optional<int32_t> at(const FixedRow<T>& row, size_t index, std::string_view what = {},
                                     kt::SourceLocation loc = kt::SourceLocation::current()) {
        return at(RowKey(row.key), index, what, loc);
    }
    static int32_t first(const FixedRow<T>& row, std::string_view what = {},
                         kt::SourceLocation loc = kt::SourceLocation::current()) {
        return at(RowKey(row.key), 0, what, loc).value_or(0);
    }
};

// The readers; the row keys of common_data_proto, gem_stone_common_proto, dungeon_common_proto and
// the league, league war and camp tables are named in the game's definitions, one owner each.
using CommonData = ConstantTable<common_data_proto>;
using GemStoneCommon = ConstantTable<gem_stone_common_proto>;
using DungeonCommon = ConstantTable<dungeon_common_proto>;
using ForceCommon = ConstantListTable<force_common_proto>;
using LeagueCommon = ConstantListTable<league_common_proto>;
using LeagueWarCommon = ConstantListTable<league_war_common_proto>;

} // namespace Proto
