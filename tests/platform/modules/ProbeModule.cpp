// sendrel_probe.dll: a small module for the loader and module-state tests. It has a static
// object and an application object whose lifetimes it logs, an export table with entries by
// name and by number only (and one naming a symbol it lacks), a one-string resource script
// (Probe.rc), and exports that look at the class library from inside the module's own state.
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "platform/afx/AfxMessageBox.h"
#include "platform/afx/CWinApp.h"
#include "platform/afx/ModuleStateChain.h"
#include "platform/afxmodule/StaticModuleState.h"
#include "platform/extras/ModuleExports.h"
#include "tests/platform/modules/ProbeModule.h"

#define PROBE_EXPORT extern "C" SENDREL_EXPORT

namespace {

void Log(const char* event) {
  const char* path = std::getenv(probe::kLogVariable);
  if (path == nullptr) return;
  if (std::FILE* log = std::fopen(path, "a")) {
    std::fprintf(log, "%s\n", event);
    std::fclose(log);
  }
}

struct LifetimeProbe {
  LifetimeProbe() { Log("static constructed"); }
  ~LifetimeProbe() { Log("static destroyed"); }
};
LifetimeProbe lifetimeProbe;

class CProbeApp : public CWinApp {
 public:
  BOOL InitInstance() override {
    Log("InitInstance");
    return std::getenv(probe::kRefuseStartVariable) == nullptr;
  }
  int ExitInstance() override {
    Log("ExitInstance");
    return CWinApp::ExitInstance();
  }
};
CProbeApp theApp;

constexpr SendrelExportEntry kExports[] = {
    {probe::kAnswer, "ProbeAnswer", TRUE},
    {probe::kTwice, probe::kTwiceSymbol, FALSE},
    {probe::kReadModuleView, "ProbeReadModuleView", TRUE},
    {probe::kThrowInsideModuleState, "ProbeThrowInsideModuleState", TRUE},
    {probe::kAskInsideModuleState, "ProbeAskInsideModuleState", TRUE},
    {probe::kMissingSymbol, "ProbeMissingSymbol", TRUE},
};

}  // namespace

namespace probe {
SENDREL_EXPORT int Twice(int value) { return 2 * value; }
}  // namespace probe

PROBE_EXPORT int ProbeAnswer() { return 42; }

PROBE_EXPORT void ProbeReadModuleView(probe::ModuleView* view) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  view->app = AfxGetApp();
  view->instance = AfxGetInstanceHandle();
  view->resources = AfxGetResourceHandle();
  view->state = AfxGetModuleState();
  view->probeStringSource = AfxFindStringResourceHandle(probe::kProbeStringId);
}

PROBE_EXPORT void ProbeThrowInsideModuleState() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  throw std::runtime_error("thrown inside the probe's module state");
}

PROBE_EXPORT int ProbeAskInsideModuleState(LPCWSTR text) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  return AfxMessageBox(text, MB_YESNO | MB_ICONQUESTION);
}

SENDREL_EXPORT_TABLE(kExports)
