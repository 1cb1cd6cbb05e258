#pragma once
// Row ids of the tables keyed by decimal numbers, read where a feature walks a table's rows.
#include "tables/TableCells.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Proto {

// The number a row id spells; for any other id, logs "<table>: row id '<id>' is no number; the
// row is skipped" and gives none.
std::optional<int32_t> decimalRowId(std::string_view table, std::string_view id);

// The same for a row id of table `T`, the table named by its own descriptor.
template <class T> std::optional<int32_t> decimalRowId(std::string_view id) {
    return decimalRowId(T::s_desc.name, id);
}

} // namespace Proto
