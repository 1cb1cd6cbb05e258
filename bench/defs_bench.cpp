// Window-list membership, asked on every window open, close and depth reorder: the hashed test
// against a walk over the same 265 names.
#include "defs/WndNameDefine.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <string>

using namespace kt;

namespace {

const std::string& probe(int64_t which) {
    static const std::string last(WndNameDefine::LEAGUEMALL_MAINLANDSHOP_WND); // the list's last member
    static const std::string none(WndNameDefine::GUIDE_WND_NAME);              // in no list
    return which == 0 ? last : none;
}

void BM_WindowListContains(benchmark::State& state) {
    const std::string& name = probe(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(WndNameDefine::WNDS_BLACK_SCRREN.contains(name));
    }
}
BENCHMARK(BM_WindowListContains)->Arg(0)->Arg(1);

void BM_WindowListWalk(benchmark::State& state) {
    const std::string& name = probe(state.range(0));
    const auto& list = WndNameDefine::WNDS_BLACK_SCRREN;
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::find(list.begin(), list.end(), name) != list.end());
    }
}
BENCHMARK(BM_WindowListWalk)->Arg(0)->Arg(1);

} // namespace
