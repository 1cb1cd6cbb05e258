#pragma once
// A table row's id as the integer it spells (0 when it spells none).
#include "tables/TableCells.h"

#include <cstdint>

namespace kt {

inline int32_t rowIdOf(const Proto::TableText& id) {
    return Proto::decimalId(id).value_or(0);
}

} // namespace kt
