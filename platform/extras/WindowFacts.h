// What the drivers, the presenters and the console read of any window, over the API alone: its
// text, and whether it is of a class, compared as Windows compares class names (ignoring case).
#pragma once

#include "platform/extras/TextEdges.h"
#include "platform/win32/WindowTypes.h"

namespace win32 {

WideString ReadWindowText(HWND window);

bool HasWindowClass(HWND window, WideStringView className);

}  // namespace win32
