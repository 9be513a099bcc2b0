// How long the console waits for a share list, end to end: the real hkrunnss.dll loaded by
// file name with its exports bound by number, the program-call component, and the simulated
// host over its SQLite store, in a temporary home, reached two ways side by side: in process,
// and over the network through sendrel-hostd (TLS on a loopback port, one signed-on connection
// reused for every load; a build without the server uses the tests' host server instead). Systems hold 50, 1,000 and 10,000 shares (four file shares to each
// print share). The basic list is loaded through LoadShares (ZLSL0100), the extended one
// through GetAndAllocateSendrelSharesInfo (ZLSL0101).
//
// Each benchmark reports the time per share, the calls per second, the time per call and the
// round trips per load. A first, untimed load lets "Records" learn the size of the list; from
// then on every load must take exactly one round trip, and the program exits with 1 when one
// did not (or a load failed).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "client/programcall/PcHostConnection.h"
#include "console/ModuleEntryPoints.h"
#include "module/shares/CSendrelSharesInfo.h"
#include "platform/afx/CString.h"
#include "platform/extras/HeadlessPresenter.h"
#include "platform/win32/Modules.h"
#include "simhost/InProcessTransport.h"
#include "simhost/SimulatedHost.h"
#include "tests/support/RecordingTransport.h"
#include "tests/support/TempHome.h"
#include "tests/support/network/FrameServer.h"
#include "tests/support/network/HostFrameHandler.h"
#include "tests/support/network/HostdProcess.h"
#include "tests/support/network/MemoryCredentials.h"
#include "transport/network/NetworkTransport.h"

namespace {

using ConstructFn = void (*)(CSendrelSharesInfo* self, LPCWSTR system);
using DestructFn = void (*)(CSendrelSharesInfo* self);
using LoadSharesFn = int (*)(CSendrelSharesInfo* self, int force);

bool failed = false;

// How the loads reach the host.
enum class Route { InProcess, Network };

constexpr const char* kBenchUser = "BENCH";
constexpr const char* kBenchPassword = "bench-password";

// Everything a console would hold while it loads share lists, built once for the whole run
// and taken down in reverse order at its end.
class ShareListStack {
 public:
  ShareListStack()
      : host_(std::make_unique<simhost::SimulatedHost>()),
        log_(std::make_shared<testsupport::RecordingTransport::Log>()) {
    previousPresenter_ = win32::SetPresenter(std::make_unique<win32::HeadlessPresenter>());
    module_ = LoadLibraryW(_T("hkrunnss.dll"));
    if (module_ == nullptr) return;
    construct = Bind<ConstructFn>(199);
    destruct = Bind<DestructFn>(200);
    loadShares = Bind<LoadSharesFn>(202);
    getShareCount = Bind<entrypoints::GetShareCountFn>(207);
    deallocate = Bind<entrypoints::DeallocateSendrelSharesInfoFn>(216);
    getAndAllocate = Bind<entrypoints::GetAndAllocateSendrelSharesInfoFn>(218);
  }

  ~ShareListStack() {
    if (module_ != nullptr) FreeLibrary(module_);
    PcSetHostTransport(nullptr);
    win32::SetPresenter(std::move(previousPresenter_));
    hostd_.reset();
    server_.reset();
    serverHost_.reset();
    host_.reset();
  }

  ShareListStack(const ShareListStack&) = delete;
  ShareListStack& operator=(const ShareListStack&) = delete;

  // True when the module and every export it needs were found.
  bool ready() const {
    return construct && destruct && loadShares && getShareCount && deallocate && getAndAllocate;
  }

  // A system of that many shares, added and populated on first use; empty when the host
  // refused (the reason then is in error).
  std::string SystemOf(int shares, std::string& error) {
    auto known = systems_.find(shares);
    if (known != systems_.end()) return known->second;
    const std::string name = "B" + std::to_string(shares);
    simhost::Status status = host_->AddSystem(name, "060100");
    if (status.ok()) status = host_->Populate(
                          name, {.fileShares = shares - shares / 5, .printShares = shares / 5});
#ifdef SENDREL_HOSTD
    if (status.ok()) status = host_->AddUser(name, kBenchUser, kBenchPassword);
#endif
    if (!status.ok()) {
      error = status.message();
      return {};
    }
    return systems_[shares] = name;
  }

  // Sends the calls for the system the route's way from now on; false with the reason in
  // error when the host server cannot be started.
  bool Use(Route route, const std::string& system, std::string& error) {
    std::unique_ptr<transport::HostTransport> inner;
    if (route == Route::InProcess) {
      inner = std::make_unique<simhost::InProcessTransport>(*host_);
    } else {
      std::optional<std::uint16_t> port = ServerPort(error);
      if (!port) return false;
      transport::network::ConnectionSettings settings;
      settings.system = system;
      settings.endpoint = {"127.0.0.1", *port};
      settings.user = kBenchUser;
      settings.replyTimeout = std::chrono::seconds(120);
      inner = std::make_unique<transport::network::NetworkTransport>(settings, pins_, password_);
    }
    PcSetHostTransport(std::make_unique<testsupport::RecordingTransport>(std::move(inner), log_));
    return true;
  }

  // The port of the host server, started on first use: sendrel-hostd where the build has it,
  // else the test host server in this process over the same simulated host.
  std::optional<std::uint16_t> ServerPort(std::string& error) {
    try {
#ifdef SENDREL_HOSTD
      if (!hostd_) hostd_ = std::make_unique<testsupport::HostdProcess>(SENDREL_HOSTD);
      return hostd_->Port();
#else
      if (!server_) {
        serverHost_ = std::make_unique<simhost::InProcessTransport>(*host_);
        server_ = std::make_unique<testsupport::FrameServer>(
            testsupport::HostFrameHandler::Factory(*serverHost_, kBenchUser, kBenchPassword));
      }
      return server_->port();
#endif
    } catch (const std::exception& failure) {
      error = failure.what();
      return std::nullopt;
    }
  }

