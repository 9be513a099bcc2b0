// How long the console waits for a system's sessions: its own QZLSLSTS call (console/
// HostSessions) through the program-call component to the simulated host in process over its
// SQLite store, in a temporary home. Systems hold 50, 1,000 and 10,000 sessions.
//
// Each benchmark reports the time per session and the round trips per read. The first
// receiver holds 64 entries, so a list up to that size takes one round trip and a longer one
// exactly two (the second with a receiver of the list's length); the program exits with 1
// when a read took another number, or failed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "client/programcall/PcHostConnection.h"
#include "console/HostSessions.h"
#include "simhost/InProcessTransport.h"
#include "simhost/SimulatedHost.h"
#include "tests/support/RecordingTransport.h"
#include "tests/support/TempHome.h"

namespace {

constexpr int kFirstReceiverEntries = 64;

bool failed = false;

// The host and the transport the console's call goes through, built once for the whole run.
class SessionListStack {
 public:
  SessionListStack()
      : host_(std::make_unique<simhost::SimulatedHost>()),
        log_(std::make_shared<testsupport::RecordingTransport::Log>()) {
    PcSetHostTransport(std::make_unique<testsupport::RecordingTransport>(
        std::make_unique<simhost::InProcessTransport>(*host_), log_));
  }
  ~SessionListStack() {
    PcSetHostTransport(nullptr);
    host_.reset();
  }
  SessionListStack(const SessionListStack&) = delete;
  SessionListStack& operator=(const SessionListStack&) = delete;

  // A system of that many sessions, added and populated on first use; empty when the host
  // refused (the reason then is in error).
  std::string SystemOf(int sessions, std::string& error) {
    auto known = systems_.find(sessions);
    if (known != systems_.end()) return known->second;
    const std::string name = "S" + std::to_string(sessions);
    simhost::Status status = host_->AddSystem(name, "060100");
    if (status.ok()) status = host_->Populate(name, {.sessions = sessions});
    if (!status.ok()) {
      error = status.message();
      return {};
    }
    return systems_[sessions] = name;
  }

  // Round trips since the last call, forgetting what they carried.
  int TakeRoundTrips() {
    const int trips = static_cast<int>(log_->requests.size());
    log_->requests.clear();
    log_->replies.clear();
    return trips;
  }

 private:
  testsupport::TempHome home_;
  std::unique_ptr<simhost::SimulatedHost> host_;
  std::shared_ptr<testsupport::RecordingTransport::Log> log_;
  std::map<int, std::string> systems_;
};

SessionListStack* activeStack = nullptr;

void Fail(benchmark::State& state, const std::string& why) {
  failed = true;
  state.SkipWithError(why.c_str());
}

void BM_ReadSessions(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::string error;
  const CString system = CString::FromUtf8(activeStack->SystemOf(count, error));
  if (system.IsEmpty()) return Fail(state, "cannot set up the host: " + error);
  activeStack->TakeRoundTrips();

  std::int64_t roundTrips = 0;
  for (auto _ : state) {
    std::string failure;
    auto sessions = ReadHostSessions(system, &failure);
    state.PauseTiming();
    roundTrips += activeStack->TakeRoundTrips();
    state.ResumeTiming();
    if (!sessions) return Fail(state, "a read failed: " + failure);
    if (static_cast<int>(sessions->size()) != count) {
      return Fail(state, "a read gave " + std::to_string(sessions->size()) + " sessions");
    }
  }
  const double perRead = static_cast<double>(roundTrips) / static_cast<double>(state.iterations());
  const double expected = count <= kFirstReceiverEntries ? 1.0 : 2.0;
  if (perRead != expected) Fail(state, "round trips per read: " + std::to_string(perRead));
  state.counters["time_per_session"] = benchmark::Counter(
      count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["round_trips_per_read"] = perRead;
}

BENCHMARK(BM_ReadSessions)->Arg(50)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  SessionListStack stack;
  activeStack = &stack;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  activeStack = nullptr;
  return failed ? 1 : 0;
}
