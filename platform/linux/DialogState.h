// What the dialog manager keeps with every dialog window (in the dialog class's record): its
// default button, the control that had the focus when it was deactivated, its font and base
// units, and how it ended.
#pragma once

#include "platform/linux/WindowRecord.h"
#include "platform/win32/Messages.h"

namespace win32 {

struct DialogState : WindowState {
  int defaultId = 0;
  HWND savedFocus = nullptr;
  HFONT font = nullptr;
  HFONT ownedFont = nullptr;   // made from the template, deleted with the dialog
  int baseUnitX = 8;           // pixels per 4 horizontal dialog units
  int baseUnitY = 16;          // pixels per 8 vertical dialog units
  bool ended = false;
  INT_PTR result = 0;
};

// The dialog state of a dialog window, or null for any other window.
DialogState* DialogStateOf(HWND dialog);

// Attaches a dialog state to the window unless it has one.
DialogState& AttachDialogState(HWND dialog);

// Gives the focus to a dialog control as the dialog manager does: an edit's text is selected,
// and the default push button follows the focus.
void DialogSetFocus(HWND dialog, HWND control);

// The control's WM_GETDLGCODE answer.
LRESULT DialogCodeOf(HWND control, WPARAM key = 0, const MSG* message = nullptr);

}  // namespace win32
