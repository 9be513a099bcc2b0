// What the window functions share: finding a record with the error Windows reports for a bad
// handle, telling the presenter about a change, copying text into a caller's buffer, and the
// family walks (top-level window, descendants) that focus, activation and destruction need.
#pragma once

#include <string_view>

#include "platform/extras/Presenter.h"
#include "platform/linux/WindowTable.h"

namespace win32 {

inline WindowTable& Windows() { return WindowTable::Instance(); }

// The record of a window in the table, or null with ERROR_INVALID_WINDOW_HANDLE.
WindowRecord* Lookup(HWND window);

// Tells the current presenter what happened to the window.
void Notify(WindowEventKind kind, HWND window);

// Copies at most maxCount - 1 characters and a terminator; the characters copied.
int CopyText(std::u16string_view source, LPWSTR destination, int maxCount);

// The top-level window of `window` (itself when it is one), or null.
HWND RootOf(HWND window);

// Whether `window` is `ancestor` or one of its descendants.
bool IsSelfOrDescendant(HWND ancestor, HWND window);

// Whether `window` and all its ancestors up to its top-level window are enabled.
bool EnabledUpToRoot(HWND window);

}  // namespace win32
