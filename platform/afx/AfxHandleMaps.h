// The handle maps of a module state: windows, menus and GDI objects, each with its permanent
// and temporary objects (platform/afx/CHandleMap.h), and the lock that keeps the temporary
// objects alive.
//
// When temporary objects go: at the module state's idle points, as the class library frees
// them when its message loop goes idle. An idle point is reached when a modal loop of the
// window system goes idle and tells a window of the module so (WM_ENTERIDLE to the dialog's
// owner), when CDialog::DoModal returns, and when the framework's user unlocks the maps
// (AfxLockTempMaps, AfxUnlockTempMaps). Every message AfxWndProc handles holds a lock, so an
// idle point inside a handler (a message box it opens) deletes nothing the handler may still
// be holding. A temporary object is valid until the next idle point: never keep one longer.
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
// Forgets every window of a state that goes away, so no message enters it any more.
AFX_API void AfxForgetWindowsOfState(AFX_MODULE_STATE* state);

// The idle point: when no more than `locksHeld` locks (the caller's own) keep them, the
// current module state's temporary objects are deleted.
AFX_API void AfxFreeTempMapsAtIdle(int locksHeld = 0);

// Keeps the current temporary objects for a scope (a message being handled); leaving it
// deletes nothing, the next idle point does.
class AFX_API CTempMapLock {
 public:
  CTempMapLock() { AfxLockTempMaps(); }
  ~CTempMapLock() { AfxUnlockTempMaps(FALSE); }
  CTempMapLock(const CTempMapLock&) = delete;
  CTempMapLock& operator=(const CTempMapLock&) = delete;
};
