// The order in which the dialog manager walks a dialog's controls: the dialog's children in
// z-order, with the controls of WS_EX_CONTROLPARENT children (such as property pages) in their
// place, and the control a given window belongs to in that order.
#pragma once

#include <vector>

#include "platform/win32/WindowTypes.h"

namespace win32 {

// Every control of the dialog in navigation order, disabled and hidden ones included.
std::vector<HWND> DialogControls(HWND dialog);

// The control in DialogControls(dialog) that is `window` or contains it, or null.
HWND DialogControlOf(HWND dialog, HWND window);

// Whether a control can take the focus: visible and enabled up to the dialog.
bool CanNavigateTo(HWND control);

// The control whose text has `character` after an '&' (case aside), searched after `from` with
// wrap-around; null when none.
HWND FindMnemonic(HWND dialog, HWND from, WCHAR character);

}  // namespace win32
