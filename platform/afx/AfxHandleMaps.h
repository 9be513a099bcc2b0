// The handle maps of a module state: windows, menus and GDI objects, each with its permanent
// and temporary objects (platform/afx/CHandleMap.h), and the lock that keeps the temporary
// objects alive.
//
// When temporary objects go: AfxWndProc locks the temporary maps for every message it
// handles, so a temporary object that FromHandle hands out during a message stays valid until
// the outermost message of its module returns; then AfxUnlockTempMaps deletes them. That is
// the module state's idle point. A temporary object made outside any message lives until the
// next idle point of its module state, or until the state goes.
#pragma once

#include <memory>

#include "platform/afx/AfxExport.h"
#include "platform/afx/CHandleMap.h"
#include "platform/win32/WindowTypes.h"

class CWnd;
class CMenu;
class CGdiObject;
struct AFX_MODULE_STATE;

struct AFX_API AFX_HANDLE_MAPS {
  AFX_HANDLE_MAPS();
  CHandleMap<HWND, CWnd> windows;
  CHandleMap<HMENU, CMenu> menus;
  CHandleMap<HGDIOBJ, CGdiObject> gdiObjects;
  int tempMapLock = 0;
};

// The current module state's maps, made on first use.
AFX_API AFX_HANDLE_MAPS& AfxGetHandleMaps();

// Keeps the current module state's temporary objects; each lock needs one unlock.
AFX_API void AfxLockTempMaps();
// Drops a lock; when the last one goes and `deleteTemps` is TRUE the temporary objects of all
// three maps are deleted. TRUE when no lock is left.
AFX_API BOOL AfxUnlockTempMaps(BOOL deleteTemps = TRUE);

// The module state whose map holds the window's permanent object, or null: AfxWndProc enters
// it before it looks the object up.
AFX_API AFX_MODULE_STATE* AfxGetWindowOwnerState(HWND window);
AFX_API void AfxSetWindowOwnerState(HWND window, AFX_MODULE_STATE* state);

// Locks the current temporary maps for a scope.
class AFX_API CTempMapLock {
 public:
  CTempMapLock() { AfxLockTempMaps(); }
  ~CTempMapLock() { AfxUnlockTempMaps(); }
  CTempMapLock(const CTempMapLock&) = delete;
  CTempMapLock& operator=(const CTempMapLock&) = delete;
};
