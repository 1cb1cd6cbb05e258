#pragma once
// Counts heap allocations of the whole benchmark program: the global allocation functions are
// replaced once (in battle_bench.cpp), and a benchmark reads the count before and after the code
// it measures.
#include <cstdint>

namespace kt::bench {

uint64_t allocationCount();

} // namespace kt::bench
