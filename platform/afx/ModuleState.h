// AFX_MODULE_STATE: what the class library keeps per module. The executable has one state, the
// process state; every module that links sendrel_afxmodule has its own (AfxGetStaticModuleState
// in platform/afxmodule/StaticModuleState.h). A state names the module's application object,
// its instance handle, the module its resources are read from, its application name and its
// lock count.
//
// Each thread has a current state, the process state until it switches; AFX_MANAGE_STATE
// (platform/afx/ModuleStateGuard.h) switches for a scope. The functions below (AfxGetApp,
// AfxGetResourceHandle, ...) all read or change the current state, so they answer for whichever
// module is current on the calling thread.
#pragma once

#include <memory>
#include <string>

#include "platform/afx/AfxExport.h"
#include "platform/afx/ModuleStateGuard.h"
#include "platform/extras/TextEdges.h"
#include "platform/win32/WinTypes.h"

class CWinApp;
struct AFX_HANDLE_MAPS;

// Deletes a state's handle maps where their object types are complete (AfxHandleMaps.cpp).
struct AFX_API AfxHandleMapsDeleter {
  void operator()(AFX_HANDLE_MAPS* maps) const;
};

struct AFX_API AFX_MODULE_STATE {
  // `isDll` tells a module's state from the process state.
  explicit AFX_MODULE_STATE(BOOL isDll);
  ~AFX_MODULE_STATE();
  AFX_MODULE_STATE(const AFX_MODULE_STATE&) = delete;
  AFX_MODULE_STATE& operator=(const AFX_MODULE_STATE&) = delete;

  // Makes `module` the state's instance and resource module, and the module's file name
  // (without folder and extension) its default application name.
  void AttachTo(HINSTANCE module);

  // The module's application object, or null.
  CWinApp* m_pCurrentWinApp = nullptr;
  // The module itself.
  HINSTANCE m_hCurrentInstanceHandle = nullptr;
  // The module resources are read from first: the module itself, or a resource library.
  HINSTANCE m_hCurrentResourceHandle = nullptr;
  // The name used when the application object names none (the module's file name, without
  // its extension); owned by the state.
  win32::WideString m_strDefaultAppName;
  // Locks taken by objects that need the module to stay loaded (AfxLockApp).
  LONG m_nLockCount = 0;
  BOOL m_bDLL;
  // The state's windows, menus and GDI objects (platform/afx/AfxHandleMaps.h), made on first
  // use.
  std::unique_ptr<AFX_HANDLE_MAPS, AfxHandleMapsDeleter> m_pHandleMaps;
};

// The calling thread's current module state; the process state when none was set.
AFX_API AFX_MODULE_STATE* AfxGetModuleState();

// Makes `state` current on the calling thread (null: the process state) and returns the state
// that was current before.
AFX_API AFX_MODULE_STATE* AfxSetModuleState(AFX_MODULE_STATE* state);

// The executable's state.
AFX_API AFX_MODULE_STATE* AfxGetAppModuleState();

// The current state's application object, or null.
AFX_API CWinApp* AfxGetApp();

// The current state's module handle.
AFX_API HINSTANCE AfxGetInstanceHandle();

// The current state's resource module, where its resources are looked up first.
AFX_API HINSTANCE AfxGetResourceHandle();

// Makes `resources` the current state's resource module. The caller keeps the module loaded
// while it is set.
AFX_API void AfxSetResourceHandle(HINSTANCE resources);

// The name of the current application: the application object's m_pszAppName when it has one,
// else the state's default name. Never null.
AFX_API LPCTSTR AfxGetAppName();

// Takes and drops a lock on the current module: while locks are held the module should not be
// unloaded (AfxCanExitApp). Unlocking without a lock does nothing.
AFX_API void AfxLockApp();
AFX_API void AfxUnlockApp();

// TRUE when the current module holds no locks.
AFX_API BOOL AfxCanExitApp();