  // Round trips since the last call, forgetting what they carried.
  int TakeRoundTrips() {
    const int trips = static_cast<int>(log_->requests.size());
    log_->requests.clear();
    log_->replies.clear();
    return trips;
  }

  ConstructFn construct = nullptr;
  DestructFn destruct = nullptr;
  LoadSharesFn loadShares = nullptr;
  entrypoints::GetShareCountFn getShareCount = nullptr;
  entrypoints::DeallocateSendrelSharesInfoFn deallocate = nullptr;
  entrypoints::GetAndAllocateSendrelSharesInfoFn getAndAllocate = nullptr;

 private:
  template <typename Function>
  Function Bind(WORD ordinal) const {
    return reinterpret_cast<Function>(
        GetProcAddress(module_, reinterpret_cast<LPCSTR>(MAKEINTRESOURCEA(ordinal))));
  }

  testsupport::TempHome home_;
  std::unique_ptr<simhost::SimulatedHost> host_;
  std::shared_ptr<testsupport::RecordingTransport::Log> log_;
  std::unique_ptr<win32::Presenter> previousPresenter_;
  std::unique_ptr<testsupport::HostdProcess> hostd_;
  std::unique_ptr<transport::HostTransport> serverHost_;
  std::unique_ptr<testsupport::FrameServer> server_;
  testsupport::MemoryPins pins_;
  testsupport::CountingPassword password_{kBenchPassword};
  HMODULE module_ = nullptr;
  std::map<int, std::string> systems_;
};

ShareListStack* activeStack = nullptr;

// One load of a fresh share set; the number of shares it holds, or -1 when it failed.
using LoadOnce = int (*)(ShareListStack& stack, LPCWSTR system);

int LoadBasic(ShareListStack& stack, LPCWSTR system) {
  alignas(CSendrelSharesInfo) unsigned char storage[sizeof(CSendrelSharesInfo)];
  auto* info = reinterpret_cast<CSendrelSharesInfo*>(storage);
  stack.construct(info, system);
  int shares = -1;
  if (stack.loadShares(info, 1) == 1) {
    shares = stack.getShareCount(info, 0) + stack.getShareCount(info, 1);
  }
  stack.destruct(info);
  return shares;
}

int LoadExtended(ShareListStack& stack, LPCWSTR system) {
  CSendrelSharesInfo* info = nullptr;
  int result = 0;
  stack.getAndAllocate(info, system, result);
  int shares = -1;
  if (info != nullptr && result == 1) {
    shares = stack.getShareCount(info, 0) + stack.getShareCount(info, 1);
  }
  stack.deallocate(info);
  return shares;
}

void Fail(benchmark::State& state, const std::string& why) {
  failed = true;
  state.SkipWithError(why.c_str());
}

void RunLoads(benchmark::State& state, LoadOnce load, Route route) {
  const int shares = static_cast<int>(state.range(0));
  std::string error;
  const std::string name = activeStack->SystemOf(shares, error);
  if (name.empty()) return Fail(state, "cannot set up the host: " + error);
  if (!activeStack->Use(route, name, error)) return Fail(state, "cannot reach the host: " + error);
  const CString system = CString::FromUtf8(name);
  if (const int first = load(*activeStack, system); first != shares) {
    return Fail(state, "the first load gave " + std::to_string(first) + " shares");
  }
  activeStack->TakeRoundTrips();

  std::int64_t roundTrips = 0;
  for (auto _ : state) {
    const int loaded = load(*activeStack, system);
    state.PauseTiming();
    roundTrips += activeStack->TakeRoundTrips();
    state.ResumeTiming();
    if (loaded != shares) return Fail(state, "a load gave " + std::to_string(loaded) + " shares");
  }
  const double perLoad = static_cast<double>(roundTrips) / static_cast<double>(state.iterations());
  if (perLoad != 1.0) Fail(state, "round trips per load: " + std::to_string(perLoad));
  state.counters["time_per_share"] = benchmark::Counter(
      shares, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["round_trips_per_load"] = perLoad;
  const auto calls = static_cast<double>(roundTrips);
  state.counters["calls_per_second"] = benchmark::Counter(calls, benchmark::Counter::kIsRate);
  state.counters["time_per_call"] =
      benchmark::Counter(calls, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_LoadShares(benchmark::State& state, LoadOnce load, Route route) {
  RunLoads(state, load, route);
}

// Each list in process, then over the network, for every size: the two ways side by side, in
// wall-clock time, since over the network the host works in another process.
BENCHMARK_CAPTURE(BM_LoadShares, Basic/InProcess, &LoadBasic, Route::InProcess)
    ->Arg(50)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_LoadShares, Basic/Network, &LoadBasic, Route::Network)
    ->Arg(50)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_LoadShares, Extended/InProcess, &LoadExtended, Route::InProcess)
    ->Arg(50)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_LoadShares, Extended/Network, &LoadExtended, Route::Network)
    ->Arg(50)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  ShareListStack shareListStack;
  if (!shareListStack.ready()) {
    std::fprintf(stderr, "cannot load hkrunnss.dll or bind its share exports\n");
    return 1;
  }
  activeStack = &shareListStack;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  activeStack = nullptr;
  return failed ? 1 : 0;
}
