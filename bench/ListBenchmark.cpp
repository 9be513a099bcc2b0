// How long reading a list by index takes: every index of a CPtrList of 1,000, 10,000 and
// 300,000 elements read in turn, first to last, as the share lists are read. The walk starts
// from the nearest known element, so the time per read stays flat as the list grows.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "platform/afx/AfxColl.h"

namespace {

void BM_FindIndexInTurn(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  CPtrList list;
  for (int i = 0; i < count; ++i) list.AddTail(reinterpret_cast<void*>(static_cast<std::uintptr_t>(i)));
  for (auto _ : state) {
    for (int i = 0; i < count; ++i) benchmark::DoNotOptimize(list.GetAt(list.FindIndex(i)));
  }
  state.counters["time_per_read"] = benchmark::Counter(
      count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_FindIndexInTurn)->Arg(1000)->Arg(10000)->Arg(300000)->Unit(benchmark::kMillisecond);

}  // namespace
