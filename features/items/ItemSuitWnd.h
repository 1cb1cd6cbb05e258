#pragma once
// The pieces of the suit an equipment or a soul belongs to, as the suit window lists them.
#include <cstdint>
#include <vector>

namespace kt {

// A soul's suit from the soul table, any other item's from the equipment suit table; every
// piece in table order, the item's own included. Empty (logged) when the item has no suit row.
std::vector<int32_t> suitWndPieces(int32_t protoId);

} // namespace kt
