// How long reading a host object list takes through the host object-list library, end to end:
// the program-call component and the simulated host in process over its SQLite store, in a
// temporary home. A system holds 1,000, 10,000 and 100,000 generated printer files; each
// iteration opens the list of their library and reads every object's name. Reports the time
// per object and the program calls per listing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "client/objectlist/ObjectList.h"
#include "client/programcall/PcHostConnection.h"
#include "simhost/InProcessTransport.h"
#include "simhost/SimulatedHost.h"
#include "tests/support/RecordingTransport.h"
#include "tests/support/TempHome.h"

namespace {

// Reads every object of the list; false when a step failed.
bool ReadAll(DWORD* objects) {
  OlListHandle list = nullptr;
  if (OlCreateObjectList(u"BENCH", OL_KIND_PRINTER_FILES, &list, nullptr) != 0) return false;
  bool read = OlPrepareObjectList(list, nullptr) == 0 &&
              OlSetListFilter(list, OL_KEY_LIBRARY, u"GENPRTF", nullptr) == 0 &&
              OlOpenObjectList(list, OL_OPEN_READ, nullptr) == 0 &&
              OlGetListSize(list, objects, nullptr, nullptr) == 0;
  for (DWORD index = 0; read && index < *objects; ++index) {
    OlObjectHandle object = nullptr;
    WCHAR name[30];
    DWORD needed = 0;
    DWORD type = OL_TYPE_TEXT;
    read = OlGetListObject(list, index, &object, nullptr) == 0 &&
           OlGetObjectAttribute(object, OL_KEY_PRINTER_FILE, name, 30, &needed, &type, nullptr) == 0;
    if (object != nullptr) OlReleaseListObject(object, nullptr);
  }
  OlDeleteObjectList(list, nullptr);
  return read;
}

void BM_ReadObjectList(benchmark::State& state) {
  const auto files = static_cast<int>(state.range(0));
  testsupport::TempHome home;
  simhost::SimulatedHost host(home.path() / "simhost.db");
  auto log = std::make_shared<testsupport::RecordingTransport::Log>();
  PcSetHostTransport(std::make_unique<testsupport::RecordingTransport>(
      std::make_unique<simhost::InProcessTransport>(host), log));
  simhost::Status status = host.AddSystem("BENCH", "060100");
  if (status.ok()) status = host.Populate("BENCH", {.printerFiles = files});
  if (!status.ok()) {
    state.SkipWithError(status.message().c_str());
    PcSetHostTransport(nullptr);
    return;
  }
  std::size_t calls = 0;
  for (auto _ : state) {
    log->requests.clear();
    log->replies.clear();
    DWORD objects = 0;
    if (!ReadAll(&objects) || objects != static_cast<DWORD>(files)) {
      state.SkipWithError("the list could not be read whole");
      break;
    }
    calls = log->requests.size();
  }
  PcSetHostTransport(nullptr);
  state.counters["calls"] = static_cast<double>(calls);
  state.counters["time_per_object"] = benchmark::Counter(
      files, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_ReadObjectList)->Arg(1000)->Arg(10000)->Arg(100000)->UseRealTime()->Unit(
    benchmark::kMillisecond);

}  // namespace
