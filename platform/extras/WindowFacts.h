// What the drivers, the presenters, the painters and the console read of any window, over the
// API alone: its text, its class name, whether it is of a class (compared as Windows compares
// class names, ignoring case), and its style. A handle that is no window reads as empty and 0.
#pragma once

#include "platform/extras/TextEdges.h"
#include "platform/win32/WindowTypes.h"

namespace win32 {

// The class name of the dialogs the dialog manager makes (message boxes and sheets included).
inline constexpr WideStringView kDialogClass = _T("#32770");

WideString ReadWindowText(HWND window);

WideString ReadClassName(HWND window);

bool HasWindowClass(HWND window, WideStringView className);

// Whether two class names name the same class: ASCII letters compare without regard to case.
bool SameClassName(WideStringView left, WideStringView right);

DWORD ReadWindowStyle(HWND window);

}  // namespace win32
