// The dispatcher: the one caller of window and dialog procedures. It pins the window's record
// for the duration of the call, so a procedure may destroy its own window, and it refuses a
// message nested deeper than any real program nests them, so two windows passing a message to
// each other fail instead of overflowing the stack.
#pragma once

#include "platform/win32/Window.h"

namespace win32 {

// Calls the window's current procedure; 0 with ERROR_INVALID_WINDOW_HANDLE when it is not a
// window.
LRESULT DispatchToWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Calls `procedure` for the window, as CallWindowProcW does.
LRESULT CallProcedure(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Calls a dialog procedure for the dialog, as DefDlgProcW does.
INT_PTR CallDialogProcedure(DLGPROC procedure, HWND dialog, UINT message, WPARAM wParam,
                            LPARAM lParam);

}  // namespace win32
