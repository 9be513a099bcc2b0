/*
 * Turns simulated mouse and keyboard input into posted messages, then drains the thread's queue so
 * their handlers have run before the call returns. Each path first picks the receiving window and
 * checks it with Accepts; a refused message changes neither the queue nor the key state.
 */
#include "platform/extras/InputRouter.h"

#include <string>

#include "platform/extras/HeldKeys.h"
#include "platform/extras/TextEdges.h"
#include "platform/extras/WindowFacts.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Messages.h"
#include "platform/win32/Window.h"

namespace win32 {
namespace {

bool EnabledUpToRoot(HWND window) {
  // A disabled parent blocks its children even though their own enabled flag stays set, so the
  // whole parent chain is walked until GetAncestor returns null.
  for (HWND at = window; at != nullptr; at = GetAncestor(at, GA_PARENT)) {
    if (!IsWindowEnabled(at)) return false;
  }
  return true;
}

bool IsButtonDown(UINT message) {
  return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_LBUTTONDBLCLK ||
         message == WM_RBUTTONDBLCLK;
}

}  // namespace

bool InputRouter::Accepts(HWND window) {
  return IsWindow(window) && IsWindowVisible(window) && EnabledUpToRoot(window);
}

namespace {

// Queues the mouse message where Windows would send it; false when it was dropped.
bool PostMouse(HWND window, UINT message, WPARAM keys, POINT client) {
  POINT screen = client;
  if (!ClientToScreen(window, &screen)) return false;
  HWND target = GetCapture() != nullptr ? GetCapture() : window;
  // The point goes through screen coordinates because a capturing window has a different origin
  // from the window the caller named; the posted point must be relative to the receiver.
  POINT point = screen;
  ScreenToClient(target, &point);
  if (!InputRouter::Accepts(target)) return false;
  SetCursorPos(screen.x, screen.y);
  HWND root = GetAncestor(target, GA_ROOT);
  // A posted press does not bring the activation that a real one does, so it is done here, before
  // the press is queued.
  if (IsButtonDown(message) && root != GetActiveWindow()) SetActiveWindow(root);
  PostMessageW(target, message, keys, MAKELPARAM(point.x, point.y));
  return true;
}

}  // namespace

bool InputRouter::Mouse(HWND window, UINT message, WPARAM keys, POINT client) {
  if (!PostMouse(window, message, keys, client)) return false;
  DispatchWaiting();
  return true;
}

bool InputRouter::Click(HWND window, UINT down, WPARAM downKeys, UINT up, WPARAM upKeys, POINT client) {
  if (!PostMouse(window, down, downKeys, client)) return false;
  // The result is ignored: the press is already queued and must still be dispatched.
  PostMouse(window, up, upKeys, client);
  DispatchWaiting();
  return true;
}

bool InputRouter::Key(UINT message, WPARAM wParam, LPARAM lParam) {
  HWND target = GetFocus() != nullptr ? GetFocus() : GetActiveWindow();
  // With neither a focused nor an active window the target is null, which IsWindow rejects, so the
  // key is dropped.
  if (!Accepts(target)) return false;
  // Recorded before dispatch, so a handler that checks for a held Ctrl or Shift sees it.
  NoteKeyMessage(message, wParam);
  PostMessageW(target, message, wParam, lParam);
  DispatchWaiting();
  return true;
}

void InputRouter::DispatchWaiting() {
  MSG message{};
  // Peeking without removing lets the loop stop at WM_QUIT and leave it for the caller's own loop;
  // other messages are removed by the second peek.
  while (PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE) && message.message != WM_QUIT) {
    PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);
    HWND root = message.hwnd != nullptr ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    // IsDialogMessageW translates and dispatches what it accepts, so going on would handle the
    // message twice.
    if (root != nullptr && HasWindowClass(root, kDialogClass) && IsDialogMessageW(root, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace win32
