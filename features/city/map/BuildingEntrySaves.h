#pragma once
// The city's building entries as they stand now, to be put back later: the returned call registers
// again every saved building type that has no answer by then, and leaves alone the types answered
// meanwhile.
#include <functional>

namespace kt {

std::function<void()> saveBuildingEntries();

} // namespace kt
