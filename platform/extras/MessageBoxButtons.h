// The buttons a message box style stands for, shared by every presenter: which buttons a box
// shows from left to right, which of them is the default, and their labels.
#pragma once

#include <vector>

#include "platform/extras/TextEdges.h"
#include "platform/win32/WinTypes.h"

namespace win32 {

// The results of the closing buttons of the style, left to right (Help, which does not close a
// box, is not among them); empty for an unknown button set.
std::vector<int> MessageBoxButtons(UINT style);

// The result of the default button: the one MB_DEFBUTTONn names, or the first when n is beyond
// the closing buttons. 0 for an unknown button set.
int DefaultMessageBoxButton(UINT style);

// The label of a button result, such as "OK" or "Try Again"; empty for an unknown result.
win32::WideStringView MessageBoxButtonLabel(int result);

}  // namespace win32
