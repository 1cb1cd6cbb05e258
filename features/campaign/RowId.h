#pragma once
// A table row's id as the integer it spells (0 when it spells none).
#include "tables/TableCells.h"

#include <charconv>
#include <cstdint>

namespace kt {

inline int32_t rowIdOf(const Proto::TableText& id) {
    int32_t v = 0;
    std::from_chars(id.data(), id.data() + id.size(), v);
    return v;
}

} // namespace kt
