// Enabled and visible state, with the messages and the focus moves that go with them.
#include "platform/linux/WindowAccess.h"
#include "platform/win32/Messages.h"

namespace {

using win32::WindowRecord;

// The commands listed leave the activation where it is; every other value, unknown ones included,
// makes ShowWindow activate a top-level window.
bool Activates(int command) {
  return command != SW_HIDE && command != SW_SHOWNA && command != SW_SHOWNOACTIVATE &&
         command != SW_SHOWMINNOACTIVE && command != SW_MINIMIZE;
}

// A hidden window cannot keep the focus: a child gives it to its parent, an active top-level
// window gives the activation to its owner.
void MoveFocusOutOfHidden(HWND window) {
  WindowRecord* record = win32::Windows().Find(window);
  if (record == nullptr) return;
  if ((record->style & WS_CHILD) != 0) {
    // The focus moves only if it lies in the hidden window or below it; focus elsewhere is left
    // alone.
    if (win32::IsSelfOrDescendant(window, GetFocus())) SetFocus(record->parent);
    return;
  }
  if (GetActiveWindow() != window) return;
  // A hidden owner cannot usefully take over, so the activation is then cleared instead. The focus
  // is dropped first, through SetFocus, so the window losing it still gets WM_KILLFOCUS.
  if (record->owner != nullptr && IsWindowVisible(record->owner)) {
    SetActiveWindow(record->owner);
  } else {
    if (win32::IsSelfOrDescendant(window, GetFocus())) SetFocus(nullptr);
    win32::Windows().SetActive(nullptr);
    win32::Notify(win32::WindowEventKind::kActivated, nullptr);
  }
}

}  // namespace

BOOL EnableWindow(HWND window, BOOL enable) {
  WindowRecord* record = win32::Lookup(window);
  if (record == nullptr) return FALSE;
  BOOL wasDisabled = (record->style & WS_DISABLED) != 0;
  // Nothing to do when the state already matches: enabling a window that is not disabled compares
  // true with true and returns FALSE, with no messages sent.
  if ((enable != FALSE) == !wasDisabled) return wasDisabled;
  if (!enable) {
    // Both steps come before the disabled bit is set, so the window handles them while still
    // enabled. Either may run code that destroys it, hence the new lookup below.
    SendMessageW(window, WM_CANCELMODE, 0, 0);
    if (win32::IsSelfOrDescendant(window, GetFocus())) SetFocus(nullptr);
  }
  record = win32::Windows().Find(window);
  if (record == nullptr) return wasDisabled;
  if (enable) {
    record->style &= ~WS_DISABLED;
  } else {
    record->style |= WS_DISABLED;
  }
  // Sent after the style changes, so a handler asking IsWindowEnabled gets the new answer.
  SendMessageW(window, WM_ENABLE, enable ? TRUE : FALSE, 0);
  win32::Notify(win32::WindowEventKind::kEnabledChanged, window);
  return wasDisabled;
}

BOOL IsWindowEnabled(HWND window) {
  WindowRecord* record = win32::Lookup(window);
  // Only the window's own bit counts; a disabled parent does not make its child report disabled.
  return record != nullptr && (record->style & WS_DISABLED) == 0;
}

BOOL ShowWindow(HWND window, int command) {
  WindowRecord* record = win32::Lookup(window);
  if (record == nullptr) return FALSE;
  BOOL wasVisible = (record->style & WS_VISIBLE) != 0;
  bool show = command != SW_HIDE;
  if (show != (wasVisible != FALSE)) {
    // Announced before the bit changes, so the handler still sees the old visibility, and it may
    // destroy the window.
    SendMessageW(window, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    record = win32::Windows().Find(window);
    if (record == nullptr) return wasVisible;
    if (show) {
      record->style |= WS_VISIBLE;
    } else {
      record->style &= ~WS_VISIBLE;
      // Runs once the bit is cleared, so handlers called by the focus change already find this
      // window hidden.
      MoveFocusOutOfHidden(window);
    }
    win32::Notify(win32::WindowEventKind::kVisibilityChanged, window);
  }
  record = win32::Windows().Find(window);
  // Outside the change test above, so showing an already visible top-level window still activates
  // it.
  if (show && record != nullptr && (record->style & WS_CHILD) == 0 && Activates(command)) {
    SetActiveWindow(window);
  }
  return wasVisible;
}

BOOL IsWindowVisible(HWND window) {
  // Visible means that the window and each parent up to the top-level one have the bit. A visible
  // button in a hidden dialog gives FALSE, as does a child whose parent is no longer in the table.
  for (WindowRecord* record = win32::Windows().Find(window); record != nullptr;
       record = win32::Windows().Find(record->parent)) {
    if ((record->style & WS_VISIBLE) == 0) return FALSE;
    if ((record->style & WS_CHILD) == 0) return TRUE;
  }
  return FALSE;
}
