#pragma once
// Heap allocations made by the calling thread since it started, counted by the benchmark
// program's replacement of the global operator new (AllocCount.cpp, compiled into the programs
// that count: the benchmarks and the battle's allocation test, never into a shared library).
#include <cstdint>

namespace kt::testing {

uint64_t allocations();

// Allocations made by `f()`.
template <class F> uint64_t allocationsOf(F&& f) {
    const uint64_t before = allocations();
    f();
    return allocations() - before;
}

} // namespace kt::testing
