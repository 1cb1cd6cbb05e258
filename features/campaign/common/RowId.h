#pragma once
// The id of a row of table `T` as the integer it spells; 0 (logged) when it spells none.
#include "tables/RowIds.h"
#include "tables/TableCells.h"

#include <cstdint>

namespace kt {

template <class T> int32_t rowIdOf(const Proto::TableText& id) {
    return Proto::decimalRowId<T>(id).value_or(0);
}

} // namespace kt
