// The one modal loop, shared by DialogBoxParamW, property sheets and MessageBoxW: the owner is
// disabled, the window shown, and messages are pumped (through IsDialogMessageW for the modal
// window) until EndModalLoop, WM_QUIT or the window's destruction; whenever the queue is empty
// the owner hears WM_ENTERIDLE and the presenter is asked for input. On every way out the
// owner is enabled again and gets back the activation and the focus it had.
#pragma once

#include "platform/extras/Presenter.h"
#include "platform/win32/WindowTypes.h"

namespace win32 {

// Runs the loop for `window` (owned by `owner`, which may be null) and returns the result
// given to EndModalLoop. `focusBefore` is the window that had the focus before the modal
// window was made, which gets it back; `box` describes the window when it is a message box.
INT_PTR RunModalLoop(HWND window, HWND owner, HWND focusBefore,
                     const MessageBoxRequest* box = nullptr);

// Ends the loop running for `window` with `result`, enabling its owner at once; false when no
// loop runs for it.
bool EndModalLoop(HWND window, INT_PTR result);

}  // namespace win32
