/*
 * Gives each module state its own handle maps, made on first use, and keeps one process-wide table
 * from window to owning state. Locking, unlocking and freeing act on the state current at the time
 * of the call, so a lock and its unlock need the same state current.
 */
#include "platform/afx/AfxHandleMaps.h"

#include <unordered_map>

#include "platform/afx/AfxTemporaryWindow.h"
#include "platform/afx/CFont.h"
#include "platform/afx/CMenu.h"
#include "platform/afx/CWnd.h"
#include "platform/afx/ModuleState.h"

namespace {

std::unique_ptr<CMenu> MakeTemporaryMenu(HMENU menu) {
  auto object = std::make_unique<CMenu>();
  object->m_hMenu = menu;
  return object;
}

// Fonts are the only GDI objects of the window system, so a temporary GDI object is a font.
std::unique_ptr<CGdiObject> MakeTemporaryGdiObject(HGDIOBJ handle) {
  auto object = std::make_unique<CFont>();
  object->m_hObject = handle;
  return object;
}

// Which module state holds each permanently attached window; windows belong to the one
// user-interface thread.
std::unordered_map<HWND, AFX_MODULE_STATE*>& WindowOwners() {
  // Never deleted, so a lookup during static destruction at exit still finds a live table.
  static auto* owners = new std::unordered_map<HWND, AFX_MODULE_STATE*>();  // lives as long as the process
  return *owners;
}

}  // namespace

void AfxHandleMapsDeleter::operator()(AFX_HANDLE_MAPS* maps) const { delete maps; }

// The second argument of each map clears an object's handle member without destroying the window,
// menu or GDI object behind it.
AFX_HANDLE_MAPS::AFX_HANDLE_MAPS()
    : windows(&AfxNewTemporaryWindow, [](CWnd& window) { window.m_hWnd = nullptr; }),
      menus(&MakeTemporaryMenu, [](CMenu& menu) { menu.m_hMenu = nullptr; }),
      gdiObjects(&MakeTemporaryGdiObject, [](CGdiObject& object) { object.m_hObject = nullptr; }) {}

AFX_HANDLE_MAPS& AfxGetHandleMaps() {
  AFX_MODULE_STATE* state = AfxGetModuleState();
  if (!state->m_pHandleMaps) state->m_pHandleMaps.reset(new AFX_HANDLE_MAPS());
  return *state->m_pHandleMaps;
}

void AfxLockTempMaps() { ++AfxGetHandleMaps().tempMapLock; }

BOOL AfxUnlockTempMaps(BOOL deleteTemps) {
  AFX_HANDLE_MAPS& maps = AfxGetHandleMaps();
  // Testing for zero first keeps a surplus unlock from driving the count negative.
  if (maps.tempMapLock > 0 && --maps.tempMapLock == 0 && deleteTemps) AfxFreeTempMapsAtIdle();
  return maps.tempMapLock == 0;
}

void AfxFreeTempMapsAtIdle(int locksHeld) {
  AFX_HANDLE_MAPS& maps = AfxGetHandleMaps();
  // With locksHeld 1, a count of 1 goes on to delete, while 2 means an outer handler may still
  // hold temporaries.
  if (maps.tempMapLock > locksHeld) return;
  maps.windows.DeleteTemporaries();
  maps.menus.DeleteTemporaries();
  maps.gdiObjects.DeleteTemporaries();
}

AFX_MODULE_STATE* AfxGetWindowOwnerState(HWND window) {
  auto found = WindowOwners().find(window);
  return found == WindowOwners().end() ? nullptr : found->second;
}

void AfxSetWindowOwnerState(HWND window, AFX_MODULE_STATE* state) {
  if (state == nullptr) {
    WindowOwners().erase(window);
  } else {
    WindowOwners()[window] = state;
  }
}

void AfxForgetWindowsOfState(AFX_MODULE_STATE* state) {
  std::erase_if(WindowOwners(), [state](const auto& owner) { return owner.second == state; });
}
