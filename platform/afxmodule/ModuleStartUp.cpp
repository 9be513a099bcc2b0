// The class library's start-up and shut-down of a module, run by the loader through DllMain:
// at the process attach the module's state becomes current, receives the module's handle as
// instance and resource module and claims the application object built by the module's static
// initialisers; the application's InitInstance runs (FALSE, or an exception, refuses the load,
// after ExitInstance for a refusal), and the module joins the resource chain. At the process
// detach ExitInstance runs and the module leaves the chain.
#include "platform/afx/CWinApp.h"
#include "platform/extras/ModuleExports.h"
#include "platform/afx/ModuleStateChain.h"
#include "platform/afxmodule/StaticModuleState.h"
#include "platform/win32/Modules.h"

namespace {

BOOL AttachModule(AFX_MODULE_STATE* state, HINSTANCE instance) {
  state->AttachTo(instance);
  CWinApp* app = AfxClaimConstructedApp();
  state->m_pCurrentWinApp = app;
  if (app != nullptr) {
    app->m_hInstance = instance;
    if (!app->InitInstance()) {
      app->ExitInstance();
      state->m_pCurrentWinApp = nullptr;
      return FALSE;
    }
  }
  AfxAddModuleToResourceChain(state);
  return TRUE;
}

void DetachModule(AFX_MODULE_STATE* state) {
  if (CWinApp* app = state->m_pCurrentWinApp) app->ExitInstance();
  AfxRemoveModuleFromResourceChain(state);
  state->m_pCurrentWinApp = nullptr;
}

}  // namespace

extern "C" SENDREL_EXPORT BOOL DllMain(HINSTANCE instance, DWORD reason,
                                                               LPVOID reserved) {
  AFX_MODULE_STATE* state = AfxGetStaticModuleState();
  AFX_MANAGE_STATE(state);
  try {
    switch (reason) {
      case DLL_PROCESS_ATTACH:
        return AttachModule(state, instance);
      case DLL_PROCESS_DETACH:
        DetachModule(state);
        return TRUE;
      default:
        return TRUE;
    }
  } catch (...) {
    // Nothing may escape into the loader: a failed start refuses the load.
    AfxRemoveModuleFromResourceChain(state);
    state->m_pCurrentWinApp = nullptr;
    return FALSE;
  }
}
