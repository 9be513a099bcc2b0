// How long "sendrel-admin address --batch" takes over 100,000 lines of IPv4, IPv6, number and
// range checks: the real console binary run as a child process, its start included, with the
// lines on standard input. The time is real time, as the work is the child's. A run that fails
// or answers the wrong number of lines stops the benchmark with an error.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "tests/support/AddressBatch.h"
#include "tests/support/ConsoleRun.h"
#include "tests/support/TempHome.h"

namespace {

void BM_AddressBatch(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  const std::string input = testsupport::AddressBatch(lines);
  testsupport::TempHome home;
  for (auto _ : state) {
    testsupport::ConsoleResult run = testsupport::RunProgram(SENDREL_ADMIN, {"address", "--batch"}, input);
    if (run.exitCode != 0 || std::count(run.out.begin(), run.out.end(), '\n') != lines) {
      state.SkipWithError(("the batch failed: " + run.err).c_str());
      return;
    }
  }
  state.counters["time_per_line"] = benchmark::Counter(
      lines, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_AddressBatch)->Arg(100000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
