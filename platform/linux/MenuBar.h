// The menu bar worked from the keyboard: F10, or Alt with a letter no control of the window
// takes (WM_SYSCOMMAND with SC_KEYMENU and that letter), hands the window's menu bar to the
// presenter as the system's menu loop would, after WM_INITMENU and a WM_INITMENUPOPUP for each
// of its menus, so the window can set their items' state; the command a person chooses reaches
// the window as WM_COMMAND.
#pragma once

#include "platform/win32/WindowTypes.h"

namespace win32 {

// Works the window's menu bar, opening the menu whose mnemonic is `mnemonic` (0: none open);
// nothing when it has no menu bar.
void TrackMenuBar(HWND window, WCHAR mnemonic);

}  // namespace win32
