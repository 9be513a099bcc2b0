// The keyboard focus, the active window and the mouse capture.
#include "platform/linux/WindowAccess.h"
#include "platform/win32/Messages.h"

namespace {

using win32::WindowRecord;

HWND ClearFocus() {
  HWND previous = win32::Windows().focus();
  if (previous == nullptr) return nullptr;
  win32::Windows().SetFocusWindow(nullptr);
  SendMessageW(previous, WM_KILLFOCUS, 0, 0);
  win32::Notify(win32::WindowEventKind::kFocusChanged, nullptr);
  return previous;
}

bool CanTakeFocus(HWND window) {
  WindowRecord* record = win32::Windows().Find(window);
  return record != nullptr && !record->destroying && win32::EnabledUpToRoot(window);
}

}  // namespace

HWND SetFocus(HWND window) {
  if (window == nullptr) return ClearFocus();
  if (win32::Lookup(window) == nullptr || !CanTakeFocus(window)) return nullptr;
  auto& table = win32::Windows();
  HWND previous = table.focus();
  if (previous == window) return previous;
  HWND root = win32::RootOf(window);
  if (table.active() != root) {
    SetActiveWindow(root);
    if (table.focus() == window || !CanTakeFocus(window)) return previous;
    previous = table.focus();
  }
  // The focus moves first, so the window losing it already finds the new one with GetFocus, as
  // on Windows (a combo box's edit tells its box that the focus left it).
  table.SetFocusWindow(window);
  win32::Notify(win32::WindowEventKind::kFocusChanged, window);
  if (previous != nullptr) {
    SendMessageW(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
    if (table.focus() != window) return previous;  // moved on meanwhile
  }
  SendMessageW(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
  return previous;
}

HWND GetFocus() { return win32::Windows().focus(); }

HWND GetActiveWindow() { return win32::Windows().active(); }

HWND SetActiveWindow(HWND window) {
  if (win32::Lookup(window) == nullptr) return nullptr;
  auto& table = win32::Windows();
  HWND root = win32::RootOf(window);
  HWND previous = table.active();
  if (previous == root) return previous;
  if (previous != nullptr) {
    SendMessageW(previous, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), reinterpret_cast<LPARAM>(root));
    if (win32::IsSelfOrDescendant(previous, table.focus())) ClearFocus();
  }
  if (!IsWindow(root)) return previous;
  table.SetActive(root);
  win32::Notify(win32::WindowEventKind::kActivated, root);
  SendMessageW(root, WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 0), reinterpret_cast<LPARAM>(previous));
  // An activated window without the focus in it gets the focus itself.
  if (table.active() == root && !win32::IsSelfOrDescendant(root, table.focus()) && CanTakeFocus(root)) {
    SetFocus(root);
  }
  return previous;
}

HWND SetCapture(HWND window) {
  HWND previous = win32::Windows().capture();
  if (window == nullptr || win32::Lookup(window) != nullptr) win32::Windows().SetCaptureWindow(window);
  return previous;
}

HWND GetCapture() { return win32::Windows().capture(); }

BOOL ReleaseCapture() {
  win32::Windows().SetCaptureWindow(nullptr);
  return TRUE;
}
