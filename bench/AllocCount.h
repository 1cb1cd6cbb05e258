#pragma once
// Heap allocations made by the calling thread since it started, counted by the benchmark
// program's replacement of the global operator new (alloc_count_bench.cpp).
#include <cstdint>

namespace kt::bench {

uint64_t allocations();

// Allocations made by `f()`.
template <class F> uint64_t allocationsOf(F&& f) {
    const uint64_t before = allocations();
    f();
    return allocations() - before;
}

} // namespace kt::bench
