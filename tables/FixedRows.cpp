/*
 * Builds the array of all fixed rows from the list at compile time and checks each entry's table
 * name against its class.
 */
#include "tables/FixedRows.h"

#include "tables/AllTables.h"

#include <array>

namespace Proto {
namespace {

// Each entry's table is named as its class names itself.
#define KT_FIXED_ROW_CHECK(name, table, key, values, reader, ...)                                                      \
    static_assert(table::kName == #table, "the list names " #table " by another name");
// Both kinds of entry get the same check; it needs the complete classes, hence AllTables.h.
KT_FIXED_ROWS(KT_FIXED_ROW_CHECK, KT_FIXED_ROW_CHECK)
#undef KT_FIXED_ROW_CHECK

#define KT_FIXED_ROW_ENTRY(name, table, key, values, reader) FixedRowEntry{table::kName, key, values, reader, {}},
#define KT_MAY_LACK_ROW_ENTRY(name, table, key, values, reader, absent)                                                \
    FixedRowEntry{table::kName, key, values, reader, absent},
constexpr std::array kEntries = {KT_FIXED_ROWS(KT_FIXED_ROW_ENTRY, KT_MAY_LACK_ROW_ENTRY)};
#undef KT_MAY_LACK_ROW_ENTRY
#undef KT_FIXED_ROW_ENTRY

} // namespace

std::span<const FixedRowEntry> allFixedRows() {
    // The array is static, so the span stays valid for the whole run.
    return kEntries;
}

} // namespace Proto
