// The modifier keys (Shift, Ctrl, Alt) a person holds while the input router delivers keys.
// Controls and the dialog manager ask GetKeyState whether Shift or Ctrl is down; Windows sets
// that state from real keyboard input only, not from posted key messages, so the router
// tells the keyboard state itself. Our window system keeps it from the key messages it
// delivers (HeldKeys.cpp has nothing to do); on Windows the thread's keyboard state is set
// (HeldKeysWindows.cpp).
#pragma once

#include "platform/win32/WindowTypes.h"

namespace win32 {

// A key message (WM_KEYDOWN, WM_SYSKEYUP, ...) for `virtualKey` is about to be delivered.
void NoteKeyMessage(UINT message, WPARAM virtualKey);

}  // namespace win32
