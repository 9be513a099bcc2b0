// The one way a person's input enters the window system, for the driver and the presenters.
// Input goes where Windows sends it (mouse input to the window under the pointer or the one
// that captured the mouse, keys to the window with the focus) and is dropped, as Windows drops
// it, when that window or one of its ancestors is disabled or hidden. Accepted input is posted
// and the waiting messages are then handled the way an application's loop handles them
// (IsDialogMessageW for dialogs, TranslateMessage and DispatchMessageW otherwise), so each
// call returns with its effects done. Written against the Windows API alone.
#pragma once

#include "platform/win32/WindowTypes.h"

namespace win32 {

class InputRouter {
 public:
  // Whether input for the window would reach it: a window, visible and enabled up to its
  // top-level window.
  static bool Accepts(HWND window);

  // A mouse message at a point of the window's client area; false when it was dropped.
  static bool Mouse(HWND window, UINT message, WPARAM keys, POINT client);

  // A button pressed and released at a point of the window's client area, as a person's click:
  // both messages are queued before the first is handled, as a click's release is waiting by
  // the time a control handles the press (list views, for one, wait for it there to tell a
  // click from a drag). False when the press was dropped.
  static bool Click(HWND window, UINT down, WPARAM downKeys, UINT up, WPARAM upKeys, POINT client);

  // A keyboard message (WM_KEYDOWN, WM_CHAR, ...) for the window with the focus, or the active
  // window when nothing has the focus; false when it was dropped.
  static bool Key(UINT message, WPARAM wParam, LPARAM lParam);

  // Handles every message waiting in the queue, up to a WM_QUIT, which stays queued.
  static void DispatchWaiting();
};

}  // namespace win32
