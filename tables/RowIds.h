#pragma once
// Row ids of the tables keyed by decimal numbers, read where a feature walks a table's rows.
#include "tables/TableCells.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Proto {

namespace detail {
std::optional<int32_t> decimalRowId(std::string_view table, std::string_view id);
} // namespace detail

// The number a row id of table `T` spells; for any other id, logs "<table>: row id '<id>' is no
// number; the row is skipped" (the table named by its own descriptor) and gives none, and the
// reader skips the row.
template <class T> std::optional<int32_t> decimalRowId(std::string_view id) {
    return detail::decimalRowId(T::s_desc.name, id);
}

} // namespace Proto
