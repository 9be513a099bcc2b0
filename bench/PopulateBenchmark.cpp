// How long the simulated host takes to populate a system with 1,000 and 10,000 generated
// shares (four file shares to each print share), in one transaction on its SQLite store in a
// temporary home. Each iteration fills a system of its own, added outside the timing.
#include <benchmark/benchmark.h>

#include <string>

#include "simhost/SimulatedHost.h"
#include "tests/support/TempHome.h"

namespace {

void BM_Populate(benchmark::State& state) {
  const int shares = static_cast<int>(state.range(0));
  testsupport::TempHome home;
  simhost::SimulatedHost host(home.path() / "simhost.db");
  int systems = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string system = "P" + std::to_string(++systems);
    simhost::Status status = host.AddSystem(system, "060100");
    state.ResumeTiming();
    if (status.ok()) status = host.Populate(
                          system, {.fileShares = shares - shares / 5, .printShares = shares / 5});
    if (!status.ok()) {
      state.SkipWithError(status.message().c_str());
      return;
    }
  }
  state.counters["time_per_share"] = benchmark::Counter(
      shares, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_Populate)->Arg(1000)->Arg(10000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
