// The module's own class-library state. Every loadable module links the static library
// sendrel_afxmodule, which gives it a private AFX_MODULE_STATE and the start-up code (DllMain)
// that fills it: the symbols are hidden, so each module resolves them to its own copy.
//
// A module's entry points that create windows or read resources open with
//   AFX_MANAGE_STATE(AfxGetStaticModuleState());
// so that the application object, the instance and the resource module are the module's own
// for the call, whichever module called in.
#pragma once

#include "platform/afx/ModuleState.h"

// Each module keeps its copy to itself: hidden on Linux; on Windows a DLL exports only what its
// module-definition file names.
#if defined(_WIN32)
#define AFX_MODULE_LOCAL
#else
#define AFX_MODULE_LOCAL __attribute__((visibility("hidden")))
#endif

// This module's state; it lives from the module's load to its unload.
AFX_MODULE_LOCAL AFX_MODULE_STATE* AfxGetStaticModuleState();
