// Reading a message box the real window manager shows, as a person reads it: the dialog
// MessageBoxW makes holds its text in the static control with the id 0xFFFF, its icon in a
// static icon control and its closing buttons as push buttons with the ids of their results.
#pragma once

#include <optional>

#include "platform/extras/TerminalBoxText.h"
#include "platform/win32/WindowTypes.h"

namespace win32 {

// The box's caption, text, warning icon and buttons (left to right, with the default one);
// nothing when the window is not a message box.
std::optional<TerminalBox> ReadMessageBox(HWND window);

}  // namespace win32
