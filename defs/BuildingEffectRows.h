#pragma once
// The rows of a resource building's output and storage effects, which its detail window and its
// output window both read.
#include "tables/FixedRows.h"

#include <cstdint>

namespace Proto {

// A resource building's output and storage effect rows, by the building's type; none for a type
// that produces nothing, and no storage for the rune giant, whose stones have no limit.
struct ResourceEffectRows {
    const FixedRow<building_effect_show_proto>* output = nullptr;
    const FixedRow<building_effect_show_proto>* storage = nullptr;
};
ResourceEffectRows resourceEffectRows(int32_t buildingType);

} // namespace Proto
