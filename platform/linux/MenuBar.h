// The menu bar worked from the keyboard: F10 (WM_SYSCOMMAND with SC_KEYMENU) hands the window's
// menu bar to the presenter as the system's menu loop would, after WM_INITMENU and a
// WM_INITMENUPOPUP for each of its menus, so the window can set their items' state; the
// command a person chooses reaches the window as WM_COMMAND.
#pragma once

#include "platform/win32/WindowTypes.h"

namespace win32 {

// Works the window's menu bar; nothing when it has none.
void TrackMenuBar(HWND window);

}  // namespace win32
